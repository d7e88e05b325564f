// SPDX-License-Identifier: GPL-3.0-or-later
#include "PARABEL.h"

#include "icons/PARABEL.xpm"

// Hands the base icon class its name and compiled-in XPM picture.
PARABEL::PARABEL()
    : gui::Icon(QStringLiteral("PARABEL"), parabel_xpm)
{
}
