// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/rlc/RlcResonanceCurve.h>

#include <QFont>
#include <QRectF>
#include <QWidget>

// The resonance curve beside the RLC canvas, in the look of the cos-phi panel's diagrams: white, grey
// axes with their ticks and labels, the curve and the mark of the present frequency in the display
// profile's colours and dashes (an arrowhead at the axis's end where the frequency lies beyond it),
// f0 as a dashed line, the band between its edges shaded. Where the peak
// is unbounded the curve leaves the picture at the top, which says "unbegrenzt"; where f0 lies outside
// the axis, the picture names it.
//
// A circuit that differs only in its frequency (a sweep across the curve) keeps the curve and moves
// the mark.
class RlcResonanceView : public QWidget {
    Q_OBJECT
public:
    explicit RlcResonanceView(QWidget *parent = nullptr);

    void showCircuit(const RlcCircuit &circuit);
    const RlcResonanceCurve &curve() const { return m_curve; }
    // What assistive technology hears of the picture: the quantity over which range, f0, and the
    // value at the present frequency ("Strom I über der Frequenz f, 5,03 Hz bis 503,3 Hz; f₀ = 50,33 Hz,
    // Bandbreite 15,92 Hz; bei f = 50,00 Hz: 22,98 A"). It is the view's accessible description.
    QString description() const;
    // While the panel covers values ("Werte verdecken"), the picture shows the curve's shape without
    // its numbers: "?" at the top of the value axis, and "?" for f0 and the value in the description
    // and in the note of an f0 beyond the axis. The frequency axis, being the input, stays.
    void setValuesCovered(bool covered);
    bool valuesCovered() const { return m_covered; }

    // Where the curve is drawn, in widget pixels: inside the labels of its axes.
    QRectF plotArea() const;
    // Its least and largest size at this zoom.
    void zoomed(qreal factor);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont labelFont() const;
    void paintGrid(QPainter &painter, const QRectF &area) const;
    void paintBand(QPainter &painter, const QRectF &area) const;
    void paintCurve(QPainter &painter, const QRectF &area) const;
    void paintMarks(QPainter &painter, const QRectF &area) const;
    QString resonanceNote() const;

    RlcResonanceCurve m_curve { RlcCircuit(RlcCircuit::Parameters {}) };
    bool m_covered = false;
};
