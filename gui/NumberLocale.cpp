// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberLocale.h"

namespace gui {

QLocale NumberLocale::own()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

QLocale NumberLocale::english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QLocale NumberLocale::orOwn(const QLocale &locale)
{
    // Only the language is compared: English (United States) passes through unchanged, while
    // QLocale::c() becomes German, which writes 1.5 as 1,5.
    return locale.language() == QLocale::C ? own() : locale;
}

} // namespace gui
