// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ResultTable;

// Starts an X server of its own and the benchmark on it, on Qt's xcb platform, for the wall-time
// rows of the drawings (DisplayWallTime.h), and adds that child's rows to the table. A server or
// child that fails gives a row that misses its target.
void measureOnXServer(int rounds, ResultTable &table, const QString &filter);
