// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canvas/OffscreenDrawing.h>

#include <QString>
#include <cstdint>
#include <optional>

// How a drawing is saved as an animation: the kind of file, its length, its frames per second, its
// size as a multiple of the canvas, and for a GIF whether it plays again and again. The frames show
// the light look where asked.
struct AnimationOptions {
    enum class Format { Gif, Mp4, WebM };

    static constexpr int MinFps = 10;
    static constexpr int MaxFps = 60;
    static constexpr int MinSeconds = 1;
    static constexpr int MaxSeconds = 600;
    static constexpr int MaxScale = 3;

    Format format = Format::Gif;
    // The length: so many seconds, the drawing's steps spread evenly over them, or as long as the
    // drawing takes with its own pauses.
    bool asDrawn = false;
    double seconds = 10;
    int fps = 25;
    // 1 for the canvas's size, 2 or 3 for twice or three times its width and height.
    int scale = 1;
    bool loops = true;
    bool light = false;
    // The most lines of a drawing an animation takes: a drawing of endless runs would otherwise keep
    // the export busy and its list of steps growing for ever.
    std::uint64_t mostLines = OffscreenDrawing::MostLines;

    // The format a file's name asks for by its ending (.gif, .mp4, .webm), or none.
    static std::optional<Format> formatOf(const QString &fileName);
    static QString suffix(Format format);
};
