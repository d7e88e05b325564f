// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QSlider>
#include <optional>

namespace gui {

// A track bar. Moving it by hand raises VerticalSlide or HorizontalSlide on the window; setting its
// position from code raises nothing. A vertical slider has its smallest position at the top, and the
// arrow keys move the thumb the way they point.
class Slider : public QSlider, public Control {
    Q_OBJECT
public:
    explicit Slider(Qt::Orientation orientation, QWidget *parent = nullptr);

    void Range(int minimum, int maximum);
    int ThumbPosition() const { return value(); }
    void ThumbPosition(int position);
    void BlockSize(int size) { setPageStep(size); }
    int BlockSize() const { return pageStep(); }

    bool holdsSetting() const override { return true; }
    // A whole number within the slider's range.
    QVariant usableSetting(const QVariant &value, QString &problem) const override;
    // The whole number a setting holds, as a number or as text, or none.
    static std::optional<qint64> wholeNumber(const QVariant &value);
};

class VerticalSlider : public Slider {
    Q_OBJECT
public:
    explicit VerticalSlider(QWidget *parent = nullptr)
        : Slider(Qt::Vertical, parent)
    {
    }
};

class HorizontalSlider : public Slider {
    Q_OBJECT
public:
    explicit HorizontalSlider(QWidget *parent = nullptr)
        : Slider(Qt::Horizontal, parent)
    {
    }
};

} // namespace gui
