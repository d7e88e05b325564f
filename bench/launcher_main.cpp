// SPDX-License-Identifier: GPL-3.0-or-later
// Kurvix as its own main starts it, with the same command line, with the first-frame probe installed on the
// application before the shell is built.
#include "FirstFrameProbe.h"

#include <app/App.h>
#include <app/CommandLine.h>
#include <app/LessonWindows.h>
#include <gui/Zoom.h>

#include <cstdio>

int main(int argc, char **argv)
{
    App::identify();
    if (const auto problem = gui::App::displayProblem()) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    // A lesson file or options are read as the program reads them.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QList<int> &zoom = gui::Zoom::steps();
    CommandLine commandLine(LessonWindows::tools(), zoom.first(), zoom.last());
    if (commandLine.parse(arguments) != CommandLine::Outcome::Run) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.problem()));
        return CommandLine::FaultStatus;
    }
    App::startWith(&commandLine);
    App app(argc, argv);
    FirstFrameProbe probe;
    qApp->installEventFilter(&probe);
    return app.Start();
}
