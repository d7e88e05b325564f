// SPDX-License-Identifier: GPL-3.0-or-later
#include "LISSAJOUS.h"

#include "icons/LISSAJOUS.xpm"

// Hands the base icon class its name and compiled-in XPM picture.
LISSAJOUS::LISSAJOUS()
    : gui::Icon(QStringLiteral("LISSAJOUS"), lissajous_xpm)
{
}
