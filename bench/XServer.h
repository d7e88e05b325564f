// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

// A virtual X server (Xvfb) of its own for the benchmark's figures on a real display. It picks a free
// display itself and ends with this object, whichever way the benchmark leaves; should the benchmark
// die first, the system ends it too.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // ":N", or empty when the server did not start; then problem() says why.
    QString display() const { return m_display; }
    QString problem() const { return m_problem; }

private:
    QProcess m_process;
    QString m_display;
    QString m_problem;
};
