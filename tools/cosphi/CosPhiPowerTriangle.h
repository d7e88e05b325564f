// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/cosphi/CosPhiQuantities.h>

#include <QWidget>
#include <optional>

// The power triangle to scale: P along the reference direction, Q upright (upwards for an inductive
// load, downwards for a capacitive one) and S as the hypotenuse. One scale for every setting: the
// apparent power at the full current amplitude would fill the widget, so a smaller current gives a
// smaller triangle. With a compensating element the line's triangle is drawn over it: the same P,
// the line's Q and S, and the element's Q as the side that closes the gap between the two; where the
// two triangles reach both ways the scale shrinks so that both fit.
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

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF origin() const;
    // The line's reactive power, if compensated.
    std::optional<double> lineReactivePower() const;

    CosPhiQuantities m_quantities { 0, 0 };
    std::optional<double> m_elementValue;
};
