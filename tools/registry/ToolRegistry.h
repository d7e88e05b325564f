// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolExample.h>

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class ToolWindow;

namespace gui {
class Window;
}

// One tool of the program: how it is named, offered, opened and described.
struct ToolEntry {
    enum class Opening {
        Centred, // normal, centred over the shell's client area
        Maximised, // filling the shell's client area
    };

    // The tool's name in files and on the command line.
    QString id;
    // The menu command that opens it (the menu resource's name, which the shell routes by).
    QString command;
    // The Qt class of its window.
    const char *windowClass;
    // Its window's caption, in the program's language.
    QString (*caption)();
    // The icon of its window and its title bar.
    QIcon (*icon)();
    // Its page in the manual.
    QString manualPage;
    Opening opens;
    // Makes a window of the tool, owned by `owner` (a shell, or none for a window of its own).
    ToolWindow *(*create)(gui::Window *owner);
    // Its examples, in the order the canvas offers them.
    QList<ToolExample> (*examples)();
    // The names of its settings (ToolWindow::settings), each a control of its form.
    QStringList settings;
    // The colours its curves are drawn in on the canvas, its main curve's first.
    QList<QColor> curveColours;
};

// Every tool of the program, in the order of the menu. Whatever lists the tools iterates this.
class ToolRegistry {
public:
    static const QList<ToolEntry> &all();
    static const ToolEntry *byId(const QString &id);
    static const ToolEntry *byCommand(const QString &command);
    // The entry of the tool whose window this is, or none.
    static const ToolEntry *of(const QWidget *window);
};
