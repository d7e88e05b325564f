// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonOpening.h"

#include "Clocks.h"
#include "ResultTable.h"
#include "StartUp.h"
#include "Statistics.h"
#include "ToolWindows.h"

#include <app/LessonDialogs.h>
#include <app/LessonSession.h>
#include <lesson/LessonFile.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Measures what a lesson file costs in three ways: opened in the running shell against the same
// windows opened by hand, given to the program at its start against a plain start followed by
// opening by hand, and turned into a thumbnail. fourWindows supplies the lesson for all but the
// default cycloid's thumbnail. Work inside this process is timed in the thread's processor time,
// started programs in wall time. Comparisons take one ratio per round and report the median of
// those, so both sides of a ratio come from the same round.
constexpr double OpeningLimit = 1.2;
// An absolute time for the rows of the single tools; the two limits beside it are ratios.
constexpr double ThumbnailMilliseconds = 200;
constexpr double ThumbnailLimit = 1.2;

// Takes one window per tool in the registry, so the count follows the registry and the rows print
// the real number. A tool without examples gets empty settings.
Lesson fourWindows()
{
    Lesson lesson;
    for (const ToolEntry &tool : ToolRegistry::all()) {
        const QList<ToolExample> examples = tool.examples();
        lesson.windows.append(
            { tool.id, examples.isEmpty() ? QVariantMap() : examples.first().settings, QRect(), {}, false });
    }
    return lesson;
}

// Runs outside the timed stretches, so closing the windows is not counted on either side.
void closeAll(AppShell *shell)
{
    for (gui::Window *window : shell->ownedWindows())
        closeTool(window);
    settle();
}

// The windows opened by hand (openByHand), in the thread's processor time, as the lesson's opening.
double byHand(AppShell *shell, const Lesson &lesson)
{
    const std::int64_t start = threadCpuNanoseconds();
    openByHand(shell, lesson);
    return static_cast<double>(threadCpuNanoseconds() - start) / 1e6;
}

// settle() lies inside the timed stretch, so the work it does on this thread belongs to the
// opening. Time spent waiting, or on other threads, does not count.
double fromFile(AppShell *shell, const QString &fileName)
{
    const std::int64_t start = threadCpuNanoseconds();
    shell->lesson().open(fileName);
    settle();
    return static_cast<double>(threadCpuNanoseconds() - start) / 1e6;
}

// Wall time is needed here, since this thread's processor clock does not see the work of another
// process. Both programs take lesson, picture and size in the same order; KURVIX_PROGRAM alone
// needs the option in front.
double thumbnail(
    const QString &lesson, const QString &picture, const QString &program = QStringLiteral(KURVIX_PROGRAM))
{
    QStringList arguments { lesson, picture, QStringLiteral("256") };
    if (program == QLatin1String(KURVIX_PROGRAM))
        arguments.prepend(QStringLiteral("--thumbnail"));
    QProcess process;
    const std::int64_t start = monotonicNanoseconds();
    process.start(program, arguments);
    process.waitForFinished(60000);
    return static_cast<double>(monotonicNanoseconds() - start) / 1e6;
}

} // namespace

void measureLessonOpening(AppShell *shell, int rounds, ResultTable &table)
{
    // Holds the lessons and pictures of all the measurements below, and is removed with them when
    // the function returns.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("vier.kurvix"));
    const Lesson lesson = fourWindows();
    LessonFile::save(fileName, lesson);

    // Between the rounds the windows are closed: the lesson's changes are let go without a question.
    LessonDialogs dialogs;
    dialogs.askChanges = [](QWidget *, const QString &) { return LessonDialogs::Changes::Discard; };
    LessonDialogs::use(dialogs);
    QList<double> programs;
    QList<double> references;
    QList<double> ratios;
    // Empties the shell of windows that earlier measurements may have left, so that the first
    // round starts like the later ones. The dialogs have to be set before this.
    closeAll(shell);
    for (int round = 0; round < rounds; ++round) {
        references.append(byHand(shell, lesson));
        closeAll(shell);
        programs.append(fromFile(shell, fileName));
        closeAll(shell);
        // Opening by hand is the divisor: 110 ms from the file against 100 ms by hand gives 1.1,
        // within the limit of 1.2.
        ratios.append(programs.last() / references.last());
    }
    table.addRatio(
        QStringLiteral("opening a lesson of %1 windows vs. the menu and typing").arg(lesson.windows.size()),
        median(programs), median(references), median(ratios), QStringLiteral("ms"), OpeningLimit);

    // The program started with the lesson against the program started plainly, with the same windows
    // opened by hand after its first frame in the same process, as a user opens them: both pay what a
    // fresh process pays the first time it makes and shows a tool's window. In turns, the order
    // changing every round; both in wall time, as a start is measured.
    QList<double> startsWithLesson;
    QList<double> startsByHand;
    QList<double> startRatios;
    for (int round = 0; round < rounds; ++round) {
        double withLesson = 0;
        double thenByHand = 0;
        if (round % 2 == 0) {
            withLesson = startUpMilliseconds({ fileName });
            thenByHand = startUpAndByHandMilliseconds(fileName);
        } else {
            thenByHand = startUpAndByHandMilliseconds(fileName);
            withLesson = startUpMilliseconds({ fileName });
        }
        // If either start gives no time, the whole round is dropped. The three lists so stay
        // equally long, and no ratio divides by zero.
        if (withLesson <= 0 || thenByHand <= 0)
            continue;
        startsWithLesson.append(withLesson);
        startsByHand.append(thenByHand);
        startRatios.append(withLesson / thenByHand);
    }
    const QString startRow
        = QStringLiteral("start-up with a lesson of %1 windows vs. start-up and opening them by hand")
              .arg(lesson.windows.size());
    // With no round left there is no median to take, so a failed row stands in for the ratio.
    if (startRatios.isEmpty())
        table.add({ startRow, QStringLiteral("did not start"), QString(), QString(),
            QStringLiteral("≤ %1×").arg(OpeningLimit), false });
    else
        table.addRatio(startRow, median(startsWithLesson), median(startsByHand), median(startRatios),
            QStringLiteral("ms"), OpeningLimit);

    // The default cycloid's thumbnail against the least it can cost, in turns.
    {
        // Empty settings leave the window at the tool's defaults, unlike the lessons below, which
        // carry an example's settings.
        Lesson cycloid;
        cycloid.windows.append({ QStringLiteral("cycloid"), QVariantMap(), QRect(), {}, false });
        const QString single = folder.filePath(QStringLiteral("zykloide.kurvix"));
        LessonFile::save(single, cycloid);
        const QString picture = folder.filePath(QStringLiteral("daumen.png"));
        QList<double> made, least, madeToLeast;
        for (int round = 0; round < rounds; ++round) {
            // Both programs write to the same picture path, one after the other, so neither has
            // the other's work running beside it.
            made.append(thumbnail(single, picture));
            least.append(thumbnail(single, picture, QStringLiteral(KURVIX_BENCH_THUMBNAIL_REFERENCE)));
            madeToLeast.append(made.last() / least.last());
        }
        table.addRatio(QStringLiteral("thumbnail of the default cycloid vs. the bare start plus that drawing "
                                      "without copies"),
            median(made), median(least), median(madeToLeast), QStringLiteral("ms"), ThumbnailLimit);
    }

    // Each window becomes a lesson of its own, named after its tool. These rows have no reference
    // to compare with, so the median is held against a fixed time.
    for (const LessonWindow &window : lesson.windows) {
        Lesson one;
        one.windows.append(window);
        const QString single = folder.filePath(window.tool + QStringLiteral(".kurvix"));
        LessonFile::save(single, one);
        QList<double> times;
        for (int round = 0; round < rounds; ++round)
            times.append(thumbnail(single, folder.filePath(QStringLiteral("daumen.png"))));
        const double time = median(times);
        table.add({ QStringLiteral("thumbnail of a %1 lesson, program started").arg(window.tool),
            ResultTable::figure(time, QStringLiteral("ms")), QStringLiteral("—"), QString(),
            QStringLiteral("≤ %1 ms").arg(ThumbnailMilliseconds), time <= ThumbnailMilliseconds });
    }
}
