// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gui/Menu.h>

// The shell's menu bar: five commands, the "Ansicht" pop-up with the zoom, full screen, the display
// profile ("Darstellung") and the width of the curves' lines ("Linienstärke"), the "Unterricht" pop-up
// with the lesson files, and the "Hilfe" pop-up with "Info", "Anleitung" (F1) and the choice of
// language.
class AppMenu : public gui::Menu {
public:
    AppMenu();
};
