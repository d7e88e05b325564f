// SPDX-License-Identifier: GPL-3.0-or-later
#include "CycloidTestSupport.h"
#include "FakeSleepClock.h"
#include "SleepRecorder.h"
#include "SpinnerPlacement.h"
#include "TabStops.h"

#include <app/AppShell.h>
#include <app/funApp.h>
#include <tools/cycloid/CycloidGeometry.h>
#include <tools/cycloid/ccCycloide.h>
#include <tools/cycloid/dtaCycloide.h>
#include <tools/registry/ToolRegistry.h>

#include <gui/CheckBox.h>
#include <gui/FixedText.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/RadioButtonGroup.h>
#include <gui/SingleLineEdit.h>
#include <gui/VerticalSpinner.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <numbers>

using namespace cycloidtest;

namespace {

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click that the user makes while a drawing runs: it waits in the queue and is handled in the
// drawing's next event processing.
void clickLater(QAbstractButton *button)
{
    QTimer::singleShot(0, button, [button] { button->click(); });
}

// The controls of one cycloid window, found by their names as the user knows them.
struct Cycloid {
    explicit Cycloid(dtaCycloide *w)
        : window(w)
        , canvas(control<ccCycloide>(w, "CUS1"))
        , fest(control<gui::SingleLineEdit>(w, "SLEFest"))
        , roll(control<gui::SingleLineEdit>(w, "SLERoll"))
        , abstand(control<gui::SingleLineEdit>(w, "SLEAbstand"))
        , pause(control<gui::SingleLineEdit>(w, "SLEPause"))
        , durchlauf(control<gui::SingleLineEdit>(w, "SLEDurchlauf"))
        , txtFest(control<gui::FixedText>(w, "txtFest"))
        , zeichnen(control<gui::PushButton>(w, "PBZeichnen"))
        , abbruch(control<gui::PushButton>(w, "PBAbbruch"))
        , clear(control<gui::PushButton>(w, "PBClear"))
        , schliessen(control<gui::PushButton>(w, "PBSchliessen"))
        , mitRollkreis(control<gui::CheckBox>(w, "chkRollkreis"))
        , mitFestkreis(control<gui::CheckBox>(w, "chkFestkreis"))
        , plane(control<gui::RadioButton>(w, "rbPlane"))
        , outside(control<gui::RadioButton>(w, "rbOutside"))
        , inside(control<gui::RadioButton>(w, "rbInside"))
    {
    }

    // Sets the fields as the user types them: rolling radius, fixed radius, distance, runs, pause.
    void type(const QString &r, const QString &R, const QString &d, const QString &n, const QString &p)
    {
        roll->setText(r);
        fest->setText(R);
        abstand->setText(d);
        durchlauf->setText(n);
        pause->setText(p);
    }

    void choose(int kind)
    {
        gui::RadioButton *button = kind == 1 ? plane : kind == 2 ? outside : inside;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void draw() { QTest::mouseClick(zeichnen, Qt::LeftButton); }
    QString display() const { return window->txtDurchlauf()->Caption(); }
    QImage surface() const { return canvas->surface(); }
    bool idleButtons() const
    {
        return zeichnen->isEnabled() && schliessen->isEnabled() && clear->isEnabled() && abbruch->isEnabled()
            && window->systemMenuEnabled();
    }
    bool drawingButtons() const
    {
        return !zeichnen->isEnabled() && !schliessen->isEnabled() && !clear->isEnabled()
            && abbruch->isEnabled() && !window->systemMenuEnabled();
    }

    QPointer<dtaCycloide> window;
    ccCycloide *canvas;
    gui::SingleLineEdit *fest;
    gui::SingleLineEdit *roll;
    gui::SingleLineEdit *abstand;
    gui::SingleLineEdit *pause;
    gui::SingleLineEdit *durchlauf;
    gui::FixedText *txtFest;
    gui::PushButton *zeichnen;
    gui::PushButton *abbruch;
    gui::PushButton *clear;
    gui::PushButton *schliessen;
    gui::CheckBox *mitRollkreis;
    gui::CheckBox *mitFestkreis;
    gui::RadioButton *plane;
    gui::RadioButton *outside;
    gui::RadioButton *inside;
};

} // namespace

// The cycloid window as the user works it, opened from the shell's command: start values, the
// buttons and their states, the choice of the kind, "Abbruch" and "Löschen", whatever is typed into
// the fields, and closing while curves are drawn.
class CycloidWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void shellCommandOpensCentredWindows();
    void startValues();
    void fixedCircleControlsFollowTheKind_data();
    void fixedCircleControlsFollowTheKind();
    void defaultDrawing();
    void typedValuesReachTheCurve();
    void kindDecision_data();
    void kindDecision();
    void statesWhileDrawing();
    void abortDuringADrawing();
    void clearWipesCurvesAndCircles();
    void abortWhileIdle_data();
    void abortWhileIdle();
    void hostileInput_data();
    void hostileInput();
    void nestedDrawingsInTwoWindows();
    void longPauseEndsAtAClick_data();
    void longPauseEndsAtAClick();
    void shellQuitsDuringADrawing();
    void shellClosesDuringNestedDrawings();
    void schliessenClosesTheWindow();
    void tabGoesThroughEveryControlOnce_data();
    void tabGoesThroughEveryControlOnce();

private:
    Cycloid open();

    QPointer<AppShell> shell;
};

void CycloidWindowTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1200, 800);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void CycloidWindowTest::cleanup()
{
    runDeferredDeletes();
    delete shell.data();
}

Cycloid CycloidWindowTest::open()
{
    shell->openTool(*ToolRegistry::byId(QStringLiteral("cycloid")));
    auto *window = dynamic_cast<dtaCycloide *>(shell->ownedWindows().last());
    QCoreApplication::processEvents(); // the canvas's first repaint
    return Cycloid(window);
}

void CycloidWindowTest::shellCommandOpensCentredWindows()
{
    shell->openTool(*ToolRegistry::byId(QStringLiteral("cycloid")));
    shell->openTool(*ToolRegistry::byId(QStringLiteral("cycloid")));
    const QList<gui::Window *> windows = shell->ownedWindows();
    QCOMPARE(windows.size(), 2);
    QVERIFY(windows.at(0) != windows.at(1));
    for (gui::Window *window : windows) {
        QVERIFY(dynamic_cast<dtaCycloide *>(window));
        QVERIFY(window->frame()->isVisible());
        QCOMPARE(window->Caption(), QStringLiteral("Cycloiden"));
        QCOMPARE(window->Origin(), centredOrigin(shell->CanvasArea(), window->Size()));
        QVERIFY(!window->frame()->windowIcon().isNull());
    }
}

void CycloidWindowTest::startValues()
{
    Cycloid c = open();
    QCOMPARE(c.fest->text(), QStringLiteral("120"));
    QCOMPARE(c.roll->text(), QStringLiteral("20"));
    QCOMPARE(c.abstand->text(), QStringLiteral("20"));
    QCOMPARE(c.pause->text(), QStringLiteral("2"));
    QCOMPARE(c.durchlauf->text(), QStringLiteral("10"));
    QVERIFY(c.plane->Pressed() && !c.outside->Pressed() && !c.inside->Pressed());
    QCOMPARE(control<gui::RadioButtonGroup>(c.window, "RBG1")->Value(), QStringLiteral("rbPlane"));
    QVERIFY(c.mitRollkreis->Checked() && c.mitFestkreis->Checked());
    QVERIFY(!c.mitFestkreis->isEnabled() && !c.fest->isEnabled() && !c.txtFest->isEnabled());
    QVERIFY(control<gui::VerticalSpinner>(c.window, "vspFest")->isEnabled());
    QCOMPARE(misplacedSpinners(c.window->client()), QStringList());
    QVERIFY(c.mitRollkreis->isEnabled() && c.roll->isEnabled());
    QVERIFY(c.idleButtons());
    QCOMPARE(c.display(), QString());
    QCOMPARE(c.window->txtDurchlauf(), control<gui::FixedText>(c.window, "txtDurchlauf"));

    // Each spinner writes its own field; the arrow keys in a field step its spinner.
    const QList<QPair<const char *, gui::SingleLineEdit *>> clients {
        { "vspFest", c.fest },
        { "vspRoll", c.roll },
        { "vspAbstand", c.abstand },
        { "vspPause", c.pause },
        { "vspDurchlauf", c.durchlauf },
    };
    for (const auto &[name, client] : clients)
        QCOMPARE(control<gui::VerticalSpinner>(c.window, name)->Client(), client);
    c.roll->setFocus();
    QTest::keyClick(c.roll, Qt::Key_Up);
    QCOMPARE(c.roll->text(), QStringLiteral("21"));
    QTest::keyClick(c.durchlauf, Qt::Key_Down);
    QCOMPARE(c.durchlauf->text(), QStringLiteral("9"));
}

void CycloidWindowTest::fixedCircleControlsFollowTheKind_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("outside") << QStringList { "rbOutside" } << true;
    QTest::newRow("inside") << QStringList { "rbInside" } << true;
    QTest::newRow("outside, then the plane") << QStringList { "rbOutside", "rbPlane" } << false;
    QTest::newRow("the plane, pressed already") << QStringList { "rbPlane" } << false;
    QTest::newRow("inside, then outside") << QStringList { "rbInside", "rbOutside" } << true;
    // Check boxes leave the fixed circle's controls as the kind has them.
    QTest::newRow("rolling circle box on the plane") << QStringList { "chkRollkreis" } << false;
    QTest::newRow("rolling circle box outside") << QStringList { "rbOutside", "chkRollkreis" } << true;
    QTest::newRow("fixed circle box inside") << QStringList { "rbInside", "chkFestkreis" } << true;
    QTest::newRow("an event without control") << QStringList { "" } << false;
}

void CycloidWindowTest::fixedCircleControlsFollowTheKind()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, enabled);
    Cycloid c = open();
    for (const QString &name : clicks) {
        if (name.isEmpty())
            c.window->ButtonClick(nullptr);
        else
            QTest::mouseClick(control<QWidget>(c.window, name), Qt::LeftButton);
    }
    QCOMPARE(c.mitFestkreis->isEnabled(), enabled);
    QCOMPARE(c.fest->isEnabled(), enabled);
    QCOMPARE(c.txtFest->isEnabled(), enabled);
    QVERIFY(control<gui::VerticalSpinner>(c.window, "vspFest")->isEnabled());
    QVERIFY(c.mitRollkreis->isEnabled());
}

// The defaults draw the rolling circle at the left border on the centre line, no fixed circle
// (its box is checked but the plane has none), and a cycloid of ten runs.
void CycloidWindowTest::defaultDrawing()
{
    Cycloid c = open();
    SleepRecorder sleeps;
    c.draw();

    QCOMPARE(sleeps.pauses(), QList<int>(361 + 1936, 2));
    QCOMPARE(c.display(), QStringLiteral("11"));
    QVERIFY(c.idleButtons());

    const QList<QPoint> circle = pixelsOf(c.surface(), CircleColour);
    const Reach reach = reachOf(circle, QPointF(20, 180));
    QVERIFY2(reach.nearest > 17.5 && reach.farthest < 22.5,
        qPrintable(QStringLiteral("%1 .. %2").arg(reach.nearest).arg(reach.farthest)));
    for (QPointF point : { QPointF(0, 180), QPointF(40, 180), QPointF(20, 160) })
        QVERIFY(colourNear(c.surface(), point, CircleColour));
    for (int k = 0; k < 5; ++k)
        QVERIFY(colourNear(c.surface(), QPointF(20 + 2 * std::numbers::pi * 20 * k, 199), CurveColour));
}

// r = 10, R = 40 (below the spinner's range, used as typed), d = 5 outside: the fixed circle of
// radius 40 around the centre, the rolling circle of radius 10 beside it, and an epicycloid between
// 45 and 55 pixels from the centre.
void CycloidWindowTest::typedValuesReachTheCurve()
{
    Cycloid c = open();
    c.choose(CycloidOutside);
    c.type("10", "40", "5", "1", "3");
    SleepRecorder sleeps;
    c.draw();

    QCOMPARE(sleeps.pauses(), QList<int>(722, 2) + QList<int>(361, 3));
    QCOMPARE(c.display(), QStringLiteral("2"));
    const Reach curve = reachOf(pixelsOf(c.surface(), CurveColour), Centre);
    QVERIFY2(std::abs(curve.nearest - 45) < 2.5 && std::abs(curve.farthest - 55) < 2.5,
        qPrintable(QStringLiteral("%1 .. %2").arg(curve.nearest).arg(curve.farthest)));
    for (const QPoint &p : pixelsOf(c.surface(), CircleColour)) {
        const bool onFixed = std::abs(distance(p, Centre) - 40) < 2.5;
        const bool onRolling = std::abs(distance(p, QPointF(350, 200)) - 10) < 2.5;
        QVERIFY2(onFixed || onRolling, qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
    QVERIFY(colourNear(c.surface(), polar(40, 180), CircleColour));
    QVERIFY(colourNear(c.surface(), QPointF(360, 200), CircleColour));
}

void CycloidWindowTest::kindDecision_data()
{
    QTest::addColumn<bool>("plane");
    QTest::addColumn<bool>("outside");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("circleLines");
    QTest::addColumn<bool>("fixedCircle");

    // n = 0: 136 segments on the plane, 1 outside, 91 inside. Both boxes are checked.
    QTest::newRow("plane") << true << false << false << 136 << 361 << false;
    QTest::newRow("outside") << false << true << false << 1 << 722 << true;
    QTest::newRow("inside") << false << false << true << 91 << 722 << true;
    QTest::newRow("outside wins over the plane") << true << true << false << 1 << 722 << true;
    QTest::newRow("inside wins over outside") << false << true << true << 91 << 722 << true;
    QTest::newRow("inside wins over the plane") << true << false << true << 91 << 722 << true;
    QTest::newRow("all three") << true << true << true << 91 << 722 << true;
    QTest::newRow("none: the fixed circle alone") << false << false << false << 0 << 361 << true;
}

void CycloidWindowTest::kindDecision()
{
    QFETCH(bool, plane);
    QFETCH(bool, outside);
    QFETCH(bool, inside);
    QFETCH(int, segments);
    QFETCH(int, circleLines);
    QFETCH(bool, fixedCircle);

    Cycloid c = open();
    c.plane->Pressed(plane);
    c.outside->Pressed(outside);
    c.inside->Pressed(inside);
    c.durchlauf->setText("0");
    c.pause->setText("5");
    SleepRecorder sleeps;
    c.draw();

    QCOMPARE(sleeps.pauses().count(5), segments);
    QCOMPARE(sleeps.pauses().count(2), circleLines);
    QCOMPARE(sleeps.pauses().size(), segments + circleLines);
    // The fixed circle's radius is read from its field even while the field is disabled.
    QCOMPARE(colourNear(c.surface(), polar(120, 90), CircleColour), fixedCircle);
    // Outside, n = 0 is one line of length zero, which leaves a dot at the start point.
    QCOMPARE(pixelsOf(c.surface(), CurveColour).isEmpty(), segments == 0);
    QCOMPARE(c.display(), segments == 0 ? QString() : QStringLiteral("1"));
}

// While it draws (circles and curve alike), "Zeichnen", "Schliessen", "Löschen" and the system menu
// are disabled and the drawing pointer shows; the close box is refused. Afterwards all is back.
void CycloidWindowTest::statesWhileDrawing()
{
    Cycloid c = open();
    c.durchlauf->setText("1");
    auto *frame = c.window->frame();
    c.window->setCursor(Qt::CrossCursor);
    QList<bool> drawingStates;
    QList<Qt::CursorShape> pointers;
    SleepRecorder sleeps([&](int) {
        const auto pass = sleeps.pauses().size();
        if (pass == 1 || pass == 361 || pass == 362 || pass == 500) {
            drawingStates << c.drawingButtons();
            pointers << c.window->cursor().shape();
        }
        if (pass == 500)
            QTimer::singleShot(0, frame, [frame] { frame->close(); });
    });
    c.draw();

    QCOMPARE(drawingStates, QList<bool>(4, true));
    QCOMPARE(pointers, QList<Qt::CursorShape>(4, Qt::BusyCursor));
    QCOMPARE(sleeps.pauses().size(), 361 + 316); // the close box did not stop the curve
    QCOMPARE(c.display(), QStringLiteral("2"));
    QVERIFY(frame->isVisible());
    QVERIFY(!c.window->isClosing());
    QVERIFY(c.idleButtons());
    QCOMPARE(c.window->cursor().shape(), Qt::ArrowCursor);
}

void CycloidWindowTest::abortDuringADrawing()
{
    Cycloid c = open();
    c.choose(CycloidOutside);
    c.type("20", "120", "20", "2", "3");
    SleepRecorder sleeps([&](int ms) {
        if (ms == 3 && sleeps.pauses().count(3) == 100)
            clickLater(c.abbruch);
    });
    c.draw();

    QCOMPARE(sleeps.pauses().count(3), 100); // stopped after the segment in hand
    QCOMPARE(c.display(), QString());
    QVERIFY(c.idleButtons());
    QVERIFY(c.canvas->lWeiter());
    const QList<QPoint> drawn = pixelsOf(c.surface(), CurveColour);
    QVERIFY(!drawn.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(pixelsOf(c.surface(), CurveColour), drawn); // what was drawn stays

    // The flag is up again: the next drawing runs in full.
    c.draw();
    QCOMPARE(sleeps.pauses().count(3), 100 + 721);
    QCOMPARE(c.display(), QStringLiteral("3"));
}

void CycloidWindowTest::clearWipesCurvesAndCircles()
{
    Cycloid c = open();
    c.choose(CycloidInside);
    c.durchlauf->setText("1");
    SleepRecorder sleeps;
    c.draw();
    QVERIFY(!pixelsOf(c.surface(), CurveColour).isEmpty());
    QVERIFY(!pixelsOf(c.surface(), CircleColour).isEmpty());

    QTest::mouseClick(c.clear, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(pixelsOf(c.surface(), CurveColour).isEmpty());
    QVERIFY(pixelsOf(c.surface(), CircleColour).isEmpty());
    QCOMPARE(c.surface().pixelColor(10, 10), Grey);
    QCOMPARE(c.surface().pixelColor(60, 10), GridColour);
    QCOMPARE(c.surface().pixelColor(300, 10), CrossColour);
    QCOMPARE(c.display(), QStringLiteral("2"));
}

void CycloidWindowTest::abortWhileIdle_data()
{
    QTest::addColumn<bool>("rolling");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("segments");

    // "Abbruch" while idle lowers the flag, and "Zeichnen" raises it before anything is drawn: the
    // next curve is drawn in full, whether circles come before it or not. n = 1.
    QTest::newRow("rolling circle on the plane") << true << true << 1 << 316;
    QTest::newRow("rolling circle inside") << true << false << 3 << 451;
    QTest::newRow("fixed circle outside") << false << true << 2 << 361;
    QTest::newRow("fixed circle box on the plane draws nothing") << false << true << 1 << 316;
    QTest::newRow("no circles on the plane") << false << false << 1 << 316;
    QTest::newRow("no circles outside") << false << false << 2 << 361;
}

void CycloidWindowTest::abortWhileIdle()
{
    QFETCH(bool, rolling);
    QFETCH(bool, fixed);
    QFETCH(int, kind);
    QFETCH(int, segments);

    Cycloid c = open();
    c.choose(kind);
    c.mitRollkreis->Checked(rolling);
    c.mitFestkreis->Checked(fixed);
    c.type("20", "120", "20", "1", "3");
    c.window->txtDurchlauf(QStringLiteral("7"));

    QTest::mouseClick(c.abbruch, Qt::LeftButton);
    QCOMPARE(c.display(), QString());
    QVERIFY(!c.canvas->lWeiter());

    SleepRecorder sleeps;
    c.draw();
    QCOMPARE(sleeps.pauses().count(3), segments);
    QVERIFY(c.canvas->lWeiter());
    QVERIFY(c.idleButtons());
}

void CycloidWindowTest::hostileInput_data()
{
    QTest::addColumn<QStringList>("fields"); // r, R, d, n, p as typed
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("abortAfter"); // 0: let the curve end by itself
    QTest::addColumn<int>("curvePause"); // what each curve segment sleeps
    QTest::addColumn<int>("segments");
    QTest::addColumn<QString>("display"); // "x": left as it was
    QTest::addColumn<bool>("curveSeen");

    const QString max = QStringLiteral("2147483647");
    const QString min = QStringLiteral("-2147483648");
    // Every field 0: all points of the plane cycloid fall on (0, 200).
    // Every point is (0, H/2): the lines of no length leave one dot at the left edge.
    QTest::newRow("no numbers at all")
        << QStringList { "abc", "abc", "abc", "abc", "abc" } << 1 << 0 << 0 << 136 << "1" << true;
    QTest::newRow("r = 0 outside: nothing finite")
        << QStringList { "0", "120", "20", "1", "3" } << 2 << 0 << 3 << 361 << "2" << false;
    QTest::newRow("r = 0 inside: nothing finite")
        << QStringList { "0", "120", "20", "1", "3" } << 3 << 0 << 3 << 451 << "2" << false;
    QTest::newRow("negative pause sleeps 0")
        << QStringList { "20", "120", "20", "1", "-5" } << 2 << 0 << 0 << 361 << "2" << true;
    QTest::newRow("negative runs draw nothing")
        << QStringList { "20", "120", "20", "-3", "3" } << 2 << 0 << 3 << 0 << "x" << false;
    QTest::newRow("smallest runs") << QStringList { "20", "120", "20", min, "3" } << 1 << 0 << 3 << 0 << "x"
                                   << false;
    QTest::newRow("largest radii outside")
        << QStringList { max, max, max, "1", "3" } << 2 << 0 << 3 << 361 << "2" << false;
    QTest::newRow("smallest radii inside")
        << QStringList { min, min, min, "1", "3" } << 3 << 0 << 3 << 451 << "2" << false;
    QTest::newRow("ends mixed on the plane")
        << QStringList { max, min, min, "1", "3" } << 1 << 0 << 3 << 316 << "2" << false;
    QTest::newRow("largest runs outside, aborted")
        << QStringList { "20", "120", "20", max, "3" } << 2 << 400 << 3 << 400 << "" << true;
    QTest::newRow("largest runs on the plane, aborted")
        << QStringList { "20", "120", "20", max, "3" } << 1 << 300 << 3 << 300 << "" << true;
    QTest::newRow("runs beyond the range, aborted")
        << QStringList { "20", "120", "20", "99999999999", "3" } << 3 << 200 << 3 << 200 << "" << true;
    QTest::newRow("largest everything, aborted")
        << QStringList { max, max, max, max, max } << 2 << 50 << 2147483647 << 50 << "" << false;
}

// Whatever is typed, the drawing runs its course (or stops at "Abbruch") and the window is usable
// again; the circles, 361 lines each, come first.
void CycloidWindowTest::hostileInput()
{
    QFETCH(QStringList, fields);
    QFETCH(int, kind);
    QFETCH(int, abortAfter);
    QFETCH(int, curvePause);
    QFETCH(int, segments);
    QFETCH(QString, display);
    QFETCH(bool, curveSeen);

    Cycloid c = open();
    c.choose(kind);
    c.type(fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4));
    c.window->txtDurchlauf(QStringLiteral("x"));
    int curveSegments = 0;
    SleepRecorder sleeps([&](int ms) {
        if (ms == 2)
            return;
        ++curveSegments;
        if (curveSegments == abortAfter)
            clickLater(c.abbruch);
    });
    c.draw();

    const int circleLines = kind == CycloidPlane ? 361 : 722;
    QCOMPARE(sleeps.pauses().count(2), circleLines);
    QCOMPARE(sleeps.pauses().count(curvePause), segments);
    QCOMPARE(sleeps.pauses().size(), circleLines + segments);
    QCOMPARE(c.display(), display);
    QCOMPARE(!pixelsOf(c.surface(), CurveColour).isEmpty(), curveSeen);
    QVERIFY(c.idleButtons());
    QVERIFY(c.canvas->lWeiter());
}

// A drawing started in a second window inside the first one's event processing runs to its end
// before the first goes on; both windows keep their buttons disabled meanwhile.
void CycloidWindowTest::nestedDrawingsInTwoWindows()
{
    Cycloid first = open();
    Cycloid second = open();
    first.choose(CycloidOutside);
    first.type("20", "120", "20", "1", "3");
    second.choose(CycloidInside);
    second.type("20", "120", "20", "1", "4");
    for (Cycloid *c : { &first, &second }) {
        c->mitRollkreis->Checked(false);
        c->mitFestkreis->Checked(false);
    }
    bool bothDrawing = true;
    SleepRecorder sleeps([&](int ms) {
        if (ms == 3 && sleeps.pauses().size() == 5)
            clickLater(second.zeichnen);
        if (ms == 4)
            bothDrawing = bothDrawing && first.drawingButtons() && second.drawingButtons();
    });
    first.draw();

    QCOMPARE(sleeps.pauses(), QList<int>(5, 3) + QList<int>(451, 4) + QList<int>(356, 3));
    QVERIFY(bothDrawing);
    QCOMPARE(first.display(), QStringLiteral("2"));
    QCOMPARE(second.display(), QStringLiteral("2"));
    QVERIFY(first.idleButtons() && second.idleButtons());
}

void CycloidWindowTest::longPauseEndsAtAClick_data()
{
    QTest::addColumn<QString>("click");
    QTest::newRow("Abbruch") << "Abbruch";
    QTest::newRow("Beenden in the shell's menu") << "Beenden";
    QTest::newRow("the shell's close box") << "close box";
}

// A pause typed as a minute does not freeze the program: a click that comes in meanwhile is handled
// within a tenth of a second, and when it stops the curve, the pause ends there and no segment
// follows.
void CycloidWindowTest::longPauseEndsAtAClick()
{
    QFETCH(QString, click);
    Cycloid c = open();
    c.choose(CycloidOutside);
    c.mitRollkreis->Checked(false);
    c.mitFestkreis->Checked(false);
    c.type("20", "120", "20", "1", "60000");
    FakeSleepClock clock;
    double clickedAt = -1;
    // The click comes in once the first segment is drawn and its pause has begun.
    std::function<void()> clickInThePause = [&] {
        if (c.display().isEmpty()) {
            QTimer::singleShot(0, c.abbruch, clickInThePause);
            return;
        }
        clickedAt = clock.milliseconds();
        if (click == QLatin1String("Abbruch"))
            QTest::mouseClick(c.abbruch, Qt::LeftButton);
        else if (click == QLatin1String("Beenden"))
            shell->Appende();
        else
            shell->close();
    };
    QTimer::singleShot(0, c.abbruch, clickInThePause);
    c.draw();

    QVERIFY2(clickedAt > 0 && clickedAt <= 100, qPrintable(QString::number(clickedAt)));
    QCOMPARE(clock.milliseconds(), clickedAt);
    QVERIFY(!c.window.isNull());
    if (click == QLatin1String("Abbruch")) {
        QVERIFY(c.idleButtons());
        QVERIFY(c.canvas->lWeiter());
        QCOMPARE(c.display(), QString());
        QVERIFY(!pixelsOf(c.surface(), CurveColour).isEmpty());
    } else {
        QVERIFY(!shell->isVisible());
        QVERIFY(!c.window->frame()->isVisible());
        runDeferredDeletes();
        QVERIFY(c.window.isNull());
    }
}

// "Beenden" in the shell's menu while a curve is drawn: the curve stops after the segment in hand,
// the handler returns, and the window goes once the event loop deletes it.
void CycloidWindowTest::shellQuitsDuringADrawing()
{
    Cycloid c = open();
    c.choose(CycloidOutside);
    c.type("20", "120", "20", "2147483647", "3");
    SleepRecorder sleeps([&](int ms) {
        if (ms == 3 && sleeps.pauses().count(3) == 20)
            QTimer::singleShot(0, shell, [this] { shell->Appende(); });
    });
    c.draw();

    QCOMPARE(sleeps.pauses().count(3), 20);
    QVERIFY(!shell->isVisible());
    QVERIFY(!c.window.isNull());
    QVERIFY(!c.window->frame()->isVisible());
    runDeferredDeletes();
    QVERIFY(c.window.isNull());
}

// The shell closes (Alt+F4) while a drawing in a second window runs nested inside one in the first:
// both stop at their next look at the flag and both windows go.
void CycloidWindowTest::shellClosesDuringNestedDrawings()
{
    Cycloid first = open();
    Cycloid second = open();
    first.choose(CycloidPlane);
    first.type("20", "120", "20", "2147483647", "3");
    second.choose(CycloidInside);
    second.type("20", "120", "20", "2147483647", "4");
    for (Cycloid *c : { &first, &second }) {
        c->mitRollkreis->Checked(false);
        c->mitFestkreis->Checked(false);
    }
    SleepRecorder sleeps([&](int ms) {
        if (ms == 3 && sleeps.pauses().size() == 5)
            clickLater(second.zeichnen);
        if (ms == 4 && sleeps.pauses().count(4) == 5)
            QTimer::singleShot(0, shell, [this] { shell->close(); });
    });
    first.draw();

    QCOMPARE(sleeps.pauses(), QList<int>(5, 3) + QList<int>(5, 4));
    QVERIFY(!first.window.isNull() && !second.window.isNull());
    runDeferredDeletes();
    QVERIFY(first.window.isNull());
    QVERIFY(second.window.isNull());
}

void CycloidWindowTest::schliessenClosesTheWindow()
{
    Cycloid c = open();
    QTest::mouseClick(c.schliessen, Qt::LeftButton);
    QVERIFY(!c.window.isNull() && !c.window->frame()->isVisible());
    runDeferredDeletes();
    QVERIFY(c.window.isNull());
    QVERIFY(shell->ownedWindows().isEmpty());
}

QTEST_MAIN(CycloidWindowTest)
#include "tst_cycloidwindow.moc"

void CycloidWindowTest::tabGoesThroughEveryControlOnce_data()
{
    QTest::addColumn<bool>("plane");
    QTest::addColumn<QStringList>("order");
    const QStringList column { "SLEFest", "SLERoll", "SLEAbstand", "SLEPause", "SLEDurchlauf", "chkRollkreis",
        "chkFestkreis", "rbPlane", "rbOutside", "rbInside", "PBClear", "PBZeichnen", "PBAbbruch",
        "PBSchliessen", "CUS1" };
    QStringList withoutFixedCircle = column;
    withoutFixedCircle.removeAll(QStringLiteral("SLEFest"));
    withoutFixedCircle.removeAll(QStringLiteral("chkFestkreis"));
    QTest::newRow("epicycloid") << false << column;
    // The plane cycloid greys the fixed circle's field and box: Tab passes over them.
    QTest::newRow("plane cycloid") << true << withoutFixedCircle;
}

// Down the column of controls as the form shows them, then the canvas, and round to the first.
void CycloidWindowTest::tabGoesThroughEveryControlOnce()
{
    QFETCH(bool, plane);
    QFETCH(QStringList, order);
    Cycloid cycloid = open();
    dtaCycloide *window = cycloid.window;
    QTest::mouseClick(plane ? window->ui.rbPlane : window->ui.rbOutside, Qt::LeftButton);
    auto *first = window->findChild<QWidget *>(order.first());
    QCOMPARE(tabCycle(window, first), order);
}
