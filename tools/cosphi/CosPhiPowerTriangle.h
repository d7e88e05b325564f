#pragma once

#include <tools/cosphi/CosPhiQuantities.h>

#include <QWidget>

// The power triangle to scale: P along the reference direction, Q upright (upwards for an inductive
// load, downwards for a capacitive one) and S as the hypotenuse. One scale for every setting: the
// apparent power at the full current amplitude would fill the widget, so a smaller current gives a
// smaller triangle.
class CosPhiPowerTriangle : public QWidget {
    Q_OBJECT
public:
    explicit CosPhiPowerTriangle(QWidget *parent = nullptr);

    void setQuantities(const CosPhiQuantities &quantities);
    const CosPhiQuantities &quantities() const { return m_quantities; }
    // Widget pixels per watt (or var or VA) at the widget's present size.
    double scale() const;
    // The three corners in widget pixels: the origin, the end of P, the end of Q (and of S).
    QPolygonF corners() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF origin() const;

    CosPhiQuantities m_quantities { 0, 0 };
};
