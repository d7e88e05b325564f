#include "dtaCycloide_vo.h"

#include "ccCycloide.h"

#include <gui/CheckBox.h>
#include <gui/FixedText.h>
#include <gui/Fonts.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/RadioButtonGroup.h>
#include <gui/SingleLineEdit.h>
#include <gui/VerticalSpinner.h>
#include <resources/KURVIX.h>

namespace {

gui::VerticalSpinner *withRange(gui::VerticalSpinner *spinner, int minimum, int maximum)
{
    spinner->Range(minimum, maximum);
    return spinner;
}

} // namespace

// Controls are made in the order of their items, the radio frame last, so that it is laid under the
// buttons it holds. Every control but the canvas, the spinners and the frame gets the bold font.
dtaCycloide_vo::dtaCycloide_vo(gui::Window *owner)
    : gui::DataWindow(owner, QStringLiteral("dtaCycloide_vo"))
{
    const QFont font = gui::boldFont(QStringLiteral("Microsoft Sans Serif"), 8);
    m_SLEFest = gui::withFont(new gui::SingleLineEdit(this, 100, QStringLiteral("SLEFest")), font);
    m_SLERoll = gui::withFont(new gui::SingleLineEdit(this, 101, QStringLiteral("SLERoll")), font);
    m_PBZeichnen = gui::withFont(new gui::PushButton(this, 102, QStringLiteral("PBZeichnen")), font);
    m_CUS1 = new ccCycloide(this, 103);
    m_CUS1->setObjectName(QStringLiteral("CUS1"));
    m_txtFest = gui::withFont(new gui::FixedText(this, 104, QStringLiteral("txtFest")), font);
    m_FixedText2 = gui::withFont(new gui::FixedText(this, 105, QStringLiteral("FixedText2")), font);
    m_vspFest = withRange(new gui::VerticalSpinner(this, 106, QStringLiteral("vspFest")), 50, 200);
    m_vspRoll = withRange(new gui::VerticalSpinner(this, 107, QStringLiteral("vspRoll")), 5, 50);
    m_PBAbbruch = gui::withFont(new gui::PushButton(this, 108, QStringLiteral("PBAbbruch")), font);
    m_PBSchliessen = gui::withFont(new gui::PushButton(this, 109, QStringLiteral("PBSchliessen")), font);
    m_SLEPause = gui::withFont(new gui::SingleLineEdit(this, 110, QStringLiteral("SLEPause")), font);
    m_FixedText7 = gui::withFont(new gui::FixedText(this, 111, QStringLiteral("FixedText7")), font);
    m_SLEAbstand = gui::withFont(new gui::SingleLineEdit(this, 112, QStringLiteral("SLEAbstand")), font);
    m_FixedText3 = gui::withFont(new gui::FixedText(this, 113, QStringLiteral("FixedText3")), font);
    m_vspAbstand = withRange(new gui::VerticalSpinner(this, 114, QStringLiteral("vspAbstand")), 0, 100);
    m_PBClear = gui::withFont(new gui::PushButton(this, 115, QStringLiteral("PBClear")), font);
    m_SLEDurchlauf = gui::withFont(new gui::SingleLineEdit(this, 116, QStringLiteral("SLEDurchlauf")), font);
    m_TXT4 = gui::withFont(new gui::FixedText(this, 117, QStringLiteral("TXT4")), font);
    m_TXT5 = gui::withFont(new gui::FixedText(this, 118, QStringLiteral("TXT5")), font);
    m_txtDurchlauf = gui::withFont(new gui::FixedText(this, 119, QStringLiteral("txtDurchlauf")), font);
    m_chkRollkreis = gui::withFont(new gui::CheckBox(this, 120, QStringLiteral("chkRollkreis")), font);
    m_chkFestkreis = gui::withFont(new gui::CheckBox(this, 121, QStringLiteral("chkFestkreis")), font);
    m_vspPause = withRange(new gui::VerticalSpinner(this, 122, QStringLiteral("vspPause")), 0, 10);
    m_vspDurchlauf = withRange(new gui::VerticalSpinner(this, 123, QStringLiteral("vspDurchlauf")), 1, 20);
    m_rbOutside = gui::withFont(new gui::RadioButton(this, 124, QStringLiteral("rbOutside")), font);
    m_rbInside = gui::withFont(new gui::RadioButton(this, 125, QStringLiteral("rbInside")), font);
    m_rbPlane = gui::withFont(new gui::RadioButton(this, 127, QStringLiteral("rbPlane")), font);
    m_RBG1 = new gui::RadioButtonGroup(this, 126, QStringLiteral("RBG1"));
    m_RBG1->FillUsing(radioValues());

    Caption(QStringLiteral("Cycloiden"));
    setObjectName(QStringLiteral("dtaCycloide_vo"));
    Icon(KURVIX());
    IconSm(KURVIX());
}

QList<QPair<gui::RadioButton *, QString>> dtaCycloide_vo::radioValues() const
{
    return { { m_rbOutside, QStringLiteral("rbOutside") }, { m_rbInside, QStringLiteral("rbInside") },
        { m_rbPlane, QStringLiteral("rbPlane") } };
}
