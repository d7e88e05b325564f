#include "CosPhiPowerTriangle.h"

#include <gui/ProfileChoice.h>

#include <QPainter>
#include <algorithm>

namespace {

constexpr int Margin = 16;

double fullApparentPower()
{
    return CosPhiQuantities(0, 100).apparentPower();
}

void drawSideLabel(QPainter &painter, QPointF from, QPointF to, QPointF away, const QString &text)
{
    const QPointF middle = (from + to) / 2.0 + away;
    painter.drawText(QRectF(middle - QPointF(10, 8), QSizeF(20, 16)), Qt::AlignCenter, text);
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

double CosPhiPowerTriangle::scale() const
{
    const double room = std::min(width() - 3.0 * Margin, height() - 2.0 * Margin);
    return std::max(0.0, room) / fullApparentPower();
}

// P runs along the bottom edge, or along the top one where Q points down.
QPointF CosPhiPowerTriangle::origin() const
{
    return { double(Margin), m_quantities.reactivePower() < 0 ? double(Margin) : double(height() - Margin) };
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
}
