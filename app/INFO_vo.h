#pragma once

#include <gui/DialogWindow.h>
#include <gui/FixedIcon.h>
#include <gui/FixedText.h>
#include <gui/GroupBox.h>
#include <gui/PushButton.h>

// The about dialog's form: the controls of its template, bound and named, texts as in the template.
class INFO_vo : public gui::DialogWindow {
    Q_OBJECT
public:
    explicit INFO_vo(gui::Window *owner);

    Q_INVOKABLE void PBSchliessen();

    gui::FixedIcon *ico1;
    gui::FixedText *txtProgramm;
    gui::FixedText *txtVersion;
    gui::GroupBox *theGroupBox2;
    gui::FixedText *theFixedText2;
    gui::FixedText *theFixedText3;
    gui::GroupBox *theGroupBox1;
    gui::FixedText *theFixedText4;
    gui::FixedText *FreeResources;
    gui::FixedText *theFixedText5;
    gui::FixedText *FreeMemory;
    gui::PushButton *PBSchliessenButton;
};
