// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrawingCase.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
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

// A piece of a tool's work held to a wall time of its own (a curve beside the canvas computed and
// painted): `prepare` sets it up once and hands back the work, which runs once per round; the
// median meets the limit. What it set up lives as long as the work does.
struct TimedCase {
    QString name;
    double limitMilliseconds = 0;
    std::function<std::function<void()>(AppShell *shell)> prepare;
};

// What the benchmark measures of one tool. Each tool's cases live in its own folder
// (tools/<tool>/bench/, one or more files), which enters them under the tool's id when the benchmark
// starts; the measurements take them in the order of the registry.
struct ToolCases {
    QList<DrawingCaseMaker> drawings;
    QList<AbortSetup> aborts;
    QList<TimedCase> timings = {};
};

// The cases of the tool with that id; none for a tool that has not entered any.
ToolCases toolCases(const QString &id);
// What is missing of the tool's cases, in words; empty where it has them: at least one drawing,
// and a stop for a tool with "Abbruch".
QString missingCases(const QString &id, bool hasStop);
// The same for every tool of the registry, one line each.
QStringList toolsWithoutCases();

// The rightmost column of a canvas's picture that holds the colour, -1 where none does: the progress
// of a stopped drawing that pauses only every few columns, read off the canvas.
int lastColumnWith(const QImage &image, QRgb colour);

// One object of this per tool file enters its cases; a tool's files add theirs to one another's.
struct ToolCasesEntry {
    ToolCasesEntry(const char *id, ToolCases cases);
};
