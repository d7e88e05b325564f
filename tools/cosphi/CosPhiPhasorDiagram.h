// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/cosphi/CosPhiQuantities.h>

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <optional>

struct ToolPen;

// The voltage and the current as arrows from one origin, in the colours of their waves, with the
// angle phi between them marked. The arrows stand at the column given: at 0 the voltage lies along
// the reference direction (to the right), during a run they turn with the drawing, and the dashed
// lines from their tips to the upright axis show the u and i being drawn. With a compensating
// element, its current is drawn from the tip of the load's current, and the line current, their
// sum, from the origin.
class CosPhiPhasorDiagram : public QWidget {
    Q_OBJECT
public:
    explicit CosPhiPhasorDiagram(QWidget *parent = nullptr);

    void showAt(const CosPhiQuantities &quantities, int column);
    const CosPhiQuantities &quantities() const { return m_quantities; }
    int column() const { return m_column; }
    // The compensating element's value (microfarads or millihenries), or none.
    void setElementValue(std::optional<double> value);
    std::optional<double> elementValue() const { return m_elementValue; }

    QSize sizeHint() const override;
    // Its least and largest size at this zoom.
    void zoomed(qreal factor);
    // The labels' boxes as painted, in widget pixels, and their names ("U", "I", "φ", "I_C", "I_Netz").
    QList<QRectF> labelBoxes() const;
    QStringList labelNames() const;
    // The voltage's arrow, the longest, in widget pixels: the room the labels leave round it.
    double radius() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Label {
        QString text;
        QString subscript;
        QPointF at;
        QPointF away;
        // The arrow's pen, whose colour the label takes; none for phi.
        const ToolPen *pen;
    };
    QList<Label> labels() const;
    QFont labelFont() const;

    CosPhiQuantities m_quantities { 0, 0 };
    int m_column = 0;
    std::optional<double> m_elementValue;
};
