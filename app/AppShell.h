#pragma once

#include <gui/ShellWindow.h>

// The main window: the menu bar with the five commands and "Hilfe", the Alt+F4 key, and the client
// area in which the tool windows open.
class AppShell : public gui::ShellWindow {
    Q_OBJECT
public:
    explicit AppShell(gui::Window *owner = nullptr);

    Q_INVOKABLE void Appende();
    Q_INVOKABLE void Cycloide();
    Q_INVOKABLE void Parabel();
    Q_INVOKABLE void Lissajous();
    Q_INVOKABLE void CosPhi();

private:
    void openCentred(gui::Window *window);
};
