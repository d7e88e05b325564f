// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPainter;
class QRectF;

// A label of the AC panel's diagrams: its letter centred in the box, and a subscript, where it has
// one, smaller at the letter's lower right (I_C, Q_L, S_Netz).
namespace CosPhiLabel {

void draw(QPainter &painter, const QRectF &box, const QString &text, const QString &subscript = QString());

} // namespace CosPhiLabel
