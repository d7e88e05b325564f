#include "AppShell.h"

#include "AppMenu.h"
#include "funApp.h"

#include <resources/KURVIX.h>
#include <gui/App.h>
#include <tools/lissajous/dtaLissajous.h>

AppShell::AppShell(gui::Window *owner)
    : gui::ShellWindow(owner)
{
    Caption(QString());
    Icon(KURVIX());
    IconSm(KURVIX());
    Menu(new AppMenu);
    // The size first, so that the origin places the lower-left corner of the final window.
    Size(QSize(400, 300));
    Origin(QPoint(15, 690));
}

void AppShell::Appende()
{
    gui::App::Quit();
    close();
}

void AppShell::Cycloide() { }

void AppShell::Parabel() { }

void AppShell::Lissajous()
{
    openCentred(gui::Window::create<dtaLissajous>(this));
}

void AppShell::CosPhi() { }

void AppShell::openCentred(gui::Window *window)
{
    MyCenter(window, this);
    window->Show(gui::ShowNormal);
}
