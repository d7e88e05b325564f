// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppShell;
class ResultTable;

// How many steps a drawing still draws after "Abbruch" is clicked, for the three tools that have
// the button. The click arrives while the drawing processes its events, the latest moment before
// its test of the continue flag, and the steps are counted from there.
void measureAbortLatency(AppShell *shell, ResultTable &table);
