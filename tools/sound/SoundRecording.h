// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/sound/DrawingSound.h>
#include <tools/sound/SoundTrace.h>

#include <cstdint>
#include <functional>
#include <vector>

// The sound of a drawing made for a file: its time is the drawing's own, moved on by the steps and
// pauses it takes (advance), so that it sounds as the drawing would be heard, whatever the machine.
// The frames go to the sink as soon as they are known, up to each event.
class SoundRecording final : public SoundTrace {
public:
    // Takes the next frames (2 × frames samples); answers false to stop the recording.
    using Sink = std::function<bool(const std::int16_t *samples, int frames)>;
    // The longest tail after the drawing: its last point's step and the fade, with room to spare.
    static constexpr std::int64_t MostTailFrames = SoundLevel::framesOf(1000);

    explicit SoundRecording(Sink sink);

    // The drawing's time goes on by so many milliseconds (a step or a pause); less than 0 counts as 0.
    void advance(double milliseconds);
    std::int64_t time() const { return m_time; }

    void point(double x, double y) override;
    void newRun() override;
    void figure(const SoundFigure &figure) override;
    void quiet() override;

    // The drawing has ended: its sound fades out and the last frames go to the sink. Answers the
    // frames recorded in all.
    std::int64_t finish();
    // Whether the sink asked to stop.
    bool stopped() const { return m_stopped; }
    std::int64_t frames() const { return m_sound.position(); }

private:
    void renderTo(std::int64_t frame);

    Sink m_sink;
    DrawingSound m_sound;
    double m_milliseconds = 0.0;
    std::int64_t m_time = 0;
    bool m_stopped = false;
    std::vector<std::int16_t> m_block;
};
