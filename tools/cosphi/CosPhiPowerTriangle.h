// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/cosphi/CosPhiQuantities.h>

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <utility>

// The power triangle to scale: P along the reference direction, Q upright (upwards for an inductive
// load, downwards for a capacitive one) and S as the hypotenuse. With a compensating element the
// line's triangle is drawn over it: the same P, the line's Q and S, and the element's Q as the side
// that closes the gap between the two. Whatever the setting and the zoom, the drawing fills the
// widget (less the room of its labels) in its width or its height, and its labels, large enough for
// the back of a classroom, never overlap.
class CosPhiPowerTriangle : public QWidget {
    Q_OBJECT
public:
    explicit CosPhiPowerTriangle(QWidget *parent = nullptr);

    void setQuantities(const CosPhiQuantities &quantities);
    const CosPhiQuantities &quantities() const { return m_quantities; }
    // The compensating element's value (microfarads or millihenries), or none.
    void setElementValue(std::optional<double> value);
    std::optional<double> elementValue() const { return m_elementValue; }
    // Widget pixels per watt (or var or VA) at the widget's present size.
    double scale() const;
    // The three corners in widget pixels: the origin, the end of P, the end of Q (and of S).
    QPolygonF corners() const;
    // The line's corner after compensation (the end of its Q and S), in widget pixels, if compensated.
    std::optional<QPointF> lineCorner() const;
    // Where the drawing may lie, inside the room its labels keep round it.
    QRectF drawingArea() const;
    // The labels' boxes as painted, in widget pixels, and their names ("P", "Q", "S", "Q_C", "S_Netz").
    QList<QRectF> labelBoxes() const;
    QStringList labelNames() const;

    QSize sizeHint() const override;
    // Its least and largest size at this zoom.
    void zoomed(qreal factor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Label {
        QString text;
        QString subscript;
        QPointF at;
        QPointF away;
    };
    QList<Label> labels() const;
    QFont labelFont() const;
    // The reactive powers the drawing reaches up and down to (the load's, the line's and 0).
    std::pair<double, double> reactiveRange() const;
    QPointF origin() const;
    // The line's reactive power, if compensated.
    std::optional<double> lineReactivePower() const;

    CosPhiQuantities m_quantities { 0, 0 };
    std::optional<double> m_elementValue;
};
