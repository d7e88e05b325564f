// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_INFO_vo.h"

#include <gui/DialogWindow.h>

// The about dialog's form (resources/forms/INFO_vo.ui): every control as ui.<its name>, texts as in
// the form.
class INFO_vo : public gui::DialogWindow {
    Q_OBJECT
public:
    explicit INFO_vo(gui::Window *owner);

    Q_INVOKABLE void PBSchliessen();
    void retranslate() override;

    Ui::INFO_vo ui;
};
