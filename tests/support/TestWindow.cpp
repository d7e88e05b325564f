// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"

#include <gui/Events.h>
#include <gui/FixedText.h>
#include <output/PictureEntries.h>

// A window whose handlers note each call as a line of text in `heard`, so that a test can read
// which events came and in what order. The constructor builds the form, keeps its widgets under
// shorter names, and sets up the slider's and the spinner's ranges.
TestWindow::TestWindow(gui::Window *owner)
    : gui::DataWindow(owner)
{
    ui.setupUi(this);
    fitToForm();
    edit = ui.SLERadius;
    label = ui.txtRadius;
    zeichnen = ui.PBZeichnen;
    abbruch = ui.PBAbbruch;
    eins = ui.rbEins;
    zwei = ui.rbZwei;
    slider = ui.vslRadius;
    spinner = ui.vspRadius;
    check = ui.chkKreis;
    canvas = ui.canvas;
    // As the program's windows do, the canvas offers its picture's entries.
    PictureEntries::offer(canvas);
    ohne = ui.PBOhne;
    slider->Range(-10, 10);
    spinner->Range(5, 50);
    spinner->Client(edit);
}

void TestWindow::PBZeichnen()
{
    heard.append(QStringLiteral("PBZeichnen"));
    // The call is noted before `drawing` runs, so whatever is heard during the drawing comes after
    // it; without a `drawing` the note is all.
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
