// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiLabel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr qreal SubscriptFactor = 0.7;
// A diagram's height is this many label lines at most: its labels grow with it.
constexpr qreal LinesPerDiagram = 11.0;
// Room between a label and its point, in label heights.
constexpr qreal Gap = 0.15;

// A QFont holds its size in pixels or in points, and pixelSize() is -1 for one set in points, so
// the size in use is the one scaled: 20 px becomes 14 px. The lower bound of 1 keeps a tiny font
// from rounding to 0, which Qt refuses as a pixel size.
QFont subscriptFont(const QFont &font)
{
    QFont small = font;
    if (font.pixelSize() > 0)
        small.setPixelSize(std::max(1, qRound(font.pixelSize() * SubscriptFactor)));
    else
        small.setPointSizeF(font.pointSizeF() * SubscriptFactor);
    return small;
}

// A zero vector has no direction to scale; it yields straight up, as y grows downwards, so such a
// label goes above its point.
QPointF unit(QPointF direction)
{
    const qreal length = std::hypot(direction.x(), direction.y());
    return length > 0 ? direction / length : QPointF(0, -1);
}

// How far the box reaches from its centre towards the direction (a unit vector).
qreal reach(const QSizeF &size, QPointF direction)
{
    // A 40 × 20 box reaches 20 towards (1, 0), and 12 + 8 = 20 towards (0.6, 0.8).
    return std::abs(direction.x()) * size.width() / 2 + std::abs(direction.y()) * size.height() / 2;
}

QRectF inside(QRectF box, const QRectF &area)
{
    // std::clamp needs its lower bound not above its upper one, so along an axis where the box is
    // larger than the area it stays where it is.
    if (box.width() <= area.width())
        box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width()));
    if (box.height() <= area.height())
        box.moveTop(std::clamp(box.top(), area.top(), area.bottom() - box.height()));
    return box;
}

bool free(const QRectF &box, const QList<QRectF> &taken)
{
    return std::none_of(
        taken.begin(), taken.end(), [&](const QRectF &other) { return other.intersects(box); });
}

} // namespace

QSizeF CosPhiLabel::size(const QFont &font, const QString &text, const QString &subscript)
{
    const QFontMetricsF metrics(font);
    qreal width = metrics.horizontalAdvance(text);
    if (!subscript.isEmpty())
        width += QFontMetricsF(subscriptFont(font)).horizontalAdvance(subscript);
    // The extra 0.2 of the height is the depth by which draw() lowers the subscript; the two must
    // change together.
    return { width + metrics.height() * 0.2, metrics.height() * (subscript.isEmpty() ? 1.0 : 1.2) };
}

void CosPhiLabel::draw(QPainter &painter, const QRectF &box, const QString &text, const QString &subscript)
{
    const QFont font = painter.font();
    const QFontMetricsF metrics(font);
    const QFont small = subscriptFont(font);
    const qreal textWidth = metrics.horizontalAdvance(text);
    const qreal subscriptWidth
        = subscript.isEmpty() ? 0.0 : QFontMetricsF(small).horizontalAdvance(subscript);
    const qreal left = box.center().x() - (textWidth + subscriptWidth) / 2;
    // Half of the height that the box has beyond size() goes above the text, which centres it in a
    // taller box.
    const qreal baseline
        = box.top() + metrics.ascent() + (box.height() - size(font, text, subscript).height()) / 2;
    painter.drawText(QPointF(left, baseline), text);
    if (subscript.isEmpty())
        return;
    painter.setFont(small);
    painter.drawText(QPointF(left + textWidth, baseline + metrics.height() * 0.2), subscript);
    painter.setFont(font);
}

QFont CosPhiLabel::font(const QFont &widgetFont, const QSizeF &diagram)
{
    QFont font = widgetFont;
    const qreal own = QFontMetricsF(widgetFont).height();
    const qreal wanted = std::min(diagram.width(), diagram.height()) / LinesPerDiagram;
    // Fonts only grow: a 440 × 330 diagram wants 330 / 11 = 30, so a font 15 high doubles its
    // size.
    if (wanted > own && own > 0) {
        if (font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * wanted / own));
        else
            font.setPointSizeF(font.pointSizeF() * wanted / own);
    }
    return font;
}

// Around the wanted place in rings, starting on the side the label is to be on.
QList<QRectF> CosPhiLabel::place(const QList<Wanted> &labels, const QRectF &area)
{
    QList<QRectF> placed;
    // Earlier labels take precedence: a placed box never moves again, and later ones make way for
    // it.
    for (const Wanted &label : labels) {
        const QPointF away = unit(label.away);
        const QPointF centre = label.at + away * (reach(label.size, away) + Gap * label.size.height());
        QRectF box
            = inside(QRectF(centre - QPointF(label.size.width(), label.size.height()) / 2, label.size), area);
        // At least 1, so that the radius grows even for a label without height.
        const qreal step = std::max<qreal>(1.0, label.size.height() / 4);
        const qreal start = std::atan2(away.y(), away.x());
        constexpr int Directions = 24;
        // If no ring up to this limit has a free place, the box stays at its first place and may
        // overlap others.
        for (qreal radius = step; !free(box, placed) && radius < 2 * (area.width() + area.height());
             radius += step) {
            // The turns run 0, -1, 1, -2, 2 … -12 in steps of 15°, so the opposite side comes
            // last.
            for (int k = 0; k < Directions; ++k) {
                // Alternately on either side of the wanted direction, the nearest first.
                const int turn = (k + 1) / 2 * (k % 2 == 0 ? 1 : -1);
                const qreal angle = start + turn * 2 * std::numbers::pi / Directions;
                const QRectF tried
                    = inside(box.translated(QPointF(std::cos(angle), std::sin(angle)) * radius), area);
                // Tested after inside(), which can push a box back onto a placed one.
                if (free(tried, placed)) {
                    box = tried;
                    break;
                }
            }
        }
        placed.append(box);
    }
    return placed;
}
