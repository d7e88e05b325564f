// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasuringTestCase.h"

#include <canvas/ccOszillograph.h>
#include <gui/Zoom.h>
#include <tools/CanvasMapping.h>
#include <tools/registry/ToolRegistry.h>

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>

// What the shell's status bar shows for the mouse over every tool's canvas, and what Ctrl+C copies.
// What each canvas reads at a place is tested with its tool.
class MeasuringTest : public MeasuringTestCase {
    Q_OBJECT
private slots:

    void pixelsFromTheCentreCross_data();
    void pixelsFromTheCentreCross();
    void statusBarShowsTheCanvasReading_data();
    void statusBarShowsTheCanvasReading();
    void ctrlCCopiesTheLine_data();
    void ctrlCCopiesTheLine();
    void zoomedReadingIsOfThePixelUnderTheMouse_data();
    void zoomedReadingIsOfThePixelUnderTheMouse();
    void readingGoesWhenAnotherWindowCoversTheCanvas_data();
    void readingGoesWhenAnotherWindowCoversTheCanvas();
    void readingGoesWhenTheMenuClosesOffTheCanvas();
    void messageStaysWhenTheMenuClosesWithoutAReading();
    void cleanup() { gui::Zoom::instance().normal(); }
};

void MeasuringTest::pixelsFromTheCentreCross_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("onScreen");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("read");

    QTest::newRow("on the cross") << QSize(600, 400) << 100 << QPoint(300, 200) << QPoint(300, 200)
                                  << QPoint(0, 0);
    QTest::newRow("right and up") << QSize(600, 400) << 100 << QPoint(337, 188) << QPoint(337, 188)
                                  << QPoint(37, 12);
    QTest::newRow("left and down") << QSize(600, 400) << 100 << QPoint(263, 212) << QPoint(263, 212)
                                   << QPoint(-37, -12);
    QTest::newRow("top left corner") << QSize(400, 400) << 100 << QPoint(0, 0) << QPoint(0, 0)
                                     << QPoint(-200, 200);
    QTest::newRow("bottom right pixel")
        << QSize(400, 400) << 100 << QPoint(399, 399) << QPoint(399, 399) << QPoint(199, -199);
    QTest::newRow("200 %, on the cross")
        << QSize(400, 400) << 200 << QPoint(400, 400) << QPoint(200, 200) << QPoint(0, 0);
    QTest::newRow("200 %, second half of a pixel")
        << QSize(400, 400) << 200 << QPoint(401, 399) << QPoint(200, 199) << QPoint(0, 1);
    QTest::newRow("200 %, bottom right")
        << QSize(400, 400) << 200 << QPoint(799, 799) << QPoint(399, 399) << QPoint(199, -199);
    QTest::newRow("300 %, on the cross")
        << QSize(600, 400) << 300 << QPoint(900, 600) << QPoint(300, 200) << QPoint(0, 0);
    QTest::newRow("300 %, last third of a pixel")
        << QSize(600, 400) << 300 << QPoint(902, 602) << QPoint(300, 200) << QPoint(0, 0);
    QTest::newRow("300 %, left and down")
        << QSize(600, 400) << 300 << QPoint(789, 636) << QPoint(263, 212) << QPoint(-37, -12);
}

// Pointing and drawing go one way: the mouse's place on the zoomed control is the canvas pixel a
// drawing of the point read there puts it in.
void MeasuringTest::pixelsFromTheCentreCross()
{
    QFETCH(QSize, canvas);
    QFETCH(int, zoom);
    QFETCH(QPoint, onScreen);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, read);
    const CanvasMapping mapping(canvas, zoom / 100.0);
    QCOMPARE(mapping.canvasPixelAt(onScreen), pixel);
    QCOMPARE(mapping.curvePointAt(onScreen), read);
    QCOMPARE(mapping.toCanvas(read).toPoint(), pixel);
}

void MeasuringTest::statusBarShowsTheCanvasReading_data()
{
    QTest::addColumn<QString>("command");
    for (const ToolEntry &tool : ToolRegistry::all())
        QTest::newRow(qPrintable(tool.id)) << tool.command;
}

// The mouse is moved over the canvas as the user moves it: the status bar shows the canvas's reading
// of that place; the line goes when the mouse leaves.
void MeasuringTest::statusBarShowsTheCanvasReading()
{
    QFETCH(QString, command);
    ccOszillograph *canvas = measuring->openTool(command);
    const QPoint pixel(150, 50);
    const QString reading = canvas->measurement(pixel);
    QVERIFY(!reading.isEmpty());
    measuring->expectShown(canvas, pixel, reading);
}

void MeasuringTest::ctrlCCopiesTheLine_data()
{
    zoomedReadingIsOfThePixelUnderTheMouse_data();
}

// With the focus on a button of the window and the mouse over the canvas. (An edit field with the
// focus keeps Ctrl+C for its own text.)
void MeasuringTest::ctrlCCopiesTheLine()
{
    QFETCH(QString, command);
    QFETCH(int, zoom);
    gui::Zoom::instance().setPercent(zoom);
    ccOszillograph *canvas = measuring->openTool(command);
    QWidget *window = canvas->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *button = measuring->shell()->ownedWindows().last()->client()->findChild<QPushButton *>();
    QVERIFY(button);
    button->setFocus();
    QGuiApplication::clipboard()->clear();
    const QPoint pixel(31, 19);
    const QString reading = canvas->measurement(pixel);
    QVERIFY(!reading.isEmpty());
    // From elsewhere: Qt drops a move to where the mouse is already, and the canvas of the tool before
    // may have lain at the same place.
    QTest::mouseMove(measuring->shell()->menuBar(), QPoint(5, 5));
    QTest::mouseMove(canvas, pixel * zoom / 100);
    QTRY_COMPARE(canvas->shownMeasurement(), reading);
    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), reading);
}

void MeasuringTest::zoomedReadingIsOfThePixelUnderTheMouse_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("zoom");
    for (const int zoom : { 100, 200, 300 })
        for (const ToolEntry &tool : ToolRegistry::all())
            QTest::addRow("%s at %d %%", qPrintable(tool.id), zoom) << tool.command << zoom;
}

// Zoomed, the canvas is larger on the screen and the mouse's place is in the screen's pixels; the
// status bar, and Ctrl+C, read the canvas pixel under it: the centre cross reads as at 100 %.
void MeasuringTest::zoomedReadingIsOfThePixelUnderTheMouse()
{
    QFETCH(QString, command);
    QFETCH(int, zoom);
    gui::Zoom::instance().setPercent(zoom);
    ccOszillograph *canvas = measuring->openTool(command);
    QCOMPARE(canvas->zoom(), zoom / 100.0);
    // Near the canvas's top left, which lies in the shell's area at every zoom.
    const QPoint cross(canvas->Size().width() / 2, canvas->Size().height() / 2);
    const QPoint pixel(21, 13);
    const QString reading = canvas->measurement(pixel);
    // The last screen pixel of the canvas pixel: a rounding to the nearest would read the next one.
    const QPoint onScreen = pixel * zoom / 100 + QPoint(zoom / 100 - 1, zoom / 100 - 1);
    measuring->expectShown(canvas, onScreen, reading);
    QVERIFY2(canvas->measurement(cross) != reading, "the two places read alike: the test tells nothing");
}

void MeasuringTest::readingGoesWhenAnotherWindowCoversTheCanvas_data()
{
    QTest::addColumn<bool>("raised");
    QTest::newRow("a window raised over it") << true;
    QTest::newRow("a window opened over it") << false;
}

// The mouse rests on the canvas while another window comes over it, raised by the keyboard or opened
// by a menu command: the status bar no longer shows the covered canvas's reading, without waiting
// for the mouse to move.
void MeasuringTest::readingGoesWhenAnotherWindowCoversTheCanvas()
{
    QFETCH(bool, raised);
    const QString other = ToolRegistry::byId(QStringLiteral("parabola"))->command;
    QMdiArea *area = measuring->shell()->mdiArea();
    // Where the other window lies, and whether it is there already, below the canvas's window.
    measuring->openTool(other);
    QMdiSubWindow *otherFrame = area->activeSubWindow();
    const QRect otherPlace = otherFrame->geometry();
    if (!raised) {
        measuring->shell()->ownedWindows().last()->EndWindow();
        QTRY_VERIFY(area->subWindowList().isEmpty());
    }
    ccOszillograph *canvas = measuring->openTool(ToolRegistry::byId(QStringLiteral("cycloid"))->command);
    QWidget *viewport = area->viewport();
    const QRect canvasPlace(canvas->mapTo(viewport, QPoint(0, 0)), canvas->size());
    const QRect both = canvasPlace.intersected(otherPlace);
    QVERIFY2(!both.isEmpty(), "the other window would not cover the canvas");
    const QPoint mouse = canvas->mapFrom(viewport, both.center());
    const QString reading = canvas->measurement(mouse);
    // Qt passes over a move to where the mouse already is (the row before left it there).
    QTest::mouseMove(canvas, mouse + QPoint(1, 1));
    QTest::mouseMove(canvas, mouse);
    QTRY_COMPARE(measuring->shell()->statusBar()->currentMessage(), reading);

    if (raised)
        area->setActiveSubWindow(otherFrame);
    else
        measuring->openTool(other);
    QTRY_COMPARE(measuring->shell()->statusBar()->currentMessage(), QString());
    QCOMPARE(canvas->shownMeasurement(), QString());
}

namespace {
// The canvas as an X server leaves it while its menu holds the mouse: it hears nothing of the
// mouse going or coming.
class Deaf : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        return type == QEvent::Leave || type == QEvent::Enter || type == QEvent::MouseMove
            || type == QEvent::HoverMove || type == QEvent::HoverLeave || type == QEvent::HoverEnter;
    }
};
} // namespace

// The canvas's menu holds the mouse while it is open, so the canvas does not hear it leave: closed
// with the mouse on the menu bar, the status bar shows no reading, not the one from before the menu
// of a picture the command chosen may have changed.
void MeasuringTest::readingGoesWhenTheMenuClosesOffTheCanvas()
{
    ccOszillograph *canvas = measuring->openTool(ToolRegistry::byId(QStringLiteral("rlc"))->command);
    const QPoint before(150, 50);
    QTest::mouseMove(measuring->shell()->menuBar(), QPoint(5, 5));
    QTest::mouseMove(canvas, before);
    QTRY_COMPARE(canvas->shownMeasurement(), canvas->measurement(before));

    const QPoint mouse = measuring->shell()->menuBar()->mapToGlobal(QPoint(5, 5));
    bool closed = false;
    QTimer::singleShot(0, canvas, [&] {
        QCursor::setPos(mouse);
        if (QMenu *menu = canvas->contextMenu()) {
            menu->close();
            closed = true;
        }
    });
    Deaf deaf;
    canvas->installEventFilter(&deaf);
    canvas->showContextMenuFromKeyboard();
    canvas->removeEventFilter(&deaf);
    QVERIFY(closed);
    QCOMPARE(QCursor::pos(), mouse);
    QCOMPARE(canvas->shownMeasurement(), QString());
    QCOMPARE(measuring->shell()->statusBar()->currentMessage(), QString());
}

// With no reading shown, the menu closed with the mouse off the canvas leaves the status bar's
// message alone: what an entry of the menu said there ("Kein Ton: …") stays to be read.
void MeasuringTest::messageStaysWhenTheMenuClosesWithoutAReading()
{
    ccOszillograph *canvas = measuring->openTool(ToolRegistry::byId(QStringLiteral("rlc"))->command);
    QTest::mouseMove(measuring->shell()->menuBar(), QPoint(5, 5));
    QCOMPARE(canvas->shownMeasurement(), QString());
    const QString said = QStringLiteral("Kein Ton: Es ist kein Tonausgabegerät da.");
    bool closed = false;
    QTimer::singleShot(0, canvas, [&] {
        QCursor::setPos(measuring->shell()->menuBar()->mapToGlobal(QPoint(5, 5)));
        measuring->shell()->statusBar()->showMessage(said);
        if (QMenu *menu = canvas->contextMenu()) {
            menu->close();
            closed = true;
        }
    });
    canvas->showContextMenuFromKeyboard();
    QVERIFY(closed);
    QCOMPARE(measuring->shell()->statusBar()->currentMessage(), said);
}

QTEST_MAIN(MeasuringTest)
#include "tst_measuring.moc"
