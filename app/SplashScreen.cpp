// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplashScreen.h"

#include <KurvixVersion.h>
#include <gui/App.h>
#include <gui/Colors.h>
#include <resources/KURVIX.h>
#include <resources/SplashPicture.h>

#include <QGuiApplication>
#include <QScreen>

// Builds the splash window from its form, centres it on the primary screen and destroys it when
// the timer started by Show fires. The form's text has a placeholder for the version, so
// showVersion must follow each time the form sets its texts, here and in retranslate.
SplashScreen::SplashScreen(gui::App *owner)
    : gui::DialogWindow(nullptr, Modeless)
{
    ui.setupUi(this);
    ui.SplashBmp->setPixmap(SplashPicture::pixmap());
    fitToForm();
    // Replaces the whole set of flags, so it has to come before the topmost hint is added below.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    ui.SplashText->Background(gui::predefinedColor(1));
    ui.SplashText->TextColor(gui::predefinedColor(6));
    showVersion();
    Icon(KURVIX());
    IconSm(KURVIX());
    // Topmost, and no focus taken from the shell, which stays usable meanwhile.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (owner)
        owner->own(this);
}

void SplashScreen::Show(int showState)
{
    gui::DialogWindow::Show(showState);
    RegisterTimer(2, true);
}

// The form leaves the place of the version open.
void SplashScreen::showVersion()
{
    // Filling in the version uses up the placeholder; a second call needs the form's text again.
    ui.SplashText->Caption(ui.SplashText->Caption().arg(QLatin1String(KurvixVersion)));
}

void SplashScreen::retranslate()
{
    ui.retranslateUi(this);
    showVersion();
}

void SplashScreen::Timer()
{
    Destroy();
}
