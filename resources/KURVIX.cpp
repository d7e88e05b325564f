// SPDX-License-Identifier: GPL-3.0-or-later
#include "KURVIX.h"

#include "icons/KURVIX.xpm"

// Hands the base icon class its name and compiled-in XPM picture.
KURVIX::KURVIX()
    : gui::Icon(QStringLiteral("KURVIX"), kurvix_xpm)
{
}
