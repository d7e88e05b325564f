// SPDX-License-Identifier: GPL-3.0-or-later
// What the player's thread takes from a sound: a fade in at the start and out at the stop that never
// jumps, silence after it, and a source that is never asked again once it is let go, even while the
// player's thread goes on filling.
#include <output/SoundFeed.h>
#include <tools/SoundSource.h>

#include <QThread>
#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <vector>

namespace {

constexpr int16_t Level = 10000;

// A steady level on both channels; counts how often it was asked, and any asking after it was let go.
class SteadySource : public SoundSource {
public:
    void render(int16_t *samples, int frames) override
    {
        ++asked;
        if (letGo)
            ++askedAfterLetGo;
        std::fill(samples, samples + 2 * frames, Level);
    }
    std::atomic<int> asked { 0 };
    std::atomic<bool> letGo { false };
    std::atomic<int> askedAfterLetGo { 0 };
};

// Fills `frames` frames in pieces of `piece`, as a device asks for what it has room for.
std::vector<int16_t> fillInPieces(SoundFeed &feed, int frames, int piece)
{
    std::vector<int16_t> samples(std::size_t(frames) * 2);
    for (int done = 0; done < frames; done += piece)
        feed.fill(samples.data() + 2 * done, std::min(piece, frames - done));
    return samples;
}

// The largest step from one frame to the next, over both channels.
int largestStep(const std::vector<int16_t> &samples, int16_t before)
{
    int largest = 0;
    int16_t last[2] = { before, before };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - last[i % 2]));
        last[i % 2] = samples[i];
    }
    return largest;
}

} // namespace

class SoundFeedTest : public QObject {
    Q_OBJECT
private slots:
    void fadesInAndOutWithoutAJump_data();
    void fadesInAndOutWithoutAJump();
    void aSourceLetGoIsNeverAskedAgain();
    void withoutASourceItIsSilent();
};

void SoundFeedTest::fadesInAndOutWithoutAJump_data()
{
    QTest::addColumn<int>("piece");
    QTest::newRow("frame by frame") << 1;
    QTest::newRow("pieces smaller than the fade") << 7;
    QTest::newRow("pieces of the fade") << SoundFeed::FadeFrames;
    QTest::newRow("pieces of a device's round") << 1024;
}

void SoundFeedTest::fadesInAndOutWithoutAJump()
{
    QFETCH(int, piece);
    auto source = std::make_shared<SteadySource>();
    SoundFeed feed;
    feed.begin(source);
    QVERIFY(feed.sounding());
    // A fade's step is the level over its frames; anything larger is a click.
    const int mostStep = Level / SoundFeed::FadeFrames + 1;

    const std::vector<int16_t> rising = fillInPieces(feed, 2000, piece);
    QVERIFY2(std::abs(rising.front()) <= mostStep, qPrintable(QString::number(rising.front())));
    QVERIFY(largestStep(rising, 0) <= mostStep);
    QVERIFY(std::is_sorted(rising.begin(), rising.end()));
    // Full level once the fade is over.
    QCOMPARE(rising[2 * SoundFeed::FadeFrames], Level);
    QCOMPARE(rising.back(), Level);

    feed.fadeOut();
    const std::vector<int16_t> falling = fillInPieces(feed, 2000, piece);
    QVERIFY(largestStep(falling, Level) <= mostStep);
    QVERIFY(std::is_sorted(falling.rbegin(), falling.rend()));
    // Silent after the fade, and for good.
    QCOMPARE(falling[2 * SoundFeed::FadeFrames], int16_t(0));
    QCOMPARE(falling.back(), int16_t(0));
    QVERIFY(feed.waitFadedOut(0));
    QVERIFY(!feed.sounding());
    // The feed holds the source no longer.
    QCOMPARE(source.use_count(), 1);
    const int asked = source->asked;
    fillInPieces(feed, 2000, piece);
    QCOMPARE(source->asked.load(), asked);
}

// The player's thread fills as fast as it can while the GUI thread lets the source go: from the moment
// release() returns, the source is never asked again.
void SoundFeedTest::aSourceLetGoIsNeverAskedAgain()
{
    auto source = std::make_shared<SteadySource>();
    SoundFeed feed;
    feed.begin(source);
    std::atomic<bool> done { false };
    std::unique_ptr<QThread> player(QThread::create([&] {
        std::vector<int16_t> samples(2 * 64);
        while (!done)
            feed.fill(samples.data(), 64);
    }));
    player->start();
    while (source->asked < 100)
        QThread::yieldCurrentThread();
    feed.release();
    source->letGo = true;
    const int asked = source->asked;
    // Well beyond the release: the thread has been round many times since.
    for (int round = 0; round < 1000; ++round)
        QThread::yieldCurrentThread();
    done = true;
    player->wait();
    QCOMPARE(source->askedAfterLetGo.load(), 0);
    QCOMPARE(source->asked.load(), asked);
    QVERIFY(!feed.sounding());
}

void SoundFeedTest::withoutASourceItIsSilent()
{
    SoundFeed feed;
    std::vector<int16_t> samples(2 * 100, 123);
    feed.fill(samples.data(), 100);
    QVERIFY(std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; }));
    QVERIFY(feed.waitFadedOut(0));
}

QTEST_GUILESS_MAIN(SoundFeedTest)
#include "tst_soundfeed.moc"
