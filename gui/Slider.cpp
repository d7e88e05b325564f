#include "Slider.h"

#include "Window.h"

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

} // namespace gui
