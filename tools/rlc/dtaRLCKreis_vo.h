// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_dtaRLCKreis_vo.h"

#include <canvas/ToolWindow.h>
#include <gui/DisplayProfile.h>

#include <QList>

class RlcValueField;

// The RLC window's form (tools/rlc/dtaRLCKreis_vo.ui): every control as ui.<its name>, the
// ccRLCKreis canvas on the right, the fields' units and ranges, the choice of connection and the
// legend's colours. The window's behaviour is dtaRLCKreis's.
class dtaRLCKreis_vo : public ToolWindow {
    Q_OBJECT
public:
    explicit dtaRLCKreis_vo(gui::Window *owner);

    Ui::dtaRLCKreis_vo ui;

    // The five value fields: R, L, C, U, f.
    QList<RlcValueField *> valueFields() const;

protected:
    void retranslateForm() override { ui.retranslateUi(this); }

private:
    void showLegend(const gui::DisplayProfile &profile);
};
