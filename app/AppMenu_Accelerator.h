// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gui/Accelerator.h>

// Alt+F4 sends "B&eenden".
class AppMenu_Accelerator : public gui::Accelerator {
public:
    AppMenu_Accelerator();
};
