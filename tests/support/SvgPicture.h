// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace gui {
class DrawingRecord;
}

// Reading the SVG files a canvas writes: their strokes as a list to compare with what the canvas
// recorded, and their picture as a renderer paints it, to compare with the screen's.
namespace SvgPicture {

// Every line and dot of the file, one text per stroke: "x1,y1 x2,y2 #rrggbb width" for a line and
// "dot x,y #rrggbb width" for a dot, in the canvas's pixels (half a pixel off for odd widths, where
// the painted pixels lie). The filled rectangles are left out; `fills` gets their colours.
QStringList strokes(const QByteArray &svg, QStringList *fills = nullptr);
// The same texts for the lines of a record of a canvas of that size, leaving out those painted
// through a clip of part of the canvas (the file has them cut to the clip).
QStringList strokes(const gui::DrawingRecord &record, QSize canvas);

// The renderer smooths the edges of what it paints; at this many pixels to one of the canvas, the
// middle of even a one-pixel line has its pure colour.
inline constexpr int Fineness = 4;

// Whether this build has Qt's SVG renderer (the Windows build has not).
bool canRender();
// Said where a test leaves out the rendered picture for want of the renderer.
inline constexpr const char *NoRenderer
    = "Qt's SVG renderer is not in this build: the file's rendered picture goes unchecked";

// The file as Qt's SVG renderer paints it for a canvas of the given size, Fineness times as fine;
// a null image in a build without the renderer (Windows).
QImage render(const QString &fileName, QSize size);

// Empty when every pixel of `screen` has its colour in `render` nearby, and every pixel of `render` in
// a colour of the screen has that colour nearby on the screen: within two pixels, as the screen
// rounds the edges of its lines to whole pixels; otherwise where the first difference is.
QString differenceBeyondAPixel(const QImage &screen, const QImage &render);

} // namespace SvgPicture
