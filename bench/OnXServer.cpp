// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnXServer.h"

#include "ResultTable.h"
#include "XServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

namespace {

// Runs this same executable again as a child on a private display and collects its rows through a
// pipe. The environment steers the child to that display, the arguments pass on the rounds and the
// filter, and its standard output is parsed by the table. The server is created first and so
// outlives the child process object.
constexpr int ChildTimeout = 900'000;

// The row is marked as not met, so a failed run also makes allMet() false.
void addFailure(ResultTable &table, const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    table.add({ QStringLiteral("wall time on an X server"), QStringLiteral("not measured"),
        QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("measured"), false });
}

} // namespace

void measureOnXServer(int rounds, ResultTable &table, const QString &filter)
{
    const XServer server;
    if (server.display().isEmpty()) {
        addFailure(table, server.problem());
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    QStringList arguments { QStringLiteral("--on-display"), QStringLiteral("--rounds"),
        QString::number(rounds) };
    if (!filter.isEmpty())
        arguments << QStringLiteral("--case") << filter;
    child.setArguments(arguments);
    child.setProcessEnvironment(environment);
    // Its progress goes to the terminal as the other parts' does; its rows come on standard output.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the program is loaded: the kernel then ends the child with SIGTERM
    // if its parent dies first.
    child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    child.start();
    // The limit is 900,000 ms, or 15 minutes. After a kill, the second wait collects the ended
    // process.
    if (!child.waitForFinished(ChildTimeout)) {
        child.kill();
        child.waitForFinished();
        addFailure(table, QStringLiteral("the benchmark on %1 did not finish").arg(server.display()));
        return;
    }
    // A child can end normally and still deliver nothing usable, so the row count is compared as
    // well. Its exit code is not looked at.
    const qsizetype before = table.size();
    table.addWrittenRows(child.readAllStandardOutput());
    if (child.exitStatus() != QProcess::NormalExit || table.size() == before)
        addFailure(
            table, QStringLiteral("the benchmark on %1 ended without its figures").arg(server.display()));
}
