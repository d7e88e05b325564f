// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gui/App.h>

#include <memory>

class AppShell;
class CommandLine;

// Set when the program starts; the splash screen shows only while it is true.
extern bool lShowSplash;

// Kurvix's application object: builds the shell, shows it and runs the event loop.
class App : public gui::App {
public:
    App(int &argc, char **argv);
    ~App() override;

    // The program's name "Kurvix", its desktop entry, and where its settings are kept.
    static void identify();

    // What the command line asked for, read before the application object exists; the program's
    // start takes it in.
    static void startWith(const CommandLine *commandLine);

    int Start() override;
    void Initialize();

private:
    // The window of `--tool`, tried on a window of its own first: false (after saying why on the error
    // output) when it cannot take the values of `--set`.
    static bool toolWindowUsable(const CommandLine &commandLine);
    void followCommandLine(const CommandLine &commandLine);

    std::unique_ptr<AppShell> m_shell;
};
