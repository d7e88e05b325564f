// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class AppShell;
class ResultTable;

// The cost of one step of every tool drawing at pause 0 against the bare reference drawing the same
// lines, in interleaved rounds; adds one row per drawing. A filter keeps only the drawings whose name
// begins with it (for profiling one of them).
void measureSegmentCosts(AppShell *shell, int rounds, ResultTable &table, const QString &filter = {});
