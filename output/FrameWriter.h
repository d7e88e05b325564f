// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationOptions.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QString>

class QIODevice;

// Writes the frames of an animation into a file that is open for writing, one after the other. Each
// answers why it could not, or an empty text.
class FrameWriter {
public:
    virtual ~FrameWriter() = default;

    // `colours` are those the frames are known to hold (a palette's first choice).
    virtual QString start(
        QIODevice *file, QSize size, const AnimationOptions &options, const QList<QRgb> &colours)
        = 0;
    // Frame `index`, where `changed` is the part that differs from the frame before (all of the first
    // frame, empty where nothing changed).
    virtual QString add(const QImage &frame, const QRect &changed, int index) = 0;
    virtual QString finish() = 0;
};
