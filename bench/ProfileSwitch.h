// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppShell;
class ResultTable;

// The time a switch of the display profile takes in a cycloid window holding the epicycloid of its
// start values drawn over 200 runs (72,001 segments): the canvas paints the picture again from its
// record in the new look; and the same with a spiral of as many lines, none twice, in a dashed pen.
void measureProfileSwitch(AppShell *shell, int rounds, ResultTable &table);
