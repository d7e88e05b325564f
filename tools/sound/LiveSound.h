// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/SoundSource.h>
#include <tools/sound/DrawingSound.h>
#include <tools/sound/SoundTrace.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// The sound of a canvas as it is heard: a drawing tells it what it draws on the GUI thread
// (SoundTrace), and a player asks for its frames from a thread of its own (SoundSource::render).
// Between the two only a short list of events passes, under a lock held for a push or a swap.
//
// Each event gets the frame at which it is heard from the clock: the frame after the last one the
// player asked for, plus the time since it asked. So a drawing's points keep their spacing in time
// and the trace glides from one to the next, whether the drawing steps 60 or 6,000 times a second
// and however far ahead the player asks. Events told before the player first asks are heard at its
// start; a player that stopped for a while finds them moved to its next frames.
class LiveSound final : public SoundSource, public SoundTrace {
public:
    // Nanoseconds on a steady clock; a test hands in its own.
    using Clock = std::function<std::int64_t()>;
    // Events heard more than this after the player's last frame are brought nearer.
    static constexpr std::int64_t MostAhead = SoundLevel::framesOf(250);
    // Events that wait for a player that does not ask: beyond this, further ones are left out (but
    // a fade out), so that a canvas whose sound nobody plays keeps no growing list.
    static constexpr std::size_t MostWaiting = 1 << 16;

    explicit LiveSound(Clock clock = {});

    // The GUI thread's side.
    void point(double x, double y) override;
    void newRun() override;
    void figure(const SoundFigure &figure) override;
    void quiet() override;
    // Ends whatever sounds within a fade, for a player that is about to stop; a player that asks on
    // until silent() is true stops without a click.
    void fadeOut();
    // Nothing sounds and nothing is to come: the frames rendered last were silence.
    bool silent() const { return m_silent.load(std::memory_order_acquire); }

    // The player's side.
    void render(std::int16_t *samples, int frames) override;

private:
    enum class Kind { Point, Run, Figure, Quiet, FadeOut };
    struct Event {
        std::int64_t frame;
        Kind kind;
        double x = 0.0;
        double y = 0.0;
        SoundFigure figure {};
    };
    void push(Event event);
    std::int64_t frameNow() const;

    Clock m_clock;
    mutable std::mutex m_mutex;
    // Guarded by the lock.
    std::vector<Event> m_events;
    bool m_rendered = false;
    std::int64_t m_renderedTo = 0;
    std::int64_t m_renderedAt = 0;
    std::int64_t m_lastFrame = 0;
    std::atomic<bool> m_silent { true };
    // The player's thread only.
    std::vector<Event> m_taken;
    DrawingSound m_sound;
};
