// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomStyle.h"

#include "Zoom.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace gui {

// Wraps a named Qt style and enlarges selected sizes and arrows by the current zoom factor. Both
// overrides ask Zoom for the factor at each call and keep no copy, and at factor 1.0 they pass the
// wrapped style's result through. Installing a fresh instance after each zoom change makes the
// widgets ask for their sizes again.
ZoomStyle::ZoomStyle(const QString &baseName)
    : QProxyStyle(QStyleFactory::create(baseName))
{
}

// Metrics not listed stay at the wrapped style's size, so a new one has to be added here before
// pixelMetric scales it.
bool ZoomStyle::zooms(PixelMetric metric)
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_SliderLength:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderTickmarkOffset:
    case PM_SliderSpaceAvailable:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_SpinBoxSliderHeight:
    case PM_MenuButtonIndicator:
        return true;
    default:
        return false;
    }
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int length = QProxyStyle::pixelMetric(metric, option, widget);
    const qreal factor = Zoom::instance().factor();
    if (factor == 1.0 || !zooms(metric))
        return length;
    // Rounded to the nearest pixel: 13 at 150 % is 19.5 and becomes 20.
    return static_cast<int>(std::lround(length * factor));
}

// Arrows (of the spinners' buttons, of scroll bars) are drawn at 100 % and scaled about their
// centre, so that they keep their shape.
void ZoomStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const qreal factor = Zoom::instance().factor();
    const bool arrow = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown
        || element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
    if (factor == 1.0 || !arrow || !option || !painter) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPointF centre = QRectF(option->rect).center();
    // An arrow's option is a plain one: its rectangle, palette and state are all it says.
    QStyleOption shrunk(*option);
    // The painter's scaling multiplies the size again, so the rectangle is divided first: at 200 %
    // a 16 by 16 arrow is drawn as 8 by 8 and ends up filling 16 by 16.
    const QSizeF size = QSizeF(option->rect.size()) / factor;
    shrunk.rect = QRectF(centre - QPointF(size.width(), size.height()) / 2, size).toRect();
    painter->save();
    // The last transformation applies first: the centre moves to the origin, the scaling happens
    // there, and the centre moves back. Without the two translations the arrow would drift away
    // from its place.
    painter->translate(centre);
    painter->scale(factor, factor);
    painter->translate(-centre);
    QProxyStyle::drawPrimitive(element, &shrunk, painter, widget);
    painter->restore();
}

void ZoomStyle::install()
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    const QStyle *current = QApplication::style();
    const auto *zoomStyle = qobject_cast<const ZoomStyle *>(current);
    // A zoom style already in use is unwrapped to its base name. Wrapping it again would scale
    // each metric twice. The name is a copy, taken before setStyle deletes the old style.
    const QString baseName = zoomStyle ? zoomStyle->baseStyle()->name() : current->name();
    QApplication::setStyle(new ZoomStyle(baseName));
}

} // namespace gui
