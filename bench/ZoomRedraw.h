// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppShell;
class ResultTable;

// The time a switch of the zoom takes in a cycloid window holding the epicycloid of its start values
// drawn over 200 runs (72,001 segments): the window and its controls grow or shrink, and the canvas paints
// the picture again from its record at the new size.
void measureZoomRedraw(AppShell *shell, int rounds, ResultTable &table);
