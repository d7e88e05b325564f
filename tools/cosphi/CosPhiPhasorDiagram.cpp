// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiPhasorDiagram.h"

#include "CosPhiLabel.h"
#include "CosPhiWaves.h"

#include <canvas/CurvePen.h>
#include <gui/ProfileChoice.h>
#include <tools/cosphi/CosPhiCompensation.h>
#include <tools/cosphi/CosPhiPens.h>

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr int Margin = 18;
constexpr double ArrowHead = 9.0;

// From the diagram's coordinates (y upwards, origin at the centre) to the widget's.
QPointF toWidget(QPointF point, QPointF origin, double scale)
{
    return { origin.x() + point.x() * scale, origin.y() - point.y() * scale };
}

// The arrow's shaft in the dash of its wave where the profile dashes the waves.
void drawArrow(QPainter &painter, QPointF from, QPointF to, const ToolPen &pen)
{
    const QLineF line(from, to);
    if (line.length() < 1.0)
        return;
    const gui::DisplayProfile profile = gui::DisplayProfile::current();
    const QColor colour = CurvePen::colour(pen, profile);
    const qreal width = std::max<qreal>(2.5, profile.lineWidth());
    const gui::LineDash dash = gui::LineDash::of(CurvePen::dash(pen, profile), qRound(width));
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    if (dash.solid()) {
        painter.drawLine(line);
    } else {
        // The shaft ends where the head begins, so that a dash does not blur the tip.
        const QLineF shaft(from, line.pointAt(std::max(0.0, 1.0 - ArrowHead * 0.8 / line.length())));
        dash.pieces(shaft, 0, [&](const QLineF &piece) { painter.drawLine(piece); });
    }
    const double angle = std::atan2(from.y() - to.y(), from.x() - to.x());
    const double spread = std::numbers::pi / 8;
    QPolygonF head;
    head << to << to + QPointF(std::cos(angle + spread), std::sin(angle + spread)) * ArrowHead
         << to + QPointF(std::cos(angle - spread), std::sin(angle - spread)) * ArrowHead;
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(head);
}

// A label beside the tip of an arrow from the origin, on its left as it points: the current's then
// stays readable where it lies along the voltage.
void drawTipLabel(QPainter &painter, QPointF origin, QPointF tip, const QString &text, const ToolPen &pen,
    const QString &subscript = QString())
{
    const QColor colour = CurvePen::colour(pen);
    const QLineF arrow(origin, tip);
    if (arrow.length() < 1.0)
        return;
    const QPointF along = (tip - origin) / arrow.length();
    const QPointF left(along.y(), -along.x());
    const QPointF at = tip + left * 12.0 - along * 8.0;
    painter.setPen(colour);
    CosPhiLabel::draw(painter, QRectF(at - QPointF(8, 8), QSizeF(16, 16)), text, subscript);
}

} // namespace

CosPhiPhasorDiagram::CosPhiPhasorDiagram(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Zeigerdiagramm"));
    setMinimumSize(140, 140);
    setMaximumHeight(340);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(
        &gui::ProfileChoice::instance(), &gui::ProfileChoice::changed, this, qOverload<>(&QWidget::update));
}

void CosPhiPhasorDiagram::setElementValue(std::optional<double> value)
{
    if (value == m_elementValue)
        return;
    m_elementValue = value;
    update();
}

void CosPhiPhasorDiagram::showAt(const CosPhiQuantities &quantities, int column)
{
    m_quantities = quantities;
    m_column = column;
    update();
}

QSize CosPhiPhasorDiagram::sizeHint() const
{
    return { 240, 240 };
}

void CosPhiPhasorDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    if (gui::DisplayProfile::current().boldLabels()) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
    }

    const QPointF origin(width() / 2.0, height() / 2.0);
    const double radius = std::max(1.0, std::min(width(), height()) / 2.0 - Margin);
    const double scale = radius / CosPhiWaves::U0;

    painter.setPen(QPen(QColor(170, 170, 170), 1));
    painter.drawLine(QPointF(origin.x() - radius, origin.y()), QPointF(origin.x() + radius, origin.y()));
    painter.drawLine(QPointF(origin.x(), origin.y() - radius), QPointF(origin.x(), origin.y() + radius));

    const CosPhiQuantities::Phasor u = m_quantities.voltagePhasor(m_column);
    const CosPhiQuantities::Phasor i = m_quantities.currentPhasor(m_column);
    const QPointF uTip = toWidget(u.tip(), origin, scale);
    const QPointF iTip = toWidget(i.tip(), origin, scale);

    // The heights of the tips are the instantaneous u and i.
    for (const auto &[tip, colour] : { std::pair { uTip, CurvePen::colour(CosPhiPens::Voltage) },
             std::pair { iTip, CurvePen::colour(CosPhiPens::Current) } }) {
        painter.setPen(QPen(colour.lighter(150), 1, Qt::DashLine));
        painter.drawLine(tip, QPointF(origin.x(), tip.y()));
    }

    // phi runs from the current to the voltage: its sign is the voltage's phase against the current's.
    if (m_quantities.phi() != 0 && i.length > 0) {
        const double arcRadius = std::min(radius * 0.35, i.length * scale);
        const QRectF arcBox(origin - QPointF(arcRadius, arcRadius), QSizeF(2 * arcRadius, 2 * arcRadius));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, against the clock.
        painter.drawArc(arcBox, qRound(i.angle * 16), m_quantities.phi() * 16);
        const double middle = (i.angle + m_quantities.phi() / 2.0) / 180.0 * std::numbers::pi;
        const QPointF labelAt = origin + QPointF(std::cos(middle), -std::sin(middle)) * (arcRadius + 10);
        painter.drawText(
            QRectF(labelAt - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, QStringLiteral("φ"));
    }

    // The current is never longer than the voltage: on top, it stays visible where they lie together.
    drawArrow(painter, origin, uTip, CosPhiPens::Voltage);
    drawArrow(painter, origin, iTip, CosPhiPens::Current);
    drawTipLabel(painter, origin, uTip, QStringLiteral("U"), CosPhiPens::Voltage);
    drawTipLabel(painter, origin, iTip, QStringLiteral("I"), CosPhiPens::Current);

    if (!m_elementValue)
        return;
    // The element's current put on the load's: where it ends, the line current from the origin ends.
    const CosPhiCompensation compensation(m_quantities, *m_elementValue);
    const QPointF elementTip = compensation.elementPhasor(m_column).tip();
    const QPointF lineTip = toWidget(compensation.linePhasor(m_column).tip(), origin, scale);
    const QPointF elementTo = iTip + QPointF(elementTip.x(), -elementTip.y()) * scale;
    drawArrow(painter, iTip, elementTo, CosPhiPens::ElementCurrent);
    drawArrow(painter, origin, lineTip, CosPhiPens::LineCurrent.pen);
    const bool coil = compensation.element() == CosPhiCompensation::Element::Coil;
    drawTipLabel(painter, iTip, elementTo, QStringLiteral("I"), CosPhiPens::ElementCurrent,
        coil ? QStringLiteral("L") : QStringLiteral("C"));
    drawTipLabel(painter, origin, lineTip, QStringLiteral("I"), CosPhiPens::LineCurrent.pen, tr("Netz"));
}
