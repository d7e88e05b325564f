// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <app/AppShell.h>

#include <QPoint>
#include <QPointer>
#include <QString>

class ccOszillograph;

// The shell with its status bar, for what it shows of the mouse over a tool's canvas: a tool opened
// by its menu command, its canvas reading in German, and the mouse moved as the user moves it.
class MeasuringShell {
public:
    MeasuringShell();
    ~MeasuringShell();
    MeasuringShell(const MeasuringShell &) = delete;
    MeasuringShell &operator=(const MeasuringShell &) = delete;

    // Shown at once; a test waits for it to be exposed.
    AppShell *shell() const { return m_shell; }
    // Runs the menu command and gives the canvas of the window it opened.
    ccOszillograph *openTool(const QString &command);
    // The mouse over `pixel` of the canvas: the status bar and the canvas show `shown`, and the line
    // goes once the mouse has left the canvas.
    void expectShown(ccOszillograph *canvas, QPoint pixel, const QString &shown);

private:
    QPointer<AppShell> m_shell;
};
