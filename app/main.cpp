// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationCommandLine.h"
#include "App.h"
#include "CommandLine.h"
#include "LessonWindows.h"
#include "Thumbnail.h"

#include <KurvixVersion.h>
#include <gui/Zoom.h>

#include <cstdio>

// The command line is read before anything else, so that `--help`, `--version` and a faulty command
// line answer without a display.
int main(int argc, char **argv)
{
    App::identify();
    // Saving a drawing as an animation is a program of its own, without a window.
    if (AnimationCommandLine::requested(argc, argv))
        return AnimationCommandLine::main(argc, argv);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QList<int> &zoom = gui::Zoom::steps();
    CommandLine commandLine(LessonWindows::tools(), zoom.first(), zoom.last());
    commandLine.addOptions(AnimationCommandLine::exportOptions());
    switch (commandLine.parse(arguments)) {
    case CommandLine::Outcome::Help:
        std::fputs(qPrintable(commandLine.usage()), stdout);
        return 0;
    case CommandLine::Outcome::Version:
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), KurvixVersion);
        return 0;
    case CommandLine::Outcome::Fault:
        std::fprintf(stderr, "%s\n%s\n", qPrintable(commandLine.usage()), qPrintable(commandLine.problem()));
        return CommandLine::FaultStatus;
    case CommandLine::Outcome::Thumbnail:
        return Thumbnail::run(argc, argv, commandLine.thumbnailLesson(), commandLine.thumbnailPicture(),
            commandLine.thumbnailSize());
    case CommandLine::Outcome::Run:
        break;
    }
    App::startWith(&commandLine);
    return App::run<App>(argc, argv);
}
