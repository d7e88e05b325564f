// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

class ToolWindow;

// A window's drawing made off the screen, for a picture or the frames of a clip: its "Zeichnen" runs
// with each step and pause going to the tap instead of pausing and handling the program's events.
// The work is bounded by the lines the drawing asks for, whatever the tool, its figures or its runs:
// at the bound the drawing ends after the step in hand, as after "Abbruch", so that a drawing of
// endless runs ends in seconds.
class OffscreenDrawing {
public:
    // More lines than any lesson's drawing needs, few enough to be drawn in a second or two.
    static constexpr std::uint64_t MostLines = 1'000'000;

    struct Result {
        // The lines the drawing asked for.
        std::uint64_t lines = 0;
        // Whether the bound ended the drawing.
        bool cut = false;
    };

    // Before the drawing the window's canvas is wiped as for a new drawing and repainted, so that a
    // drawing of no step leaves the empty canvas; after it the canvas repaints what the drawing asked
    // for. The window must not be shown.
    // `draw` makes the drawing (by default the window's "Zeichnen"); several drawings it makes on the
    // canvas share the bound.
    static Result run(ToolWindow *window, const std::function<void(int pauseMilliseconds)> &tap,
        std::uint64_t mostLines = MostLines, const std::function<void()> &draw = {});
};
