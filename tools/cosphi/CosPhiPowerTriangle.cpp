// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiPowerTriangle.h"

#include "CosPhiLabel.h"

#include <canvas/CurvePen.h>
#include <gui/ProfileChoice.h>
#include <gui/Zoom.h>
#include <tools/cosphi/CosPhiCompensation.h>
#include <tools/cosphi/CosPhiPens.h>

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 6;
constexpr QSize MinimumSize(120, 80);
constexpr int MaximumHeight = 220;

} // namespace

CosPhiPowerTriangle::CosPhiPowerTriangle(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Leistungsdreieck"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    zoomed(gui::Zoom::instance().factor());
    connect(
        &gui::ProfileChoice::instance(), &gui::ProfileChoice::changed, this, qOverload<>(&QWidget::update));
}

void CosPhiPowerTriangle::setQuantities(const CosPhiQuantities &quantities)
{
    m_quantities = quantities;
    update();
}

void CosPhiPowerTriangle::setElementValue(std::optional<double> value)
{
    if (value == m_elementValue)
        return;
    m_elementValue = value;
    update();
}

std::optional<double> CosPhiPowerTriangle::lineReactivePower() const
{
    if (!m_elementValue)
        return std::nullopt;
    return CosPhiCompensation(m_quantities, *m_elementValue).reactivePower();
}

QFont CosPhiPowerTriangle::labelFont() const
{
    QFont font = CosPhiLabel::font(this->font(), size());
    if (gui::DisplayProfile::current().boldLabels())
        font.setBold(true);
    return font;
}

// Room for P's label above and below (it goes to the side away from Q) and for the Q labels on the
// right; the hypotenuses' labels lie in the half of the box the triangle leaves empty.
QRectF CosPhiPowerTriangle::drawingArea() const
{
    const QFont font = labelFont();
    const QSizeF p = CosPhiLabel::size(font, QStringLiteral("P"));
    const QSizeF q
        = CosPhiLabel::size(font, QStringLiteral("Q"), m_elementValue ? QStringLiteral("C") : QString());
    const qreal above = Margin + p.height() * 1.2;
    return QRectF(rect()).adjusted(Margin + q.width() * 0.5, above, -(Margin + q.width() * 1.3), -above);
}

std::pair<double, double> CosPhiPowerTriangle::reactiveRange() const
{
    const double q = m_quantities.reactivePower();
    const double line = lineReactivePower().value_or(q);
    return { std::min({ 0.0, q, line }), std::max({ 0.0, q, line }) };
}

// The larger of the drawing's extents fills the area: P across, the reactive powers upright.
double CosPhiPowerTriangle::scale() const
{
    const QRectF area = drawingArea();
    if (area.width() <= 0 || area.height() <= 0)
        return 0.0;
    const double p = m_quantities.activePower();
    const auto [low, high] = reactiveRange();
    double scale = 0.0;
    if (p > 1e-9)
        scale = area.width() / p;
    if (high - low > 1e-9)
        scale = scale > 0 ? std::min(scale, area.height() / (high - low)) : area.height() / (high - low);
    return scale;
}

// P runs along the bottom edge where every Q points up, along the top one where every Q points down,
// between the two otherwise; the drawing stands in the middle of the room it does not fill.
QPointF CosPhiPowerTriangle::origin() const
{
    const QRectF area = drawingArea();
    const double s = scale();
    const auto [low, high] = reactiveRange();
    const double width = m_quantities.activePower() * s;
    const double height = (high - low) * s;
    const double left = area.left() + (area.width() - width) / 2;
    const double top = area.top() + (area.height() - height) / 2;
    return { left, top + high * s };
}

std::optional<QPointF> CosPhiPowerTriangle::lineCorner() const
{
    const std::optional<double> line = lineReactivePower();
    if (!line)
        return std::nullopt;
    const QPointF origin = this->origin();
    return origin + QPointF(m_quantities.activePower() * scale(), -*line * scale());
}

QPolygonF CosPhiPowerTriangle::corners() const
{
    const QPointF origin = this->origin();
    const QPointF tip = m_quantities.powerTriangleTip() * scale();
    QPolygonF corners;
    corners << origin << origin + QPointF(tip.x(), 0.0) << origin + QPointF(tip.x(), -tip.y());
    return corners;
}

// Its room grows with the zoom, as the text beside it does.
void CosPhiPowerTriangle::zoomed(qreal factor)
{
    setMinimumSize(MinimumSize * factor);
    setMaximumHeight(qRound(MaximumHeight * factor));
    updateGeometry();
}

QSize CosPhiPowerTriangle::sizeHint() const
{
    return QSize(240, 150) * gui::Zoom::instance().factor();
}

// P beside its side, away from Q; Q right of its side; S outside the hypotenuse. After compensation
// the element's Q right of its side and the line's S outside its hypotenuse; where two would meet,
// the later one moves to the nearest free place.
QList<CosPhiPowerTriangle::Label> CosPhiPowerTriangle::labels() const
{
    QList<Label> labels;
    const QPolygonF c = corners();
    const double q = m_quantities.reactivePower();
    const double qSign = q < 0 ? -1.0 : 1.0;
    const auto middle = [](QPointF a, QPointF b) { return (a + b) / 2.0; };
    if (m_quantities.activePower() > 0)
        labels.append({ QStringLiteral("P"), {}, middle(c[0], c[1]), QPointF(0, qSign) });
    if (q != 0)
        labels.append({ QStringLiteral("Q"), {}, middle(c[1], c[2]), QPointF(1, 0) });
    // Without P every side stands upright: the hypotenuses' labels go to the left.
    const bool upright = QLineF(c[0], c[1]).length() < 1.0;
    const auto outside = [&](QPointF end) { return upright ? QPointF(-1, 0) : middle(c[0], end) - c[1]; };
    if (m_quantities.apparentPower() > 0)
        labels.append({ QStringLiteral("S"), {}, middle(c[0], c[2]), outside(c[2]) });
    const std::optional<QPointF> line = lineCorner();
    if (!line)
        return labels;
    const bool coil = q < 0;
    labels.append({ QStringLiteral("Q"), coil ? QStringLiteral("L") : QStringLiteral("C"),
        middle(c[2], *line), QPointF(1, 0) });
    if (QLineF(c[0], *line).length() > 1.0)
        labels.append({ QStringLiteral("S"), tr("Netz"), middle(c[0], *line), outside(*line) });
    return labels;
}

QList<QRectF> CosPhiPowerTriangle::labelBoxes() const
{
    const QFont font = labelFont();
    QList<CosPhiLabel::Wanted> wanted;
    for (const Label &label : labels())
        wanted.append({ label.at, label.away, CosPhiLabel::size(font, label.text, label.subscript) });
    return CosPhiLabel::place(wanted, QRectF(rect()).adjusted(1, 1, -1, -1));
}

QStringList CosPhiPowerTriangle::labelNames() const
{
    QStringList names;
    for (const Label &label : labels())
        names.append(
            label.subscript.isEmpty() ? label.text : label.text + QLatin1Char('_') + label.subscript);
    return names;
}

void CosPhiPowerTriangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const qreal zoom = gui::Zoom::instance().factor();
    painter.setPen(QPen(QColor(170, 170, 170), zoom));
    painter.drawLine(
        QPointF(drawingArea().left(), origin().y()), QPointF(drawingArea().right(), origin().y()));

    // The profile's lines, and black on white for high contrast.
    const gui::DisplayProfile profile = gui::DisplayProfile::current();
    const bool blackOnWhite = profile.kind() == gui::DisplayProfile::Kind::HighContrast;
    const qreal lineWidth
        = std::max<qreal>(profile.kind() == gui::DisplayProfile::Kind::Standard ? 2 : 3, profile.lineWidth())
        * zoom;
    const QPolygonF c = corners();
    painter.setBrush(blackOnWhite ? QColor(225, 225, 225) : QColor(200, 240, 200));
    painter.setPen(QPen(blackOnWhite ? QColor(0, 0, 0) : QColor(0, 110, 0), lineWidth));
    painter.drawPolygon(c);

    const std::optional<QPointF> line = lineCorner();
    const CosPhiPens::DashedPen &linePen = CosPhiPens::LineCurrent;
    const QColor lineColour = CurvePen::colour(linePen.pen, profile);
    const QColor elementColour = CurvePen::colour(CosPhiPens::ElementCurrent, profile);
    if (line) {
        // The line's S, dashed like its current's wave, and the element's Q from the load's Q to the line's.
        QPen dashed(lineColour, 2 * zoom);
        dashed.setDashPattern({ double(linePen.dash) / 2, double(linePen.gap) / 2 });
        painter.setPen(dashed);
        painter.drawLine(c[0], *line);
        painter.setPen(QPen(elementColour, 3 * zoom));
        painter.drawLine(c[2], *line);
    }

    painter.setFont(labelFont());
    const QList<Label> all = labels();
    const QList<QRectF> boxes = labelBoxes();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const bool element = all[i].text == QLatin1String("Q") && !all[i].subscript.isEmpty();
        const bool lineS = all[i].text == QLatin1String("S") && !all[i].subscript.isEmpty();
        painter.setPen(element ? elementColour : lineS ? lineColour : QColor(Qt::black));
        CosPhiLabel::draw(painter, boxes[i], all[i].text, all[i].subscript);
    }
}
