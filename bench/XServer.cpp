// SPDX-License-Identifier: GPL-3.0-or-later
#include "XServer.h"

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int StartTimeout = 15'000;
constexpr int EndTimeout = 5'000;

} // namespace

// Wide enough for a tool window in the shell and a reference window beside it, both uncovered.
XServer::XServer()
{
    m_process.setProgram(QStringLiteral("Xvfb"));
    // With -displayfd 1 the server chooses a free display and writes its number to standard output
    // once it accepts connections. Without -noreset it would start afresh when its last client left.
    m_process.setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
        QStringLiteral("0"), QStringLiteral("2400x1000x24"), QStringLiteral("-nolisten"),
        QStringLiteral("tcp"), QStringLiteral("-noreset") });
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start();
    if (!m_process.waitForStarted(StartTimeout)) {
        m_problem = QStringLiteral("Xvfb did not start: %1").arg(m_process.errorString());
        return;
    }
    QByteArray number;
    while (!number.contains('\n') && m_process.waitForReadyRead(StartTimeout))
        number += m_process.readAllStandardOutput();
    number = number.trimmed();
    if (number.isEmpty()) {
        m_problem = QStringLiteral("Xvfb reported no display: %1")
                        .arg(QString::fromLocal8Bit(m_process.readAllStandardError()));
        return;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number);
}

XServer::~XServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(EndTimeout)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
