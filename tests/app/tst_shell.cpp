// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"

#include <app/AppShell.h>
#include <app/SplashScreen.h>
#include <gui/App.h>
#include <gui/Clock.h>
#include <gui/Menu.h>
#include <tools/cycloid/dtaCycloide.h>
#include <tools/registry/ToolRegistry.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Actions come back in bar order, the ones that open pop-ups included, so callers can compare by
// position and take the last one as the help menu.
QList<QAction *> barActions(AppShell *shell)
{
    return shell->menuBar()->actions();
}

// Searches the shell's whole object tree rather than the bar alone, so entries inside pop-ups,
// such as 981, are found as well as 975 on the bar. The result is null when no action carries the
// number, and callers use it unchecked, so they must pass an existing id.
QAction *commandAction(AppShell *shell, int id)
{
    for (QAction *action : shell->findChildren<QAction *>()) {
        // An action without a number reads as 0 here, so 0 cannot serve as an id to search for.
        if (action->data().toInt() == id && !action->text().isEmpty())
            return action;
    }
    return nullptr;
}

} // namespace

// Every test gets its own visible shell from init() and loses it in cleanup(). The tests drive it
// through actions, keys or mouse clicks, then look at the MDI area or at the exit status of the
// event loop. The timer starter in gui is shared by the whole process, so a test that replaces it
// puts the default back.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuBarHasTheCommandsInOrder();
    void helpPopupHoldsInfo();
    void shellHasItsIconAndSize();
    void commandWithoutMethodCreatesTheClassOfItsName();
    void endingThroughTheMenuOrAltF4ExitsWithStatusZero_data();
    void endingThroughTheMenuOrAltF4ExitsWithStatusZero();
    void quittingDuringADrawingEndsItFirst();
    void menuBarAnswersTheMouseWhileTheSplashIsUp();
    void theKeyboardReachesTheMenus();

private:
    // Turns null if the shell is destroyed during a test, which makes the delete in cleanup()
    // harmless in that case.
    QPointer<AppShell> shell;
};

void ShellTest::init()
{
    // Makes the pointer type known to Qt's meta-type system by name; the test of command 981 gives
    // the class only as a string.
    qRegisterMetaType<TestWindow *>();
    shell = gui::Window::create<AppShell>();
    shell->Show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void ShellTest::cleanup()
{
    // Objects waiting for deleteLater() are destroyed now, while the shell still exists, instead
    // of lingering into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete shell.data();
}

void ShellTest::menuBarHasTheCommandsInOrder()
{
    const QList<QAction *> actions = barActions(shell);
    // "B&eenden", a command for each tool of the registry in its order, then the pop-ups.
    QStringList texts { "B&eenden\tALT+F4" };
    QStringList names { "Appende" };
    QList<int> ids { 975 };
    // The expectation grows with the registry: n tools give n + 4 entries on the bar, and the
    // three lists must stay equally long.
    for (const ToolEntry &tool : ToolRegistry::all()) {
        texts.append(QString::fromUtf8(tool.menuText));
        names.append(tool.command);
        ids.append(tool.menuId);
    }
    texts << "&Ansicht"
          << "&Unterricht"
          << "&Hilfe";
    names << "_Ansicht"
          << "_Unterricht"
          << "_Hilfe";
    ids << 982 << 1001 << 980;
    // Must come before the loop, which uses positions of the real bar to index the expected lists;
    // a failed comparison leaves the function.
    QCOMPARE(actions.size(), texts.size());
    for (int position = 0; position < actions.size(); ++position) {
        QCOMPARE(actions[position]->text(), texts[position]);
        QCOMPARE(actions[position]->data().toInt(), ids[position]);
        // A pop-up carries its object name on the QMenu, a plain command on the action itself.
        const QObject *named = actions[position]->menu() ? static_cast<QObject *>(actions[position]->menu())
                                                         : actions[position];
        QCOMPARE(named->objectName(), names[position]);
    }
    // The commands on the bar itself, then three pop-ups.
    const qsizetype commands = actions.size() - 3;
    for (qsizetype position = 0; position < commands; ++position)
        QVERIFY(!actions[position]->menu());
    QVERIFY(actions[commands]->menu() && actions[commands + 1]->menu() && actions[commands + 2]->menu());
}

void ShellTest::helpPopupHoldsInfo()
{
    const QMenu *help = barActions(shell).last()->menu();
    QVERIFY(help);
    const QList<QAction *> entries = help->actions();
    // Guards the loop below, which indexes the three expected pairs by the real entries.
    QCOMPARE(entries.size(), 3);
    const QList<QPair<QString, int>> expected { { "Info", 981 }, { "Anleitung\tF1", 987 },
        { "Sprache / Language", 988 } };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries.at(i)->text(), expected.at(i).first);
        QCOMPARE(entries.at(i)->data().toInt(), expected.at(i).second);
    }
    QCOMPARE(entries.first()->objectName(), QStringLiteral("Info"));
    const QMenu *languages = entries.last()->menu();
    QVERIFY(languages);
    QCOMPARE(languages->actions().size(), 2);
    QCOMPARE(languages->actions().at(0)->text(), QStringLiteral("Deutsch"));
    QCOMPARE(languages->actions().at(1)->text(), QStringLiteral("English"));
}

void ShellTest::shellHasItsIconAndSize()
{
    QVERIFY(!shell->windowIcon().isNull());
    // Any icon would pass the null check; the cyan corner pixel tells that it is the intended one.
    QCOMPARE(shell->windowIcon().pixmap(32, 32).toImage().pixelColor(0, 0), QColor(0, 255, 255));
    QCOMPARE(shell->Size(), QSize(400, 300));
}

void ShellTest::commandWithoutMethodCreatesTheClassOfItsName()
{
    // Rebinds 981 to a class name, so that triggering it has to create that class as an MDI child
    // owned by the shell.
    shell->Menu()->RegisterItem(981, QStringLiteral("TestWindow"));
    commandAction(shell, 981)->trigger();
    const QList<QMdiSubWindow *> windows = shell->mdiArea()->subWindowList();
    QCOMPARE(windows.size(), 1);
    auto *window = qobject_cast<TestWindow *>(windows.first()->widget());
    QVERIFY(window);
    QCOMPARE(window->Owner(), shell.data());
    QVERIFY(window->isVisible());

    // An unknown class name must open nothing: the count stays at 1, the window from the first
    // half.
    shell->Menu()->RegisterItem(981, QStringLiteral("NoSuchClass"));
    commandAction(shell, 981)->trigger();
    QCOMPARE(shell->mdiArea()->subWindowList().size(), 1);
}

// Also in the first two seconds, while the splash screen, which no click or key closes, is still up.
void ShellTest::endingThroughTheMenuOrAltF4ExitsWithStatusZero_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("splashShown");
    QTest::newRow("B&eenden") << "menu" << false;
    QTest::newRow("Alt+F4") << "key" << false;
    QTest::newRow("Ctrl+Q") << "Ctrl+Q" << false;
    QTest::newRow("Ctrl+Q, splash screen up") << "Ctrl+Q" << true;
    QTest::newRow("B&eenden, splash screen up") << "menu" << true;
    QTest::newRow("Alt+F4, splash screen up") << "key" << true;
    // No branch of the test compares with this text; it falls to the last one, which calls
    // close().
    QTest::newRow("close box, splash screen up") << "close box" << true;
}

void ShellTest::endingThroughTheMenuOrAltF4ExitsWithStatusZero()
{
    QFETCH(QString, way);
    QFETCH(bool, splashShown);
    QPointer<SplashScreen> splash;
    if (splashShown) {
        // This starter drops the callback, so the splash screen never times out and stays up while
        // the shell is ended.
        gui::setTimerStarter([](QObject *, int, bool, std::function<void()>) {});
        splash = gui::Window::create<SplashScreen>(nullptr);
        splash->Show();
    }
    // Runs only once exec() below is turning; a quit requested before the loop starts would have
    // no effect.
    QTimer::singleShot(0, shell, [&] {
        if (way == QLatin1String("key"))
            QTest::keyClick(shell, Qt::Key_F4, Qt::AltModifier);
        else if (way == QLatin1String("Ctrl+Q"))
            QTest::keyClick(shell, Qt::Key_Q, Qt::ControlModifier);
        else if (way == QLatin1String("menu"))
            commandAction(shell, 975)->trigger();
        else
            shell->close();
    });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    // If the program does not end, the loop stops after 10 seconds with 99 and the status
    // comparison fails instead of the test hanging.
    connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    failsafe.start(10000);
    const int status = QApplication::exec();
    // Tidied up before the comparisons, because a failing one returns at once and would leave the
    // splash screen and the replaced starter to the next test.
    delete splash.data();
    gui::setTimerStarter({});
    QCOMPARE(status, 0);
    QVERIFY(!shell->isVisible());
}

// Ends the program from inside a running drawing. The click starts the drawing within exec(), the
// tenth segment queues command 975, and ApplicationExec() lets it run. After that lWeiter() is
// false and the loop breaks with segments still at 10.
void ShellTest::quittingDuringADrawingEndsItFirst()
{
    QPointer<TestWindow> window = gui::Window::create<TestWindow>(shell.data());
    window->Show();
    int segments = 0;
    window->drawing = [&] {
        window->EnableSystemMenu(false);
        gui::HDC dc = gui::GetDC(window->canvas->Handle());
        // The upper bound ends the drawing even if the command never gets through; segments would
        // then be 100000 and the comparison with 10 would fail.
        while (segments < 100000) {
            ++segments;
            gui::LineTo(dc, segments % 600, 50);
            // Queued rather than triggered directly, so that the command arrives during event
            // handling, as a user's click would.
            if (segments == 10)
                QTimer::singleShot(0, shell, [&] { commandAction(shell, 975)->trigger(); });
            gui::App::ApplicationExec(1);
            if (!window->canvas->lWeiter())
                break;
        }
        // The drawing still uses the window and its canvas here, so both must outlive the loop
        // although the program is already ending.
        gui::ReleaseDC(window->canvas->Handle(), dc);
        window->EnableSystemMenu(true);
    };
    QTimer::singleShot(0, window->zeichnen, [&] { window->zeichnen->click(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(segments, 10);
    // By the time exec() has returned, the window must be destroyed, not just hidden.
    QVERIFY(window.isNull());
}

// The splash screen lies above the shell for its two seconds, but the shell stays usable meanwhile.
void ShellTest::menuBarAnswersTheMouseWhileTheSplashIsUp()
{
    gui::setTimerStarter([](QObject *, int, bool, std::function<void()>) {});
    QPointer<SplashScreen> splash = gui::Window::create<SplashScreen>(nullptr);
    splash->Show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));

    QMenuBar *bar = shell->menuBar();
    // A real click at the entry's place on the bar, not trigger(), since the question is whether
    // the mouse gets through.
    QTest::mouseClick(bar, Qt::LeftButton, {},
        bar->actionGeometry(commandAction(shell, ToolRegistry::byId("cycloid")->menuId)).center());
    const QList<QMdiSubWindow *> windows = shell->mdiArea()->subWindowList();
    QCOMPARE(windows.size(), 1);
    QVERIFY(qobject_cast<dtaCycloide *>(windows.first()->widget()));
    QVERIFY(windows.first()->isVisible());
    QVERIFY(splash->isVisible());
    delete splash.data();
    gui::setTimerStarter({});
}

// Alt and a menu's letter open that menu.
void ShellTest::theKeyboardReachesTheMenus()
{
    shell->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shell));
    const QList<QAction *> bar = barActions(shell);
    // Sent to the native window instead of a widget, so Qt itself has to route Alt+H to the
    // mnemonic of "&Hilfe".
    QTest::keyClick(shell->windowHandle(), Qt::Key_H, Qt::AltModifier);
    // "Hilfe" is the bar's last menu, however many tools stand before it.
    QTRY_COMPARE(QApplication::activePopupWidget(), bar.last()->menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // The pop-up must be gone before the test ends, or it would keep taking the input.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
