// SPDX-License-Identifier: GPL-3.0-or-later
#include "App.h"

#include "AfterFirstPaint.h"
#include "AppShell.h"
#include "CommandLine.h"
#include "Language.h"
#include "LessonSession.h"
#include "LessonWindows.h"
#include "SplashScreen.h"

#include <canvas/ToolWindow.h>
#include <gui/Zoom.h>
#include <tools/registry/ToolRegistry.h>

#include <QGuiApplication>
#include <cstdio>

bool lShowSplash = true;

namespace {
const CommandLine *startingCommandLine = nullptr;
} // namespace

void App::startWith(const CommandLine *commandLine)
{
    startingCommandLine = commandLine;
}

App::App(int &argc, char **argv)
    : gui::App(argc, argv)
{
    identify();
    Language::apply(Language::atStart());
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
    const CommandLine *commandLine = startingCommandLine;
    if (commandLine && commandLine->language())
        Language::apply(*commandLine->language());
    AppShell::restoreZoom();
    AppShell::restoreProfile();
    if (commandLine && commandLine->zoom())
        gui::Zoom::instance().setPercent(*commandLine->zoom());
    if (commandLine && !toolWindowUsable(*commandLine))
        return CommandLine::FaultStatus;
    m_shell.reset(gui::Window::create<AppShell>());
    m_shell->Caption(AppShell::title());
    m_shell->Show(gui::ShowNormal);
    // The splash screen comes once the shell is on the screen: a second window before the shell's
    // first frame made that frame wait a fifth longer.
    AfterFirstPaint::run(m_shell.get(), [this] { Initialize(); });
    if (commandLine)
        followCommandLine(*commandLine);
    return Exec();
}

bool App::toolWindowUsable(const CommandLine &commandLine)
{
    const std::optional<LessonWindow> asked = commandLine.toolWindow();
    if (!asked)
        return true;
    std::unique_ptr<ToolWindow> trial(ToolRegistry::byId(asked->tool)->create(nullptr));
    const QList<gui::SettingProblem> problems = trial->applySettings(asked->settings);
    if (problems.isEmpty())
        return true;
    QStringList said;
    for (const gui::SettingProblem &problem : problems)
        said.append(QStringLiteral("--set %1").arg(problem.message()));
    std::fputs(qPrintable(CommandLine::faultMessage(commandLine.program(), said.join(QStringLiteral("; ")))),
        stderr);
    return false;
}

// The lesson of the command line, or else the windows of the last time when the user wants them back;
// then the window of `--tool` above them, and the full screen.
void App::followCommandLine(const CommandLine &commandLine)
{
    if (!commandLine.lessonFile().isEmpty())
        m_shell->lesson().open(commandLine.lessonFile(), LessonSession::Opening::AtStart);
    else if (!commandLine.toolWindow())
        m_shell->lesson().restoreFromLastTime();
    if (const std::optional<LessonWindow> asked = commandLine.toolWindow())
        LessonWindows::showAbove(*m_shell, *asked);
    if (commandLine.fullScreen())
        m_shell->setWindowState(m_shell->windowState() | Qt::WindowFullScreen);
}

void App::Initialize()
{
    if (!lShowSplash)
        return;
    // Modeless: the event loop starts while the splash is on screen; it destroys itself.
    gui::Window::create<SplashScreen>(this)->Show();
}
