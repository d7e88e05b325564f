// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppMenu_Accelerator.h"

// Names the key table for the base class and adds nothing.
AppMenu_Accelerator::AppMenu_Accelerator()
    : gui::Accelerator(QStringLiteral("AppMenu_Accelerator"))
{
}
