// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcPhasorDiagram.h"

#include <canvas/CurvePen.h>
#include <gui/ProfileChoice.h>
#include <gui/Zoom.h>
#include <tools/rlc/RlcPens.h>
#include <tools/rlc/RlcPhasors.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double ArrowHead = 9.0;

const ToolPen &penOf(RlcPhasors::Quantity quantity)
{
    switch (quantity) {
    case RlcPhasors::Quantity::Voltage:
        return RlcPens::Voltage;
    case RlcPhasors::Quantity::Current:
        return RlcPens::Current;
    case RlcPhasors::Quantity::Resistor:
        return RlcPens::Resistor;
    case RlcPhasors::Quantity::Coil:
        return RlcPens::Coil;
    case RlcPhasors::Quantity::Capacitor:
        break;
    }
    return RlcPens::Capacitor;
}

// The arrow's name and its subscript: "U", or "U" and "R".
std::pair<QString, QString> nameOf(RlcPhasors::Quantity quantity, bool partsAreVoltages)
{
    const QString kind = partsAreVoltages ? QStringLiteral("U") : QStringLiteral("I");
    switch (quantity) {
    case RlcPhasors::Quantity::Voltage:
        return { QStringLiteral("U"), {} };
    case RlcPhasors::Quantity::Current:
        return { QStringLiteral("I"), {} };
    case RlcPhasors::Quantity::Resistor:
        return { kind, QStringLiteral("R") };
    case RlcPhasors::Quantity::Coil:
        return { kind, QStringLiteral("L") };
    case RlcPhasors::Quantity::Capacitor:
        break;
    }
    return { kind, QStringLiteral("C") };
}

// The name with its subscript a little lower and smaller, centred on the point, or as near to it as
// keeps the whole name inside the area: an arrow along the diagram's edge has its name beside it
// outside the room left for the arrows.
void drawName(QPainter &painter, QPointF centre, const std::pair<QString, QString> &name, const QRectF &area)
{
    const QFont font = painter.font();
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.75);
    const QFontMetricsF big(font);
    const QFontMetricsF little(small);
    const double width = big.horizontalAdvance(name.first) + little.horizontalAdvance(name.second);
    const double height = big.height() + big.descent();
    centre.setX(
        std::clamp(centre.x(), area.left() + width / 2, std::max(area.left(), area.right() - width / 2)));
    centre.setY(
        std::clamp(centre.y(), area.top() + height / 2, std::max(area.top(), area.bottom() - height / 2)));
    const QPointF base(centre.x() - width / 2, centre.y() + big.ascent() / 2 - big.descent() / 2);
    painter.drawText(base, name.first);
    painter.setFont(small);
    painter.drawText(base + QPointF(big.horizontalAdvance(name.first), big.descent()), name.second);
    painter.setFont(font);
}

void drawArrow(QPainter &painter, QPointF from, QPointF to, const ToolPen &pen, qreal zoom)
{
    const QLineF line(from, to);
    if (line.length() < 1.0)
        return;
    const gui::DisplayProfile profile = gui::DisplayProfile::current();
    const QColor colour = CurvePen::colour(pen, profile);
    const qreal width = std::max<qreal>(2.0, profile.lineWidth()) * zoom;
    const double head = std::min(ArrowHead * zoom, line.length() / 2.0);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
    const double angle = std::atan2(from.y() - to.y(), from.x() - to.x());
    const double spread = std::numbers::pi / 8;
    QPolygonF tip;
    tip << to << to + QPointF(std::cos(angle + spread), std::sin(angle + spread)) * head
        << to + QPointF(std::cos(angle - spread), std::sin(angle - spread)) * head;
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(tip);
}

} // namespace

RlcPhasorDiagram::RlcPhasorDiagram(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Zeigerdiagramm"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(
        &gui::ProfileChoice::instance(), &gui::ProfileChoice::changed, this, qOverload<>(&QWidget::update));
}

void RlcPhasorDiagram::show(const RlcCircuit &circuit)
{
    m_circuit = circuit;
    update();
}

QSize RlcPhasorDiagram::sizeHint() const
{
    return QSize(220, 200) * gui::Zoom::instance().factor();
}

QSize RlcPhasorDiagram::minimumSizeHint() const
{
    return QSize(140, 120) * gui::Zoom::instance().factor();
}

void RlcPhasorDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    if (!m_circuit)
        return;
    const qreal zoom = gui::Zoom::instance().factor();
    const RlcPhasors phasors(*m_circuit);
    const QRectF bounds = phasors.bounds();
    const QFontMetricsF metrics(font());
    const double margin = metrics.height() * 1.5;
    const QRectF room = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const double scale = std::min(
        room.width() / std::max(bounds.width(), 1e-12), room.height() / std::max(bounds.height(), 1e-12));
    // The box's middle at the room's middle; y upwards in the diagram, downwards on the widget.
    const QPointF middle = bounds.center();
    const auto toWidget = [&](QPointF p) {
        return QPointF(room.center().x() + (p.x() - middle.x()) * scale,
            room.center().y() - (p.y() - middle.y()) * scale);
    };
    const QPointF origin = toWidget(QPointF(0, 0));
    painter.setPen(QPen(QColor(170, 170, 170), zoom));
    painter.drawLine(QPointF(rect().left(), origin.y()), QPointF(rect().right(), origin.y()));
    painter.drawLine(QPointF(origin.x(), rect().top()), QPointF(origin.x(), rect().bottom()));
    // The coil's and the capacitor's arrows both stand upright, one back along the other: the
    // capacitor's a little to the right, so that both stay in sight.
    const bool coil = std::any_of(phasors.arrows().begin(), phasors.arrows().end(),
        [](const RlcPhasors::Arrow &a) { return a.quantity == RlcPhasors::Quantity::Coil; });
    const auto placed = [&](const RlcPhasors::Arrow &arrow) {
        const QPointF aside = coil && arrow.quantity == RlcPhasors::Quantity::Capacitor
            ? QPointF(ArrowHead * zoom * 0.6, 0)
            : QPointF();
        return QLineF(toWidget(arrow.from) + aside, toWidget(arrow.to) + aside);
    };
    for (const RlcPhasors::Arrow &arrow : phasors.arrows()) {
        const QLineF line = placed(arrow);
        drawArrow(painter, line.p1(), line.p2(), penOf(arrow.quantity), zoom);
    }
    // Each name left of its arrow, as the arrow points, and a little inside the widget's edge.
    const double inset = metrics.height() * 0.25;
    const QRectF nameArea = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    for (const RlcPhasors::Arrow &arrow : phasors.arrows()) {
        const QLineF line = placed(arrow);
        if (line.length() < 1.0)
            continue;
        const QPointF along = (line.p2() - line.p1()) / line.length();
        const QPointF left(along.y(), -along.x());
        // The parts' names at their middles, the source's further out and the reference's near its tip,
        // so that none lies on another where the arrows run together.
        const bool parts = arrow.quantity != RlcPhasors::Quantity::Voltage
            && arrow.quantity != RlcPhasors::Quantity::Current;
        const bool source
            = !parts && (arrow.quantity == RlcPhasors::Quantity::Voltage) == phasors.partsAreVoltages();
        const double at = parts ? 0.5 : source ? 0.75 : 0.92;
        const QPointF centre = line.pointAt(at) + left * (metrics.height() * 0.8);
        painter.setPen(CurvePen::colour(penOf(arrow.quantity)));
        drawName(painter, centre, nameOf(arrow.quantity, phasors.partsAreVoltages()), nameArea);
    }
}
