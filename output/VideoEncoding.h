// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FrameWriter.h"

#include <QtPlugin>
#include <memory>

// What the video plugin offers: writers of MP4 (H.264) and WebM (VP9) files. The program loads the
// plugin the first time a video is written or offered (VideoSupport), so that a start that writes
// no video never loads the encoders' libraries.
class VideoEncoding {
public:
    virtual ~VideoEncoding() = default;
    // A writer for a video; the format comes with the options at its start.
    virtual std::unique_ptr<FrameWriter> writer() const = 0;
};

#define VideoEncoding_iid "org.kurvix.Kurvix.VideoEncoding/1"
Q_DECLARE_INTERFACE(VideoEncoding, VideoEncoding_iid)
