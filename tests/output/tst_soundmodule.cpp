// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module on a sound server of the test's own whose sink plays into nothing: what a source
// gives reaches the sink on both channels at its frequencies, a stop lets the source go and leaves
// silence, and without a server there is no sound output, which "Ton" says.
#include "NullSink.h"

#include <output/SoundOutput.h>
#include <output/SoundSupport.h>
#include <tools/SoundSource.h>

#include <QtTest>
#include <atomic>
#include <cmath>
#include <numbers>

namespace {

// A sine of its own frequency on each channel, at a quarter of full scale; counts its frames.
class TwoSines : public SoundSource {
public:
    TwoSines(double left, double right)
        : m_left(left)
        , m_right(right)
    {
    }
    void render(int16_t *samples, int frames) override
    {
        for (int i = 0; i < frames; ++i, ++m_frame) {
            const double t = double(m_frame) / SampleRate;
            samples[2 * i] = int16_t(8000 * std::sin(2 * std::numbers::pi * m_left * t));
            samples[2 * i + 1] = int16_t(8000 * std::sin(2 * std::numbers::pi * m_right * t));
        }
        rendered += frames;
    }
    std::atomic<qint64> rendered { 0 };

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

} // namespace

class SoundModuleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bothChannelsReachTheSinkAtTheirFrequencies();
    void aStopLetsTheSourceGoAndLeavesSilence();
    void withoutAServerThereIsNoSoundOutput();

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
    QCOMPARE(source.use_count(), 1);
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

QTEST_GUILESS_MAIN(SoundModuleTest)
#include "tst_soundmodule.moc"
