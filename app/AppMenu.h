#pragma once

#include <gui/Menu.h>

// The shell's menu bar: five commands and the "Hilfe" pop-up with "Info".
class AppMenu : public gui::Menu {
public:
    AppMenu();
};
