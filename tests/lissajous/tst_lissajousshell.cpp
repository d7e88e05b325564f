// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"

#include <app/AppShell.h>
#include <app/funApp.h>
#include <tools/lissajous/dtaLissajous.h>
#include <tools/registry/ToolRegistry.h>

#include <gui/PushButton.h>
#include <gui/SingleLineEdit.h>

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {
// Runs the Lissajous tool inside a real, visible shell. One test goes through the menu command,
// the other starts a drawing and ends the shell while it runs. Before each test init makes a fresh
// shell and cleanup removes it; the tests reach their windows by filtering the shell's owned
// windows by type, in the order the shell lists them.
QList<dtaLissajous *> lissajousWindows(AppShell *shell)
{
    QList<dtaLissajous *> found;
    for (gui::Window *window : shell->ownedWindows()) {
        if (auto *lissajous = dynamic_cast<dtaLissajous *>(window))
            found.append(lissajous);
    }
    return found;
}
} // namespace

class LissajousShellTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuCommandOpensACentredWindow();
    void appendeEndsARunningAnimation();

private:
    QPointer<AppShell> shell;
};

void LissajousShellTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1000, 800);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void LissajousShellTest::cleanup()
{
    // Deletions already posted run first. If one of them takes the shell, the QPointer is null and
    // the delete below does nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete shell.data();
}

void LissajousShellTest::menuCommandOpensACentredWindow()
{
    auto *command = shell->findChild<QAction *>(QStringLiteral("Lissajous"));
    QVERIFY(command);
    command->trigger();
    QCOMPARE(lissajousWindows(shell).size(), 1);
    dtaLissajous *first = lissajousWindows(shell).first();
    QVERIFY(first->frame()->isVisible());
    QCOMPARE(first->Caption(), QStringLiteral("Demo Lissajous Figuren"));
    QCOMPARE(first->Origin(), centredOrigin(shell->CanvasArea(), first->Size()));

    // Each command opens a window of its own.
    command->trigger();
    QCOMPARE(lissajousWindows(shell).size(), 2);
    dtaLissajous *second = lissajousWindows(shell).last();
    QVERIFY(second != first);
    // The second window still showing 70 proves that the two forms share no field contents.
    first->ui.SLEX->TextValue(QStringLiteral("33"));
    QCOMPARE(second->ui.SLEX->TextValue(), QStringLiteral("70"));
}

// "Beenden" while an animation runs: it stops after the figure in hand, and the window goes with the
// shell once the click handler has returned.
void LissajousShellTest::appendeEndsARunningAnimation()
{
    shell->openTool(*ToolRegistry::byId(QStringLiteral("lissajous")));
    QPointer<dtaLissajous> window = lissajousWindows(shell).first();
    int figure = 0;
    SleepRecorder sleeper([&](int) {
        // The third pause only queues Appende, so it runs from the event loop and not inside this
        // callback.
        if (++figure == 3)
            QTimer::singleShot(0, shell, [this] { shell->Appende(); });
    });
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);

    // Exactly three pauses mean that no further figure was begun after Appende was queued.
    QCOMPARE(sleeper.pauses().size(), 3);
    QVERIFY(!shell->isVisible());
    // No event loop runs here to carry out deferred deletions, so they are sent by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

QTEST_MAIN(LissajousShellTest)
#include "tst_lissajousshell.moc"
