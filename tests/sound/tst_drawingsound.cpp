// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundMeasure.h"

#include <tools/lissajous/LissajousSound.h>
#include <tools/sound/DrawingSound.h>
#include <tools/sound/SoundRecording.h>
#include <tools/sound/TracePitch.h>
#include <tools/sound/WavFormat.h>

#include <QTest>
#include <QtEndian>
#include <cmath>
#include <functional>

using namespace SoundMeasure;

namespace {

constexpr int Rate = SoundSource::SampleRate;
// Left and right samples take turns in the buffer, and SoundMeasure::sample adds this number to 2
// * frame.
constexpr int Left = 0;
constexpr int Right = 1;
constexpr int Peak = SoundLevel::Peak;
// Half of it is 200 by 150, so the amplitudes 140 and 105 used below are both a share of 0.7.
const QSize Canvas(400, 300);

// Asks for all frames in one call on a sound that has not been rendered before, so an index into
// the result is also the frame number given to point(), figure() and quiet().
Samples render(DrawingSound &sound, std::int64_t frames)
{
    Samples samples(std::size_t(2 * frames));
    sound.render(samples.data(), int(frames));
    return samples;
}

// The figure of the Lissajous window's start: amplitudes of 70 %.
SoundFigure lissajous(int fx, int fy, int phase)
{
    return LissajousSound::figure(Canvas, 140, 105, fx, fy, phase);
}

// The largest change from one sample to the next of a sine at this frequency and share of the peak.
double slope(double hz, double level)
{
    // A sine's steepest change per frame is 2π · hz / Rate times its height. At 880 Hz and 44100
    // frames a second that is about 0.125 of the peak, far less than a click.
    return 2.0 * std::numbers::pi * hz / Rate * level * Peak;
}

} // namespace

using Scenario = std::function<void(DrawingSound &)>;
Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(SoundFigure)

class DrawingSoundTest : public QObject {
    Q_OBJECT
private slots:
    void tracePitch_data();
    void tracePitch();
    void traceBalance_data();
    void traceBalance();
    void traceGlidesFromStepToStep();
    void levelStaysUnderThePeak_data();
    void levelStaysUnderThePeak();
    void fades_data();
    void fades();
    void lissajousFrequencies_data();
    void lissajousFrequencies();
    void lissajousPhase_data();
    void lissajousPhase();
    void figureGlidesWithoutClicks_data();
    void figureGlidesWithoutClicks();
    void wavHeader_data();
    void wavHeader();
    void wavSamplesAreLittleEndian();
    void recordingFollowsTheDrawingsTime();
    void recordingStopsWhenTheSinkFails();
};

// The expected values follow 220 · 4^y: a quarter up is 220 · √2 = 311.127 Hz. A height outside 0
// to 1 counts as the nearer edge, and one that is no number as the middle.
void DrawingSoundTest::tracePitch_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("hz");
    QTest::newRow("bottom") << 0.0 << 220.0;
    QTest::newRow("a quarter up: a fifth and a bit") << 0.25 << 311.127;
    QTest::newRow("middle: one octave") << 0.5 << 440.0;
    QTest::newRow("top: two octaves") << 1.0 << 880.0;
    QTest::newRow("below the canvas") << -3.0 << 220.0;
    QTest::newRow("above the canvas") << 7.0 << 880.0;
    QTest::newRow("no number") << std::nan("") << 440.0;
}

// The pitch as formula and as heard: the rendered tone's zero crossings.
void DrawingSoundTest::tracePitch()
{
    QFETCH(double, y);
    QFETCH(double, hz);
    QCOMPARE_LE(std::abs(TracePitch::frequency(y) - hz), 0.01);
    DrawingSound sound;
    // At x = 0.5 both channels sound, so measuring the left one is enough.
    sound.point(0, 0.5, y);
    const Samples samples = render(sound, Rate / 2);
    // Leaves out the first tenth of a second, with the onset. The tolerance is a share: 0.002 is
    // 0.44 Hz at the bottom and 1.76 Hz at the top.
    QCOMPARE_LE(std::abs(frequency(samples, Left, Rate / 10, Rate / 2) / hz - 1.0), 0.002);
}

// The squares of the two levels add up to 1 in each row, so the loudness stays even from side to
// side; the middle is √0.5 on both, not 0.5.
void DrawingSoundTest::traceBalance_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("left edge") << 0.0 << 1.0 << 0.0;
    QTest::newRow("middle") << 0.5 << std::sqrt(0.5) << std::sqrt(0.5);
    QTest::newRow("right edge") << 1.0 << 0.0 << 1.0;
    QTest::newRow("beyond the right edge") << 1.5 << 0.0 << 1.0;
}

void DrawingSoundTest::traceBalance()
{
    QFETCH(double, x);
    QFETCH(double, left);
    QFETCH(double, right);
    DrawingSound sound;
    // No newRun() goes before it, so no tick adds to the peak that is measured.
    sound.point(0, x, 0.5);
    const Samples samples = render(sound, Rate / 5);
    const double full = DrawingSound::TraceShare * Peak;
    // The tolerance is in sample steps, not a share: it covers the rounding and a crest that falls
    // between two frames.
    QCOMPARE_LE(std::abs(peak(samples, Left, Rate / 10, Rate / 5) - left * full), 2.0);
    QCOMPARE_LE(std::abs(peak(samples, Right, Rate / 10, Rate / 5) - right * full), 2.0);
}

// A drawing that steps 60 times a second from the bottom to the top: one tone that never stops and
// never jumps, low at the start, an octave up halfway and two at the end.
void DrawingSoundTest::traceGlidesFromStepToStep()
{
    DrawingSound sound;
    const int steps = 60;
    // 735 frames at 44100 Hz. The division leaves no remainder, so 60 steps fill exactly one
    // second.
    const std::int64_t stepFrames = Rate / steps;
    for (int k = 0; k <= steps; ++k)
        sound.point(k * stepFrames, 0.5, double(k) / steps);
    const Samples samples = render(sound, steps * stepFrames);
    // 5 ms hold 1.1 cycles of the lowest tone, 220 Hz, so each window contains a crest and a low
    // peak means a real gap. The loop starts at the second window, after the onset.
    const std::int64_t window = SoundLevel::framesOf(5);
    for (std::int64_t from = window; from + window < steps * stepFrames; from += window)
        QVERIFY2(peak(samples, Left, from, from + window) > Peak / 4, qPrintable(QString::number(from)));
    // The highest tone reached is 880 Hz, so its slope plus a tenth bounds a smooth glide; a
    // restart of the sine between two steps would go past it.
    QCOMPARE_LE(
        largestJump(samples, Left, 0, steps * stepFrames), slope(880.0, DrawingSound::TraceShare) * 1.1);
    const std::int64_t tenth = Rate / 10;
    // In this first twentieth of a second the height rises from 0 to 0.05, so the pitch goes from
    // 220 to about 236 Hz.
    QCOMPARE_LE(frequency(samples, Left, 0, tenth / 2), 260.0);
    // The window lies evenly around the half second, so the lower pitches before it and the higher
    // ones after it nearly cancel out and leave 440 Hz.
    const double middle = frequency(samples, Left, Rate / 2 - tenth / 4, Rate / 2 + tenth / 4);
    QCOMPARE_LE(std::abs(middle / 440.0 - 1.0), 0.03);
    // At a height of 0.95 the pitch is already about 821 Hz, which leaves some room for a glide
    // that lags behind the steps.
    QCOMPARE_GE(frequency(samples, Left, steps * stepFrames - tenth / 2, steps * stepFrames), 780.0);
}

void DrawingSoundTest::levelStaysUnderThePeak_data()
{
    QTest::addColumn<Scenario>("scenario");
    // The lower bound keeps a scenario from passing by being silent or far too quiet.
    QTest::addColumn<int>("atLeast");
    QTest::newRow("figure at full level")
        << Scenario([](DrawingSound &s) { s.figure(0, lissajous(2, 3, 40).unscaled()); }) << Peak * 97 / 100;
    // 200 ticks 5 ms apart fill the one second that is rendered. The heights and sides cycle with
    // 5 and 7, so their pairs keep changing.
    QTest::newRow("trace with a tick every 5 ms") << Scenario([](DrawingSound &s) {
        for (int k = 0; k < 200; ++k) {
            s.newRun(k * SoundLevel::framesOf(5));
            s.point(k * SoundLevel::framesOf(5), (k % 7) / 6.0, (k % 5) / 4.0);
        }
    }) << Peak / 2;
    // k counts milliseconds in twos: a figure on the even one, a point on the odd one after it.
    // Each change comes 1 ms after the last, so old and new sounds can overlap.
    QTest::newRow("trace and figure by turns every 2 ms") << Scenario([](DrawingSound &s) {
        for (int k = 0; k < 400; k += 2) {
            s.figure(k * SoundLevel::framesOf(1), lissajous(1, 1, k).unscaled());
            s.point((k + 1) * SoundLevel::framesOf(1), 0.0, 1.0);
        }
    }) << Peak / 2;
    // The phase grows by 90° a figure without being brought back under 360°, so large phases are
    // covered too.
    QTest::newRow("figures gliding every 3 ms") << Scenario([](DrawingSound &s) {
        for (int k = 0; k < 300; ++k)
            s.figure(k * SoundLevel::framesOf(3), lissajous(1 + k % 10, 1 + k % 7, 90 * k).unscaled());
    }) << Peak / 2;
}

void DrawingSoundTest::levelStaysUnderThePeak()
{
    QFETCH(Scenario, scenario);
    QFETCH(int, atLeast);
    DrawingSound sound;
    scenario(sound);
    const Samples samples = render(sound, Rate);
    // The louder channel counts for both bounds; the scenario may favour either side.
    const int most = std::max(peak(samples, Left, 0, Rate), peak(samples, Right, 0, Rate));
    QCOMPARE_LE(most, Peak);
    QCOMPARE_GE(most, atLeast);
}

void DrawingSoundTest::fades_data()
{
    QTest::addColumn<Scenario>("scenario");
    // Where the sound starts, and from where it fades out to silence.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    const int tenth = Rate / 10;
    // Captures by value, because the scenario is run in fades() after this function and its
    // `tenth` are gone.
    QTest::newRow("figure, then quiet") << Scenario([=](DrawingSound &s) {
        s.figure(0, lissajous(1, 1, 0).unscaled());
        s.quiet(tenth);
    }) << 0 << tenth;
    QTest::newRow("figure told late") << Scenario([=](DrawingSound &s) {
        s.figure(tenth, lissajous(1, 1, 0).unscaled());
        s.quiet(3 * tenth);
    }) << tenth << 3 * tenth;
    // The quiet comes at frame 10, yet the fade is expected at StepFrames: a single point has a
    // shortest time to sound, or a single step would be a mere blip.
    QTest::newRow("a single step sounds for its while") << Scenario([=](DrawingSound &s) {
        s.point(0, 0.5, 0.5);
        s.quiet(10);
    }) << 0 << int(DrawingSound::StepFrames);
    // Here the quiet comes long after the last point, so the fade begins at the very frame of the
    // quiet.
    QTest::newRow("a trace quiet after its points") << Scenario([=](DrawingSound &s) {
        s.point(0, 0.5, 0.5);
        s.point(tenth, 0.5, 0.8);
        s.quiet(4 * tenth);
    }) << 0 << 4 * tenth;
    // No quiet is told at all; the tone must end by itself once HoldFrames have gone by since its
    // point.
    QTest::newRow("a trace with no new points")
        << Scenario([=](DrawingSound &s) { s.point(0, 0.5, 0.5); }) << 0 << int(DrawingSound::HoldFrames);
}

// Nothing louder than the fade allows, silence after it: no click at either end.
void DrawingSoundTest::fades()
{
    QFETCH(Scenario, scenario);
    QFETCH(int, start);
    QFETCH(int, stop);
    DrawingSound sound;
    scenario(sound);
    // Runs on for a tenth of a second and another fade past the end of the sound, so there is a
    // stretch in which silence can be checked.
    const std::int64_t frames = stop + 2 * SoundLevel::FadeFrames + Rate / 10;
    const Samples samples = render(sound, frames);
    const int fade = SoundLevel::FadeFrames;
    for (int channel : { Left, Right }) {
        // With a start of 0 this range is empty and peak() gives 0; the check has its weight in
        // the row that is told late.
        QCOMPARE(peak(samples, channel, 0, start), 0);
        for (int n = 0; n < fade; ++n) {
            // A straight ramp is the upper bound. With a fade of 100 frames, the first may reach a
            // hundredth of the peak and the 50th half of it. The line after it is the same ramp
            // downwards, and the 1.0 allows for rounding to whole samples.
            QCOMPARE_LE(std::abs(sample(samples, channel, start + n)), double(Peak) * (n + 1) / fade + 1.0);
            QCOMPARE_LE(std::abs(sample(samples, channel, stop + n)), double(Peak) * (fade - n) / fade + 1.0);
        }
        QCOMPARE(peak(samples, channel, stop + fade + 1, frames), 0);
    }
    // Without this, a sound that stayed silent throughout would pass all the checks above.
    QCOMPARE_GE(peak(samples, Left, start, stop), Peak / 3);
    QVERIFY(sound.silent());
}

// The lower of the two tones sits at 220 Hz and the other follows from the ratio: 3 : 4 has a base
// of 220 / 3 = 73.333 Hz, and four times that is 293.333 Hz.
void DrawingSoundTest::lissajousFrequencies_data()
{
    QTest::addColumn<int>("fx");
    QTest::addColumn<int>("fy");
    QTest::addColumn<double>("leftHz");
    QTest::addColumn<double>("rightHz");
    QTest::newRow("1 : 1") << 1 << 1 << 220.0 << 220.0;
    QTest::newRow("1 : 2, an octave") << 1 << 2 << 220.0 << 440.0;
    QTest::newRow("2 : 3, a fifth") << 2 << 3 << 220.0 << 330.0;
    QTest::newRow("3 : 4, a fourth") << 3 << 4 << 220.0 << 293.333;
    QTest::newRow("3 : 2, the lower on the right") << 3 << 2 << 330.0 << 220.0;
    QTest::newRow("10 : 1") << 10 << 1 << 2200.0 << 220.0;
    QTest::newRow("negative factors sound as their size") << -2 << -3 << 220.0 << 330.0;
    // A zero factor does not count as the lower one; the base comes from the other factor, which
    // therefore sounds at 220 Hz.
    QTest::newRow("0 : 1, x silent") << 0 << 1 << 0.0 << 220.0;
    // At a base of 220 Hz the right tone would be at 22000 Hz. The base is lowered to 44 Hz so
    // that it stops at 4400 Hz, and the ratio is kept.
    QTest::newRow("1 : 100, lowered below 4400 Hz") << 1 << 100 << 44.0 << 4400.0;
}

void DrawingSoundTest::lissajousFrequencies()
{
    QFETCH(int, fx);
    QFETCH(int, fy);
    QFETCH(double, leftHz);
    QFETCH(double, rightHz);
    DrawingSound sound;
    sound.figure(0, lissajous(fx, fy, 30));
    const Samples samples = render(sound, Rate);
    const double left = frequency(samples, Left, Rate / 10, Rate);
    const double right = frequency(samples, Right, Rate / 10, Rate);
    // A silent channel has no crossings, and dividing by its expected 0 Hz would give no usable
    // number, so its samples are checked instead.
    if (leftHz == 0.0)
        QCOMPARE(peak(samples, Left, 0, Rate), 0);
    else
        QCOMPARE_LE(std::abs(left / leftHz - 1.0), 0.002);
    QCOMPARE_LE(std::abs(right / rightHz - 1.0), 0.002);
}

void DrawingSoundTest::lissajousPhase_data()
{
    QTest::addColumn<int>("fx");
    QTest::addColumn<int>("fy");
    QTest::addColumn<int>("ampX");
    QTest::addColumn<int>("ampY");
    QTest::addColumn<int>("phase");
    // The phases of the left and the right sine from the figure's first frame, in degrees: the right
    // channel is the figure's y upwards, -sin(fy · (u + phase)) with u turning at the base.
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("1 : 1 at 0°: the falling diagonal") << 1 << 1 << 140 << 105 << 0 << 0.0 << 180.0;
    QTest::newRow("1 : 1 at 90°: the ellipse") << 1 << 1 << 140 << 105 << 90 << 0.0 << 270.0;
    QTest::newRow("1 : 1 at 180°: the rising diagonal") << 1 << 1 << 140 << 105 << 180 << 0.0 << 0.0;
    // Worked out: 3 · 60° = 180°, and the minus sign adds another 180°, which makes 360° or 0°.
    QTest::newRow("2 : 3 at 60°") << 2 << 3 << 140 << 105 << 60 << 0.0 << 0.0;
    QTest::newRow("1 : 2 at 45°") << 1 << 2 << 140 << 105 << 45 << 0.0 << 270.0;
    // 2 · 765° + 180° = 1710°, which is four whole turns and 270°, the same as in the row before.
    QTest::newRow("whole turns of the phase") << 1 << 2 << 140 << 105 << 45 + 720 << 0.0 << 270.0;
    QTest::newRow("negative x factor turns x over") << -1 << 1 << 140 << 105 << 90 << 180.0 << 270.0;
    // The negative amplitude cancels the minus sign of y upwards, so 90° stays 90° instead of
    // becoming 270°.
    QTest::newRow("negative y amplitude turns y over") << 1 << 1 << 140 << -105 << 90 << 0.0 << 90.0;
}

void DrawingSoundTest::lissajousPhase()
{
    QFETCH(int, fx);
    QFETCH(int, fy);
    QFETCH(int, ampX);
    QFETCH(int, ampY);
    QFETCH(int, phase);
    QFETCH(double, left);
    QFETCH(double, right);
    const SoundFigure figure = LissajousSound::figure(Canvas, ampX, ampY, fx, fy, phase);
    DrawingSound sound;
    sound.figure(0, figure);
    const Samples samples = render(sound, Rate / 2);
    const double base = figure.baseHz;
    // After the fade in, over whole cycles of the base.
    const std::int64_t from = Rate / 20;
    // phase() sums products with a sine and a cosine, which separate cleanly just over whole
    // cycles. At a base of 220 Hz these are 88 cycles or 17640 frames, and the range ends at 0.45
    // s, inside the half second rendered.
    const std::int64_t to = from + std::int64_t(std::round(std::floor(0.4 * base) * Rate / base));
    // The function's full name is needed, since the local `phase` hides it. angleApart() is used
    // because 359.9° and 0° are close neighbours although their difference is large.
    QCOMPARE_LE(angleApart(SoundMeasure::phase(samples, Left, std::abs(fx) * base, from, to), left), 1.0);
    QCOMPARE_LE(angleApart(SoundMeasure::phase(samples, Right, std::abs(fy) * base, from, to), right), 1.0);
    // The levels are the amplitudes' shares of half the canvas: 70 % here.
    QCOMPARE_LE(std::abs(peak(samples, Left, from, to) - 0.7 * Peak), 0.01 * Peak);
    QCOMPARE_LE(std::abs(peak(samples, Right, from, to) - 0.7 * Peak), 0.01 * Peak);
}

void DrawingSoundTest::figureGlidesWithoutClicks_data()
{
    QTest::addColumn<SoundFigure>("from");
    QTest::addColumn<SoundFigure>("to");
    QTest::newRow("phase 0° to 180°") << lissajous(1, 1, 0).unscaled() << lissajous(1, 1, 180).unscaled();
    QTest::newRow("the animation's step of 5°")
        << lissajous(1, 1, 0).unscaled() << lissajous(1, 1, 5).unscaled();
    // The base falls from 220 to 110 Hz while the left tone stays at 220 Hz, since it now turns
    // twice per base cycle; just the right one moves, to 330 Hz.
    QTest::newRow("ratio 1 : 1 to 2 : 3") << lissajous(1, 1, 0).unscaled() << lissajous(2, 3, 0).unscaled();
    QTest::newRow("ratio 3 : 4 to 1 : 2 at 90°") << lissajous(3, 4, 90) << lissajous(1, 2, 90);
    QTest::newRow("level 10 % to full")
        << LissajousSound::figure(Canvas, 20, 15, 1, 1, 0) << lissajous(1, 1, 0).unscaled();
}

// The change glides: no sample jumps further than the faster sine itself moves (a jump of phase
// would move by up to twice the peak at once), and the figure ends exactly as told.
void DrawingSoundTest::figureGlidesWithoutClicks()
{
    QFETCH(SoundFigure, from);
    QFETCH(SoundFigure, to);
    DrawingSound sound;
    // A quarter second alone is exactly 55 cycles of 220 Hz, where the sines are back at their
    // start. The 37 frames move the change about 66° into a cycle, so a wrongly restarted phase
    // would show.
    const std::int64_t change = Rate / 4 + 37;
    sound.figure(0, from);
    sound.figure(change, to);
    const Samples samples = render(sound, Rate);
    // Of all four tones before and after the change, the fastest sets the bound, as either figure
    // may hold it while they glide.
    const double fastest = std::max({ from.baseHz * from.rightCycles, from.baseHz * from.leftCycles,
        to.baseHz * to.rightCycles, to.baseHz * to.leftCycles });
    for (int channel : { Left, Right })
        QCOMPARE_LE(largestJump(samples, channel, change - 100, change + 2 * SoundLevel::GlideFrames),
            slope(fastest, 1.0) * 1.5);

    // The same figure from the start, with its sines where the base had turned to at the change.
    const double turned = (from.baseHz - to.baseHz) * double(change) / Rate;
    SoundFigure shifted = to;
    // The phases are counted in cycles, so the shift is added as it is, times the turns that each
    // sine makes per base cycle.
    shifted.leftPhase += to.leftCycles * turned;
    shifted.rightPhase += to.rightCycles * turned;
    DrawingSound straight;
    straight.figure(0, shifted);
    const Samples target = render(straight, Rate);
    const std::int64_t after = change + 2 * SoundLevel::GlideFrames;
    const double hz = to.baseHz * to.rightCycles;
    // This range need not hold whole cycles. Both sounds are measured over the same one, so the
    // error that this brings is the same on both sides.
    QCOMPARE_LE(angleApart(SoundMeasure::phase(samples, Right, hz, after, Rate),
                    SoundMeasure::phase(target, Right, hz, after, Rate)),
        1.0);
}

void DrawingSoundTest::wavHeader_data()
{
    QTest::addColumn<qint64>("frames");
    QTest::newRow("empty") << 0LL;
    QTest::newRow("one frame") << 1LL;
    QTest::newRow("14.5 s") << 639450LL;
    QTest::newRow("the most a head can name") << qint64(WavFormat::maxFrames());
    QTest::newRow("more is cut to the most") << qint64(WavFormat::maxFrames() + 5);
}

void DrawingSoundTest::wavHeader()
{
    QFETCH(qint64, frames);
    const QByteArray head = WavFormat::header(frames);
    QCOMPARE(head.size(), WavFormat::HeaderBytes);
    // Reads at fixed byte offsets, so the size of the head is checked first.
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    // Four bytes a frame, two channels of 16 bits. Worked out in 64 bits, so that a size too large
    // for the 32-bit field shows up as a difference instead of wrapping round.
    const quint64 dataBytes = quint64(std::min<qint64>(frames, WavFormat::maxFrames())) * 4;
    QCOMPARE(head.left(4), QByteArray("RIFF"));
    // The field counts the bytes after itself: the head's remaining 36 and the samples.
    QCOMPARE(quint64(u32(4)), dataBytes + 36);
    QCOMPARE(head.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32(16), 16U);
    QCOMPARE(u16(20), quint16(1));
    QCOMPARE(u16(22), quint16(2));
    QCOMPARE(u32(24), 44100U);
    QCOMPARE(u32(28), 44100U * 4);
    QCOMPARE(u16(32), quint16(4));
    QCOMPARE(u16(34), quint16(16));
    QCOMPARE(head.mid(36, 4), QByteArray("data"));
    QCOMPARE(quint64(u32(40)), dataBytes);
}

void DrawingSoundTest::wavSamplesAreLittleEndian()
{
    const std::int16_t samples[] = { 1, -2, 0x1234, -32768 };
    // The 2 counts frames, so all four samples are written. The low byte goes first: -2 is fffe
    // and becomes feff, -32768 is 8000 and becomes 0080.
    QCOMPARE(WavFormat::samples(samples, 2), QByteArray::fromHex("0100feff34120080"));
}

// A figure for each of three pauses of 100 ms: 300 ms of sound, then the fade.
void DrawingSoundTest::recordingFollowsTheDrawingsTime()
{
    Samples written;
    // The sink is told frames, not samples, hence twice as many values to copy. Returning true
    // asks for more.
    SoundRecording recording([&](const std::int16_t *samples, int frames) {
        written.insert(written.end(), samples, samples + 2 * frames);
        return true;
    });
    for (int phase = 0; phase < 3; ++phase) {
        recording.figure(lissajous(1, 1, 90 * phase));
        // A figure sounds during the advance that follows it, so the third one, at 180°, runs from
        // 200 to 300 ms.
        recording.advance(100);
    }
    // finish() adds the fade, so the length is more than the 300 ms that were advanced.
    const std::int64_t frames = recording.finish();
    QCOMPARE(frames, SoundLevel::framesOf(300) + SoundLevel::FadeFrames);
    QCOMPARE(std::int64_t(written.size()), 2 * frames);
    QCOMPARE(sample(written, Left, frames - 1), 0.0);
    QCOMPARE_GE(peak(written, Left, SoundLevel::framesOf(250), SoundLevel::framesOf(300)), Peak / 2);
    // Phase 180° at the last figure: y upwards runs with x, as the rising diagonal.
    const std::int64_t from = SoundLevel::framesOf(220);
    // Eleven whole cycles of 220 Hz, 50 ms. The range starts 20 ms after the last figure was told
    // and ends at 270 ms, before the fade.
    const std::int64_t to = from + 11 * Rate / 220;
    QCOMPARE_LE(angleApart(SoundMeasure::phase(written, Left, 220.0, from, to),
                    SoundMeasure::phase(written, Right, 220.0, from, to)),
        1.0);
}

void DrawingSoundTest::recordingStopsWhenTheSinkFails()
{
    int calls = 0;
    // Takes the first block and refuses the second, so `calls` shows whether the recording still
    // asks after a refusal.
    SoundRecording recording([&](const std::int16_t *, int) { return ++calls < 2; });
    recording.point(0.5, 0.5);
    recording.advance(1000);
    recording.point(0.5, 0.7);
    QVERIFY(recording.stopped());
    // Everything from here on, finish() included, must leave the sink alone; a third call would
    // make the count 3.
    recording.advance(1000);
    recording.point(0.5, 0.9);
    recording.finish();
    QCOMPARE(calls, 2);
}

// Works without a GUI application: the tests here deal in samples and bytes and open no window.
QTEST_GUILESS_MAIN(DrawingSoundTest)
#include "tst_drawingsound.moc"
