// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationTimeline.h"

#include <algorithm>
#include <cmath>

int AnimationTimeline::frameCount(double seconds, int fps)
{
    return std::max(1, static_cast<int>(std::lround(seconds * fps)));
}

QList<int> AnimationTimeline::spread(int moments, int frames)
{
    QList<int> shown;
    if (moments < 1 || frames < 1)
        return shown;
    shown.reserve(frames);
    const std::int64_t last = moments - 1;
    for (std::int64_t k = 0; k < frames; ++k) {
        // The last frame shows the end, a single frame nothing else.
        shown.append(frames == 1 ? static_cast<int>(last)
                                 : static_cast<int>((k * last * 2 + (frames - 1)) / (2 * (frames - 1))));
    }
    return shown;
}

std::int64_t AnimationTimeline::drawnMilliseconds(const QList<int> &pauses)
{
    std::int64_t total = 0;
    // The pause after the last moment is no part of the drawing.
    for (qsizetype i = 0; i + 1 < pauses.size(); ++i)
        total += std::max(0, pauses.at(i));
    return total;
}

QList<int> AnimationTimeline::asDrawn(const QList<int> &pauses, int fps)
{
    QList<int> shown;
    if (pauses.isEmpty() || fps < 1)
        return shown;
    const std::int64_t total = drawnMilliseconds(pauses);
    // Frame k starts at k * 1000 / fps ms; moment i is reached at the sum of the pauses before it.
    const std::int64_t frames = total * fps / 1000 + 1;
    shown.reserve(static_cast<qsizetype>(frames));
    std::int64_t reached = 0;
    qsizetype moment = 0;
    for (std::int64_t k = 0; k < frames; ++k) {
        while (moment + 1 < pauses.size() && (reached + std::max(0, pauses.at(moment))) * fps <= k * 1000) {
            reached += std::max(0, pauses.at(moment));
            ++moment;
        }
        shown.append(static_cast<int>(moment));
    }
    // The last frame shows the end of the drawing.
    shown.last() = static_cast<int>(pauses.size() - 1);
    return shown;
}

std::int64_t AnimationTimeline::frameStartCentiseconds(std::int64_t frame, int fps)
{
    return (frame * 200 + fps) / (2 * fps);
}

int AnimationTimeline::delayCentiseconds(int frame, int fps)
{
    return static_cast<int>(frameStartCentiseconds(frame + 1, fps) - frameStartCentiseconds(frame, fps));
}
