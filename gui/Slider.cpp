#include "Slider.h"

#include "DialogTemplate.h"
#include "Window.h"

#include <QSignalBlocker>

namespace gui {

Slider::Slider(Qt::Orientation orientation, Window *owner, int id, const QString &name)
    : QSlider(orientation)
    , Control(this, owner, id, name)
{
    if (orientation == Qt::Vertical) {
        setInvertedAppearance(true);
        setInvertedControls(true);
    }
    setTickPosition(item().hasStyle("ticks") ? QSlider::TicksBothSides : QSlider::NoTicks);
    setTickInterval(1);
    setPageStep(1);
    connect(this, &QSlider::valueChanged, this,
        [this](int position) { Owner()->sliderMoved(this, this->orientation(), position); });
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

} // namespace gui
