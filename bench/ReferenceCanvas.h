// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrawingCase.h"

#include <QImage>
#include <QWidget>

class QPainter;

// The bare reference for a drawing: a window whose pixels are an image of the canvas's size, drawn on
// with one painter that stays open, with an update of the touched rectangle and one processEvents
// after every step. It is the least a Qt program does to show a curve grow on the screen.
class ReferenceCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ReferenceCanvas(QSize size);

    void draw(const DrawingCase &drawing);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect drawStep(QPainter &painter, const DrawingCase &drawing, const DrawingStep &step);
    void wipe(QPainter &painter);

    QImage m_surface;
};
