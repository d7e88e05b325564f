// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppShell;
class ResultTable;

// The wall time of the cycloid window's default epicycloid, circles off, with its real pauses,
// against the sum of those pauses.
void measurePacing(AppShell *shell, int rounds, ResultTable &table);
