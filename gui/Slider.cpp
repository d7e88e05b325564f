// SPDX-License-Identifier: GPL-3.0-or-later
#include "Slider.h"

#include "Window.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace gui {

Slider::Slider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
    , Control(this)
{
    if (orientation == Qt::Vertical) {
        setInvertedAppearance(true);
        setInvertedControls(true);
    }
    setTickInterval(1);
    setPageStep(1);
    connect(this, &QSlider::valueChanged, this, [this](int position) {
        if (Window *window = Owner())
            window->sliderMoved(this, this->orientation(), position);
    });
}

void Slider::Range(int minimum, int maximum)
{
    const QSignalBlocker blocker(this);
    setRange(minimum, maximum);
}

void Slider::ThumbPosition(int position)
{
    const QSignalBlocker blocker(this);
    setValue(position);
}

QVariant Slider::usableSetting(const QVariant &value, QString &problem) const
{
    bool whole = false;
    const int position = value.toInt(&whole);
    const int type = value.typeId();
    const bool number = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::QString
        || (type == QMetaType::Double && value.toDouble() == position);
    if (!whole || !number) {
        problem
            = QCoreApplication::translate("gui::Control", "„%1“ ist keine ganze Zahl").arg(value.toString());
        return {};
    }
    if (position < minimum() || position > maximum()) {
        problem = QCoreApplication::translate("gui::Control", "%1 liegt nicht zwischen %2 und %3")
                      .arg(position)
                      .arg(minimum())
                      .arg(maximum());
        return {};
    }
    return position;
}

} // namespace gui
