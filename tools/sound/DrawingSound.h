// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/SoundSource.h>
#include <tools/sound/SoundFigure.h>
#include <tools/sound/SoundLevel.h>

#include <cstdint>
#include <deque>

// The sound of a drawing, made from what the drawing tells it at given frames (44,100 a second,
// counted from the first frame rendered): the audio trace of its points (TracePitch), a soft tick at
// each new run, and the steady two-sine figure (SoundFigure). Not for two threads: LiveSound and
// SoundRecording give it its events and ask for its frames.
//
// The trace moves from point to point in time: between two points its pitch and balance go along
// the straight way, so that a drawing of 60 steps a second sounds as one gliding tone; with no later
// point known yet it stays on the last one. A figure's change of phase or level glides over 10 ms,
// and its sines go on without a jump through a change of ratio. Every start and stop fades over 5 ms, and the
// sum never passes the program's peak (SoundLevel).
class DrawingSound {
public:
    // The least time a point sounds before a quiet fades it out, so that a single step is heard.
    static constexpr std::int64_t StepFrames = SoundLevel::framesOf(150);
    // A trace that gets no new point for this long fades out by itself.
    static constexpr std::int64_t HoldFrames = SoundLevel::framesOf(1000);
    // The shares of the peak: the trace's tone, and the tick on top of it.
    static constexpr double TraceShare = 0.75;
    static constexpr double TickShare = 0.25;
    static constexpr double TickHz = 1320.0;
    static constexpr std::int64_t TickFrames = SoundLevel::framesOf(40);

    // The events, in the order of their frames; one at a frame already rendered takes effect at the
    // next frame rendered.
    void point(std::int64_t frame, double x, double y);
    void newRun(std::int64_t frame);
    void figure(std::int64_t frame, const SoundFigure &figure);
    // Fades out what sounds, after the last point's StepFrames (SoundTrace::quiet).
    void quiet(std::int64_t frame);
    // Fades out at once and forgets every event still to come: for a player about to stop.
    void fadeOut();

    // The next frames, from position() on.
    void render(std::int16_t *samples, int frames);
    std::int64_t position() const { return m_position; }
    // Nothing sounds, and no event is still to come.
    bool silent() const;
    // The frame of the first event still to come, or -1.
    std::int64_t firstWaiting() const;
    // Moves every event still to come by so many frames (for a player that paused).
    void moveWaiting(std::int64_t frames);

private:
    enum class Kind { Point, Run, Figure, Quiet };
    struct Event {
        std::int64_t frame;
        Kind kind;
        double x = 0.0;
        double y = 0.0;
        SoundFigure figure {};
    };
    struct Channels {
        double left = 0.0;
        double right = 0.0;
    };

    void add(Event event);
    void apply(const Event &event);
    void takeFigure(const SoundFigure &figure);
    Channels trace();
    Channels tick();
    Channels figure();
    double figurePhase(double cycles, double phase, double glide) const;
    static void fade(double &gain, bool on);

    std::deque<Event> m_waiting;
    std::int64_t m_position = 0;

    // The trace.
    bool m_traceOn = false;
    double m_traceGain = 0.0;
    std::int64_t m_fromFrame = 0;
    double m_fromX = 0.5;
    double m_fromY = 0.0;
    double m_x = 0.5;
    double m_y = 0.0;
    double m_tracePhase = 0.0;
    std::int64_t m_lastPoint = 0;
    std::int64_t m_quietAt = -1;
    std::int64_t m_tickAge = -1;

    // The figure: its target, and where the glide towards it started.
    bool m_figureOn = false;
    double m_figureGain = 0.0;
    SoundFigure m_figure {};
    double m_turn = 0.0;
    int m_glideAge = SoundLevel::GlideFrames;
    double m_startLeftLevel = 0.0;
    double m_startRightLevel = 0.0;
    double m_leftGlide = 0.0;
    double m_rightGlide = 0.0;
};
