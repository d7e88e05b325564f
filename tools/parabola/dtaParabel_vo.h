#pragma once

#include <gui/DataWindow.h>

#include <QFont>

namespace gui {
class CheckBox;
class FixedText;
class PushButton;
class RadioButton;
class RadioButtonGroup;
class SingleLineEdit;
class VerticalSlider;
} // namespace gui

class ccParabel;

// The form of the parabola window: the controls of the "dtaParabel_vo" layout with their captions,
// fonts and slider ranges, the caption and the icons. The logic (dtaParabel) derives from it.
class dtaParabel_vo : public gui::DataWindow {
    Q_OBJECT
public:
    explicit dtaParabel_vo(gui::Window *owner = nullptr);

    // The controls, by the names the handlers know them by.
    gui::PushButton *oDCPBZeichnen() const { return m_PBZeichnen; }
    ccParabel *oDCCUS1() const { return m_CUS1; }
    gui::FixedText *oDCFixedText1() const { return m_FixedText1; }
    gui::PushButton *oDCPBSchliessen() const { return m_PBSchliessen; }
    gui::PushButton *oDCPBClear() const { return m_PBClear; }
    gui::VerticalSlider *oDCvslA() const { return m_vslA; }
    gui::VerticalSlider *oDCvslB() const { return m_vslB; }
    gui::VerticalSlider *oDCvslC() const { return m_vslC; }
    gui::SingleLineEdit *oDCSLEA() const { return m_SLEA; }
    gui::SingleLineEdit *oDCSLEB() const { return m_SLEB; }
    gui::SingleLineEdit *oDCSLEC() const { return m_SLEC; }
    gui::FixedText *oDCtxt1() const { return m_txt1; }
    gui::FixedText *oDCtxt2() const { return m_txt2; }
    gui::FixedText *oDCtxt3() const { return m_txt3; }
    gui::CheckBox *oDCchkAutomat() const { return m_chkAutomat; }
    gui::RadioButton *oDCrbEx2() const { return m_rbEx2; }
    gui::RadioButton *oDCrbEx3() const { return m_rbEx3; }
    gui::RadioButtonGroup *oDCRBG1() const { return m_RBG1; }

private:
    QFont F8;
    QFont F12;

    gui::PushButton *m_PBZeichnen;
    ccParabel *m_CUS1;
    gui::FixedText *m_FixedText1;
    gui::PushButton *m_PBSchliessen;
    gui::PushButton *m_PBClear;
    gui::VerticalSlider *m_vslA;
    gui::VerticalSlider *m_vslB;
    gui::VerticalSlider *m_vslC;
    gui::SingleLineEdit *m_SLEA;
    gui::SingleLineEdit *m_SLEB;
    gui::SingleLineEdit *m_SLEC;
    gui::FixedText *m_txt1;
    gui::FixedText *m_txt2;
    gui::FixedText *m_txt3;
    gui::CheckBox *m_chkAutomat;
    gui::RadioButton *m_rbEx2;
    gui::RadioButton *m_rbEx3;
    gui::RadioButtonGroup *m_RBG1;
};
