// SPDX-License-Identifier: GPL-3.0-or-later
#include "VideoPlugin.h"

#include "VideoWriter.h"

// Gives the caller a new writer of its own for each video.
std::unique_ptr<FrameWriter> VideoPlugin::writer() const
{
    return std::make_unique<VideoWriter>();
}
