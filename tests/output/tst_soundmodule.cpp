// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module on a sound server of the test's own whose sink plays into nothing: what a source
// gives reaches the sink on both channels at its frequencies, a stop lets the source go and leaves
// silence, a stop returns at once while the player's thread fades out and ends by itself, no
// player's thread outlives the program, and without a server there is no sound output, which "Ton"
// says.
#include "NullSink.h"

#include <output/SoundOutput.h>
#include <output/SoundSupport.h>
#include <tools/SoundSource.h>

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <thread>

namespace {

// A sine of its own frequency on each channel, at a quarter of full scale; counts its frames. Once
// told to hold, the next render keeps the player's thread until the gate opens.
class TwoSines : public SoundSource {
public:
    TwoSines(double left, double right)
        : m_left(left)
        , m_right(right)
    {
    }
    void render(int16_t *samples, int frames) override
    {
        if (hold.exchange(false)) {
            held = true;
            // Bounded, so that a player that waits for this thread cannot keep the test for ever.
            gate.tryAcquire(1, 5000);
            held = false;
        }
        for (int i = 0; i < frames; ++i, ++m_frame) {
            const double t = double(m_frame) / SampleRate;
            samples[2 * i] = int16_t(8000 * std::sin(2 * std::numbers::pi * m_left * t));
            samples[2 * i + 1] = int16_t(8000 * std::sin(2 * std::numbers::pi * m_right * t));
        }
        rendered += frames;
    }
    std::atomic<qint64> rendered { 0 };
    std::atomic<bool> hold { false };
    std::atomic<bool> held { false };
    QSemaphore gate;

private:
    double m_left;
    double m_right;
    qint64 m_frame = 0;
};

// The frequency of one channel from its rising zero crossings, placed between samples.
double frequencyOf(const std::vector<int16_t> &samples, int channel)
{
    std::vector<double> crossings;
    for (std::size_t i = 2 + channel; i < samples.size(); i += 2) {
        const double before = samples[i - 2];
        const double now = samples[i];
        if (before < 0 && now >= 0)
            crossings.push_back(double(i / 2) - 1 + (-before) / (now - before));
    }
    if (crossings.size() < 2)
        return 0;
    return (double(crossings.size()) - 1) * NullSink::SampleRate / (crossings.back() - crossings.front());
}

int peakOf(const std::vector<int16_t> &samples)
{
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// The frames from the first loud one on.
std::vector<int16_t> fromTheSound(const std::vector<int16_t> &samples)
{
    auto loud = std::find_if(samples.begin(), samples.end(), [](int16_t s) { return std::abs(s) > 1000; });
    const auto start = samples.begin() + ((loud - samples.begin()) / 2) * 2;
    return { start, samples.end() };
}

// The threads of this process that the sound module names as its players'.
int playerThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "kurvix sound")
            ++count;
    }
    return count;
}

// Runs after the application object has gone. A joined thread's work has ended, but the system
// lets its thread go a moment later (longer under a sanitizer on a busy machine): a thread still
// there after a second has outlived the program.
void noPlayerThreadLeft()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (playerThreads() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (const int left = playerThreads()) {
        std::fprintf(stderr, "FAIL: %d player threads outlived the application\n", left);
        std::_Exit(1);
    }
}

} // namespace

class SoundModuleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bothChannelsReachTheSinkAtTheirFrequencies();
    void aStopLetsTheSourceGoAndLeavesSilence();
    void aStopReturnsAtOnceAndTheNextSoundPlaysWhileItFades();
    void withoutAServerThereIsNoSoundOutput();
    // Last: the program ends while a player still fades out.
    void noPlayerThreadOutlivesTheProgram();

private:
    std::unique_ptr<NullSink> sink;
};

void SoundModuleTest::initTestCase()
{
    if (qEnvironmentVariableIsSet("KURVIX_TEST_NO_SOUND_SERVER"))
        return;
    sink = std::make_unique<NullSink>();
    if (!sink->running())
        QSKIP(qPrintable(sink->problem()));
    sink->useInThisProcess();
    QVERIFY2(SoundSupport::output(), qPrintable(SoundSupport::problem()));
}

void SoundModuleTest::bothChannelsReachTheSinkAtTheirFrequencies()
{
    if (!sink)
        QSKIP("only with a sound server");
    std::unique_ptr<SoundPlayback> player = SoundSupport::output()->playback();
    QVERIFY(sink->startRecording());
    auto source = std::make_shared<TwoSines>(440.0, 660.0);
    QCOMPARE(player->start(source), SoundPlayback::Problem::None);
    QVERIFY(player->playing());
    const std::vector<int16_t> heard = fromTheSound(sink->finishRecording(NullSink::SampleRate));
    QVERIFY2(heard.size() > std::size_t(NullSink::SampleRate), qPrintable(QString::number(heard.size())));
    const double left = frequencyOf(heard, 0);
    const double right = frequencyOf(heard, 1);
    QVERIFY2(std::abs(left - 440) < 440 * 0.002, qPrintable(QString::number(left)));
    QVERIFY2(std::abs(right - 660) < 660 * 0.002, qPrintable(QString::number(right)));
    QVERIFY2(std::abs(peakOf(heard) - 8000) < 200, qPrintable(QString::number(peakOf(heard))));
    QCOMPARE(player->underruns(), 0);
    QVERIFY(player->framesWritten() > 0);
}

void SoundModuleTest::aStopLetsTheSourceGoAndLeavesSilence()
{
    if (!sink)
        QSKIP("only with a sound server");
    std::unique_ptr<SoundPlayback> player = SoundSupport::output()->playback();
    auto source = std::make_shared<TwoSines>(440.0, 660.0);
    QCOMPARE(player->start(source), SoundPlayback::Problem::None);
    QTRY_VERIFY(source->rendered > NullSink::SampleRate / 10);
    player->stop();
    QVERIFY(!player->playing());
    // The player's thread lets the source go once it has faded out, and ends.
    QTRY_COMPARE(source.use_count(), 1);
    QTRY_COMPARE(SoundSupport::output()->playersRunning(), 0);
    const qint64 rendered = source->rendered;
    // What the device still held has played out by the time the recording starts to count.
    QVERIFY(sink->startRecording());
    const std::vector<int16_t> after = sink->finishRecording(NullSink::SampleRate / 2);
    QVERIFY(after.size() >= std::size_t(NullSink::SampleRate / 2) * 2 - 2);
    const std::vector<int16_t> tail(after.begin() + NullSink::SampleRate / 5, after.end());
    QCOMPARE(peakOf(tail), 0);
    QCOMPARE(source->rendered.load(), rendered);
    // Started again, the same player plays again.
    QCOMPARE(player->start(source), SoundPlayback::Problem::None);
    QTRY_VERIFY(source->rendered > rendered);
}

// The player's thread is kept inside its source's render: a stop, and the player's end, return all
// the same, a new player plays meanwhile, and the old one's thread ends by itself once let go.
void SoundModuleTest::aStopReturnsAtOnceAndTheNextSoundPlaysWhileItFades()
{
    if (!sink)
        QSKIP("only with a sound server");
    const SoundOutput *output = SoundSupport::output();
    // The players of the tests before have ended.
    QTRY_COMPARE(output->playersRunning(), 0);
    std::unique_ptr<SoundPlayback> old = output->playback();
    auto oldSource = std::make_shared<TwoSines>(440.0, 660.0);
    QCOMPARE(old->start(oldSource), SoundPlayback::Problem::None);
    QTRY_VERIFY(oldSource->rendered > 0);
    oldSource->hold = true;
    QTRY_VERIFY(oldSource->held);
    old->stop();
    QVERIFY(oldSource->held);
    QVERIFY(!old->playing());
    old.reset();
    QVERIFY(oldSource->held);
    QCOMPARE(output->playersRunning(), 1);

    std::unique_ptr<SoundPlayback> next = output->playback();
    auto nextSource = std::make_shared<TwoSines>(550.0, 825.0);
    QCOMPARE(next->start(nextSource), SoundPlayback::Problem::None);
    QVERIFY(sink->startRecording());
    const std::vector<int16_t> heard = sink->finishRecording(NullSink::SampleRate);
    // Past the first fifth of a second: what the old player's device still held when its thread was
    // kept has played by then.
    const std::size_t skipped = std::min(heard.size(), std::size_t(NullSink::SampleRate / 5) * 2);
    const std::vector<int16_t> later(heard.begin() + std::ptrdiff_t(skipped), heard.end());
    QVERIFY2(later.size() > std::size_t(NullSink::SampleRate), qPrintable(QString::number(later.size())));
    const double left = frequencyOf(later, 0);
    const double right = frequencyOf(later, 1);
    QVERIFY2(std::abs(left - 550) < 550 * 0.002, qPrintable(QString::number(left)));
    QVERIFY2(std::abs(right - 825) < 825 * 0.002, qPrintable(QString::number(right)));
    QVERIFY(oldSource->held);
    QCOMPARE(output->playersRunning(), 2);

    oldSource->gate.release();
    QTRY_COMPARE(oldSource.use_count(), 1);
    QTRY_COMPARE(output->playersRunning(), 1);
    QVERIFY(next->playing());
    next->stop();
    QTRY_COMPARE(output->playersRunning(), 0);
    QCOMPARE(nextSource.use_count(), 1);
}

// Run as a test of its own, with PULSE_SERVER naming a socket nobody listens on.
void SoundModuleTest::withoutAServerThereIsNoSoundOutput()
{
    if (!qEnvironmentVariableIsSet("KURVIX_TEST_NO_SOUND_SERVER"))
        QSKIP("only without a sound server");
    const SoundOutput *output = SoundSupport::output();
    QVERIFY2(output, qPrintable(SoundSupport::problem()));
    std::unique_ptr<SoundPlayback> player = output->playback();
    auto source = std::make_shared<TwoSines>(440.0, 660.0);
    QCOMPARE(player->start(source), SoundPlayback::Problem::NoDevice);
    QVERIFY(!player->playing());
    QCOMPARE(source.use_count(), 1);
    QCOMPARE(source->rendered.load(), 0);
}

// The player stops just before the test ends: its thread is still fading when the application
// object goes, which ends and joins it.
void SoundModuleTest::noPlayerThreadOutlivesTheProgram()
{
    std::atexit(noPlayerThreadLeft);
    if (!sink)
        return;
    std::unique_ptr<SoundPlayback> player = SoundSupport::output()->playback();
    auto source = std::make_shared<TwoSines>(440.0, 660.0);
    QCOMPARE(player->start(source), SoundPlayback::Problem::None);
    QTRY_VERIFY(source->rendered > 0);
    player.reset();
    QVERIFY(playerThreads() > 0);
}

QTEST_GUILESS_MAIN(SoundModuleTest)
#include "tst_soundmodule.moc"
