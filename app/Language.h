// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The language the program speaks: German (its own, "de") or English ("en"). At start the user's
// last choice holds, or else the system's locale (German for de*, English for everything else).
// Choosing one installs its translations (the program's and Qt's own, for Qt's dialogs), makes its
// locale the default for numbers, and lets every open window retranslate itself.
class Language {
public:
    static QString fromLocale(const QLocale &locale);
    // The choice remembered in the settings, else the system's.
    static QString atStart();
    static void apply(const QString &code);
    // Applies and remembers the choice.
    static void choose(const QString &code);
    static QString current();
    // The locale of the current language, for numbers the program formats itself.
    static QLocale locale();
};
