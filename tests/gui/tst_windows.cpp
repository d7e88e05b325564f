// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SpinnerPlacement.h"
#include "TabStops.h"
#include "TestWindow.h"

#include <gui/App.h>
#include <gui/Gdi.h>
#include <gui/ShellWindow.h>
#include <gui/Zoom.h>

#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Deletes what deleteLater scheduled, as the event loop would once the handlers have returned.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A drawing in the manner of the curve controls: a segment, events, a test of the flag.
int drawUntilStopped(
    ccOszillograph *canvas, int maxSegments, const std::function<void(int)> &afterSegment = {})
{
    gui::HDC dc = gui::GetDC(canvas->Handle());
    gui::MoveToEx(dc, 0, 0);
    int segments = 0;
    while (segments < maxSegments) {
        ++segments;
        gui::LineTo(dc, segments % 600, 100);
        if (afterSegment)
            afterSegment(segments);
        gui::App::ApplicationExec(1);
        if (!canvas->lWeiter())
            break;
    }
    gui::ReleaseDC(canvas->Handle(), dc);
    canvas->lWeiter(true);
    return segments;
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pushButtonRunsTheMethodOfItsName();
    void pushButtonWithoutMethodRaisesButtonClick();
    void radioButtonsReleaseTheirGroup();
    void checkBoxClickRaisesButtonClickButCodeDoesNot();
    void sliderMovedByHandRaisesAnEventButCodeDoesNot();
    void spinnerWritesItsClient();
    void spinnerSitsAtTheRightEdgeOfItsClient();
    void spinnerWithoutClientTakesTheKeys();
    void tabOrderAndAccessibleNamesFollowTheForm();
    void canvasFrameIsDrawnWhereverTheWindowRepaints_data();
    void canvasFrameIsDrawnWhereverTheWindowRepaints();

    void closingDuringADrawingWaitsForItToReturn();
    void closeBoxIsRefusedWhileSystemMenuIsDisabled();
    void shellClosingEndsNestedDrawingsInAllWindows();
    void closedWindowStaysHiddenUntilItsDrawingReturns_data();
    void closedWindowStaysHiddenUntilItsDrawingReturns();

private:
    QPointer<gui::ShellWindow> shell;
    QPointer<TestWindow> window;
};

void WindowsTest::init()
{
    shell = gui::Window::create<gui::ShellWindow>();
    shell->resize(1000, 800);
    shell->show();
    window = gui::Window::create<TestWindow>(shell.data());
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void WindowsTest::cleanup()
{
    runDeferredDeletes();
    delete shell.data();
}

void WindowsTest::pushButtonRunsTheMethodOfItsName()
{
    QTest::mouseClick(window->zeichnen, Qt::LeftButton);
    QTest::mouseClick(window->abbruch, Qt::LeftButton);
    QCOMPARE(window->heard, (QStringList { "PBZeichnen", "PBAbbruch" }));
}

void WindowsTest::pushButtonWithoutMethodRaisesButtonClick()
{
    QTest::mouseClick(window->ohne, Qt::LeftButton);
    QCOMPARE(window->heard, QStringList { "ButtonClick PBOhne" });
}

void WindowsTest::radioButtonsReleaseTheirGroup()
{
    window->eins->Pressed(true);
    QTest::mouseClick(window->zwei, Qt::LeftButton);
    QVERIFY(window->zwei->Pressed());
    QVERIFY(!window->eins->Pressed());

    // A click on the pressed button keeps it pressed.
    QTest::mouseClick(window->zwei, Qt::LeftButton);
    QVERIFY(window->zwei->Pressed());
    QCOMPARE(window->heard, (QStringList { "ButtonClick rbZwei", "ButtonClick rbZwei" }));

    // The program may release every button of the group.
    window->zwei->Pressed(false);
    QVERIFY(!window->eins->Pressed() && !window->zwei->Pressed());
    QCOMPARE(window->heard.size(), 2);
}

void WindowsTest::checkBoxClickRaisesButtonClickButCodeDoesNot()
{
    window->check->Checked(true);
    QVERIFY(window->heard.isEmpty());
    QTest::mouseClick(window->check, Qt::LeftButton);
    QVERIFY(!window->check->Checked());
    QCOMPARE(window->heard, QStringList { "ButtonClick chkKreis" });
}

void WindowsTest::sliderMovedByHandRaisesAnEventButCodeDoesNot()
{
    window->slider->ThumbPosition(3);
    window->slider->Range(-10, 10);
    QVERIFY(window->heard.isEmpty());

    // A vertical slider has its smallest position at the top: the up key lowers the position.
    window->slider->setFocus();
    QTest::keyClick(window->slider, Qt::Key_Up);
    QCOMPARE(window->slider->ThumbPosition(), 2);
    QTest::keyClick(window->slider, Qt::Key_Home);
    QCOMPARE(window->slider->ThumbPosition(), -10);
    QCOMPARE(window->heard, (QStringList { "VerticalSlide vslRadius 2", "VerticalSlide vslRadius -10" }));
    QVERIFY(window->slider->invertedAppearance());
}

void WindowsTest::spinnerWritesItsClient()
{
    gui::VerticalSpinner *spinner = window->spinner;
    spinner->Position(20);
    QCOMPARE(window->edit->TextValue(), QStringLiteral("20"));
    QVERIFY(window->heard.isEmpty());

    spinner->step(+1, 1);
    QCOMPARE(window->edit->TextValue(), QStringLiteral("21"));
    QCOMPARE(spinner->Position(), 21);

    // What the client shows is the spinner's position, typed or spun; a step starts from it.
    window->edit->TextValue(QStringLiteral("30"));
    QCOMPARE(spinner->Position(), 30);
    QCOMPARE(spinner->TextValue(), QStringLiteral("30"));
    spinner->step(-1, 1);
    QCOMPARE(window->edit->TextValue(), QStringLiteral("29"));

    // A typed number outside the range is held as typed; a step brings it back into the range.
    window->edit->TextValue(QStringLiteral("300"));
    QCOMPARE(spinner->Position(), 300);
    spinner->step(-1, 1);
    QCOMPARE(window->edit->TextValue(), QStringLiteral("49"));

    // Text that is no number reads as 0, as every field does; the range bounds every step.
    window->edit->TextValue(QStringLiteral("abc"));
    QCOMPARE(spinner->Position(), 0);
    spinner->step(+1, 100);
    QCOMPARE(window->edit->TextValue(), QStringLiteral("50"));
    QCOMPARE(window->heard,
        (QStringList { "VerticalSpin vspRadius 21", "VerticalSpin vspRadius 29", "VerticalSpin vspRadius 49",
            "VerticalSpin vspRadius 50" }));
}

// The spinner sits flush against its field's right edge, as tall as the field, wherever the form
// put it, and follows the field when it moves.
void WindowsTest::spinnerSitsAtTheRightEdgeOfItsClient()
{
    QCOMPARE(misplacedSpinners(window), QStringList());
    window->edit->move(window->edit->pos() + QPoint(7, 3));
    QCOMPARE(misplacedSpinners(window), QStringList());
}

// A spinner with a field leaves the focus to the field, whose arrow keys step it; one without a
// field takes the focus itself and steps by its unit on the arrows, by its block on the Page keys.
void WindowsTest::spinnerWithoutClientTakesTheKeys()
{
    gui::VerticalSpinner *spinner = window->spinner;
    QCOMPARE(spinner->focusPolicy(), Qt::NoFocus);
    spinner->Client(nullptr);
    QCOMPARE(spinner->focusPolicy(), Qt::StrongFocus);
    spinner->Position(20);
    spinner->BlockSize(10);
    spinner->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spinner, Qt::Key_Up);
    QCOMPARE(spinner->Position(), 21);
    QTest::keyClick(spinner, Qt::Key_PageDown);
    QCOMPARE(spinner->Position(), 11);
    QTest::keyClick(spinner, Qt::Key_PageDown);
    QCOMPARE(spinner->Position(), 5); // the range's end
    QTest::keyClick(spinner, Qt::Key_PageUp);
    QCOMPARE(spinner->Position(), 15);
    QCOMPARE(window->heard,
        (QStringList { "VerticalSpin vspRadius 21", "VerticalSpin vspRadius 11", "VerticalSpin vspRadius 5",
            "VerticalSpin vspRadius 15" }));
    // The field is no longer its own.
    window->edit->TextValue(QStringLiteral("40"));
    QCOMPARE(spinner->Position(), 15);
}

void WindowsTest::tabOrderAndAccessibleNamesFollowTheForm()
{
    QCOMPARE(nextTabStop(window->edit), window->zeichnen);
    QCOMPARE(nextTabStop(window->zeichnen), window->abbruch);
    QCOMPARE(nextTabStop(window->abbruch), window->check);
    QCOMPARE(nextTabStop(window->check), window->ohne);
    QCOMPARE(accessibleNameOf(window->edit), QStringLiteral("Radius"));
    QCOMPARE(accessibleNameOf(window->slider), QStringLiteral("Radius"));
    QCOMPARE(accessibleNameOf(window->zeichnen), QStringLiteral("Zeichnen"));
}

// The thin frame around a bordered canvas, in whatever part of the window is repainted: the whole
// window, or a strip that crosses only one of its sides.
void WindowsTest::canvasFrameIsDrawnWhereverTheWindowRepaints_data()
{
    QTest::addColumn<QString>("side");
    QTest::newRow("whole window") << "";
    QTest::newRow("top side") << "top";
    QTest::newRow("right side") << "right";
    QTest::newRow("bottom side") << "bottom";
}

void WindowsTest::canvasFrameIsDrawnWhereverTheWindowRepaints()
{
    QFETCH(QString, side);
    const QRect canvas = window->canvas->geometry();
    const QPoint top(canvas.center().x(), canvas.top() - 1);
    const QPoint right(canvas.right() + 1, canvas.center().y());
    const QPoint bottom(canvas.center().x(), canvas.bottom() + 1);
    const QMap<QString, QPoint> onFrame { { "top", top }, { "right", right }, { "bottom", bottom } };

    QRegion repainted = window->rect();
    if (!side.isEmpty())
        repainted = QRect(onFrame[side] - QPoint(3, 3), QSize(7, 7));
    QImage picture(window->size(), QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    // render() puts the region's top-left corner at the offset given.
    window->render(&picture, repainted.boundingRect().topLeft(), repainted);

    const QRgb frame = window->palette().color(QPalette::Dark).rgb();
    for (const QString &name : onFrame.keys()) {
        if (side.isEmpty() || side == name)
            QCOMPARE(picture.pixel(onFrame[name]), frame);
    }
}

void WindowsTest::closingDuringADrawingWaitsForItToReturn()
{
    QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow *>(window->frame());
    int segments = 0;
    bool aliveWhileDrawing = true;
    window->drawing = [&] {
        segments = drawUntilStopped(window->canvas, 10000, [&](int n) {
            if (n == 3) // the user clicks the close box; it is handled in this segment's event processing
                QTimer::singleShot(0, frame, [&] { frame->close(); });
            aliveWhileDrawing = aliveWhileDrawing && !window.isNull();
        });
    };
    QTest::mouseClick(window->zeichnen, Qt::LeftButton);

    QCOMPARE(segments, 3); // the loop stopped at the test right after the close
    QVERIFY(aliveWhileDrawing);
    QVERIFY(!window.isNull()); // the click handler has returned, the deletion waits for the event loop
    QVERIFY(!frame->isVisible());
    runDeferredDeletes();
    QVERIFY(window.isNull());
    QVERIFY(frame.isNull());
}

void WindowsTest::closeBoxIsRefusedWhileSystemMenuIsDisabled()
{
    QMdiSubWindow *frame = qobject_cast<QMdiSubWindow *>(window->frame());
    window->EnableSystemMenu(false);
    QVERIFY(!frame->close());
    QVERIFY(frame->isVisible());
    const auto actions = frame->systemMenu()->actions();
    QVERIFY(std::none_of(actions.begin(), actions.end(), [](QAction *a) { return a->isEnabled(); }));

    // Enabling brings back each entry's own state: "Restore" stays off on a window that is not maximised.
    window->EnableSystemMenu(true);
    const auto restore = std::find_if(actions.begin(), actions.end(),
        [](QAction *a) { return a->text().contains(QLatin1String("Restore")); });
    QVERIFY(restore != actions.end());
    QVERIFY(!(*restore)->isEnabled());
    QVERIFY(std::count_if(actions.begin(), actions.end(), [](QAction *a) { return a->isEnabled(); }) >= 3);

    window->EnableSystemMenu(false);
    window->EndWindow(); // the program's own close goes through
    QVERIFY(!frame->isVisible());
    runDeferredDeletes();
    QVERIFY(window.isNull());
}

void WindowsTest::shellClosingEndsNestedDrawingsInAllWindows()
{
    QPointer<TestWindow> second = gui::Window::create<TestWindow>(shell.data());
    second->Show();
    int firstSegments = 0;
    int secondSegments = 0;
    second->drawing = [&] {
        secondSegments = drawUntilStopped(second->canvas, 10000, [&](int n) {
            if (n == 5)
                shell->close();
        });
    };
    window->drawing = [&] {
        window->EnableSystemMenu(false);
        firstSegments = drawUntilStopped(window->canvas, 10000, [&](int n) {
            if (n == 2) // a click on the other window's button, handled inside this drawing
                QTimer::singleShot(0, second->zeichnen, [&] { second->zeichnen->click(); });
        });
        QVERIFY(!window.isNull()); // still there for the rest of its handler
        window->EnableSystemMenu(true);
    };
    QTest::mouseClick(window->zeichnen, Qt::LeftButton);

    QCOMPARE(secondSegments, 5);
    QCOMPARE(firstSegments, 2); // the nested drawing ran inside segment 2's event processing
    QVERIFY(!window.isNull() && !second.isNull());
    runDeferredDeletes();
    QVERIFY(window.isNull());
    QVERIFY(second.isNull());
}

// A window closed while maximised and still drawing is hidden at once. It stays hidden when the
// user maximises an earlier window and then clicks into a later one, which makes the MDI area
// restore every maximised window it knows, shown or not.
void WindowsTest::closedWindowStaysHiddenUntilItsDrawingReturns_data()
{
    QTest::addColumn<bool>("zoomed");
    // The MDI area restores or maximises the window it activates; the style of a new zoom makes every
    // sub-window take its state again.
    QTest::newRow("another window activated") << false;
    QTest::newRow("zoomed") << true;
}

void WindowsTest::closedWindowStaysHiddenUntilItsDrawingReturns()
{
    QFETCH(bool, zoomed);
    QPointer<TestWindow> drawer = gui::Window::create<TestWindow>(shell.data());
    TestWindow *later = gui::Window::create<TestWindow>(shell.data());
    drawer->Show();
    later->Show();
    QApplication::setActiveWindow(shell);
    bool shownAgain = true;
    drawer->drawing = [&] {
        drawer->frame()->showMaximized();
        drawer->EndWindow();
        if (zoomed) {
            gui::Zoom::instance().setPercent(125);
        } else {
            window->frame()->showMaximized();
            QTest::mouseClick(later->ohne, Qt::LeftButton);
        }
        shownAgain = drawer->frame()->isVisible();
    };
    QTest::mouseClick(drawer->zeichnen, Qt::LeftButton);
    gui::Zoom::instance().setPercent(100);

    QVERIFY(!shownAgain);
    QVERIFY(!shell->ownedWindows().contains(drawer.data()));
    runDeferredDeletes();
    QVERIFY(drawer.isNull());
}

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
