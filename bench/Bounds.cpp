// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bounds.h"

#include "Clocks.h"
#include "ResultTable.h"
#include "Statistics.h"

#include <lesson/Lesson.h>
#include <lesson/LessonWriter.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Starts the program as a separate process on lessons made to be long or large, and checks the
// median time and peak memory against fixed limits. lessonOf writes a lesson file, started runs
// the program on it through bench_peak and returns one Run, median condenses the rounds, and
// addLimit turns a figure into a row. measureBounds takes this path first with the drawings of
// endlessDrawings, for thumbnail and animation, then with lessons of very many windows, where
// memory is judged as well.
constexpr double EndlessLimitMilliseconds = 5000;
constexpr double RefusalLimitMilliseconds = 1000;
constexpr double RefusalLimitMegabytes = 100;

struct Run {
    double milliseconds = 0;
    double megabytes = 0;
};

// The program, started and waited for; its own peak resident memory comes with its end, through a
// small starter of its own (bench_peak), since a program the benchmark started itself would count the
// benchmark's memory too.
Run started(const QStringList &arguments)
{
    QProcess process;
    // The clock starts before the process does, so the figure includes starting bench_peak and the
    // program under it.
    const std::int64_t start = monotonicNanoseconds();
    process.start(
        QStringLiteral(KURVIX_BENCH_PEAK), QStringList { QStringLiteral(KURVIX_PROGRAM) } + arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // Taken before the output is read, so that reading and parsing it do not count.
    const double milliseconds = static_cast<double>(monotonicNanoseconds() - start) / 1e6;
    const QByteArray report = process.readAllStandardOutput().trimmed();
    // The prefix has 8 characters, so mid(8) leaves the bare number: "peak_kb 51200" gives 51200,
    // and divided by 1024 that is 50 MB.
    const QByteArray peak = report.startsWith("peak_kb ") ? report.mid(8) : QByteArray();
    return { milliseconds, peak.toDouble() / 1024.0 };
}

// Written as the program writes a lesson, in one line; also where the program itself would not save
// it, with more windows than a lesson can have.
QString lessonOf(const QTemporaryDir &folder, const QString &name, const QString &tool,
    const QVariantMap &settings, int windows = 1)
{
    Lesson lesson;
    // The windows are identical copies with a null rectangle, so only their number makes the file
    // grow.
    for (int i = 0; i < windows; ++i)
        lesson.windows.append({ tool, settings, QRect(), LessonWindow::State::Normal, false });
    const QString fileName = folder.filePath(name + QStringLiteral(".kurvix"));
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument::fromJson(LessonWriter::write(lesson)).toJson(QJsonDocument::Compact));
    return fileName;
}

// The drawings of each tool that are endless, or as long as the tool's fields make them.
QList<std::pair<QString, QVariantMap>> endlessDrawings()
{
    // 2147483647 is the largest value of a signed 32-bit int. The cycloid's keys are the object
    // names of its window's controls, so renaming a control has to be followed here.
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

// Takes each median on its own, so the result need not be any single run: 10, 20 and 30 ms with 5,
// 9 and 7 MB give 20 ms and 7 MB.
Run median(const QList<Run> &runs)
{
    QList<double> times;
    QList<double> memory;
    for (const Run &run : runs) {
        times.append(run.milliseconds);
        memory.append(run.megabytes);
    }
    // The leading :: is needed: inside this namespace the plain name finds this function, which
    // takes runs and not numbers.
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
        // Both commands run in each round, so a slow spell of the machine tends to fall on both
        // rather than on one.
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
    // As many small windows as fit in a file the program reads, and fewer.
    for (const int windows : { 10000, 200000 }) {
        // Both window counts use the same file name, so the second lesson replaces the first, and
        // the size has to be read within the same pass.
        const QString many = lessonOf(folder, QStringLiteral("viele"), QStringLiteral("cycloid"),
            { { QStringLiteral("SLERoll"), QStringLiteral("20") } }, windows);
        QList<Run> refusals;
        for (int round = 0; round < rounds; ++round)
            refusals.append(started({ QStringLiteral("--thumbnail"), many,
                folder.filePath(QStringLiteral("t.png")), QStringLiteral("256") }));
        const Run refusal = median(refusals);
        // %L1 groups the digits as the locale does, which in an English locale gives 10,000.
        const QString lesson = QStringLiteral("a lesson of %L1 windows (%2) refused")
                                   .arg(windows)
                                   .arg(ResultTable::figure(static_cast<double>(QFileInfo(many).size()) / 1e6,
                                       QStringLiteral("MB")));
        addLimit(table, lesson + QStringLiteral(", program started"), refusal.milliseconds,
            QStringLiteral("ms"), RefusalLimitMilliseconds);
        addLimit(table, lesson + QStringLiteral(": peak memory"), refusal.megabytes, QStringLiteral("MB"),
            RefusalLimitMegabytes);
    }
}
