#include "dtaParabel_vo.h"

#include "ccParabel.h"

#include <gui/CheckBox.h>
#include <gui/FixedText.h>
#include <gui/Fonts.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/RadioButtonGroup.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>
#include <resources/PARABEL.h>

#include <initializer_list>

dtaParabel_vo::dtaParabel_vo(gui::Window *owner)
    : gui::DataWindow(owner, QStringLiteral("dtaParabel_vo"))
    , F8(gui::boldFont(QStringLiteral("Microsoft Sans Serif"), 8))
    , F12(gui::boldFont(QStringLiteral("Microsoft Sans Serif"), 12))
    , m_PBZeichnen(new gui::PushButton(this, 100, QStringLiteral("PBZeichnen")))
    , m_CUS1(new ccParabel(this, 101))
    , m_FixedText1(new gui::FixedText(this, 102, QStringLiteral("FixedText1")))
    , m_PBSchliessen(new gui::PushButton(this, 103, QStringLiteral("PBSchliessen")))
    , m_PBClear(new gui::PushButton(this, 104, QStringLiteral("PBClear")))
    , m_vslA(new gui::VerticalSlider(this, 105, QStringLiteral("vslA")))
    , m_vslB(new gui::VerticalSlider(this, 106, QStringLiteral("vslB")))
    , m_vslC(new gui::VerticalSlider(this, 107, QStringLiteral("vslC")))
    , m_SLEA(new gui::SingleLineEdit(this, 108, QStringLiteral("SLEA")))
    , m_SLEB(new gui::SingleLineEdit(this, 109, QStringLiteral("SLEB")))
    , m_SLEC(new gui::SingleLineEdit(this, 110, QStringLiteral("SLEC")))
    , m_txt1(new gui::FixedText(this, 111, QStringLiteral("txt1")))
    , m_txt2(new gui::FixedText(this, 112, QStringLiteral("txt2")))
    , m_txt3(new gui::FixedText(this, 113, QStringLiteral("txt3")))
    , m_chkAutomat(new gui::CheckBox(this, 114, QStringLiteral("chkAutomat")))
    , m_rbEx2(new gui::RadioButton(this, 115, QStringLiteral("rbEx2")))
    , m_rbEx3(new gui::RadioButton(this, 116, QStringLiteral("rbEx3")))
    , m_RBG1(new gui::RadioButtonGroup(this, 117, QStringLiteral("RBG1")))
{
    m_CUS1->setObjectName(QStringLiteral("CUS1"));

    for (gui::Control *control : std::initializer_list<gui::Control *> { m_PBZeichnen, m_PBSchliessen,
             m_PBClear, m_SLEA, m_SLEB, m_SLEC, m_chkAutomat, m_rbEx2, m_rbEx3 })
        control->Font(F8);
    for (gui::Control *control :
        std::initializer_list<gui::Control *> { m_FixedText1, m_txt1, m_txt2, m_txt3 })
        control->Font(F12);

    m_vslA->Range(-10, 10);
    m_vslB->Range(-5, 5);
    m_vslC->Range(-5, 5);

    m_RBG1->FillUsing({ { m_rbEx2, QStringLiteral("rbEx2") }, { m_rbEx3, QStringLiteral("rbEx3") } });

    Caption(QStringLiteral("Parabeln "));
    setObjectName(QStringLiteral("dtaParabel_vo"));
    Icon(PARABEL());
    IconSm(PARABEL());
}
