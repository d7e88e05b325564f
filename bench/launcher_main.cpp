// SPDX-License-Identifier: GPL-3.0-or-later
// Kurvix as its own main starts it, with the same command line, with the first-frame probe installed on the
// application before the shell is built. Where KURVIX_BENCH_BY_HAND names a lesson file, the windows of that
// lesson are then opened by hand in the same process, as a user opens them after a plain start, and the
// time that took is reported as "by_hand_ns N".
#include "Clocks.h"
#include "FirstFrameProbe.h"
#include "ToolWindows.h"

#include <app/CommandLineRun.h>
#include <app/LessonWindows.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonReader.h>

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

AppShell *shell()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<AppShell *>(window))
            return found;
    }
    return nullptr;
}

void openByHandAfterFrame(const QString &fileName)
{
    QString error;
    const LessonReader::Result read
        = LessonReader::read(LessonFile::load(fileName, error), LessonWindows::tools());
    AppShell *found = shell();
    if (!error.isEmpty() || !read.usable || !found) {
        std::fprintf(stderr, "%s: no lesson to open by hand %s\n", qPrintable(fileName), qPrintable(error));
        return;
    }
    // What the start left for after its first frame (the splash screen) comes first, as it does
    // before a user's first command.
    settle();
    const std::int64_t start = monotonicNanoseconds();
    openByHand(found, read.lesson);
    std::printf("by_hand_ns %lld\n", static_cast<long long>(monotonicNanoseconds() - start));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    std::unique_ptr<FirstFrameProbe> probe;
    return CommandLineRun::main(argc, argv, [&] {
        probe = std::make_unique<FirstFrameProbe>();
        if (const QString byHand = qEnvironmentVariable("KURVIX_BENCH_BY_HAND"); !byHand.isEmpty())
            probe->then([byHand] { openByHandAfterFrame(byHand); });
        qApp->installEventFilter(probe.get());
    });
}
