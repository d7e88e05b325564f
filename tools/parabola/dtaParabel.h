// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dtaParabel_vo.h"

// The parabola window: a, b and c in edit fields fed by vertical sliders, the exponent 2 or 3 by
// radio buttons, and the curve on the canvas. Nothing is disabled while a curve is drawn, so a slider
// movement or an exponent click during a drawing draws a second curve inside the first. With
// "Automatisch Zeichnen" the second wipes the canvas, and the first ends without drawing on.
class dtaParabel : public dtaParabel_vo {
    Q_OBJECT
public:
    explicit dtaParabel(gui::Window *owner = nullptr);

    Q_INVOKABLE void PBZeichnen();
    Q_INVOKABLE void PBClear();
    Q_INVOKABLE void PBSchliessen();

    void VerticalSlide(gui::SliderEvent *event) override;
    void ButtonClick(gui::ControlEvent *event) override;

protected:
    QString canvasDescription() const override;

private:
    // The coefficients and the exponent of the latest drawing.
    int m_drawn[4] = { 0, 0, 0, 2 };
};
