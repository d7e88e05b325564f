#pragma once

#include <gui/App.h>

#include <memory>

class AppShell;

// Set when the program starts; the splash screen shows only while it is true.
extern bool lShowSplash;

// Kurvix's application object: builds the shell, shows it and runs the event loop.
class App : public gui::App {
public:
    App(int &argc, char **argv);
    ~App() override;

    // The program's name "Kurvix", its desktop entry, and where its settings are kept.
    static void identify();

    int Start() override;
    void Initialize();

private:
    std::unique_ptr<AppShell> m_shell;
};
