#pragma once

#include "ui_dtaCosPhi_vo.h"

#include <gui/DataWindow.h>

// The cos-phi window's form (resources/forms/dtaCosPhi_vo.ui): every control as ui.<its name>, the
// ccCosPhi canvas on the right, the slider ranges and the legend colours. The window's behaviour is
// dtaCosPhi's.
class dtaCosPhi_vo : public gui::DataWindow {
    Q_OBJECT
public:
    explicit dtaCosPhi_vo(gui::Window *owner = nullptr);

    Ui::dtaCosPhi_vo ui;

protected:
    // Keeps everything but digits typed from the keyboard out of the phase display.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
