// SPDX-License-Identifier: GPL-3.0-or-later
// Any list of arguments is read by the program's parser without undefined behaviour, and what it makes
// of them holds: a fault is said in one line, every value taken lies in its range, a job without a
// window is one the look before the parser saw as such, and a second parse says the same.
#include <app/AnimationCommandLineOptions.h>
#include <app/CommandLine.h>
#include <tools/registry/ToolSettings.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The tools' ids and fields from the program's own table of them.
const LessonTools &tools()
{
    static const LessonTools known = [] {
        LessonTools t;
        for (const auto &[id, settings] : ToolSettings::all())
            t.add(id, settings);
        return t;
    }();
    return known;
}

constexpr int SmallestZoom = 100;
constexpr int LargestZoom = 300;

struct Parsed {
    CommandLine::Outcome outcome;
    QString problem;
};

Parsed parse(CommandLine &commandLine, const QStringList &arguments)
{
    commandLine.addOptions(AnimationCommandLineOptions::all());
    const CommandLine::Outcome outcome = commandLine.parse(arguments);
    return { outcome, commandLine.problem() };
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool windowless(CommandLine::Outcome outcome)
{
    switch (outcome) {
    case CommandLine::Outcome::Help:
    case CommandLine::Outcome::HelpAll:
    case CommandLine::Outcome::HelpFields:
    case CommandLine::Outcome::Version:
    case CommandLine::Outcome::Thumbnail:
    case CommandLine::Outcome::Animation:
    case CommandLine::Outcome::Sound:
        return true;
    case CommandLine::Outcome::Run:
    case CommandLine::Outcome::Fault:
        return false;
    }
    return false;
}

void checkRun(const CommandLine &commandLine)
{
    if (const std::optional<int> zoom = commandLine.zoom())
        check(*zoom >= SmallestZoom && *zoom <= LargestZoom);
    if (const std::optional<QString> language = commandLine.language())
        check(*language == QLatin1String("de") || *language == QLatin1String("en"));
    if (const std::optional<LessonWindow> window = commandLine.toolWindow()) {
        check(tools().knows(window->tool));
        for (auto it = window->settings.cbegin(); it != window->settings.cend(); ++it)
            check(tools().hasField(window->tool, it.key()));
    }
}

} // namespace

// The input is the arguments after the program's name, each ended by a zero byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList arguments { QStringLiteral("kurvix") };
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const QByteArray &argument : bytes.split('\0'))
        arguments.append(QString::fromUtf8(argument));

    CommandLine commandLine(tools(), SmallestZoom, LargestZoom);
    const Parsed first = parse(commandLine, arguments);
    if (first.outcome == CommandLine::Outcome::Fault) {
        check(!first.problem.isEmpty() && !first.problem.contains(QLatin1Char('\n'))
            && !first.problem.contains(QLatin1Char('\r')));
        check(commandLine.faultMessage().count(QLatin1Char('\n')) == 2);
    } else {
        check(windowless(first.outcome) == commandLine.asksForNoWindow(arguments));
    }
    if (first.outcome == CommandLine::Outcome::Run)
        checkRun(commandLine);
    if (first.outcome == CommandLine::Outcome::Thumbnail)
        check(
            commandLine.thumbnailSize() >= 1 && commandLine.thumbnailSize() <= CommandLine::LargestThumbnail);
    if (first.outcome == CommandLine::Outcome::HelpFields)
        check(tools().knows(commandLine.helpFieldsTool()));
    if (const std::optional<QString> language = CommandLine::languageAsked(arguments))
        check(*language == QLatin1String("de") || *language == QLatin1String("en"));

    CommandLine again(tools(), SmallestZoom, LargestZoom);
    const Parsed second = parse(again, arguments);
    check(second.outcome == first.outcome && second.problem == first.problem);
    return 0;
}
