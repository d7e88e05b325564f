// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <lesson/LessonView.h>
#include <output/AnimationOptions.h>

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

#include <QCommandLineOption>
#include <QList>

class QCommandLineParser;
struct ToolEntry;

// The command line that saves a drawing as an animation without a window:
//   kurvix --export-animation OUT.gif|.mp4|.webm --tool ID [--set FIELD=VALUE …] --fps N --seconds S
//   kurvix --export-animation OUT.gif|.mp4|.webm --fps N --seconds S LESSON.kurvix
//   kurvix --export-sound OUT.wav --tool ID [--set FIELD=VALUE …]
//   kurvix --export-sound OUT.wav LESSON.kurvix
// A lesson file instead of the tool gives the drawing of its first window, with its settings, in the
// lesson's display profile and light look. The sound is the drawing's as "Ton" plays it (SoundFile).
// The program's own command line reads these options with its others and hands the parser over
// (CommandLineRun), on the offscreen platform. Bad values print the problem on the error output and
// end the program with status 2; a file that cannot be written ends it with status 1.
class AnimationCommandLine {
    Q_DECLARE_TR_FUNCTIONS(AnimationCommandLine)
public:
    static constexpr int BadValues = 2;
    static constexpr int NotWritten = 1;

    // Adds its options to a parser; options another part of the program has already added (the
    // tool, the settings) are shared.
    static void addOptions(QCommandLineParser &parser);
    // The options only an export has, for the program's own `--help`.
    static QList<QCommandLineOption> exportOptions();
    // Runs the export a parsed command line asks for and answers the exit status.
    static int run(const QCommandLineParser &parser);
    static int runSound(const QCommandLineParser &parser);

    // The tool, settings and options a parsed command line names, or the problem with them.
    struct Request {
        const ToolEntry *tool = nullptr;
        QVariantMap settings;
        AnimationOptions options;
        // The lesson's view, where the drawing comes from a lesson: its profile is the program's.
        LessonView view;
        QString fileName;
        QString problem;
    };
    static Request request(const QCommandLineParser &parser);
    // The same for a sound: the file, the tool or lesson and the settings.
    static Request soundRequest(const QCommandLineParser &parser);

private:
    // The drawing's source: a lesson file or the tool with its settings; false with the problem.
    static bool fromSource(const QCommandLineParser &parser, Request &request);
    static void fromTool(const QCommandLineParser &parser, Request &request);
    static void fromLesson(const QString &fileName, Request &request);
};
