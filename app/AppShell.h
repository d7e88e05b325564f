#pragma once

#include "HelpWindow.h"

#include <gui/ShellWindow.h>

#include <QPointer>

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
    // The manual, at the page of the active tool window (the start page when there is none).
    Q_INVOKABLE void Anleitung();
    Q_INVOKABLE void Deutsch();
    Q_INVOKABLE void English();

    static QString title();
    void retranslate() override;

private:
    void openCentred(gui::Window *window);
    QString activeToolPage() const;

    QPointer<HelpWindow> m_help;
};
