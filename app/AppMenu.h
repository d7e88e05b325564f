#pragma once

#include <gui/Menu.h>

// The shell's menu bar: five commands and the "Hilfe" pop-up with "Info", "Anleitung" (F1) and the
// choice of language.
class AppMenu : public gui::Menu {
public:
    AppMenu();
};
