// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormZoom.h"

#include "CustomControl.h"

#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <cmath>

namespace gui {

namespace {

int scaled(int length, qreal factor)
{
    return static_cast<int>(std::lround(length * factor));
}

QSize scaled(QSize size, qreal factor)
{
    return { scaled(size.width(), factor), scaled(size.height(), factor) };
}

// Sizes that mean "no bound" stay so.
QSize scaledBound(QSize size, qreal factor)
{
    return { size.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(size.width(), factor),
        size.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(size.height(), factor) };
}

QFont scaled(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
    return font;
}

// Widgets that only hold other controls; the insides of every other control (the edit of a spin
// box, the buttons of a scroll bar) are the control's own business.
bool holdsControls(const QWidget *widget)
{
    const QMetaObject *kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject
        || qobject_cast<const QGroupBox *>(widget);
}

} // namespace

FormZoom::FormZoom(QWidget *form)
    : m_form(form)
{
}

void FormZoom::keep(QWidget *widget, bool placed)
{
    m_kept.append({ widget, placed, widget->geometry(), widget->minimumSize(), widget->maximumSize(),
        widget->testAttribute(Qt::WA_SetFont), widget->font() });
}

void FormZoom::keepChildren(QWidget *parent)
{
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow())
            continue;
        const bool laidOut = parent->layout() && parent->layout()->indexOf(child) >= 0;
        if (child->property(PlacedByWindow).toBool()) {
            keep(child, false);
            continue;
        }
        keep(child, !laidOut);
        if (holdsControls(child))
            keepChildren(child);
    }
}

void FormZoom::apply(qreal factor)
{
    if (!m_form || factor == m_factor)
        return;
    if (m_kept.isEmpty()) {
        keep(m_form, true);
        keepChildren(m_form);
    }
    m_factor = factor;
    // Fonts first, so that the sizes set afterwards are final; the form last, so that it fits them.
    for (qsizetype i = m_kept.size() - 1; i >= 0; --i)
        scale(m_kept.at(i), factor);
}

void FormZoom::scale(const Kept &kept, qreal factor) const
{
    QWidget *widget = kept.widget;
    if (!widget)
        return;
    const bool isForm = widget == m_form;
    // Controls without a font of their own take the form's.
    if (kept.ownFont)
        widget->setFont(scaled(kept.font, factor));
    else if (isForm)
        widget->setFont(factor == 1.0 ? QFont() : scaled(kept.font, factor));
    if (!kept.placed)
        return;
    const QRect at = kept.geometry;
    if (auto *canvas = qobject_cast<CustomControl *>(widget)) {
        canvas->move(scaled(at.x(), factor), scaled(at.y(), factor));
        canvas->setZoom(factor);
        return;
    }
    widget->setMinimumSize(scaled(kept.minimum, factor));
    widget->setMaximumSize(scaledBound(kept.maximum, factor));
    // The form's place is its frame's business.
    if (isForm)
        widget->resize(scaled(at.size(), factor));
    else
        widget->setGeometry(scaled(at.x(), factor), scaled(at.y(), factor), scaled(at.width(), factor),
            scaled(at.height(), factor));
}

} // namespace gui
