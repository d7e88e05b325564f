// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiPowerTriangle.h"

#include "CosPhiLabel.h"

#include <canvas/CurvePen.h>
#include <gui/ProfileChoice.h>
#include <tools/cosphi/CosPhiCompensation.h>
#include <tools/cosphi/CosPhiPens.h>

#include <QPainter>
#include <algorithm>

namespace {

constexpr int Margin = 16;

double fullApparentPower()
{
    return CosPhiQuantities(0, 100).apparentPower();
}

void drawSideLabel(QPainter &painter, QPointF from, QPointF to, QPointF away, const QString &text,
    const QString &subscript = QString())
{
    const QPointF middle = (from + to) / 2.0 + away;
    CosPhiLabel::draw(painter, QRectF(middle - QPointF(10, 8), QSizeF(20, 16)), text, subscript);
}

} // namespace

CosPhiPowerTriangle::CosPhiPowerTriangle(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Leistungsdreieck"));
    setMinimumSize(120, 80);
    setMaximumHeight(220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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

double CosPhiPowerTriangle::scale() const
{
    const double room = std::min(width() - 3.0 * Margin, height() - 2.0 * Margin);
    double scale = std::max(0.0, room) / fullApparentPower();
    const std::optional<double> line = lineReactivePower();
    if (line && (*line < 0) != (m_quantities.reactivePower() < 0)) {
        const double reach = std::abs(*line) + std::abs(m_quantities.reactivePower());
        if (reach > 0)
            scale = std::min(scale, std::max(0.0, height() - 2.0 * Margin) / reach);
    }
    return scale;
}

// P runs along the bottom edge, or along the top one where Q points down; where the line's Q after
// compensation points the other way, P runs between the two.
QPointF CosPhiPowerTriangle::origin() const
{
    const double q = m_quantities.reactivePower();
    const std::optional<double> line = lineReactivePower();
    if (line && (*line < 0) != (q < 0))
        return { double(Margin), Margin + std::max(q, *line) * scale() };
    return { double(Margin), q < 0 ? double(Margin) : double(height() - Margin) };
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

QSize CosPhiPowerTriangle::sizeHint() const
{
    return { 240, 150 };
}

void CosPhiPowerTriangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(170, 170, 170), 1));
    painter.drawLine(origin(), QPointF(width() - Margin, origin().y()));

    // The profile's lines, and black on white for high contrast.
    const gui::DisplayProfile profile = gui::DisplayProfile::current();
    const bool blackOnWhite = profile.kind() == gui::DisplayProfile::Kind::HighContrast;
    const int lineWidth
        = std::max(profile.kind() == gui::DisplayProfile::Kind::Standard ? 2 : 3, profile.lineWidth());
    const QPolygonF c = corners();
    painter.setBrush(blackOnWhite ? QColor(225, 225, 225) : QColor(200, 240, 200));
    painter.setPen(QPen(blackOnWhite ? QColor(0, 0, 0) : QColor(0, 110, 0), lineWidth));
    painter.drawPolygon(c);
    if (profile.boldLabels()) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
    }

    // The labels keep off the triangle: Q's side is right of it, P's below or above it.
    const double qSign = m_quantities.reactivePower() < 0 ? -1.0 : 1.0;
    painter.setPen(Qt::black);
    if (m_quantities.activePower() > 0)
        drawSideLabel(painter, c[0], c[1], QPointF(0, 10 * qSign), QStringLiteral("P"));
    if (m_quantities.reactivePower() != 0)
        drawSideLabel(painter, c[1], c[2], QPointF(12, 0), QStringLiteral("Q"));
    if (m_quantities.apparentPower() > 0)
        drawSideLabel(painter, c[0], c[2], QPointF(-10, -10 * qSign), QStringLiteral("S"));

    const std::optional<QPointF> line = lineCorner();
    if (!line)
        return;
    // The line's S, dashed like its current's wave, and the element's Q from the load's Q to the line's.
    const CosPhiPens::DashedPen &linePen = CosPhiPens::LineCurrent;
    const QColor lineColour = CurvePen::colour(linePen.pen, profile);
    const QColor elementColour = CurvePen::colour(CosPhiPens::ElementCurrent, profile);
    QPen dashed(lineColour, 2);
    dashed.setDashPattern({ double(linePen.dash) / 2, double(linePen.gap) / 2 });
    painter.setPen(dashed);
    painter.drawLine(c[0], *line);
    painter.setPen(QPen(elementColour, 3));
    painter.drawLine(c[2], *line);
    const bool coil = m_quantities.reactivePower() < 0;
    painter.setPen(elementColour);
    // Left of its side where there is room, else right of the load's Q label.
    const QPointF away(c[2].x() - Margin > 24 ? -16 : 34, 0);
    drawSideLabel(
        painter, c[2], *line, away, QStringLiteral("Q"), coil ? QStringLiteral("L") : QStringLiteral("C"));
    painter.setPen(lineColour);
    if (QLineF(c[0], *line).length() > 1.0)
        drawSideLabel(painter, c[0], *line, QPointF(4, 12 * qSign), QStringLiteral("S"), tr("Netz"));
}
