// SPDX-License-Identifier: GPL-3.0-or-later
#include "LISSAJOUS.h"

LISSAJOUS::LISSAJOUS()
    : gui::Icon(QStringLiteral("LISSAJOUS"))
{
}
