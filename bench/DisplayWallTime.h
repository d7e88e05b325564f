// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class AppShell;
class ResultTable;

// Wall time of the drawings at pause 0 on a real display (run on an X server, xcb platform): each
// drawing against the bare Qt loop on a window of its own, which lets Qt present every step, and
// against the same drawing with presenting switched off, which is the surface alone and the least
// the drawing can cost. Then the epicycloid of 200 runs (72,001 segments) against the surface alone,
// and whether the screen shows the surface pixel for pixel at its end; and the tools' timed cases.
void measureWallTimeOnDisplay(AppShell *shell, int rounds, ResultTable &table, const QString &filter);
