// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SurfacePixels.h"
#include "TestWindow.h"
#include "ToolWindows.h"

#include <app/AppShell.h>
#include <app/Info.h>
#include <gui/DataWindow.h>
#include <gui/FormZoom.h>
#include <gui/Gdi.h>
#include <gui/Zoom.h>
#include <tools/cycloid/CycloidGeometry.h>
#include <tools/cycloid/CycloidPens.h>
#include <tools/registry/ToolRegistry.h>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <gui/ProfileChoice.h>
#include <memory>

namespace {

// What one window looks like at one moment, copied out so that it outlives the window and later
// zoom changes. The two lists run in parallel: index i in both is the same control. The window
// size is that of the client area, so title bar and border do not count.
struct Look {
    QSize window;
    QList<QRect> geometries;
    QList<qreal> fontSizes;
};

// The form's controls; the cos-phi window's AC panel is not one of them, its window places it in the
// room right of them.
QList<QWidget *> controlsOf(const gui::Window *window)
{
    QList<QWidget *> controls;
    for (QWidget *child : window->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // What the window places itself (the AC panels) is not the form's.
        if (!child->isWindow() && !child->property(gui::FormZoom::PlacedByWindow).toBool())
            controls.append(child);
    }
    return controls;
}

Look lookOf(const gui::Window *window)
{
    Look look { window->client()->size(), {}, {} };
    for (const QWidget *control : controlsOf(window)) {
        look.geometries.append(control->geometry());
        // pointSizeF() gives -1 for a font sized in pixels, so the doubling checks work only for
        // controls whose fonts are sized in points.
        look.fontSizes.append(control->font().pointSizeF());
    }
    return look;
}

QImage pixelsOf(const gui::CustomControl *canvas)
{
    // One common format matters because QImage compares unequal when formats differ, and without
    // an alpha channel every pixel reads back as an opaque colour that can equal a pen's colour.
    QImage pixels = canvas->surface().convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// Where the colour is in `a` but nowhere within one pixel in `b`, and the number of such pixels.
int pixelsWithoutPartner(const QImage &a, const QImage &b, const QList<QColor> &colours)
{
    // The colour must match exactly, so a blended edge pixel does not count. Positions outside the
    // image count as no match, which lets the neighbour search below run over the borders and lets
    // images of different sizes be compared.
    auto isOne = [&](const QImage &image, int x, int y) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
            return false;
        const QColor colour = image.pixelColor(x, y);
        return colours.contains(colour);
    };
    int alone = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!isOne(a, x, y))
                continue;
            bool partner = false;
            // Searches the 3 x 3 square around the pixel and stops at the first hit: a pixel at
            // (10, 10) is matched by (11, 9) in the other image but not by (12, 10). The result
            // holds in one direction only; lines that exist only in `b` go unnoticed, so callers
            // ask twice with the images swapped.
            for (int dy = -1; dy <= 1 && !partner; ++dy)
                for (int dx = -1; dx <= 1 && !partner; ++dx)
                    partner = isOne(b, x + dx, y + dy);
            alone += partner ? 0 : 1;
        }
    }
    return alone;
}

// The default cycloid drawing (a plane cycloid of ten runs with r = 20, d = 20 and its rolling
// circle) made on a canvas of twice the size with every length and pen twice as large.
void drawCycloidAtTwiceTheGeometry(ccOszillograph *canvas)
{
    const int kind = CycloidPlane;
    // r = 20 and d = 20 become 40 each, on a canvas of 1200 x 800 instead of 600 x 400. The circle
    // gets 0 where the curve gets its doubled d.
    const CycloidGeometry circle(40, 240, 0, 1200, 800);
    const CycloidGeometry curve(40, 240, 40, 1200, 800);
    gui::HDC dc = gui::GetDC(canvas->Handle());
    gui::HPEN pen
        = gui::CreatePen(gui::PS_SOLID, 2 * CycloidPens::Circle.width, CycloidPens::Circle.colour());
    // The previous pen is kept so that it can be selected again before the new one is deleted;
    // GDI's rule is that an object still selected into a device context must not be deleted.
    gui::HPEN previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, circle.rollkreisStart(kind).x(), circle.rollkreisStart(kind).y());
    for (int a = 0; a <= 360; ++a)
        gui::LineTo(dc, circle.rollkreisPoint(kind, a).x(), circle.rollkreisPoint(kind, a).y());
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    // The curve comes after the circle on purpose: where they cross, the later pen wins. The other
    // way round, the circle would cut gaps into the curve and the comparison by colour would fail
    // there.
    pen = gui::CreatePen(gui::PS_SOLID, 2 * CycloidPens::Curve.width, CycloidPens::Curve.colour());
    previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, curve.curveStart(kind).x(), curve.curveStart(kind).y());
    const double step = CycloidGeometry::angleStep(kind);
    // The 10 stands for the ten runs of the default drawing; another number would give a curve of
    // another length than the tool's.
    for (double a = CycloidGeometry::firstAngle(kind); a <= CycloidGeometry::lastAngle(10); a += step)
        gui::LineTo(dc, curve.curvePoint(kind, a).x(), curve.curvePoint(kind, a).y());
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    gui::ReleaseDC(canvas->Handle(), dc);
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void viewMenuHoldsZoomAndFullScreen();
    void keysStepTheZoom_data();
    void keysStepTheZoom();
    void zoomScalesEveryToolWindow_data();
    void zoomScalesEveryToolWindow();
    void windowOpenedWhileZoomedOpensZoomed();
    void dialogOpensAtTheZoom();
    void cycloidAt200MatchesADrawingAtTwiceTheGeometry();
    void zoomWhileADrawingRunsLetsItGoOn();
    void fullScreenGoesOnAndOffWithF11();
    void zoomedWindowStaysInsideTheArea_data();
    void zoomedWindowStaysInsideTheArea();
    void backToNormalBesideAMaximisedWindow();
    void toolWindowOnScreenIsShowing_data();
    void toolWindowOnScreenIsShowing();
    void indicatorsAndHandlesGrow_data();
    void indicatorsAndHandlesGrow();
    void arrowsGrow();
    void statusBarShowsTheZoomLevel();
    void aShellMadeWhileZoomedShowsTheZoom();
    void zoomIsRememberedForTheNextStart();
    void displayProfileIsRememberedForTheNextStart();

private:
    gui::Window *open(const QString &command);
    // Becomes null by itself if the shell is destroyed during a test, so the delete in cleanup()
    // cannot hit it a second time.
    QPointer<AppShell> shell;
};

void ZoomTest::init()
{
    // Comes before the shell is created, because windows open at the zoom that is set at that
    // moment.
    gui::Zoom::instance().normal();
    shell = gui::Window::create<AppShell>();
    shell->Size(QSize(1000, 800));
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
    shell->activateWindow();
    // Shortcuts are only matched in the active window, so the tests that send keys depend on this
    // wait. If it fails, the test function is not run.
    QVERIFY(QTest::qWaitForWindowActive(shell));
}

void ZoomTest::cleanup()
{
    gui::Zoom::instance().normal();
    // Removes what the user-like calls of a test have stored; otherwise a later test of the next
    // start would find a choice where it expects none.
    QSettings().remove(QStringLiteral("Ansicht/Zoom"));
    QSettings().remove(QStringLiteral("Ansicht/Darstellung"));
    QSettings().remove(QStringLiteral("Ansicht/Linienstaerke"));
    gui::ProfileChoice::instance().choose(gui::DisplayProfile());
    delete shell.data();
    // Objects given to deleteLater() normally go only when an event loop gets to them. Sending
    // these events here destroys them now, before the next test counts or measures windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the command by name and returns the window at the end of the shell's list, or null if the
// list is empty. It relies on the command having added its window there, so the result is the
// newest window even when several are open.
gui::Window *ZoomTest::open(const QString &command)
{
    shell->runCommand(command);
    QCoreApplication::processEvents();
    const QList<gui::Window *> windows = shell->ownedWindows();
    return windows.isEmpty() ? nullptr : windows.last();
}

void ZoomTest::viewMenuHoldsZoomAndFullScreen()
{
    // Menus and actions are found by object name, which does not change with the visible text.
    auto *view = shell->findChild<QMenu *>(QStringLiteral("_Ansicht"));
    QVERIFY(view);
    QStringList texts;
    QStringList names;
    for (const QAction *action : view->actions()) {
        texts.append(action->text());
        names.append(action->objectName());
    }
    // Order and number count here: a further entry, or a separator with its empty text, would fail
    // the comparison. The part after the tab is what Qt shows as the shortcut at the right of a
    // menu entry.
    QCOMPARE(texts,
        QStringList({ QStringLiteral("Größer\tStrg++"), QStringLiteral("Kleiner\tStrg+-"),
            QStringLiteral("Normalgröße\tStrg+0"), QStringLiteral("Vollbild\tF11"),
            QStringLiteral("Darstellung"), QStringLiteral("Linienstärke") }));
    // Only the first four entries are compared by name; the last two open the submenus, which the
    // loop below looks up under their own names.
    QCOMPARE(names.mid(0, 4), QStringList({ "Groesser", "Kleiner", "Normalgroesse", "Vollbild" }));
    QVERIFY(view->actions().at(3)->isCheckable());
    // The display profiles and the line widths, each a choice of one, "Standard" and 1 pixel chosen.
    for (const auto &[popup, entries] :
        { std::pair { "Darstellung",
              QStringList { "DarstellungStandard", "DarstellungBeamer", "DarstellungFarbenblindSicher",
                  "DarstellungHoherKontrast" } },
            std::pair { "Linienstaerke",
                QStringList { "Linienstaerke1", "Linienstaerke2", "Linienstaerke3", "Linienstaerke4" } } }) {
        auto *menu = shell->findChild<QMenu *>(QLatin1String(popup));
        QVERIFY(menu);
        QStringList found;
        for (const QAction *action : menu->actions()) {
            found.append(action->objectName());
            QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
        }
        QCOMPARE(found, entries);
        // The first entry is the default one, and it is checked because cleanup() puts the default
        // profile back after every test.
        QVERIFY(menu->actions().first()->isChecked());
    }
}

void ZoomTest::keysStepTheZoom_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("percent");
    // The steps upwards from 100 begin with 125, 150 and 200. Seven presses must end at 300 and
    // stay there, and a step down from 100 must stay at 100.
    QTest::newRow("one larger") << QStringList { "Ctrl++" } << 125;
    QTest::newRow("three larger") << QStringList { "Ctrl++", "Ctrl++", "Ctrl++" } << 200;
    QTest::newRow("beyond the largest") << QStringList(7, "Ctrl++") << 300;
    QTest::newRow("Ctrl+= for keyboards without a plus key") << QStringList { "Ctrl+=" } << 125;
    QTest::newRow("smaller than 100") << QStringList { "Ctrl+-" } << 100;
    QTest::newRow("up and down") << QStringList { "Ctrl++", "Ctrl++", "Ctrl+-" } << 125;
    QTest::newRow("back to normal") << QStringList { "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl+0" }
                                    << 100;
}

void ZoomTest::keysStepTheZoom()
{
    QFETCH(QStringList, keys);
    QFETCH(int, percent);
    // The keys go in one after the other from the 100 % that init() has set; only the zoom after
    // the last one is checked.
    for (const QString &key : keys)
        QTest::keySequence(shell, QKeySequence(key));
    QCOMPARE(gui::Zoom::instance().percent(), percent);
}

void ZoomTest::zoomScalesEveryToolWindow_data()
{
    QTest::addColumn<QString>("command");
    // The rows come from the registry, so a tool added there is tested here without a change to
    // this file.
    for (const ToolEntry &tool : ToolRegistry::all())
        QTest::newRow(qPrintable(tool.id)) << tool.command;
}

// Twice as large at 200 %: the window, every control and its font, and the canvas on the screen, while
// the canvas keeps its own size. Back at 100 % everything is as it was, the canvas's pixels too.
void ZoomTest::zoomScalesEveryToolWindow()
{
    QFETCH(QString, command);
    gui::Window *window = open(command);
    QVERIFY(window);
    // A drawing on the canvas gives the pixel comparison at the end something that could get lost.
    toolwindows::drawDefault(window);
    ccOszillograph *canvas = toolwindows::canvasOf(window);
    const QSize canvasSize = canvas->Size();
    const QImage pixels = pixelsOf(canvas);
    const Look before = lookOf(window);
    // A maximised window takes its size from the area around it and not from the zoom, so the
    // check of the window's size is left out for it at 200 %.
    const bool maximised = window->frame()->isMaximized();

    gui::Zoom::instance().setPercent(200);
    QCoreApplication::processEvents();
    const Look zoomed = lookOf(window);
    QCOMPARE(zoomed.geometries.size(), before.geometries.size());
    for (qsizetype i = 0; i < before.geometries.size(); ++i) {
        const QRect was = before.geometries[i];
        // The place doubles as well as the size: a control of 80 x 25 at (10, 20) must be 160 x 50
        // at (20, 40).
        QCOMPARE(zoomed.geometries[i], QRect(was.topLeft() * 2, was.size() * 2));
        QCOMPARE(zoomed.fontSizes[i], before.fontSizes[i] * 2);
    }
    if (!maximised)
        QCOMPARE(zoomed.window, before.window * 2);
    // Size() is the canvas's own size, in which the tools draw, and stays; size() is the widget on
    // the screen, and the surface has as many pixels as that. A canvas of 600 x 400 thus has a
    // surface of 1200 x 800.
    QCOMPARE(canvas->Size(), canvasSize);
    QCOMPARE(canvas->size(), canvasSize * 2);
    QCOMPARE(canvas->surface().size(), canvasSize * 2);

    gui::Zoom::instance().normal();
    QCoreApplication::processEvents();
    const Look after = lookOf(window);
    QCOMPARE(after.geometries, before.geometries);
    QCOMPARE(after.fontSizes, before.fontSizes);
    QCOMPARE(after.window, before.window);
    // Compared exactly: a picture that came back only nearly the same, as after scaling up and
    // down again, would fail.
    QCOMPARE(pixelsOf(canvas), pixels);
}

void ZoomTest::windowOpenedWhileZoomedOpensZoomed()
{
    // Measured before the zoom changes, since this first window stays open and is zoomed too. The
    // second call of open() returns the second window.
    const Look normal = lookOf(open(QStringLiteral("Parabel")));
    gui::Zoom::instance().setPercent(150);
    gui::Window *window = open(QStringLiteral("Parabel"));
    const Look zoomed = lookOf(window);
    // toSize() rounds to the nearest whole pixel: a width of 301 gives 451.5 and so 452.
    QCOMPARE(zoomed.window, (QSizeF(normal.window) * 1.5).toSize());
    QCOMPARE(zoomed.fontSizes.first(), normal.fontSizes.first() * 1.5);
    QCOMPARE(toolwindows::canvasOf(window)->zoom(), 1.5);
}

void ZoomTest::dialogOpensAtTheZoom()
{
    auto *normal = gui::Window::create<Info>(nullptr);
    const Look atHundred = lookOf(normal);
    delete normal;
    gui::Zoom::instance().setPercent(200);
    auto *zoomed = gui::Window::create<Info>(nullptr);
    const Look atTwoHundred = lookOf(zoomed);
    delete zoomed;
    QCOMPARE(atTwoHundred.window, atHundred.window * 2);
    QCOMPARE(atTwoHundred.geometries.size(), atHundred.geometries.size());
    for (qsizetype i = 0; i < atHundred.geometries.size(); ++i) {
        // Only the sizes of the controls are compared here, not their places.
        QCOMPARE(atTwoHundred.geometries[i].size(), atHundred.geometries[i].size() * 2);
        QCOMPARE(atTwoHundred.fontSizes[i], atHundred.fontSizes[i] * 2);
    }
}

void ZoomTest::cycloidAt200MatchesADrawingAtTwiceTheGeometry()
{
    gui::Window *window = open(QStringLiteral("Cycloide"));
    const QSize normalSize = window->frame()->size();
    gui::Zoom::instance().setPercent(200);
    QCoreApplication::processEvents();
    // Twice as large on the screen (the frame's title bar and border do not grow).
    QVERIFY(window->frame()->width() > 2 * normalSize.width() - 30);
    // What does not grow is missing from the doubled size: a client 400 high in a frame of 40 is
    // 440 high, and at 200 % it is 840, which is 2 * 440 - 40. The check holds as long as title
    // bar and border together take less than 60 pixels.
    QVERIFY(window->frame()->height() > 2 * normalSize.height() - 60);
    // Drawn after the zoom has changed, so the picture is one made at 200 % and not a smaller one
    // enlarged.
    toolwindows::drawDefault(window);
    const QImage zoomed = pixelsOf(toolwindows::canvasOf(window));
    QCOMPARE(zoomed.size(), QSize(1200, 800));

    // A window of its own at 100 %, with a canvas of twice the size.
    auto *reference = gui::Window::create<TestWindow>();
    // The program's zoom is still 200 % here. The canvas is set back to 1.0 before it gets its
    // size, so that 1200 x 800 are its real pixels and not 2400 x 1600.
    reference->canvas->setZoom(1.0);
    reference->canvas->Size(QSize(1200, 800));
    reference->show();
    QVERIFY(QTest::qWaitForWindowExposed(reference));
    QCoreApplication::processEvents();
    drawCycloidAtTwiceTheGeometry(reference->canvas);
    const QImage twice = pixelsOf(reference->canvas);
    delete reference;

    // The curve lies on top: its pixels agree within one pixel both ways, and so do those of curve
    // and circle together.
    const QList<QColor> curve { CycloidPens::Curve.colour() };
    const QList<QColor> drawn { CycloidPens::Curve.colour(), CycloidPens::Circle.colour() };
    // Two empty pictures would have no pixel without a partner and pass the comparisons below;
    // these counts make sure that curve and circle are there.
    QVERIFY(SurfacePixels::count(zoomed, CycloidPens::Curve.colour()) > 3000);
    QVERIFY(SurfacePixels::count(zoomed, CycloidPens::Circle.colour()) > 300);
    QCOMPARE(pixelsWithoutPartner(zoomed, twice, curve), 0);
    QCOMPARE(pixelsWithoutPartner(twice, zoomed, curve), 0);
    // The circle is not compared alone: beside a crossing, a shift of one pixel can turn a circle
    // pixel in one picture into a curve pixel in the other. With both colours allowed, either
    // serves as partner.
    QCOMPARE(pixelsWithoutPartner(zoomed, twice, drawn), 0);
    QCOMPARE(pixelsWithoutPartner(twice, zoomed, drawn), 0);
}

// The zoom changes three times in the pauses of a running drawing (as the keys do while it runs); the
// drawing goes on at its places and ends as a drawing made wholly at 200 %.
void ZoomTest::zoomWhileADrawingRunsLetsItGoOn()
{
    gui::Window *running = open(QStringLiteral("Cycloide"));
    {
        int pauses = 0;
        // Lives only in this block, so its zoom changes cannot reach the reference drawing made
        // afterwards. The comparisons with == let each change happen once, at its own pause, and
        // the last one leaves the zoom at 200 %.
        SleepRecorder sleeps([&](int) {
            ++pauses;
            if (pauses == 200)
                gui::Zoom::instance().setPercent(200);
            if (pauses == 900)
                gui::Zoom::instance().setPercent(125);
            if (pauses == 1500)
                gui::Zoom::instance().setPercent(200);
        });
        // A direct call runs the slot inside this statement, so the pauses, and the zoom changes
        // in them, happen before it returns.
        QMetaObject::invokeMethod(running->client(), "PBZeichnen", Qt::DirectConnection);
        QCoreApplication::processEvents();
        // Shows that the drawing was long enough for all three changes; a shorter one would pass
        // without having tested them.
        QVERIFY(pauses > 1500);
    }
    gui::Window *reference = open(QStringLiteral("Cycloide"));
    toolwindows::drawDefault(reference);
    QCOMPARE(pixelsOf(toolwindows::canvasOf(running)), pixelsOf(toolwindows::canvasOf(reference)));
}

void ZoomTest::fullScreenGoesOnAndOffWithF11()
{
    auto *action = shell->findChild<QAction *>(QStringLiteral("Vollbild"));
    QVERIFY(action);
    // On by the key and off by the action, so both ways are covered, and the check mark must
    // follow both times. The window system may change the state later, hence the waiting checks.
    QTest::keySequence(shell, QKeySequence(Qt::Key_F11));
    QTRY_VERIFY(shell->isFullScreen());
    QVERIFY(action->isChecked());
    action->trigger();
    QTRY_VERIFY(!shell->isFullScreen());
    QVERIFY(!action->isChecked());
}

void ZoomTest::zoomedWindowStaysInsideTheArea_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("fits");
    // The cycloid window is 878 x 470 at 100 %; the area of a shell 1270 pixels wide is as wide.
    QTest::newRow("cycloid at 125 %") << "Cycloide" << 125 << true;
    QTest::newRow("parabola at 150 %") << "Parabel" << 150 << true;
    // Twice 878 is 1756 pixels, more than the 1270 of the area, while at 125 % the width is about
    // 1098 and fits.
    QTest::newRow("cycloid at 200 %, wider than the area") << "Cycloide" << 200 << false;
}

// A window centred in the area grows to the right and downwards; it moves back so that it lies in the
// area, and where it is larger than the area, it starts at the area's left and top edges.
void ZoomTest::zoomedWindowStaysInsideTheArea()
{
    QFETCH(QString, command);
    QFETCH(int, percent);
    QFETCH(bool, fits);
    shell->Size(QSize(1270, 900));
    QCoreApplication::processEvents();
    gui::Window *window = open(command);
    const QWidget *frame = window->frame();
    const QRect area = shell->mdiArea()->viewport()->rect();
    QVERIFY(area.contains(frame->geometry()));

    // Calls the shell's slot once for each step above 100 up to the wanted one, for 150 that is
    // 125 and then 150. The window thus grows and is moved step by step, as it does for a user.
    for (int step : gui::Zoom::steps()) {
        if (step > 100 && step <= percent)
            shell->Groesser();
    }
    QCoreApplication::processEvents();
    QCOMPARE(gui::Zoom::instance().percent(), percent);
    if (fits) {
        QVERIFY2(area.contains(frame->geometry()),
            qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                           .arg(frame->width())
                           .arg(frame->height())
                           .arg(frame->x())
                           .arg(frame->y())));
    } else {
        QVERIFY(frame->width() > area.width());
        QCOMPARE(frame->x(), 0);
        QVERIFY(frame->y() >= 0);
        // The height may fit even where the width does not: then the bottom edge must lie in the
        // area, and otherwise the window must start at the top.
        QVERIFY(frame->y() == 0 || frame->geometry().bottom() <= area.bottom());
    }
}

// At 300 % a maximised window is larger than the area, which scrolls. Back at 100 %, the windows
// beside it lie inside the area again, and the maximised one, restored, has the size it has at 100 %.
void ZoomTest::backToNormalBesideAMaximisedWindow()
{
    shell->Size(QSize(1280, 1000));
    QCoreApplication::processEvents();
    gui::Window *atNormal = open(QStringLiteral("CosPhi"));
    atNormal->frame()->showNormal();
    QCoreApplication::processEvents();
    const QSize normalCosPhi = atNormal->frame()->size();
    atNormal->EndWindow();
    QCoreApplication::processEvents();
    gui::Zoom::instance().setPercent(300);
    QCoreApplication::processEvents();
    gui::Window *others[] = { open(QStringLiteral("Cycloide")), open(QStringLiteral("Parabel")) };
    gui::Window *maximised = open(QStringLiteral("CosPhi"));
    QVERIFY(maximised->frame()->isMaximized());
    for (gui::Window *other : others)
        other->frame()->raise();
    QCoreApplication::processEvents();
    // The user has scrolled to the maximised window's right and bottom.
    for (QScrollBar *bar :
        { shell->mdiArea()->horizontalScrollBar(), shell->mdiArea()->verticalScrollBar() }) {
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
    }
    QCoreApplication::processEvents();
    shell->Normalgroesse();
    QCoreApplication::processEvents();
    const QRect area = shell->mdiArea()->viewport()->rect();
    for (gui::Window *other : others) {
        const QRect frame = other->frame()->geometry();
        QVERIFY2(area.contains(frame),
            qPrintable(QStringLiteral("%1, %2 %3 x %4 in %5 x %6")
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(area.width())
                           .arg(area.height())));
    }
    QVERIFY(maximised->frame()->isMaximized());
    QCOMPARE(maximised->frame()->size(), area.size());
    maximised->frame()->showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(maximised->frame()->size(), normalCosPhi);
}

void ZoomTest::toolWindowOnScreenIsShowing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QSize>("shellSize");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("movedTo"); // (-1, -1): where the shell puts it
    QTest::addColumn<bool>("showing");
    const QPoint kept(-1, -1);
    const QString cycloid = QStringLiteral("Cycloide");
    const QString cosPhi = QStringLiteral("CosPhi");
    QTest::newRow("the shell of the first start") << cycloid << QSize(400, 300) << 100 << kept << true;
    QTest::newRow("200 % in a large shell") << cycloid << QSize(1270, 900) << 200 << kept << true;
    QTest::newRow("reaching past the right edge")
        << cycloid << QSize(1270, 900) << 100 << QPoint(1000, 20) << true;
    QTest::newRow("moved wholly out of the area")
        << cycloid << QSize(1270, 900) << 100 << QPoint(3000, 3000) << false;
    // Its tool window covers the whole frame: nothing of the frame's own is left to be seen.
    QTest::newRow("maximised") << cosPhi << QSize(1270, 900) << 100 << kept << true;
    QTest::newRow("maximised at 200 %") << cosPhi << QSize(1270, 900) << 200 << kept << true;
}

// What a screen reader learns of a tool window's frame: showing while any part of it can be seen.
void ZoomTest::toolWindowOnScreenIsShowing()
{
    QFETCH(QString, command);
    QFETCH(QSize, shellSize);
    QFETCH(int, percent);
    QFETCH(QPoint, movedTo);
    QFETCH(bool, showing);
    shell->Size(shellSize);
    QCoreApplication::processEvents();
    gui::Zoom::instance().setPercent(percent);
    gui::Window *window = open(command);
    QWidget *frame = window->frame();
    if (movedTo != QPoint(-1, -1))
        frame->move(movedTo);
    QCoreApplication::processEvents();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(frame);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), window->Caption());
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->object(), window->client());
    const QAccessible::State state = accessible->state();
    QVERIFY(!state.invisible);
    QCOMPARE(!state.offscreen, showing);
}

void ZoomTest::indicatorsAndHandlesGrow_data()
{
    QTest::addColumn<int>("metric");
    // The metric passes through the table as an int, which needs no metatype of its own, and the
    // test turns it back into the enum.
    QTest::newRow("check box") << int(QStyle::PM_IndicatorWidth);
    QTest::newRow("check box, height") << int(QStyle::PM_IndicatorHeight);
    QTest::newRow("radio button") << int(QStyle::PM_ExclusiveIndicatorWidth);
    QTest::newRow("radio button, height") << int(QStyle::PM_ExclusiveIndicatorHeight);
    QTest::newRow("slider handle") << int(QStyle::PM_SliderLength);
    QTest::newRow("slider thickness") << int(QStyle::PM_SliderThickness);
}

// The program's style gives twice the sizes at 200 %, and the sizes of its style at 100 % again.
void ZoomTest::indicatorsAndHandlesGrow()
{
    QFETCH(int, metric);
    const auto m = QStyle::PixelMetric(metric);
    const int normal = QApplication::style()->pixelMetric(m);
    // With a metric of 0 the doubling below would hold without showing anything.
    QVERIFY(normal > 0);
    gui::Zoom::instance().setPercent(200);
    QCOMPARE(QApplication::style()->pixelMetric(m), 2 * normal);
    gui::Zoom::instance().setPercent(150);
    // Sizes are rounded and not cut off: 13 pixels give 19.5 at 150 % and so 20.
    QCOMPARE(QApplication::style()->pixelMetric(m), qRound(1.5 * normal));
    gui::Zoom::instance().normal();
    QCOMPARE(QApplication::style()->pixelMetric(m), normal);
}

// The arrows of a spinner's buttons: at 200 % the arrow covers about four times the pixels.
void ZoomTest::arrowsGrow()
{
    // Draws the arrow into a rectangle of the same 48 x 48 pixels each time, so a larger count can
    // only come from the style's zoom. Pixels of half opacity or less are left out, which keeps
    // faint edges from counting.
    const auto arrowPixels = [] {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOption option;
        option.rect = image.rect();
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowUp, &option, &painter);
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        return count;
    };
    const int normal = arrowPixels();
    QVERIFY(normal > 5);
    gui::Zoom::instance().setPercent(200);
    const int zoomed = arrowPixels();
    // Twice the width and twice the height make four times the area; the bounds leave room for
    // rounding. From 20 pixels at 100 %, 61 to 99 are accepted at 200 %.
    QVERIFY2(zoomed > 3 * normal && zoomed < 5 * normal,
        qPrintable(QStringLiteral("%1 pixels at 100 %, %2 at 200 %").arg(normal).arg(zoomed)));
}

// A permanent part of the status bar, there only while the zoom is not 100 %.
void ZoomTest::statusBarShowsTheZoomLevel()
{
    // Gives the label's text, or an empty string when the label is missing or hidden, so "no level
    // shown" needs only one comparison.
    const auto shown = [this] {
        const auto *label = shell->statusBar()->findChild<QLabel *>(QStringLiteral("zoomLevel"));
        return label && label->isVisibleTo(shell) ? label->text() : QString();
    };
    QCOMPARE(shown(), QString());
    shell->Groesser();
    QCOMPARE(shown(), QStringLiteral("125 %"));
    QTest::keySequence(shell, QKeySequence(QStringLiteral("Ctrl++")));
    QCOMPARE(shown(), QStringLiteral("150 %"));
    // A temporary message hides the ordinary widgets of a status bar but not the permanent ones,
    // so the level must still be there.
    shell->statusBar()->showMessage(QStringLiteral("x = 1   y = 2"));
    QCOMPARE(shown(), QStringLiteral("150 %"));
    shell->Normalgroesse();
    QCOMPARE(shown(), QString());
}

// A start at 200 % (the zoom remembered, or `--zoom`) makes the shell at that zoom: the status bar says
// so and the menu bar's font is twice as large.
void ZoomTest::aShellMadeWhileZoomedShowsTheZoom()
{
    const qreal menuFont = shell->menuBar()->font().pointSizeF();
    gui::Zoom::instance().setPercent(200);
    std::unique_ptr<AppShell> zoomed(gui::Window::create<AppShell>());
    zoomed->Show();
    const auto *label = zoomed->statusBar()->findChild<QLabel *>(QStringLiteral("zoomLevel"));
    QVERIFY(label && label->isVisibleTo(zoomed.get()));
    QCOMPARE(label->text(), QStringLiteral("200 %"));
    QCOMPARE(zoomed->menuBar()->font().pointSizeF(), 2 * menuFont);
}

// The zoom chosen last is the zoom of the next start; a start without a choice is at 100 %.
void ZoomTest::zoomIsRememberedForTheNextStart()
{
    // Nothing is stored yet, which is the case of the very first start.
    AppShell::restoreZoom();
    QCOMPARE(gui::Zoom::instance().percent(), 100);
    shell->Groesser();
    shell->Groesser();
    shell->Groesser();
    // Up to 125, 150 and 200 and one step back: 150 is what has to be remembered, the last choice
    // and not the largest.
    shell->Kleiner();
    gui::Zoom::instance().normal(); // not the user's choice: not remembered
    AppShell::restoreZoom();
    QCOMPARE(gui::Zoom::instance().percent(), 150);
    shell->Normalgroesse();
    // Moves the zoom away from 100 without storing it, so that the 100 below can only come from
    // the restoring.
    gui::Zoom::instance().setPercent(300);
    AppShell::restoreZoom();
    QCOMPARE(gui::Zoom::instance().percent(), 100);
}

// The display and width chosen last are those of the next start, by the profile's id; an id the
// program does not know starts in "Standard". The menu's marks follow.
void ZoomTest::displayProfileIsRememberedForTheNextStart()
{
    using gui::DisplayProfile;
    AppShell::restoreProfile();
    QCOMPARE(DisplayProfile::current(), DisplayProfile());
    shell->DarstellungFarbenblindSicher();
    shell->Linienstaerke3();
    QCOMPARE(QSettings().value(QStringLiteral("Ansicht/Darstellung")).toString(),
        QStringLiteral("colour-blind-safe"));
    gui::ProfileChoice::instance().choose(DisplayProfile()); // not the user's choice: not remembered
    // The mark follows the profile in use, even when it was changed by the program and not through
    // the menu.
    QVERIFY(shell->findChild<QAction *>(QStringLiteral("DarstellungStandard"))->isChecked());
    AppShell::restoreProfile();
    QCOMPARE(DisplayProfile::current(), DisplayProfile(DisplayProfile::Kind::ColourBlindSafe, 3));
    QVERIFY(shell->findChild<QAction *>(QStringLiteral("DarstellungFarbenblindSicher"))->isChecked());
    QVERIFY(shell->findChild<QAction *>(QStringLiteral("Linienstaerke3"))->isChecked());
    QSettings().setValue(QStringLiteral("Ansicht/Darstellung"), QStringLiteral("sepia"));
    AppShell::restoreProfile();
    // Profile and width are stored under separate keys, so the unknown id costs only the profile:
    // the width of 3 chosen above is kept.
    QCOMPARE(DisplayProfile::current(), DisplayProfile(DisplayProfile::Kind::Standard, 3));
}

// Supplies main() with an application object and runs the private slots as tests. The class is
// declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
