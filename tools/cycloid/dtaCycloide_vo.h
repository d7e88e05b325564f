#pragma once

#include <gui/DataWindow.h>

namespace gui {
class CheckBox;
class FixedText;
class PushButton;
class RadioButton;
class RadioButtonGroup;
class SingleLineEdit;
class VerticalSpinner;
} // namespace gui

class ccCycloide;

// The cycloid window's controls as its dialog template "dtaCycloide_vo" lays them out: the inputs
// on the left, the canvas CUS1 on the right. It holds no behaviour; dtaCycloide adds it.
class dtaCycloide_vo : public gui::DataWindow {
    Q_OBJECT
public:
    explicit dtaCycloide_vo(gui::Window *owner);

protected:
    gui::SingleLineEdit *m_SLEFest;
    gui::SingleLineEdit *m_SLERoll;
    gui::PushButton *m_PBZeichnen;
    ccCycloide *m_CUS1;
    gui::FixedText *m_txtFest;
    gui::FixedText *m_FixedText2;
    gui::VerticalSpinner *m_vspFest;
    gui::VerticalSpinner *m_vspRoll;
    gui::PushButton *m_PBAbbruch;
    gui::PushButton *m_PBSchliessen;
    gui::SingleLineEdit *m_SLEPause;
    gui::FixedText *m_FixedText7;
    gui::SingleLineEdit *m_SLEAbstand;
    gui::FixedText *m_FixedText3;
    gui::VerticalSpinner *m_vspAbstand;
    gui::PushButton *m_PBClear;
    gui::SingleLineEdit *m_SLEDurchlauf;
    gui::FixedText *m_TXT4;
    gui::FixedText *m_TXT5;
    gui::FixedText *m_txtDurchlauf;
    gui::CheckBox *m_chkRollkreis;
    gui::CheckBox *m_chkFestkreis;
    gui::VerticalSpinner *m_vspPause;
    gui::VerticalSpinner *m_vspDurchlauf;
    gui::RadioButton *m_rbOutside;
    gui::RadioButton *m_rbInside;
    gui::RadioButton *m_rbPlane;
    gui::RadioButtonGroup *m_RBG1;

private:
    QList<QPair<gui::RadioButton *, QString>> radioValues() const;
};
