// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegendStrip.h"

#include "CurvePen.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace {

// The strip's dash as the canvas paints it with a pen two pixels wide: every piece with its round
// ends, here as square ones.
constexpr int StripPen = 2;

QPixmap dashTile(const QColor &colour, const QColor &gap, const gui::LineDash &dash)
{
    const int period = std::max(1, static_cast<int>(std::lround(dash.period())));
    QPixmap tile(period, 1);
    tile.fill(gap);
    QPainter painter(&tile);
    dash.pieces(QLineF(0, 0, period, 0), 0, [&](const QLineF &piece) {
        const qreal from = std::min(piece.x1(), piece.x2()) - StripPen / 2.0;
        const qreal to = std::max(piece.x1(), piece.x2()) + StripPen / 2.0;
        painter.fillRect(QRectF(from, 0, to - from, 1), colour);
        // The round end that reaches past the tile's start shows at its end.
        if (from < 0)
            painter.fillRect(QRectF(period + from, 0, -from, 1), colour);
    });
    return tile;
}

} // namespace

void LegendStrip::show(
    QWidget *strip, const ToolPen &pen, const gui::DisplayProfile &profile, gui::LineDash::Kind own)
{
    const QColor colour = CurvePen::colour(pen, profile);
    const gui::LineDash::Kind kind = CurvePen::dash(pen, profile);
    const gui::LineDash dash = gui::LineDash::of(kind == gui::LineDash::Solid ? own : kind, StripPen);
    QPalette palette = strip->palette();
    if (dash.solid()) {
        palette.setColor(QPalette::Window, colour);
    } else {
        const QColor gap = strip->parentWidget() ? strip->parentWidget()->palette().color(QPalette::Window)
                                                 : QColor(Qt::white);
        palette.setBrush(QPalette::Window, QBrush(dashTile(colour, gap, dash)));
    }
    strip->setPalette(palette);
    strip->setAutoFillBackground(true);
}
