// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiLabel.h"

#include <QFontMetricsF>
#include <QPainter>

void CosPhiLabel::draw(QPainter &painter, const QRectF &box, const QString &text, const QString &subscript)
{
    painter.drawText(box, Qt::AlignCenter, text);
    if (subscript.isEmpty())
        return;
    const QFont font = painter.font();
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.75);
    painter.setFont(small);
    painter.drawText(
        QPointF(box.center().x() + QFontMetricsF(font).horizontalAdvance(text) / 2.0, box.bottom()),
        subscript);
    painter.setFont(font);
}
