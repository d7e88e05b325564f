#include "INFO_vo.h"

INFO_vo::INFO_vo(gui::Window *owner)
    : gui::DialogWindow(owner, QStringLiteral("_INFO"), Modal)
    , ico1(new gui::FixedIcon(this, 100, QStringLiteral("ico1")))
    , txtProgramm(new gui::FixedText(this, 101, QStringLiteral("txtProgramm")))
    , txtVersion(new gui::FixedText(this, 102, QStringLiteral("txtVersion")))
    , theGroupBox2(new gui::GroupBox(this, 103, QStringLiteral("theGroupBox2")))
    , theFixedText2(new gui::FixedText(this, 104, QStringLiteral("theFixedText2")))
    , theFixedText3(new gui::FixedText(this, 105, QStringLiteral("theFixedText3")))
    , theGroupBox1(new gui::GroupBox(this, 106, QStringLiteral("theGroupBox1")))
    , theFixedText4(new gui::FixedText(this, 107, QStringLiteral("theFixedText4")))
    , FreeResources(new gui::FixedText(this, 108, QStringLiteral("FreeResources")))
    , theFixedText5(new gui::FixedText(this, 109, QStringLiteral("theFixedText5")))
    , FreeMemory(new gui::FixedText(this, 110, QStringLiteral("FreeMemory")))
    , PBSchliessenButton(new gui::PushButton(this, 111, QStringLiteral("PBSchliessen")))
{
    Caption(dialogTemplate().caption());
}

void INFO_vo::PBSchliessen()
{
    EndDialog();
}
