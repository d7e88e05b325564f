// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppShell;
class ResultTable;

// Opening a lesson of one window per tool (each with its first example's values) against opening the
// same windows through their menu commands and putting the values into their fields as the user does
// (openByHand); the program started with that lesson against a plain start followed by that opening by
// hand in the same process;
// and one thumbnail of a lesson (`kurvix --thumbnail`), the program started for it, in wall time.
void measureLessonOpening(AppShell *shell, int rounds, ResultTable &table);
