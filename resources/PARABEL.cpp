// SPDX-License-Identifier: GPL-3.0-or-later
#include "PARABEL.h"

PARABEL::PARABEL()
    : gui::Icon(QStringLiteral("PARABEL"))
{
}
