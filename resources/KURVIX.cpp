// SPDX-License-Identifier: GPL-3.0-or-later
#include "KURVIX.h"

KURVIX::KURVIX()
    : gui::Icon(QStringLiteral("KURVIX"))
{
}
