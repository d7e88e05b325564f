// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The names of each tool's settings (the controls of its form that hold one, ToolWindow::settings),
// by the tool's id, without widgets: the registry takes them from here, and so does what reads
// lessons without the program's windows (the lesson fuzzer).
class ToolSettings {
public:
    // Every tool's id with its settings, in the registry's order.
    static const QList<std::pair<QString, QStringList>> &all();
    // The settings of the tool of that id; none for an unknown id.
    static QStringList of(const QString &id);
};
