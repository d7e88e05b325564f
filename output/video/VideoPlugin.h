// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/VideoEncoding.h>

#include <QObject>

// The plugin that writes MP4 and WebM videos through FFmpeg's libraries (VideoWriter); only this
// plugin links them.
class VideoPlugin : public QObject, public VideoEncoding {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VideoEncoding_iid)
    Q_INTERFACES(VideoEncoding)
public:
    std::unique_ptr<FrameWriter> writer() const override;
};
