#pragma once

#include <gui/Menu.h>

// The shell's menu bar: five commands, the "Ansicht" pop-up with the zoom and full screen, the
// "Unterricht" pop-up with the lesson files, and the "Hilfe" pop-up with "Info", "Anleitung" (F1) and the
// choice of language.
class AppMenu : public gui::Menu {
public:
    AppMenu();
};
