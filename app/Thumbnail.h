// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canvas/OffscreenDrawing.h>

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <cstdint>

class ToolWindow;

// The picture a file manager shows for a lesson file: the curve of the lesson's first window, drawn
// offscreen to its end without pauses, in a window nobody sees, scaled to fit a square of the size
// asked for and written as PNG. No shell and no splash screen. A file manager draws thumbnails of
// whatever it shows, downloaded files too: a drawing of endless runs ends at a bound of lines and
// gives the picture it has by then.
class Thumbnail {
    Q_DECLARE_TR_FUNCTIONS(Thumbnail)
public:
    // `kurvix --thumbnail IN OUT SIZE`, once the program's application object exists on the offscreen
    // platform: 0 when the picture was written, else 1 after saying why.
    static int run(const QString &lesson, const QString &picture, int size);
    // Draws and writes; the reason of a failure, or an empty text.
    static QString make(const QString &lesson, const QString &picture, int size);
    // The picture of the window's drawing at its end, or where the bound of lines cut it.
    static QImage draw(ToolWindow *window, std::uint64_t mostLines = OffscreenDrawing::MostLines);

private:
    static QString named(const QString &picture, const QString &reason);
};
