// SPDX-License-Identifier: GPL-3.0-or-later
#include "INFO_vo.h"

// Builds the about form inside a modal dialog whose close button slot ends it.
INFO_vo::INFO_vo(gui::Window *owner)
    : gui::DialogWindow(owner, Modal)
{
    ui.setupUi(this);
    fitToForm();
}

void INFO_vo::retranslate()
{
    ui.retranslateUi(this);
}

void INFO_vo::PBSchliessen()
{
    EndDialog();
}
