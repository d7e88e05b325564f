// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dtaLissajous_vo.h"

// The Lissajous window: binds the spinners to their fields, sets the start values and runs the
// animation on its canvas. While an animation runs, "Zeichnen", "Schliessen" and the system menu are
// off; "Abbruch" ends the animation after the figure on the screen.
class dtaLissajous : public dtaLissajous_vo {
    Q_OBJECT
public:
    explicit dtaLissajous(gui::Window *owner = nullptr);

    Q_INVOKABLE void PBZeichnen();
    Q_INVOKABLE void PBAbbruch();
    Q_INVOKABLE void PBSchliessen();
    void HorizontalSlide(gui::SliderEvent *event) override;

protected:
    QString canvasDescription() const override;

private:
    // The frequencies of the latest animation.
    int m_drawnFreqX = 1;
    int m_drawnFreqY = 1;
};
