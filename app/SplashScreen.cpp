#include "SplashScreen.h"

#include <KurvixVersion.h>
#include <gui/App.h>
#include <gui/Colors.h>
#include <gui/Fonts.h>
#include <resources/KURVIX.h>

SplashScreen::SplashScreen(gui::App *owner)
    : gui::DialogWindow(nullptr, QStringLiteral("SplashScreen"), Modeless)
    , SplashText(new gui::FixedText(this, 100, QStringLiteral("SplashText")))
    , SplashBmp(new gui::FixedBitmap(this, 101, QStringLiteral("SplashBmp"), QStringLiteral("SPLASH_BMP")))
{
    SplashText->Font(gui::boldFont(QStringLiteral("MS Sans Serif"), 12));
    SplashText->Background(gui::predefinedColor(1));
    SplashText->TextColor(gui::predefinedColor(6));
    // The template leaves the place of the version open.
    SplashText->Caption(SplashText->Caption().arg(QLatin1String(KurvixVersion)));
    Caption(QStringLiteral("Dialog Caption"));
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

void SplashScreen::Timer()
{
    Destroy();
}
