// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "INFO_vo.h"
#include "MachineFigures.h"

// The about dialog as the user sees it: program, version, maker, and two figures about the machine,
// read once when the dialog is made. Created by the shell's "Info" command through its class name.
class Info : public INFO_vo {
    Q_OBJECT
public:
    Q_INVOKABLE explicit Info(gui::Window *owner);

    void retranslate() override;

private:
    Info(gui::Window *owner, const MachineFigures &figures);
    void showTexts();

    MachineFigures m_figures;
};
