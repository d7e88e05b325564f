#include "dtaLissajous_vo.h"

#include "ccLissajous.h"

#include <gui/Colors.h>
#include <gui/FixedText.h>
#include <gui/Fonts.h>
#include <gui/PushButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>
#include <gui/VerticalSpinner.h>
#include <resources/LISSAJOUS.h>

namespace {
constexpr int White = 7;
} // namespace

dtaLissajous_vo::dtaLissajous_vo(gui::Window *owner)
    : gui::DataWindow(owner, QStringLiteral("dtaLissajous_vo"))
    , m_controlFont(gui::boldFont(QStringLiteral("Microsoft Sans Serif"), 8))
{
    SLEX = new gui::SingleLineEdit(this, 100, QStringLiteral("SLEX"));
    SLEX->Font(m_controlFont);
    SLEY = new gui::SingleLineEdit(this, 101, QStringLiteral("SLEY"));
    SLEY->Font(m_controlFont);
    SLEPhase = new gui::SingleLineEdit(this, 102, QStringLiteral("SLEPhase"));
    SLEPhase->Font(m_controlFont);
    pbZeichnen = new gui::PushButton(this, 103, QStringLiteral("PBZeichnen"));
    pbZeichnen->Font(m_controlFont);
    CUS1 = new ccLissajous(this, 104);
    CUS1->setObjectName(QStringLiteral("CUS1"));
    FixedText1 = new gui::FixedText(this, 105, QStringLiteral("FixedText1"));
    FixedText1->Font(m_controlFont);
    FixedText2 = new gui::FixedText(this, 106, QStringLiteral("FixedText2"));
    FixedText2->Font(m_controlFont);
    FixedText3 = new gui::FixedText(this, 107, QStringLiteral("FixedText3"));
    FixedText3->Font(m_controlFont);
    vspX = new gui::VerticalSpinner(this, 108, QStringLiteral("vspX"));
    vspX->Range(10, 99);
    vspY = new gui::VerticalSpinner(this, 109, QStringLiteral("vspY"));
    vspY->Range(10, 99);
    vspPhase = new gui::VerticalSpinner(this, 110, QStringLiteral("vspPhase"));
    vspPhase->Range(5, 150);
    SLEKreise = new gui::SingleLineEdit(this, 111, QStringLiteral("SLEKreise"));
    SLEKreise->Font(m_controlFont);
    vspKreise = new gui::VerticalSpinner(this, 112, QStringLiteral("vspKreise"));
    vspKreise->Range(1, 5);
    // This spinner follows its field in the layout and takes it as its partner from there; the
    // other spinners get their fields from the window's logic.
    vspKreise->Client(SLEKreise);
    FixedText4 = new gui::FixedText(this, 113, QStringLiteral("FixedText4"));
    FixedText4->Font(m_controlFont);
    pbAbbruch = new gui::PushButton(this, 114, QStringLiteral("PBAbbruch"));
    pbAbbruch->Font(m_controlFont);
    pbSchliessen = new gui::PushButton(this, 115, QStringLiteral("PBSchliessen"));
    pbSchliessen->Font(m_controlFont);
    SLEFreqX = new gui::SingleLineEdit(this, 116, QStringLiteral("SLEFreqX"));
    SLEFreqX->Font(m_controlFont);
    SLEFreqY = new gui::SingleLineEdit(this, 117, QStringLiteral("SLEFreqY"));
    SLEFreqY->Font(m_controlFont);
    FixedText5 = new gui::FixedText(this, 118, QStringLiteral("FixedText5"));
    FixedText5->Font(m_controlFont);
    FixedText6 = new gui::FixedText(this, 119, QStringLiteral("FixedText6"));
    FixedText6->Font(m_controlFont);
    vspFreqX = new gui::VerticalSpinner(this, 120, QStringLiteral("vspFreqX"));
    vspFreqX->Range(1, 10);
    vspFreqY = new gui::VerticalSpinner(this, 121, QStringLiteral("vspFreqY"));
    vspFreqY->Range(1, 10);
    SLEPause = new gui::SingleLineEdit(this, 122, QStringLiteral("SLEPause"));
    SLEPause->Font(m_controlFont);
    // The pause is set with the slider only; the white keeps the read-only field looking like one.
    SLEPause->Background(gui::predefinedColor(White));
    FixedText7 = new gui::FixedText(this, 123, QStringLiteral("FixedText7"));
    FixedText7->Font(m_controlFont);
    hslPause = new gui::HorizontalSlider(this, 124, QStringLiteral("hslPause"));
    hslPause->Range(1, 10);

    const QString caption = QStringLiteral("Demo Lissajous Figuren");
    Caption(caption);
    setObjectName(QStringLiteral("dtaLissajous_vo"));
    setAccessibleName(caption);
    Icon(LISSAJOUS());
    IconSm(LISSAJOUS());
}
