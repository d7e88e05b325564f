/*
 * Builds the form, fits the dialog to it and ends it.
 */
#include "INFO_vo.h"

INFO_vo::INFO_vo(gui::Window *owner)
    : gui::DialogWindow(owner, Modal)
{
    ui.setupUi(this);
    fitToForm();
}

void INFO_vo::PBSchliessen()
{
    EndDialog();
}
