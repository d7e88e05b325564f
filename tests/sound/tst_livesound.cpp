// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundMeasure.h"

#include <tools/lissajous/LissajousSound.h>
#include <tools/sound/LiveSound.h>

#include <QTest>
#include <atomic>
#include <thread>

using namespace SoundMeasure;

namespace {

constexpr int Rate = SoundSource::SampleRate;
constexpr int Peak = SoundLevel::Peak;

// A clock the test moves, counted in frames.
struct FakeClock {
    std::int64_t frames = 0;
    LiveSound::Clock clock()
    {
        return [this] { return frames * 1'000'000'000 / Rate; };
    }
};

// The player's side: asks for the next frames and keeps them.
struct Player {
    LiveSound &sound;
    Samples heard;
    void ask(int frames)
    {
        const std::size_t at = heard.size();
        heard.resize(at + std::size_t(2 * frames));
        sound.render(heard.data() + at, frames);
    }
    std::int64_t frames() const { return std::int64_t(heard.size() / 2); }
    std::int64_t firstSound() const
    {
        for (std::int64_t n = 0; n < frames(); ++n)
            if (sample(heard, 0, n) != 0.0 || sample(heard, 1, n) != 0.0)
                return n;
        return -1;
    }
};

} // namespace

class LiveSoundTest : public QObject {
    Q_OBJECT
private slots:
    void eventsAreHeardAtTheirTime_data();
    void eventsAreHeardAtTheirTime();
    void sixtyStepsASecondSoundAsOneTone();
    void quietAndFadeOutEndInSilence();
    void fadeOutPassesAFullList();
    void playerAndDrawingOnTwoThreads();
};

void LiveSoundTest::eventsAreHeardAtTheirTime_data()
{
    // The player's asks before the point (blocks of 512 frames, all at the clock's 0), when the point
    // is told, and where it is heard.
    QTest::addColumn<int>("asksBefore");
    QTest::addColumn<qint64>("toldAt");
    QTest::addColumn<qint64>("heardAt");
    QTest::newRow("told before the player asks: heard at its start") << 0 << 3000LL << 0LL;
    QTest::newRow("told between two asks: after the frames asked for") << 1 << 100LL << 612LL;
    QTest::newRow("a player far ahead hears it after what it has") << 4 << 50LL << 2098LL;
    QTest::newRow("a player that paused for seconds hears it soon")
        << 1 << 5LL * Rate << 512LL + LiveSound::MostAhead;
}

void LiveSoundTest::eventsAreHeardAtTheirTime()
{
    QFETCH(int, asksBefore);
    QFETCH(qint64, toldAt);
    QFETCH(qint64, heardAt);
    FakeClock time;
    LiveSound sound(time.clock());
    Player player { sound, {} };
    for (int k = 0; k < asksBefore; ++k)
        player.ask(512);
    time.frames = toldAt;
    sound.figure(LissajousSound::figure(QSize(400, 300), 200, 150, 1, 1, 90));
    while (player.frames() < heardAt + 2048)
        player.ask(512);
    const std::int64_t first = player.firstSound();
    QCOMPARE_GE(first, heardAt);
    QCOMPARE_LE(first, heardAt + 2);
}

// The drawing steps every 16.7 ms from the bottom to the top while the player asks every 10 ms: one
// tone without gaps or clicks that rises two octaves.
void LiveSoundTest::sixtyStepsASecondSoundAsOneTone()
{
    FakeClock time;
    LiveSound sound(time.clock());
    Player player { sound, {} };
    const int steps = 60;
    const std::int64_t stepFrames = Rate / steps;
    const int block = Rate / 100;
    int step = 0;
    std::int64_t nextAsk = 0;
    for (time.frames = 0; time.frames <= steps * stepFrames; ++time.frames) {
        if (time.frames == nextAsk) {
            player.ask(block);
            nextAsk += block;
        }
        if (time.frames == step * stepFrames) {
            sound.point(0.5, double(step) / steps);
            ++step;
        }
    }
    const std::int64_t start = player.firstSound();
    QVERIFY(start >= 0);
    const std::int64_t end = start + steps * stepFrames;
    while (player.frames() < end)
        player.ask(block);
    const std::int64_t window = SoundLevel::framesOf(5);
    for (std::int64_t from = start + window; from + window < end; from += window)
        QVERIFY2(peak(player.heard, 0, from, from + window) > Peak / 4, qPrintable(QString::number(from)));
    QCOMPARE_LE(largestJump(player.heard, 0, start, end), 2.0 * std::numbers::pi * 880.0 / Rate * Peak);
    QCOMPARE_LE(frequency(player.heard, 0, start, start + Rate / 20), 260.0);
    QCOMPARE_GE(frequency(player.heard, 0, end - Rate / 20, end), 780.0);
}

void LiveSoundTest::quietAndFadeOutEndInSilence()
{
    FakeClock time;
    LiveSound sound(time.clock());
    Player player { sound, {} };
    QVERIFY(sound.silent());
    sound.point(0.2, 0.4);
    QVERIFY(!sound.silent());
    player.ask(Rate / 10);
    sound.quiet();
    player.ask(Rate / 2);
    QVERIFY(sound.silent());
    QCOMPARE(peak(player.heard, 0, player.frames() - Rate / 10, player.frames()), 0);

    sound.figure(LissajousSound::figure(QSize(400, 300), 200, 150, 2, 3, 0));
    player.ask(Rate / 10);
    QVERIFY(!sound.silent());
    sound.fadeOut();
    player.ask(SoundLevel::FadeFrames + 1);
    QVERIFY(sound.silent());
    for (int channel : { 0, 1 })
        QCOMPARE(sample(player.heard, channel, player.frames() - 1), 0.0);
}

// A canvas whose sound nobody plays keeps a list of bounded length; the fade out of a player about
// to start and stop again still gets through.
void LiveSoundTest::fadeOutPassesAFullList()
{
    FakeClock time;
    LiveSound sound(time.clock());
    for (std::size_t k = 0; k < 2 * LiveSound::MostWaiting; ++k)
        sound.figure(LissajousSound::figure(QSize(400, 300), 200, 150, 1, 1, int(k % 360)));
    sound.fadeOut();
    Player player { sound, {} };
    player.ask(Rate / 10);
    QVERIFY(sound.silent());
    QCOMPARE(peak(player.heard, 0, 0, player.frames()), 0);
}

// The player renders on its thread while the drawing tells on this one: every frame stays under the
// peak and the sound is heard.
void LiveSoundTest::playerAndDrawingOnTwoThreads()
{
    LiveSound sound;
    std::atomic<bool> drawing { true };
    int loudest = 0;
    std::thread player([&] {
        Samples block(2 * 256);
        while (drawing.load()) {
            sound.render(block.data(), 256);
            loudest = std::max({ loudest, peak(block, 0, 0, 256), peak(block, 1, 0, 256) });
        }
    });
    for (int k = 0; k < 200'000; ++k) {
        if (k % 1000 == 0)
            sound.figure(LissajousSound::figure(QSize(400, 300), 200, 150, 1 + k % 3, 2, k));
        else
            sound.point((k % 100) / 99.0, (k % 37) / 36.0);
        if (k % 5000 == 0)
            sound.newRun();
    }
    sound.quiet();
    drawing = false;
    player.join();
    QCOMPARE_LE(loudest, Peak);
    Samples rest(2 * Rate);
    sound.render(rest.data(), Rate);
    QCOMPARE_LE(std::max(peak(rest, 0, 0, Rate), peak(rest, 1, 0, Rate)), Peak);
}

QTEST_GUILESS_MAIN(LiveSoundTest)
#include "tst_livesound.moc"
