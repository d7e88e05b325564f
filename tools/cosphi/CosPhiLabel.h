// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QFont;
class QPainter;

// A label of the AC panel's diagrams: its letter, and a subscript, where it has one, smaller at the
// letter's lower right (I_C, Q_L, S_Netz), the two centred together in the label's box.
namespace CosPhiLabel {

// The box a label takes in this font.
QSizeF size(const QFont &font, const QString &text, const QString &subscript = QString());
void draw(QPainter &painter, const QRectF &box, const QString &text, const QString &subscript = QString());

// The font of a diagram's labels: large enough to be read from the back of a classroom, in
// proportion to the diagram, and never smaller than the widget's own.
QFont font(const QFont &widgetFont, const QSizeF &diagram);

// Where a label would like to be: beside the point, on the side the direction points to.
struct Wanted {
    QPointF at;
    QPointF away;
    QSizeF size;
};
// The labels' boxes, in order: each beside its point where it is free, else at the nearest free
// place around there, so that no two overlap; all inside the area where they fit.
QList<QRectF> place(const QList<Wanted> &labels, const QRectF &area);

} // namespace CosPhiLabel
