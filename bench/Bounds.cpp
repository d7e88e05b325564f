// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bounds.h"

#include "Clocks.h"
#include "ResultTable.h"
#include "Statistics.h"

#include <lesson/Lesson.h>
#include <lesson/LessonFile.h>

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr double EndlessLimitMilliseconds = 5000;
constexpr double RefusalLimitMilliseconds = 1000;
constexpr double RefusalLimitMegabytes = 100;

struct Run {
    double milliseconds = 0;
    double megabytes = 0;
};

// The program, started and waited for; its own peak resident memory comes with its end.
Run started(const QStringList &arguments)
{
    std::vector<QByteArray> owned { QByteArray(KURVIX_PROGRAM) };
    for (const QString &argument : arguments)
        owned.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::int64_t start = monotonicNanoseconds();
    // What the program says (that it refused) is no part of the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv.front(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    return { static_cast<double>(monotonicNanoseconds() - start) / 1e6,
        static_cast<double>(usage.ru_maxrss) / 1024.0 };
}

QString lessonOf(const QTemporaryDir &folder, const QString &name, const QString &tool,
    const QVariantMap &settings, int windows = 1)
{
    Lesson lesson;
    for (int i = 0; i < windows; ++i)
        lesson.windows.append({ tool, settings, QRect(), LessonWindow::State::Normal, false });
    const QString fileName = folder.filePath(name + QStringLiteral(".kurvix"));
    LessonFile::save(fileName, lesson);
    return fileName;
}

// The drawings of each tool that are endless, or as long as the tool's fields make them.
QList<std::pair<QString, QVariantMap>> endlessDrawings()
{
    return { { QStringLiteral("cycloid"),
                 { { QStringLiteral("SLEDurchlauf"), QStringLiteral("2147483647") },
                     { QStringLiteral("SLEPause"), QStringLiteral("0") },
                     { QStringLiteral("chkRollkreis"), false } } },
        { QStringLiteral("parabola"), { { QStringLiteral("SLEA"), QStringLiteral("1000") } } },
        { QStringLiteral("lissajous"),
            { { QStringLiteral("SLEKreise"), QStringLiteral("2147483647") },
                { QStringLiteral("SLEPhase"), QStringLiteral("1") },
                { QStringLiteral("SLEPause"), QStringLiteral("0") } } },
        { QStringLiteral("cosphi"), { { QStringLiteral("hslSpeed"), 0 } } } };
}

Run median(const QList<Run> &runs)
{
    QList<double> times;
    QList<double> memory;
    for (const Run &run : runs) {
        times.append(run.milliseconds);
        memory.append(run.megabytes);
    }
    return { ::median(times), ::median(memory) };
}

void addLimit(ResultTable &table, const QString &measure, double value, const QString &unit, double limit)
{
    table.add({ measure, ResultTable::figure(value, unit), QStringLiteral("—"), QString(),
        QStringLiteral("≤ %1 %2").arg(limit).arg(unit), value <= limit });
}

} // namespace

void measureBounds(int rounds, ResultTable &table)
{
    QTemporaryDir folder;
    for (const auto &[tool, settings] : endlessDrawings()) {
        const QString lesson = lessonOf(folder, tool, tool, settings);
        QList<Run> thumbnails;
        QList<Run> exports;
        for (int round = 0; round < rounds; ++round) {
            thumbnails.append(started({ QStringLiteral("--thumbnail"), lesson,
                folder.filePath(QStringLiteral("t.png")), QStringLiteral("256") }));
            exports.append(started(
                { QStringLiteral("--export-animation"), folder.filePath(QStringLiteral("a.gif")), lesson }));
        }
        addLimit(table, QStringLiteral("thumbnail of the longest %1 drawing, program started").arg(tool),
            median(thumbnails).milliseconds, QStringLiteral("ms"), EndlessLimitMilliseconds);
        addLimit(table, QStringLiteral("animation of the longest %1 drawing, program started").arg(tool),
            median(exports).milliseconds, QStringLiteral("ms"), EndlessLimitMilliseconds);
    }
    const QString many = lessonOf(folder, QStringLiteral("viele"), QStringLiteral("cycloid"), {}, 10000);
    QList<Run> refusals;
    for (int round = 0; round < rounds; ++round)
        refusals.append(started({ QStringLiteral("--thumbnail"), many,
            folder.filePath(QStringLiteral("t.png")), QStringLiteral("256") }));
    const Run refusal = median(refusals);
    addLimit(table, QStringLiteral("a lesson of 10,000 windows refused, program started"),
        refusal.milliseconds, QStringLiteral("ms"), RefusalLimitMilliseconds);
    addLimit(table, QStringLiteral("a lesson of 10,000 windows refused: peak memory"), refusal.megabytes,
        QStringLiteral("MB"), RefusalLimitMegabytes);
}
