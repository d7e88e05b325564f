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
// uses instead of a file (`--fullscreen`, `--zoom`, `--language`, `--tool` with `--set` and `--draw`).
// More options join through addOptions before parse; their values are read from parser() afterwards.
// Read without a window, so that `--help`, `--version` and a faulty command line need no display.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum class Outcome { Run, Help, Version, Fault, Thumbnail };

    // The tools `--tool` and `--set` may name, and the zoom's range.
    CommandLine(const LessonTools &tools, int smallestZoom, int largestZoom);

    void addOptions(const QList<QCommandLineOption> &options);
    // The arguments with the program's name first.
    Outcome parse(const QStringList &arguments);

    // What `--help` prints, and the problem of a faulty command line.
    QString usage() const;
    QString problem() const { return m_problem; }
    const QCommandLineParser &parser() const { return m_parser; }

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

    // How the program exits after a faulty command line.
    static constexpr int FaultStatus = 2;
    static constexpr int LargestThumbnail = 4096;

private:
    bool fault(const QString &problem);
    bool readZoom();
    bool readTool();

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

    QString m_program = QStringLiteral("kurvix");
    QString m_problem;
    QString m_lessonFile;
    std::optional<QString> m_language;
    std::optional<int> m_zoom;
    bool m_fullScreen = false;
    std::optional<LessonWindow> m_toolWindow;
    QStringList m_thumbnail;
    int m_thumbnailSize = 0;
};
