// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiPhasorDiagram.h"

#include "CosPhiLabel.h"
#include "CosPhiWaves.h"

#include <canvas/CurvePen.h>
#include <gui/ProfileChoice.h>
#include <gui/Zoom.h>
#include <tools/cosphi/CosPhiCompensation.h>
#include <tools/cosphi/CosPhiPens.h>

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr int Margin = 4;
constexpr double ArrowHead = 9.0;
constexpr QSize MinimumSize(140, 140);
constexpr int MaximumHeight = 340;

// From the diagram's coordinates (y upwards, origin at the centre) to the widget's.
QPointF toWidget(QPointF point, QPointF origin, double scale)
{
    return { origin.x() + point.x() * scale, origin.y() - point.y() * scale };
}

// The arrow's shaft in the dash of its wave where the profile dashes the waves; at a zoom, shaft and
// head grow with it.
void drawArrow(QPainter &painter, QPointF from, QPointF to, const ToolPen &pen)
{
    const QLineF line(from, to);
    if (line.length() < 1.0)
        return;
    const gui::DisplayProfile profile = gui::DisplayProfile::current();
    const QColor colour = CurvePen::colour(pen, profile);
    const qreal zoom = gui::Zoom::instance().factor();
    const qreal width = std::max<qreal>(2.5, profile.lineWidth()) * zoom;
    const double headLength = ArrowHead * zoom;
    const gui::LineDash dash = gui::LineDash::of(CurvePen::dash(pen, profile), qRound(width));
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    if (dash.solid()) {
        painter.drawLine(line);
    } else {
        // The shaft ends where the head begins, so that a dash does not blur the tip.
        const QLineF shaft(from, line.pointAt(std::max(0.0, 1.0 - headLength * 0.8 / line.length())));
        dash.pieces(shaft, 0, [&](const QLineF &piece) { painter.drawLine(piece); });
    }
    const double angle = std::atan2(from.y() - to.y(), from.x() - to.x());
    const double spread = std::numbers::pi / 8;
    QPolygonF arrowHead;
    arrowHead << to << to + QPointF(std::cos(angle + spread), std::sin(angle + spread)) * headLength
              << to + QPointF(std::cos(angle - spread), std::sin(angle - spread)) * headLength;
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(arrowHead);
}

} // namespace

CosPhiPhasorDiagram::CosPhiPhasorDiagram(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Zeigerdiagramm"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    zoomed(gui::Zoom::instance().factor());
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

// Its room grows with the zoom, as the text beside it does.
void CosPhiPhasorDiagram::zoomed(qreal factor)
{
    setMinimumSize(MinimumSize * factor);
    setMaximumHeight(qRound(MaximumHeight * factor));
    updateGeometry();
}

QSize CosPhiPhasorDiagram::sizeHint() const
{
    return QSize(240, 240) * gui::Zoom::instance().factor();
}

QFont CosPhiPhasorDiagram::labelFont() const
{
    QFont font = CosPhiLabel::font(this->font(), size());
    if (gui::DisplayProfile::current().boldLabels())
        font.setBold(true);
    return font;
}

// The longest arrow, the voltage's, reaches the edge of the room the labels leave.
double CosPhiPhasorDiagram::radius() const
{
    const QSizeF label = CosPhiLabel::size(labelFont(), QStringLiteral("I"), tr("Netz"));
    return std::max(1.0, std::min(width(), height()) / 2.0 - Margin - label.height());
}

// Beside each tip, on its left as the arrow points (the current's then stays readable where it lies
// along the voltage), and phi beside the middle of its arc; a label that would overlap one before it
// moves to the nearest free place.
QList<CosPhiPhasorDiagram::Label> CosPhiPhasorDiagram::labels() const
{
    QList<Label> labels;
    const QPointF origin(width() / 2.0, height() / 2.0);
    const double scale = radius() / CosPhiWaves::U0;
    const auto tipLabel
        = [&](QPointF from, QPointF tip, const QString &text, const QString &subscript, const ToolPen &pen) {
              const QLineF arrow(from, tip);
              if (arrow.length() < 1.0)
                  return;
              const QPointF along = (tip - from) / arrow.length();
              labels.append({ text, subscript, tip, along + QPointF(along.y(), -along.x()), &pen });
          };
    const CosPhiQuantities::Phasor u = m_quantities.voltagePhasor(m_column);
    const CosPhiQuantities::Phasor i = m_quantities.currentPhasor(m_column);
    const QPointF uTip = toWidget(u.tip(), origin, scale);
    const QPointF iTip = toWidget(i.tip(), origin, scale);
    tipLabel(origin, uTip, QStringLiteral("U"), {}, CosPhiPens::Voltage);
    tipLabel(origin, iTip, QStringLiteral("I"), {}, CosPhiPens::Current);
    if (m_quantities.phi() != 0 && i.length > 0) {
        const double arcRadius = std::min(radius() * 0.35, i.length * scale);
        const double middle = (i.angle + m_quantities.phi() / 2.0) / 180.0 * std::numbers::pi;
        const QPointF direction(std::cos(middle), -std::sin(middle));
        labels.append({ QStringLiteral("φ"), {}, origin + direction * arcRadius, direction, nullptr });
    }
    if (m_elementValue) {
        const CosPhiCompensation compensation(m_quantities, *m_elementValue);
        const QPointF elementTip = compensation.elementPhasor(m_column).tip();
        const QPointF lineTip = toWidget(compensation.linePhasor(m_column).tip(), origin, scale);
        const QPointF elementTo = iTip + QPointF(elementTip.x(), -elementTip.y()) * scale;
        const bool coil = compensation.element() == CosPhiCompensation::Element::Coil;
        tipLabel(iTip, elementTo, QStringLiteral("I"), coil ? QStringLiteral("L") : QStringLiteral("C"),
            CosPhiPens::ElementCurrent);
        tipLabel(origin, lineTip, QStringLiteral("I"), tr("Netz"), CosPhiPens::LineCurrent.pen);
    }
    return labels;
}

QList<QRectF> CosPhiPhasorDiagram::labelBoxes() const
{
    const QFont font = labelFont();
    QList<CosPhiLabel::Wanted> wanted;
    for (const Label &label : labels())
        wanted.append({ label.at, label.away, CosPhiLabel::size(font, label.text, label.subscript) });
    return CosPhiLabel::place(wanted, QRectF(rect()).adjusted(1, 1, -1, -1));
}

QStringList CosPhiPhasorDiagram::labelNames() const
{
    QStringList names;
    for (const Label &label : labels())
        names.append(
            label.subscript.isEmpty() ? label.text : label.text + QLatin1Char('_') + label.subscript);
    return names;
}

void CosPhiPhasorDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const qreal zoom = gui::Zoom::instance().factor();

    const QPointF origin(width() / 2.0, height() / 2.0);
    const double radius = this->radius();
    const double scale = radius / CosPhiWaves::U0;

    painter.setPen(QPen(QColor(170, 170, 170), zoom));
    painter.drawLine(QPointF(origin.x() - radius, origin.y()), QPointF(origin.x() + radius, origin.y()));
    painter.drawLine(QPointF(origin.x(), origin.y() - radius), QPointF(origin.x(), origin.y() + radius));

    const CosPhiQuantities::Phasor u = m_quantities.voltagePhasor(m_column);
    const CosPhiQuantities::Phasor i = m_quantities.currentPhasor(m_column);
    const QPointF uTip = toWidget(u.tip(), origin, scale);
    const QPointF iTip = toWidget(i.tip(), origin, scale);

    // The heights of the tips are the instantaneous u and i.
    for (const auto &[tip, colour] : { std::pair { uTip, CurvePen::colour(CosPhiPens::Voltage) },
             std::pair { iTip, CurvePen::colour(CosPhiPens::Current) } }) {
        painter.setPen(QPen(colour.lighter(150), zoom, Qt::DashLine));
        painter.drawLine(tip, QPointF(origin.x(), tip.y()));
    }

    // phi runs from the current to the voltage: its sign is the voltage's phase against the current's.
    if (m_quantities.phi() != 0 && i.length > 0) {
        const double arcRadius = std::min(radius * 0.35, i.length * scale);
        const QRectF arcBox(origin - QPointF(arcRadius, arcRadius), QSizeF(2 * arcRadius, 2 * arcRadius));
        painter.setPen(QPen(Qt::black, zoom));
        painter.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, against the clock.
        painter.drawArc(arcBox, qRound(i.angle * 16), m_quantities.phi() * 16);
    }

    // The current is never longer than the voltage: on top, it stays visible where they lie together.
    drawArrow(painter, origin, uTip, CosPhiPens::Voltage);
    drawArrow(painter, origin, iTip, CosPhiPens::Current);

    if (m_elementValue) {
        // The element's current put on the load's: where it ends, the line current from the origin
        // ends.
        const CosPhiCompensation compensation(m_quantities, *m_elementValue);
        const QPointF elementTip = compensation.elementPhasor(m_column).tip();
        const QPointF lineTip = toWidget(compensation.linePhasor(m_column).tip(), origin, scale);
        const QPointF elementTo = iTip + QPointF(elementTip.x(), -elementTip.y()) * scale;
        drawArrow(painter, iTip, elementTo, CosPhiPens::ElementCurrent);
        drawArrow(painter, origin, lineTip, CosPhiPens::LineCurrent.pen);
    }

    painter.setFont(labelFont());
    const QList<Label> all = labels();
    const QList<QRectF> boxes = labelBoxes();
    for (qsizetype k = 0; k < all.size(); ++k) {
        painter.setPen(all[k].pen ? CurvePen::colour(*all[k].pen) : QColor(Qt::black));
        CosPhiLabel::draw(painter, boxes[k], all[k].text, all[k].subscript);
    }
}
