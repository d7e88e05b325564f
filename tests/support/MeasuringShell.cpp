// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasuringShell.h"

#include <canvas/ccOszillograph.h>

#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

// Moves the mouse over a tool's canvas in a real shell window and compares what the status bar and
// the canvas then show.
MeasuringShell::MeasuringShell()
    : m_shell(gui::Window::create<AppShell>())
{
    m_shell->resize(1200, 900);
    m_shell->show();
}

MeasuringShell::~MeasuringShell()
{
    // The QPointer is null if the shell is already gone, and deleting null does nothing.
    delete m_shell.data();
}

ccOszillograph *MeasuringShell::openTool(const QString &command)
{
    m_shell->runCommand(command);
    gui::Window *window = m_shell->ownedWindows().last();
    auto *canvas = window->client()->findChild<ccOszillograph *>();
    // Fixes the number format, so that the expected texts don't depend on the machine's locale.
    canvas->setLocale(QLocale(QLocale::German));
    QCoreApplication::processEvents();
    return canvas;
}

void MeasuringShell::expectShown(ccOszillograph *canvas, QPoint pixel, const QString &shown)
{
    QTest::mouseMove(canvas, pixel);
    QTRY_COMPARE(m_shell->statusBar()->currentMessage(), shown);
    QCOMPARE(canvas->shownMeasurement(), shown);

    QTest::mouseMove(m_shell->menuBar(), QPoint(5, 5));
    QTRY_COMPARE(m_shell->statusBar()->currentMessage(), QString());
}
