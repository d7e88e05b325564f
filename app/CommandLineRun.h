// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class App;
class CommandLine;

// The program as its command line asks for it. The application object comes first, with the
// program's translations, so that Qt takes out its own options (-platform, -style, -reverse,
// -session …) and the help and every message are in the program's language; then the parser reads
// the rest. A job without a window (help, version, the fields of a tool, a thumbnail, an animation)
// and a command line read where no display answers run on the offscreen platform.
class CommandLineRun {
    Q_DECLARE_TR_FUNCTIONS(CommandLineRun)
public:
    // The whole program; beforeStart runs once the application object exists, just before the shell
    // is built (the benchmark hangs its probe in there). Answers the exit status.
    static int main(int argc, char **argv, const std::function<void()> &beforeStart = {});

    // The fields `--set` may set on a tool, one a line with its start value, as `--help-fields`
    // prints them.
    static QString fieldsText(const QString &tool);
    static QString versionText();

    // The program's command line with every option, its texts in the language in force.
    static std::unique_ptr<CommandLine> commandLine();

private:
    // Chooses the platform before the application object exists: the problem of the display, when
    // the program would need one and none answers.
    static std::optional<QString> choosePlatform(const QStringList &arguments);
    static std::optional<QString> styleAsked(const QStringList &arguments);
    static int follow(App &app, CommandLine &commandLine, const std::optional<QString> &displayProblem,
        const std::function<void()> &beforeStart);
};
