#pragma once

#include "ccCosPhi.h"

#include <gui/CheckBox.h>
#include <gui/DataWindow.h>
#include <gui/FixedText.h>
#include <gui/GroupBox.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>

#include <QVariant>

// The cos-phi window's form: the controls of the template "dtaCosPhi_vo", named, captioned, fonted
// and ranged, with the ccCosPhi canvas on the right. The window's behaviour is dtaCosPhi's.
class dtaCosPhi_vo : public gui::DataWindow {
    Q_OBJECT
public:
    explicit dtaCosPhi_vo(gui::Window *owner = nullptr);

    // The values of the check boxes (bool) and of the phase display (its text) by control name; an
    // unknown name reads as an invalid value and takes nothing.

    gui::PushButton *PBSchliessen;
    gui::CheckBox *chkStrom;
    gui::CheckBox *chkSpannung;
    gui::RadioButton *rbOhm;
    gui::RadioButton *rbSpule;
    gui::RadioButton *rbKondensator;
    gui::HorizontalSlider *hslPhase;
    gui::GroupBox *GB1;
    gui::PushButton *PBReset;
    gui::GroupBox *GB2;
    gui::FixedText *TXT4;
    gui::SingleLineEdit *SLEPhase;
    gui::CheckBox *chkLeistung;
    ::ccCosPhi *ccCosPhi;
    gui::FixedText *TXT5;
    gui::FixedText *TXT6;
    gui::FixedText *TXT7;
    gui::PushButton *PBZeichnen;
    gui::HorizontalSlider *hslWiderstand;
    gui::FixedText *TXT8;
    gui::PushButton *PBLoeschen;
    gui::GroupBox *GB3;
    gui::PushButton *PBAbbruch;
    gui::HorizontalSlider *hslSpeed;
    gui::FixedText *TXT9;

protected:
    // Keeps everything but digits typed from the keyboard out of the phase display.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
