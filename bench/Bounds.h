// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ResultTable;

// The program's bounds on outside input, in wall time and peak memory of the program started as a
// file manager or a script starts it: a thumbnail and an animation of a drawing without end, for each
// tool, and a small lesson of 10,000 windows, which is refused.
void measureBounds(int rounds, ResultTable &table);
