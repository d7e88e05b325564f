// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrawingCase.h"

#include <QList>
#include <QString>
#include <functional>

class AppShell;
class ToolWindow;

using DrawingCaseMaker = std::function<DrawingCase(AppShell *shell)>;

// A stop of a running drawing in one tool, as the benchmark measures it: "Abbruch" is clicked in the
// event processing after the pause `clickAt`, and `progress` tells how many steps are drawn after so
// many pauses (one per pause where it is not given).
struct AbortSetup {
    QString name;
    QString unit;
    int clickAt = 0;
    std::function<int(int pauses, const ToolWindow *window)> progress;
};

// What the benchmark measures of one tool. Each tool's cases live in a file of their own
// (<Tool>Cases.cpp), which enters them under the tool's id when the benchmark starts; the measurements
// take them in the order of the registry.
struct ToolCases {
    QList<DrawingCaseMaker> drawings;
    QList<AbortSetup> aborts;
};

// The cases of the tool with that id; none for a tool that has not entered any.
ToolCases toolCases(const QString &id);

// One object of this per tool file enters its cases.
struct ToolCasesEntry {
    ToolCasesEntry(const char *id, ToolCases cases);
};
