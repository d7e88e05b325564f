#pragma once

#include <gui/DataWindow.h>

#include <QFont>

namespace gui {
class FixedText;
class HorizontalSlider;
class PushButton;
class SingleLineEdit;
class VerticalSpinner;
} // namespace gui

class ccLissajous;

// The form of the Lissajous window: one control for each item of its dialog template, with captions,
// font, spinner and slider ranges, the white pause field, caption and icons. The logic lives in
// dtaLissajous.
//
// The push buttons are named PBZeichnen, PBAbbruch and PBSchliessen, which are also the names of the
// handlers their clicks run; the members holding them are therefore spelled pbZeichnen and so on.
class dtaLissajous_vo : public gui::DataWindow {
    Q_OBJECT
public:
    explicit dtaLissajous_vo(gui::Window *owner = nullptr);

    gui::SingleLineEdit *SLEX;
    gui::SingleLineEdit *SLEY;
    gui::SingleLineEdit *SLEPhase;
    gui::PushButton *pbZeichnen;
    ccLissajous *CUS1;
    gui::FixedText *FixedText1;
    gui::FixedText *FixedText2;
    gui::FixedText *FixedText3;
    gui::VerticalSpinner *vspX;
    gui::VerticalSpinner *vspY;
    gui::VerticalSpinner *vspPhase;
    gui::SingleLineEdit *SLEKreise;
    gui::VerticalSpinner *vspKreise;
    gui::FixedText *FixedText4;
    gui::PushButton *pbAbbruch;
    gui::PushButton *pbSchliessen;
    gui::SingleLineEdit *SLEFreqX;
    gui::SingleLineEdit *SLEFreqY;
    gui::FixedText *FixedText5;
    gui::FixedText *FixedText6;
    gui::VerticalSpinner *vspFreqX;
    gui::VerticalSpinner *vspFreqY;
    gui::SingleLineEdit *SLEPause;
    gui::FixedText *FixedText7;
    gui::HorizontalSlider *hslPause;

private:
    QFont m_controlFont;
};
