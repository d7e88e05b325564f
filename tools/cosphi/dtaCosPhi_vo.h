// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_dtaCosPhi_vo.h"

#include <canvas/ToolWindow.h>
#include <gui/DisplayProfile.h>

// The cos-phi window's form (resources/forms/dtaCosPhi_vo.ui): every control as ui.<its name>, the
// ccCosPhi canvas on the right, the slider ranges and the legend colours. The window's behaviour is
// dtaCosPhi's.
class dtaCosPhi_vo : public ToolWindow {
    Q_OBJECT
public:
    explicit dtaCosPhi_vo(gui::Window *owner);

    Ui::dtaCosPhi_vo ui;

protected:
    void retranslateForm() override { ui.retranslateUi(this); }
    // Keeps everything but digits typed from the keyboard out of the phase display.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLegend(const gui::DisplayProfile &profile);
};
