// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class ResultTable;

// Start-up time to the first painted frame of the main window, and the peak resident memory by
// then, of Kurvix against a program that shows a main window of the shell's size with the shell's
// menu bar (with a target), and against the same window empty (for context); each started as its own
// process, in turns. On the offscreen platform, and on an X server of the benchmark's own (xcb).
void measureStartUp(int rounds, ResultTable &table);

// One start of Kurvix with these arguments, to the main window's first painted frame, in
// milliseconds (0 when it did not start).
double startUpMilliseconds(const QStringList &arguments);
// One plain start of Kurvix to its first frame, and then, in the same process, the windows of that
// lesson opened by hand (openByHand) as a user opens them; both times added, in milliseconds (0 when
// it did not start or open them).
double startUpAndByHandMilliseconds(const QString &lessonFile);
