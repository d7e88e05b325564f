// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <lesson/Lesson.h>
#include <lesson/LessonTools.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The program's command line: a lesson file to open, and the options a start script or a desktop link
// uses instead of a file (`--fullscreen`, `--zoom`, `--language`, `--tool` with `--set` and `--draw`),
// the jobs done without a window (`--thumbnail`, `--export-animation`) and the help. More options join
// through addOptions before parse; their values are read from parser() afterwards.
// The texts are those of the language in force when the object is made, so the program makes it once
// its translations are loaded; parse itself needs no window.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum class Outcome { Run, Help, HelpAll, HelpFields, Version, Fault, Thumbnail, Animation, Sound };

    // The tools `--tool` and `--set` may name, and the zoom's range.
    CommandLine(const LessonTools &tools, int smallestZoom, int largestZoom);

    void addOptions(const QList<QCommandLineOption> &options);
    void addOption(const QCommandLineOption &option);
    // The arguments with the program's name first (Qt's own options already taken out).
    Outcome parse(const QStringList &arguments);

    // What `--help` prints, and the problem of a faulty command line in one line.
    QString usage() const;
    QString problem() const { return m_problem; }
    // What the program says of a faulty command line: the problem, then where to read on.
    QString faultMessage() const;
    static QString faultMessage(const QString &program, const QString &problem);
    // The name the program was started by ("kurvix", "Kurvix.exe"), which its messages begin with.
    QString program() const { return m_program; }
    const QCommandLineParser &parser() const { return m_parser; }
    QCommandLineParser &parser() { return m_parser; }

    // What the options ask for.
    QString lessonFile() const { return m_lessonFile; }
    std::optional<QString> language() const { return m_language; }
    // The shell's view: only what the options name, the rest as the program starts.
    std::optional<int> zoom() const { return m_zoom; }
    bool fullScreen() const { return m_fullScreen; }
    // The window of `--tool` with the values of `--set` and `--draw`, if one was asked for.
    std::optional<LessonWindow> toolWindow() const { return m_toolWindow; }
    // `--thumbnail IN OUT SIZE`: the lesson, the picture and its size in pixels.
    QString thumbnailLesson() const { return m_thumbnail.value(0); }
    QString thumbnailPicture() const { return m_thumbnail.value(1); }
    int thumbnailSize() const { return m_thumbnailSize; }
    // The tool whose fields `--help-fields` lists.
    QString helpFieldsTool() const { return m_helpFieldsTool; }

    // Looked for before the parser exists: the language `--language` names when it is one the
    // program speaks, so that the help and every message are in it; and whether the arguments ask
    // for something done without a window (help, version, thumbnail, animation).
    static std::optional<QString> languageAsked(const QStringList &arguments);
    // Read as the parser reads them, values of options skipped, before Qt has taken out its own.
    bool asksForNoWindow(const QStringList &arguments) const;

    // How the program exits after a faulty command line.
    static constexpr int FaultStatus = 2;
    static constexpr int LargestThumbnail = 4096;

private:
    bool fault(const QString &problem);
    bool readThumbnail();
    bool readLanguage();
    bool readZoom();
    bool readTool();
    bool readField(const QString &tool, const QString &setting, LessonWindow &window);
    bool readHelpFields();
    bool optionsGoTogether();
    QString fieldList(const QString &tool) const;

    LessonTools m_tools;
    int m_smallestZoom;
    int m_largestZoom;
    QCommandLineParser m_parser;
    QCommandLineOption m_fullScreenOption;
    QCommandLineOption m_zoomOption;
    QCommandLineOption m_languageOption;
    QCommandLineOption m_toolOption;
    QCommandLineOption m_setOption;
    QCommandLineOption m_drawOption;
    QCommandLineOption m_thumbnailOption;
    QCommandLineOption m_helpFieldsOption;

    QString m_program = QStringLiteral("kurvix");
    QString m_problem;
    QString m_lessonFile;
    std::optional<QString> m_language;
    std::optional<int> m_zoom;
    bool m_fullScreen = false;
    std::optional<LessonWindow> m_toolWindow;
    QStringList m_thumbnail;
    int m_thumbnailSize = 0;
    QString m_helpFieldsTool;
    // The names of the options that take a value, long and short.
    QStringList m_valueOptions;
};
