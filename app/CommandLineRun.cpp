// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineRun.h"

#include "AnimationCommandLine.h"
#include "App.h"
#include "CommandLine.h"
#include "Language.h"
#include "LessonWindows.h"
#include "Licence.h"
#include "Thumbnail.h"

#include <KurvixVersion.h>
#include <canvas/ToolWindow.h>
#include <gui/Zoom.h>
#include <tools/registry/ToolRegistry.h>

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

// Runs the program from its raw arguments to its exit status. main decides on the platform before
// the application object exists, then sets style and language, and builds the command line after
// that so its texts are translated. follow parses what Qt left of the arguments and either
// finishes a job, reports a fault or starts the shell. A missing display is carried along as a
// message and matters only when a window is really wanted.
QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Qt's own options take one dash or two.
std::optional<QString> qtOptionValue(const QStringList &arguments, const QString &name)
{
    std::optional<QString> value;
    // Stops one short of the end, since the last argument can have no value after it. The last
    // match wins.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1Char('-') + name || argument == QLatin1String("--") + name)
            value = arguments.at(i + 1);
    }
    return value;
}

void print(std::FILE *stream, const QString &text)
{
    // fputs adds no line break, so the texts passed in bring their own.
    std::fputs(qPrintable(text), stream);
}

} // namespace

std::optional<QString> CommandLineRun::choosePlatform(const QStringList &arguments)
{
    // Only the options' names count here; the texts come in the program's language later.
    if (commandLine()->asksForNoWindow(arguments)) {
        // Qt reads this variable while the application object is constructed, so choosePlatform
        // has to run before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::nullopt;
    }
    // A platform named on the command line is Qt's to open.
    if (qtOptionValue(arguments, QStringLiteral("platform")))
        return std::nullopt;
    std::optional<QString> problem = gui::App::displayProblem();
    // The application can still be constructed this way, so a faulty command line is reported as
    // such even without a display.
    if (problem)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return problem;
}

std::unique_ptr<CommandLine> CommandLineRun::commandLine()
{
    // The first and last steps serve as the smallest and largest zoom, so the list must be
    // ascending and not empty.
    const QList<int> &zoom = gui::Zoom::steps();
    auto commandLine = std::make_unique<CommandLine>(LessonWindows::tools(), zoom.first(), zoom.last());
    commandLine->addOptions(AnimationCommandLine::exportOptions());
    return commandLine;
}

std::optional<QString> CommandLineRun::styleAsked(const QStringList &arguments)
{
    return qtOptionValue(arguments, QStringLiteral("style"));
}

int CommandLineRun::main(int argc, char **argv, const std::function<void()> &beforeStart)
{
    App::identify();
    // Copied before App is constructed, because Qt takes its own options out of argv, and the
    // platform, style and language are looked up in the full list.
    const QStringList given = argumentsOf(argc, argv);
    const std::optional<QString> displayProblem = choosePlatform(given);
    App app(argc, argv);
    // The program lays its windows out in its own style, unless the user names another.
    if (const std::optional<QString> style = styleAsked(given))
        QApplication::setStyle(*style);
    if (const std::optional<QString> language = CommandLine::languageAsked(given))
        Language::apply(*language);
    // Made anew rather than kept from choosePlatform, whose object was built before the language
    // was applied.
    std::unique_ptr<CommandLine> commandLine = CommandLineRun::commandLine();
    return follow(app, *commandLine, displayProblem, beforeStart);
}

int CommandLineRun::follow(App &app, CommandLine &commandLine, const std::optional<QString> &displayProblem,
    const std::function<void()> &beforeStart)
{
    // Qt's own options are already gone from this list; the parser would refuse them as unknown.
    switch (commandLine.parse(QCoreApplication::arguments())) {
    case CommandLine::Outcome::Fault:
        print(stderr, commandLine.faultMessage());
        return CommandLine::FaultStatus;
    case CommandLine::Outcome::Version:
        print(stdout, versionText());
        return 0;
    case CommandLine::Outcome::Help:
    case CommandLine::Outcome::HelpAll:
        // Qt prints the help, with its own options for --help-all, and ends the program.
        commandLine.parser().process(*QCoreApplication::instance());
        return 0;
    case CommandLine::Outcome::HelpFields:
        print(stdout, fieldsText(commandLine.helpFieldsTool()));
        return 0;
    case CommandLine::Outcome::Thumbnail:
        return Thumbnail::run(
            commandLine.thumbnailLesson(), commandLine.thumbnailPicture(), commandLine.thumbnailSize());
    case CommandLine::Outcome::Animation:
        return AnimationCommandLine::run(commandLine.parser());
    case CommandLine::Outcome::Sound:
        return AnimationCommandLine::runSound(commandLine.parser());
    case CommandLine::Outcome::Run:
        break;
    }
    // Checked after the switch, so the jobs without a window run on a machine with no display. The
    // status 1 differs from the 2 of a faulty command line.
    if (displayProblem) {
        print(stderr, *displayProblem + QLatin1Char('\n'));
        return 1;
    }
    // Passes a pointer to the object main owns, which lives until app.Start() has returned.
    App::startWith(&commandLine);
    // An empty std::function would throw when called.
    if (beforeStart)
        beforeStart();
    return app.Start();
}

QString CommandLineRun::fieldsText(const QString &tool)
{
    const ToolEntry *entry = ToolRegistry::byId(tool);
    if (!entry)
        return {};
    // Created without a parent, so the unique_ptr alone owns the window. Its settings are read
    // straight after construction, which makes them the start values.
    std::unique_ptr<ToolWindow> window(entry->create(nullptr));
    const QVariantMap settings = window->settings();
    QString text
        = tr("Die Felder von %1 für --set FELD=WERT, mit ihren Startwerten:").arg(tool) + QLatin1Char('\n');
    // Follows the order of the tool's entry. A field the window does not report gets an empty
    // value, as in `  field=`.
    for (const QString &field : entry->settings)
        text += QStringLiteral("  %1=%2\n").arg(field, settings.value(field).toString());
    return text;
}

QString CommandLineRun::versionText()
{
    return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QLatin1String(KurvixVersion))
        + Licence::notice() + QLatin1Char('\n');
}
