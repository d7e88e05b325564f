// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"

#include <app/AppShell.h>
#include <app/funApp.h>
#include <gui/ShellWindow.h>

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>

// Checks where windows open and that their title bars stay in reach, from plain arithmetic up to
// the whole shell. centredOrigin is first compared with fixed figures; other tests then use it, or
// the same halved margins, to work out where MyCenter and the tool commands must put real windows.
// The shell's Origin counts y upwards from the bottom of the screen, while Qt's geometry counts
// downwards from the top, so expected values have to be converted between the two. Each test
// creates its own windows and shares no state with the others.
class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void centredOriginGivesEqualMargins_data();
    void centredOriginGivesEqualMargins();
    void centresOverTheOwnersClientArea();
    void windowLargerThanTheClientAreaKeepsItsTitleBarInReach();
    void windowWithoutOwnerIsCentredOnTheScreen();
    void shellOriginOnALowScreenIsClamped();
    void toolOpensNormalAndCentredBesideAMaximisedOne_data();
    void toolOpensNormalAndCentredBesideAMaximisedOne();
};

// The origin is half the difference between area and window on each axis: (1000 - 600) / 2 = 200
// and (700 - 400) / 2 = 150.
void PlacementTest::centredOriginGivesEqualMargins_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("over an owner") << QSize(1000, 700) << QSize(600, 400) << QPoint(200, 150);
    QTest::newRow("on a screen") << QSize(1280, 1024) << QSize(400, 300) << QPoint(440, 362);
    // The margins of 401 and 301 halve to 200.5 and 150.5, and the integer division leaves 200 and
    // 150.
    QTest::newRow("odd margin drops the half pixel")
        << QSize(1001, 701) << QSize(600, 400) << QPoint(200, 150);
    // A window larger than the area gets a negative origin, (400 - 870) / 2 = -235. centredOrigin
    // does not clamp; keeping the window in reach is tested separately, on real windows.
    QTest::newRow("larger than the area") << QSize(400, 270) << QSize(870, 442) << QPoint(-235, -86);
}

void PlacementTest::centredOriginGivesEqualMargins()
{
    QFETCH(QSize, available);
    QFETCH(QSize, window);
    QFETCH(QPoint, origin);
    QCOMPARE(centredOrigin(available, window), origin);
}

void PlacementTest::centresOverTheOwnersClientArea()
{
    gui::ShellWindow shell;
    shell.resize(1200, 900);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    auto *first = gui::Window::create<TestWindow>(&shell);
    auto *second = gui::Window::create<TestWindow>(&shell);
    MyCenter(first, &shell);
    // The second window must land exactly on the first, not shifted as in a cascade.
    MyCenter(second, &shell);

    const QSize area = shell.CanvasArea();
    const QSize size = first->Size();
    const QPoint expected((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    QCOMPARE(first->Origin(), expected);
    QCOMPARE(second->Origin(), expected);
    // Equal margins on all sides, whichever way the vertical axis runs.
    const QRect frame = first->frame()->geometry();
    // QRect's right() is left + width - 1, hence the extra 1. An odd margin cannot be split
    // evenly, so one pixel of difference is allowed.
    QVERIFY(std::abs(frame.left() - (area.width() - frame.right() - 1)) <= 1);
    QVERIFY(std::abs(frame.top() - (area.height() - frame.bottom() - 1)) <= 1);
}

void PlacementTest::windowLargerThanTheClientAreaKeepsItsTitleBarInReach()
{
    gui::ShellWindow shell;
    shell.resize(400, 300);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    auto *window = gui::Window::create<TestWindow>(&shell);
    MyCenter(window, &shell);
    // Centring alone would give a negative place here; the frame has to stop at the top left
    // corner, where its title bar can still be grabbed.
    QCOMPARE(window->frame()->pos(), QPoint(0, 0));
}

void PlacementTest::windowWithoutOwnerIsCentredOnTheScreen()
{
    QPointer<TestWindow> window = gui::Window::create<TestWindow>();
    MyCenter(window, nullptr);
    const QSize screen(GetScreenX(), GetScreenY());
    QCOMPARE(screen, QGuiApplication::primaryScreen()->geometry().size());
    const QPoint expected = centredOrigin(screen, window->Size());
    // The screen of the test machine may be smaller than the window. Then the centred origin is
    // negative and cannot be expected, so only a frame that starts on the screen is asked for.
    if (expected.x() >= 0 && expected.y() >= 0)
        QCOMPARE(window->Origin(), expected);
    else
        QVERIFY(window->frame()->pos().x() >= 0 && window->frame()->pos().y() >= 0);
    delete window.data();
}

void PlacementTest::shellOriginOnALowScreenIsClamped()
{
    gui::ShellWindow shell;
    shell.Size(QSize(400, 300));
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    // The bottom edge lies at y = height - 334 from below, so the top edge is 334 - 300 = 34
    // pixels from the top of the screen.
    shell.Origin(QPoint(15, screenHeight - 300 - 34));
    QCOMPARE(shell.geometry().topLeft(), QPoint(15, 34));
    // Unclamped, the top would be at -500 - 300 = -800. Only the vertical place may be corrected:
    // x stays 15.
    shell.Origin(QPoint(15, screenHeight + 500)); // would put the title bar above the screen
    QCOMPARE(shell.geometry().top(), QGuiApplication::primaryScreen()->availableGeometry().top());
    QCOMPARE(shell.geometry().left(), 15);
}

void PlacementTest::toolOpensNormalAndCentredBesideAMaximisedOne_data()
{
    QTest::addColumn<QString>("maximise");
    QTest::addColumn<QString>("command");
    QTest::newRow("cycloid after cos-phi") << "CosPhi"
                                           << "Cycloide";
    QTest::newRow("parabola after cos-phi") << "CosPhi"
                                            << "Parabel";
    QTest::newRow("Lissajous after cos-phi") << "CosPhi"
                                             << "Lissajous";
    QTest::newRow("cycloid after a parabola window the user maximised") << "Parabel"
                                                                        << "Cycloide";
}

// The window maximised before stays maximised behind; the new one opens normal, centred over the
// shell's client area, on top and active.
void PlacementTest::toolOpensNormalAndCentredBesideAMaximisedOne()
{
    QFETCH(QString, maximise);
    QFETCH(QString, command);
    QPointer<AppShell> shell = gui::Window::create<AppShell>();
    shell->Size(QSize(1200, 900));
    shell->Show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
    QMdiArea *area = shell->mdiArea();

    shell->runCommand(maximise);
    // Exactly one subwindow must exist before last() is taken from the list.
    QCOMPARE(area->subWindowList().size(), 1);
    QMdiSubWindow *maximised = area->subWindowList().last();
    maximised->showMaximized(); // what the cos-phi command does, or the user with the maximise button
    QVERIFY(maximised->isMaximized());

    shell->runCommand(command);
    QCoreApplication::processEvents();
    QCOMPARE(area->subWindowList().size(), 2);
    // The list is in order of creation by default, so the last one is the window just opened.
    QMdiSubWindow *opened = area->subWindowList().last();
    auto *window = dynamic_cast<gui::Window *>(opened->widget());
    QVERIFY(window);
    QVERIFY(opened->isVisible());
    // By default QMdiArea maximises the next subwindow activated while the active one is
    // maximised; the tool must open normal all the same.
    QVERIFY(!opened->isMaximized());
    QCOMPARE(window->Origin(), centredOrigin(shell->CanvasArea(), window->Size()));
    QCOMPARE(area->activeSubWindow(), opened);
    // In stacking order the last subwindow is the topmost. Being active is checked on its own
    // above.
    QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last(), opened);
    QVERIFY(maximised->isVisible());
    QVERIFY(maximised->isMaximized());
    delete shell.data();
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
