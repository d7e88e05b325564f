#include "TestWindow.h"

#include <gui/Events.h>
#include <gui/FixedText.h>

TestWindow::TestWindow(gui::Window *owner)
    : gui::DataWindow(owner, QStringLiteral("TestWindow"))
    , edit(new gui::SingleLineEdit(this, 100, QStringLiteral("SLERadius")))
    , label(new gui::FixedText(this, 101, QStringLiteral("txtRadius")))
    , zeichnen(new gui::PushButton(this, 102, QStringLiteral("PBZeichnen")))
    , abbruch(new gui::PushButton(this, 103, QStringLiteral("PBAbbruch")))
    , eins(new gui::RadioButton(this, 104, QStringLiteral("rbEins")))
    , zwei(new gui::RadioButton(this, 105, QStringLiteral("rbZwei")))
    , slider(new gui::VerticalSlider(this, 106, QStringLiteral("vslRadius")))
    , spinner(new gui::VerticalSpinner(this, 107, QStringLiteral("vspRadius")))
    , check(new gui::CheckBox(this, 108, QStringLiteral("chkKreis")))
    , canvas(new ccOszillograph(this, 109))
    , ohne(new gui::PushButton(this, 110, QStringLiteral("PBOhne")))
{
    slider->Range(-10, 10);
    spinner->Range(5, 50);
    spinner->Client(edit);
    Caption(QStringLiteral("Testfenster"));
}

void TestWindow::PBZeichnen()
{
    heard.append(QStringLiteral("PBZeichnen"));
    if (drawing)
        drawing();
}

void TestWindow::PBAbbruch()
{
    heard.append(QStringLiteral("PBAbbruch"));
    canvas->lWeiter(false);
}

void TestWindow::ButtonClick(gui::ControlEvent *event)
{
    heard.append(QStringLiteral("ButtonClick ") + event->NameSym());
}

void TestWindow::VerticalSlide(gui::SliderEvent *event)
{
    heard.append(QStringLiteral("VerticalSlide %1 %2").arg(event->NameSym()).arg(event->Position()));
}

void TestWindow::VerticalSpin(gui::SpinnerEvent *event)
{
    heard.append(QStringLiteral("VerticalSpin %1 %2").arg(event->NameSym()).arg(event->Position()));
}
