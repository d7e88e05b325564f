// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class AppShell;
class ResultTable;

// The tools' timed cases (TimedCase), each in wall time, the median of the rounds against its limit;
// `where` follows the case's name in the table (", on an X server").
void measureTimedCases(
    AppShell *shell, int rounds, ResultTable &table, const QString &filter, const QString &where = {});
