// SPDX-License-Identifier: GPL-3.0-or-later
#include "OffscreenDrawing.h"

#include "ToolWindow.h"
#include "ccOszillograph.h"

#include <QMetaObject>

OffscreenDrawing::Result OffscreenDrawing::run(ToolWindow *window, const std::function<void(int)> &tap,
    std::uint64_t mostLines, const std::function<void()> &draw)
{
    ccOszillograph *canvas = window->canvas();
    canvas->wipeForNewDrawing();
    canvas->repaintNow();
    const std::uint64_t before = canvas->linesAsked();
    Result result;
    canvas->setFrameTap([&](int pause) {
        if (tap)
            tap(pause);
        // Lowered at every step from the bound on, so that a drawing that follows in the same click
        // ends at its first step too.
        if (canvas->linesAsked() - before >= mostLines) {
            result.cut = true;
            canvas->lWeiter(false);
        }
    });
    if (draw)
        draw();
    else
        QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
    canvas->setFrameTap({});
    canvas->lWeiter(true);
    // What the event processing after the drawing would repaint.
    canvas->repaintNow();
    result.lines = canvas->linesAsked() - before;
    return result;
}
