#pragma once

#include <gui/DialogWindow.h>
#include <gui/FixedBitmap.h>
#include <gui/FixedText.h>

// Shown for two seconds at start: a finished epicycloid on the canvas and a line naming the program,
// its version and its maker. Borderless, above every other window, and closed by its own timer.
class SplashScreen : public gui::DialogWindow {
    Q_OBJECT
public:
    explicit SplashScreen(gui::Window *owner);

    void Show(int showState = gui::ShowNormal) override;
    void Timer() override;
    // Escape does not close it either: only its timer does.
    void reject() override { }

    gui::FixedText *SplashText;
    gui::FixedBitmap *SplashBmp;
};
