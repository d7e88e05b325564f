// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The lessons opened or saved last, the newest first, at most eight, kept in the settings.
class RecentLessons {
public:
    static constexpr int Most = 8;

    static QStringList all();
    // Puts the file first (once), and drops the oldest beyond eight.
    static void add(const QString &fileName);
    static void remove(const QString &fileName);
};
