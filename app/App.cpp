#include "App.h"

#include "AnimationExport.h"

#include "AppShell.h"
#include "Language.h"
#include "SplashScreen.h"

#include <QGuiApplication>

bool lShowSplash = true;

App::App(int &argc, char **argv)
    : gui::App(argc, argv)
{
    identify();
    Language::apply(Language::atStart());
    AnimationExport::offerOnCanvases();
}

void App::identify()
{
    // Lets the desktop match the program's windows with its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kurvix.Kurvix"));
    // The name is also where the settings (the language chosen) are kept: ~/.config/Kurvix/Kurvix.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Kurvix"));
    QCoreApplication::setApplicationName(QStringLiteral("Kurvix"));
}

App::~App() = default;

int App::Start()
{
    AppShell::restoreZoom();
    m_shell.reset(gui::Window::create<AppShell>());
    m_shell->Caption(AppShell::title());
    m_shell->Show(gui::ShowNormal);
    Initialize();
    return Exec();
}

void App::Initialize()
{
    if (!lShowSplash)
        return;
    // Modeless: the event loop starts while the splash is on screen; it destroys itself.
    gui::Window::create<SplashScreen>(this)->Show();
}
