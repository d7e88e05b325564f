// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class CanvasPicture;
class QIODevice;

// A canvas's picture as an SVG file: background, grid and every recorded line with its colour and
// width, in the canvas's own pixels, titled after its window. A line drawn on from the end of the
// last one with the same pen continues its path, so that a curve is one element, not one per segment.
class SvgFile {
    Q_DECLARE_TR_FUNCTIONS(SvgFile)
public:
    // Each answers why the picture could not be written, or an empty text. A picture without a
    // complete record has no vector form. As with PNG files, a temporary file replaces the named
    // one only when it is complete.
    static QString write(const CanvasPicture &picture, const QString &fileName);
    static QString write(const CanvasPicture &picture, QIODevice *device);
};
