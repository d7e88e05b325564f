// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppShell;
class ResultTable;

// The growth of the resident memory over many cycles of opening a tool window, drawing with its
// start values and closing it, the four tools in turn, after a few cycles to warm up.
void measureMemoryCycles(AppShell *shell, int cycles, ResultTable &table);
