// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_SplashScreen.h"

#include <gui/DialogWindow.h>

namespace gui {
class App;
} // namespace gui

// Shown for two seconds at start: a finished epicycloid on the canvas and a line naming the program,
// its version and its maker (its form: resources/forms/SplashScreen.ui). Borderless, above every
// other window, and closed by its own timer.
// Its owner is the application, not the shell: a window of its own, centred on the screen, that goes
// with the application if the program ends before the timer fires.
class SplashScreen : public gui::DialogWindow {
    Q_OBJECT
public:
    explicit SplashScreen(gui::App *owner);

    void Show(int showState = gui::ShowNormal) override;
    void Timer() override;
    void retranslate() override;
    // Escape does not close it either: only its timer does.
    void reject() override { }

    Ui::SplashScreen ui;

private:
    void showVersion();
};
