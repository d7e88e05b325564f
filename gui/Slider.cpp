// SPDX-License-Identifier: GPL-3.0-or-later
#include "Slider.h"

#include "Window.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <cmath>

namespace gui {

Slider::Slider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
    , Control(this)
{
    if (orientation == Qt::Vertical) {
        // Qt starts a vertical slider at the bottom. With the first call alone, the up key would
        // still raise the value and so move the thumb down.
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
    // A narrower range can pull the value with it, which would otherwise reach the window as a
    // move by hand.
    const QSignalBlocker blocker(this);
    setRange(minimum, maximum);
}

void Slider::ThumbPosition(int position)
{
    const QSignalBlocker blocker(this);
    setValue(position);
}

// A whole number arrives as a number or as its text, from a lesson, `--set` or an export. It is read
// whole, however large, so that nothing beyond the range wraps into it (4294967396 is not 100).
std::optional<qint64> Slider::wholeNumber(const QVariant &value)
{
    bool whole = false;
    qint64 number = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        number = value.toLongLong(&whole);
        break;
    case QMetaType::QString:
        number = value.toString().toLongLong(&whole);
        break;
    case QMetaType::Double: {
        const double d = value.toDouble();
        // Within the range of qint64 first, where a whole double has its exact counterpart.
        whole = d >= -9.0e18 && d <= 9.0e18 && std::trunc(d) == d;
        number = whole ? static_cast<qint64>(d) : 0;
        break;
    }
    default:
        break;
    }
    return whole ? std::optional<qint64>(number) : std::nullopt;
}

QVariant Slider::usableSetting(const QVariant &value, QString &problem) const
{
    const std::optional<qint64> position = wholeNumber(value);
    if (!position) {
        problem = QCoreApplication::translate("gui::Control", "„%1“ ist keine ganze Zahl")
                      .arg(Control::shortened(value.toString()));
        return {};
    }
    if (*position < minimum() || *position > maximum()) {
        problem = QCoreApplication::translate("gui::Control", "%1 liegt nicht zwischen %2 und %3")
                      .arg(*position)
                      .arg(minimum())
                      .arg(maximum());
        return {};
    }
    return static_cast<int>(*position);
}

} // namespace gui
