#pragma once

#include "dtaCosPhi_vo.h"

// The cos-phi window: pick a circuit or set the phase angle freely, set the resistance (which scales
// the current) and the speed, choose current and power besides the voltage, and start a run on the
// canvas. Nothing is disabled while a run goes on: every handler may run in the middle of one.
class dtaCosPhi : public dtaCosPhi_vo {
    Q_OBJECT
public:
    Q_INVOKABLE explicit dtaCosPhi(gui::Window *owner = nullptr);

    void PostInit() override;
    void HorizontalSlide(gui::SliderEvent *event) override;
    void ButtonClick(gui::ControlEvent *event) override;

    Q_INVOKABLE void PBZeichnen();
    Q_INVOKABLE void PBAbbruch();
    Q_INVOKABLE void PBLoeschen();
    Q_INVOKABLE void PBReset();
    Q_INVOKABLE void PBSchliessen();

    // Sets the phase of the cos-phi example with this number (CosPhiExample), shows the current and
    // the power, and starts a run.
    void showExample(int index);

private:
    void showPhase(int position);
};
