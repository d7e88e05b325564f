// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdio>
#include <optional>

namespace gui {

// The application: owns Qt's application object and the event loop. The program derives from it
// and adds Start, which builds the shell and runs Exec.
class App {
public:
    App(int &argc, char **argv);
    virtual ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    virtual int Start() = 0;
    int Exec();
    static void Quit();

    // Mode 1: handles every waiting event and returns when none is left. What drawings have painted
    // is put on the screen first once a refresh of the screen is due (PresentPacing::presentDue).
    static void ApplicationExec(int mode = 1);

    // What keeps the program from opening a window here, or nothing when a display can be opened.
    // The message begins with the program's name (QCoreApplication::applicationName).
    static std::optional<QString> displayProblem();

    // Names the program on the application object, before the object exists: the name the messages,
    // picture files and printouts show. A program's application class hides it with its own.
    static void identify() { }

    // Starts the program of the given application class, or explains in one line why no window can
    // be opened and returns 1.
    template <class A> static int run(int &argc, char **argv)
    {
        A::identify();
        if (const auto problem = displayProblem()) {
            std::fprintf(stderr, "%s\n", qPrintable(*problem));
            return 1;
        }
        A app(argc, argv);
        return app.Start();
    }

    // Fonts and style that make every machine lay windows out alike.
    static void setUpLook();

    // Takes a window of its own on the desktop (one the shell does not hold): it is deleted with the
    // application unless it went before.
    void own(QWidget *window);

private:
    QApplication m_application;
    QList<QPointer<QWidget>> m_windows;
};

} // namespace gui
