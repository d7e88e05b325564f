// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace gui {

// How the program writes numbers: German, its own language, unless a language is chosen. The one
// place that knows the German default, for the language choice and for every widget that writes
// numbers before a language is applied (its locale is then still C).
class NumberLocale {
public:
    // The program's own language's way: decimal comma.
    static QLocale own();
    // English: decimal point.
    static QLocale english();
    // The given locale, or the program's own where it is C (no language applied yet).
    static QLocale orOwn(const QLocale &locale);
};

} // namespace gui
