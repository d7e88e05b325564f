// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationCommandLine.h"

#include "AnimationCommandLineOptions.h"
#include "AnimationExport.h"
#include "CommandLine.h"
#include "LessonWindows.h"

#include <gui/Control.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonReader.h>
#include <tools/registry/ToolRegistry.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>

namespace {

// Turns a parsed command line into an export without a window on the screen. Both kinds of export
// first fill a Request: the checks run in a fixed order, and the first that fails leaves its text
// in problem and ends the reading. run and runSound then print that text and answer BadValues, or
// hand the tool, settings and file to AnimationExport. Settings refused there count as bad values
// too; a file that was not written gives NotWritten.
const QString &ExportOption = AnimationCommandLineOptions::Export;
const QString ToolOption = QStringLiteral("tool");
const QString SetOption = QStringLiteral("set");
// Bound by reference: the strings are constructed in another source file, in no set order against
// this one, and binding does not read them.
const QString &FpsOption = AnimationCommandLineOptions::Fps;
const QString &SecondsOption = AnimationCommandLineOptions::Seconds;

void printError(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A fault of the command line, as the program's parser reports its own.
void printFault(const QString &problem)
{
    // Only the file name of argument 0, so a start as /usr/bin/kurvix is reported as kurvix; the
    // default covers an empty argument list.
    const QString program
        = QFileInfo(QCoreApplication::arguments().value(0, QStringLiteral("kurvix"))).fileName();
    std::fputs(qPrintable(CommandLine::faultMessage(program, problem)), stderr);
}

// A value as a message repeats it, shortened where it is long.
QString shown(const QString &value)
{
    return gui::Control::shortened(value);
}

QString toolIds()
{
    QStringList ids;
    for (const ToolEntry &tool : ToolRegistry::all())
        ids.append(tool.id);
    return ids.join(QStringLiteral(", "));
}

} // namespace

void AnimationCommandLine::addOptions(QCommandLineParser &parser)
{
    parser.addOption({ ToolOption, tr("Das Werkzeug: %1.").arg(toolIds()), tr("Werkzeug") });
    parser.addOption({ SetOption, tr("Eine Einstellung des Werkzeugs."), tr("Feld=Wert") });
    parser.addOptions(exportOptions());
}

QList<QCommandLineOption> AnimationCommandLine::exportOptions()
{
    return AnimationCommandLineOptions::all();
}

// The result is usable only while problem is empty. After a fault the fields read so far stay
// filled, and tool may still be null.
AnimationCommandLine::Request AnimationCommandLine::request(const QCommandLineParser &parser)
{
    Request request;
    request.fileName = parser.value(ExportOption);
    const std::optional<AnimationOptions::Format> format = AnimationOptions::formatOf(request.fileName);
    if (!format) {
        request.problem = tr("„%1“: eine Animation endet auf .gif, .mp4 oder .webm.")
                              .arg(shown(QDir::toNativeSeparators(request.fileName)));
        return request;
    }
    request.options.format = *format;
    const QStringList lessons = parser.positionalArguments();
    if (lessons.size() > 1) {
        request.problem
            = tr("Eine Animation zeichnet aus einer Unterrichtsdatei, nicht aus %1.").arg(lessons.size());
        return request;
    }
    if (!fromSource(parser, request))
        return request;
    bool fpsRead = false;
    const int fps = QLocale::c().toInt(parser.value(FpsOption), &fpsRead);
    // Text such as 12.5 fails in toInt and clears fpsRead. Both bounds are themselves allowed.
    if (!fpsRead || fps < AnimationOptions::MinFps || fps > AnimationOptions::MaxFps) {
        request.problem = tr("--fps „%1“: erlaubt sind ganze Zahlen von %2 bis %3.")
                              .arg(shown(parser.value(FpsOption)))
                              .arg(AnimationOptions::MinFps)
                              .arg(AnimationOptions::MaxFps);
        return request;
    }
    request.options.fps = fps;
    bool secondsRead = false;
    // Read in the C locale, so that 2.5 means the same on every system; a German locale would
    // expect a decimal comma.
    const double seconds = QLocale::c().toDouble(parser.value(SecondsOption), &secondsRead);
    // Written as a negated range test because NaN fails every comparison: it is refused here,
    // while two tests for too small and too large would let it through.
    if (!secondsRead
        || !(seconds >= AnimationOptions::MinSeconds && seconds <= AnimationOptions::MaxSeconds)) {
        request.problem = tr("--seconds „%1“: erlaubt sind %2 bis %3 Sekunden.")
                              .arg(shown(parser.value(SecondsOption)))
                              .arg(AnimationOptions::MinSeconds)
                              .arg(AnimationOptions::MaxSeconds);
        return request;
    }
    request.options.seconds = seconds;
    return request;
}

// A positional argument selects the lesson, its absence the tool, so fromTool also words the fault
// when neither is given. The answer is taken from problem, which must therefore be empty on entry.
bool AnimationCommandLine::fromSource(const QCommandLineParser &parser, Request &request)
{
    const QStringList lessons = parser.positionalArguments();
    if (!lessons.isEmpty() && (parser.isSet(ToolOption) || parser.isSet(SetOption))) {
        request.problem = tr("Entweder eine Unterrichtsdatei oder --tool mit --set, nicht beides.");
        return false;
    }
    if (!lessons.isEmpty())
        fromLesson(lessons.constFirst(), request);
    else
        fromTool(parser, request);
    return request.problem.isEmpty();
}

// Reads neither --fps nor --seconds: the options keep their defaults, except for the light look
// that a lesson brings.
AnimationCommandLine::Request AnimationCommandLine::soundRequest(const QCommandLineParser &parser)
{
    Request request;
    request.fileName = parser.value(AnimationCommandLineOptions::Sound);
    // The case of the ending does not matter: OUT.WAV is accepted.
    if (!request.fileName.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive)) {
        request.problem = tr("„%1“: eine Tondatei endet auf .wav.")
                              .arg(shown(QDir::toNativeSeparators(request.fileName)));
        return request;
    }
    const QStringList lessons = parser.positionalArguments();
    if (lessons.size() > 1) {
        request.problem = tr("Ein Ton kommt aus einer Unterrichtsdatei, nicht aus %1.").arg(lessons.size());
        return request;
    }
    // The answer can be ignored, since a fault already stands in request.problem.
    fromSource(parser, request);
    return request;
}

void AnimationCommandLine::fromTool(const QCommandLineParser &parser, Request &request)
{
    request.tool = ToolRegistry::byId(parser.value(ToolOption));
    // Two faults end here, told apart by isSet: an unknown id is repeated in the message, a
    // missing option is asked for.
    if (!request.tool) {
        request.problem = parser.isSet(ToolOption)
            ? tr("Ein Werkzeug „%1“ gibt es nicht; es gibt %2.")
                  .arg(shown(parser.value(ToolOption)), toolIds())
            : tr("Welches Werkzeug? --tool nennt eines von %1, oder eine Unterrichtsdatei.").arg(toolIds());
        return;
    }
    for (const QString &setting : parser.values(SetOption)) {
        // The first equals sign splits, so later ones belong to the value: a=b=c gives field a the
        // value b=c. An index of -1 means no sign and 0 an empty field name; both are refused,
        // while an empty value as in a= passes.
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            request.problem
                = tr("„%1“: eine Einstellung wird als Feld=Wert geschrieben.").arg(shown(setting));
            return;
        }
        // A field given twice keeps its last value, because insert replaces.
        request.settings.insert(setting.left(equals), setting.mid(equals + 1));
    }
}

// A script wants to know of every fault: a lesson with a problem is drawn from no part of it.
void AnimationCommandLine::fromLesson(const QString &fileName, Request &request)
{
    // This name hides the helper shown() inside the method, so the path appears in full in its
    // messages.
    const QString shown = QDir::toNativeSeparators(fileName);
    QString error;
    const QByteArray bytes = LessonFile::load(fileName, error);
    // Failure is read from the error text, not from the bytes.
    if (!error.isEmpty()) {
        request.problem = QStringLiteral("%1: %2").arg(shown, error);
        return;
    }
    const LessonReader::Result read = LessonReader::read(bytes, LessonWindows::tools());
    if (!read.problems.isEmpty()) {
        request.problem = tr("%1 lässt sich nicht verwenden:").arg(shown) + QLatin1Char('\n')
            + read.problems.join(QLatin1Char('\n'));
        return;
    }
    if (read.lesson.windows.isEmpty()) {
        request.problem = tr("%1 hat kein Fenster, das sich zeichnen ließe.").arg(shown);
        return;
    }
    const LessonWindow &first = read.lesson.windows.constFirst();
    request.tool = ToolRegistry::byId(first.tool);
    request.settings = first.settings;
    request.view = read.lesson.view;
    // Copied into the options because AnimationExport::run receives those and not the view; the
    // view's profile is applied separately in run.
    request.options.light = read.lesson.view.lightPicture;
}

int AnimationCommandLine::run(const QCommandLineParser &parser)
{
    const Request asked = request(parser);
    if (!asked.problem.isEmpty()) {
        printFault(asked.problem);
        return BadValues;
    }
    // Set before the export makes its window, so that the drawing is made in this profile. From
    // here on tool is dereferenced: an empty problem has to mean that a tool was found.
    LessonWindows::applyProfile(asked.view);
    const AnimationExport::Result result
        = AnimationExport::run(*asked.tool, asked.settings, asked.options, asked.fileName);
    // These faults show only now, because it takes a window of the tool to judge its settings.
    // They are joined into one message.
    if (!result.badSettings.isEmpty()) {
        printFault(result.badSettings.join(QStringLiteral("; ")));
        return BadValues;
    }
    if (result.written.outcome == AnimationFrames::Outcome::Done)
        return 0;
    printError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(asked.fileName), result.written.reason));
    return NotWritten;
}

// Follows the course of run with the same exit statuses, but does not apply the lesson's display
// profile.
int AnimationCommandLine::runSound(const QCommandLineParser &parser)
{
    const Request asked = soundRequest(parser);
    if (!asked.problem.isEmpty()) {
        printFault(asked.problem);
        return BadValues;
    }
    const AnimationExport::SoundResult result
        = AnimationExport::runSound(*asked.tool, asked.settings, asked.fileName);
    if (!result.badSettings.isEmpty()) {
        printFault(result.badSettings.join(QStringLiteral("; ")));
        return BadValues;
    }
    if (result.written.outcome == AnimationFrames::Outcome::Done)
        return 0;
    printError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(asked.fileName), result.written.reason));
    return NotWritten;
}
