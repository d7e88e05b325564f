// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingSound.h"

#include <tools/sound/TracePitch.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Rate = SoundSource::SampleRate;
constexpr double TwoPi = 2.0 * std::numbers::pi;
// The trace's pitch and balance follow their way through a smoothing of 4 ms, which rounds the
// corners of a curve's steps.
const double Smoothing = 1.0 - std::exp(-1.0 / (0.004 * Rate));

// The phase difference in turns, from -0.5 up to 0.5.
double shortest(double turns)
{
    return turns - std::floor(turns + 0.5);
}

double along(double from, double to, double share)
{
    return from + (to - from) * share;
}

} // namespace

void DrawingSound::point(std::int64_t frame, double x, double y)
{
    add({ frame, Kind::Point, TracePitch::share(x), TracePitch::share(y) });
}

void DrawingSound::newRun(std::int64_t frame)
{
    add({ frame, Kind::Run });
}

void DrawingSound::figure(std::int64_t frame, const SoundFigure &figure)
{
    add({ frame, Kind::Figure, 0.0, 0.0, figure });
}

void DrawingSound::quiet(std::int64_t frame)
{
    add({ frame, Kind::Quiet });
}

void DrawingSound::fadeOut()
{
    m_waiting.clear();
    m_traceOn = false;
    m_figureOn = false;
    m_quietAt = -1;
}

// Events keep the order of their frames: one told earlier than the one before waits for it.
void DrawingSound::add(Event event)
{
    if (!m_waiting.empty())
        event.frame = std::max(event.frame, m_waiting.back().frame);
    m_waiting.push_back(event);
}

bool DrawingSound::silent() const
{
    return m_waiting.empty() && !m_traceOn && !m_figureOn && m_traceGain == 0.0 && m_figureGain == 0.0
        && m_tickAge < 0;
}

std::int64_t DrawingSound::firstWaiting() const
{
    return m_waiting.empty() ? -1 : m_waiting.front().frame;
}

void DrawingSound::moveWaiting(std::int64_t frames)
{
    for (Event &event : m_waiting)
        event.frame += frames;
}

void DrawingSound::apply(const Event &event)
{
    switch (event.kind) {
    case Kind::Point:
        // A trace that starts (again) starts on its point rather than gliding from an old one.
        if (m_traceGain == 0.0) {
            m_x = event.x;
            m_y = event.y;
        }
        m_fromFrame = m_position;
        m_fromX = event.x;
        m_fromY = event.y;
        m_lastPoint = m_position;
        m_quietAt = -1;
        m_traceOn = true;
        m_figureOn = false;
        break;
    case Kind::Run:
        if (!m_figureOn)
            m_tickAge = 0;
        break;
    case Kind::Figure:
        takeFigure(event.figure);
        m_traceOn = false;
        m_quietAt = -1;
        break;
    case Kind::Quiet:
        m_figureOn = false;
        if (m_traceOn)
            m_quietAt = std::max(m_position, m_lastPoint + StepFrames);
        break;
    }
}

// The new figure takes over where the sines are now: each channel's phase jump is taken up by an
// offset that glides away, and the levels glide from where they are. The frequencies change at
// once, with no jump of the sines.
void DrawingSound::takeFigure(const SoundFigure &target)
{
    if (!m_figureOn && m_figureGain == 0.0) {
        m_figure = target;
        m_turn = 0.0;
        m_glideAge = SoundLevel::GlideFrames;
        m_leftGlide = m_rightGlide = 0.0;
        m_figureOn = true;
        return;
    }
    const double share = std::min(1.0, double(m_glideAge) / SoundLevel::GlideFrames);
    const double fading = (1.0 + std::cos(std::numbers::pi * share)) / 2.0;
    const double left = figurePhase(m_figure.leftCycles, m_figure.leftPhase, m_leftGlide * fading);
    const double right = figurePhase(m_figure.rightCycles, m_figure.rightPhase, m_rightGlide * fading);
    m_startLeftLevel = along(m_startLeftLevel, m_figure.leftLevel, share);
    m_startRightLevel = along(m_startRightLevel, m_figure.rightLevel, share);
    m_leftGlide = shortest(left - figurePhase(target.leftCycles, target.leftPhase, 0.0));
    m_rightGlide = shortest(right - figurePhase(target.rightCycles, target.rightPhase, 0.0));
    m_figure = target;
    m_glideAge = 0;
    m_figureOn = true;
}

double DrawingSound::figurePhase(double cycles, double phase, double glide) const
{
    return cycles * m_turn + phase + glide;
}

void DrawingSound::fade(double &gain, bool on)
{
    constexpr double step = 1.0 / SoundLevel::FadeFrames;
    gain = on ? std::min(1.0, gain + step) : std::max(0.0, gain - step);
    // The steps of a fade add up to 1 only within rounding: a fade out ends on silence.
    if (gain < step / 2.0)
        gain = 0.0;
}

void DrawingSound::render(std::int16_t *samples, int frames)
{
    for (int i = 0; i < frames; ++i, ++m_position) {
        while (!m_waiting.empty() && m_waiting.front().frame <= m_position) {
            apply(m_waiting.front());
            m_waiting.pop_front();
        }
        if (m_quietAt >= 0 && m_position >= m_quietAt) {
            m_traceOn = false;
            m_quietAt = -1;
        }
        if (m_traceOn && m_position - m_lastPoint > HoldFrames)
            m_traceOn = false;
        const Channels a = trace();
        const Channels b = tick();
        const Channels c = figure();
        const auto sample = [](double value) {
            const double scaled = std::round(value * SoundLevel::Peak);
            return static_cast<std::int16_t>(std::clamp<double>(scaled, -SoundLevel::Peak, SoundLevel::Peak));
        };
        samples[2 * i] = sample(a.left + b.left + c.left);
        samples[2 * i + 1] = sample(a.right + b.right + c.right);
    }
}

DrawingSound::Channels DrawingSound::trace()
{
    fade(m_traceGain, m_traceOn);
    if (m_traceGain == 0.0)
        return {};
    double x = m_fromX;
    double y = m_fromY;
    if (!m_waiting.empty() && m_waiting.front().kind == Kind::Point) {
        const Event &to = m_waiting.front();
        const std::int64_t span = to.frame - m_fromFrame;
        const double share = span > 0 ? double(m_position - m_fromFrame) / double(span) : 1.0;
        x = along(m_fromX, to.x, share);
        y = along(m_fromY, to.y, share);
    }
    m_x += (x - m_x) * Smoothing;
    m_y += (y - m_y) * Smoothing;
    m_tracePhase += TracePitch::frequency(m_y) / Rate;
    m_tracePhase -= std::floor(m_tracePhase);
    const double value = std::sin(TwoPi * m_tracePhase) * TraceShare * m_traceGain;
    const TracePitch::Gains gains = TracePitch::gains(m_x);
    return { value * gains.left, value * gains.right };
}

// A short ring of a high sine that rises within half a millisecond and dies away over a few.
DrawingSound::Channels DrawingSound::tick()
{
    if (m_tickAge < 0)
        return {};
    const double age = double(m_tickAge);
    const double envelope = (1.0 - std::exp(-age / (0.0005 * Rate))) * std::exp(-age / (0.006 * Rate));
    const double value
        = TickShare * std::numbers::sqrt2 / 2.0 * envelope * std::sin(TwoPi * TickHz * age / Rate);
    if (++m_tickAge >= TickFrames)
        m_tickAge = -1;
    return { value, value };
}

DrawingSound::Channels DrawingSound::figure()
{
    fade(m_figureGain, m_figureOn);
    if (m_figureGain == 0.0)
        return {};
    const double share = std::min(1.0, double(m_glideAge) / SoundLevel::GlideFrames);
    const double fading = (1.0 + std::cos(std::numbers::pi * share)) / 2.0;
    if (m_glideAge < SoundLevel::GlideFrames)
        ++m_glideAge;
    const double left = figurePhase(m_figure.leftCycles, m_figure.leftPhase, m_leftGlide * fading);
    const double right = figurePhase(m_figure.rightCycles, m_figure.rightPhase, m_rightGlide * fading);
    const double leftLevel = along(m_startLeftLevel, m_figure.leftLevel, share);
    const double rightLevel = along(m_startRightLevel, m_figure.rightLevel, share);
    m_turn += m_figure.baseHz / Rate;
    // Whole cycles per turn repeat with every turn: the count of turns can start again, which keeps
    // the phases exact over hours.
    if (m_turn >= 1.0 && m_figure.leftCycles == std::floor(m_figure.leftCycles)
        && m_figure.rightCycles == std::floor(m_figure.rightCycles))
        m_turn -= std::floor(m_turn);
    return { m_figureGain * leftLevel * std::sin(TwoPi * left),
        m_figureGain * rightLevel * std::sin(TwoPi * right) };
}
