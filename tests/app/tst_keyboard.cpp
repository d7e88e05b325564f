// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "TabStops.h"

#include <app/AppShell.h>
#include <canvas/CanvasDescription.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>
#include <tools/cosphi/CosPhiPanel.h>
#include <tools/cosphi/dtaCosPhi.h>
#include <tools/registry/ToolRegistry.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTest>

// The tool windows worked from the keyboard alone, and what a screen reader hears of their canvases.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and again before every data row, and cleanup
    // after each, so a row starts with a new shell and can't lean on what an earlier row did.
    void init();
    void cleanup();

    void canvasIsNamedAndDescribed_data();
    void canvasIsNamedAndDescribed();
    void arrowsPressTheNextRadioButton_data();
    void arrowsPressTheNextRadioButton();
    void slidersTakeTheirKeys_data();
    void slidersTakeTheirKeys();
    void measuringCursorReadsOnTheStatusBar();
    void panelMenuFromTheKeyboard();
    void panelValuesAreLabelledByTheirNames();
    void coveredPhaseIsCoveredForTheReader();
    void f10LeadsIntoTheMenuBar();
    void panelTabOrderFollowsItsSections_data();
    void panelTabOrderFollowsItsSections();

private:
    // Has to run before control(), which searches the window kept here.
    ToolWindow *open(const QString &id);
    template <typename T> T *control(const QString &name) const
    {
        // findChild matches name and type together, so a control that exists under another class
        // counts as missing. QVERIFY can't stand here because it returns without a value; qFatal
        // ends the whole test program instead.
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Both pointers turn null by themselves when their object is destroyed. The tool window goes
    // with the shell, so nothing has to reset them between tests.
    QPointer<AppShell> shell;
    QPointer<ToolWindow> window;
};

void KeyboardTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1200, 900);
    shell->show();
    // Focus and key events need a window that is really on the screen; without the wait the first
    // key could come too early.
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void KeyboardTest::cleanup()
{
    // Objects waiting after deleteLater are destroyed now, while the shell still exists. Outside a
    // running event loop, processEvents leaves them waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete shell.data();
}

ToolWindow *KeyboardTest::open(const QString &id)
{
    // The result of byId is dereferenced at once, so the id must be one the registry knows.
    window = shell->openTool(*ToolRegistry::byId(id));
    // Opening may leave events in the queue; they are handled before a test reads or focuses
    // anything.
    QCoreApplication::processEvents();
    return window;
}

void KeyboardTest::canvasIsNamedAndDescribed_data()
{
    // Each row streams its values in the order of these columns and with their types. A plain
    // literal is stored as a QString, so it fits a QString column.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<gui::Settings>("settings");
    QTest::addColumn<QString>("described");

    // With a = 1, b = 0 and c = 1 the factor 1 is not written and the b term is left out, which
    // gives "x² + 1".
    QTest::newRow("parabola") << "parabola"
                              << gui::Settings { { "SLEA", "1" }, { "SLEB", "0" }, { "SLEC", "1" } }
                              << QStringLiteral("Parabel y = x² + 1, fertig");
    // The radio button turns the same three fields into the cubic's coefficients: −2 for x³, −1
    // for x, and 0, which drops out. The fields take the ASCII hyphen, while the description
    // writes the real minus sign.
    QTest::newRow("cubic") << "parabola"
                           << gui::Settings { { "SLEA", "-2" }, { "SLEB", "-1" }, { "SLEC", "0" },
                                  { "RBG1", "rbEx3" } }
                           << QStringLiteral("Kubische Parabel y = −2x³ − x, fertig");
    QTest::newRow("epicycloid") << "cycloid"
                                << gui::Settings { { "RBG1", "rbOutside" }, { "SLERoll", "20" },
                                       { "SLEFest", "120" }, { "SLEDurchlauf", "2" }, { "SLEPause", "0" } }
                                << QStringLiteral(
                                       "Epicycloide, Rollkreis 20, Festkreis 120, Durchlauf 2 von 2, fertig");
    // No fixed circle is set here, and the expected description doesn't mention one.
    QTest::newRow("plane cycloid") << "cycloid"
                                   << gui::Settings { { "RBG1", "rbPlane" }, { "SLERoll", "30" },
                                          { "SLEDurchlauf", "1" }, { "SLEPause", "0" } }
                                   << QStringLiteral("Cycloide, Rollkreis 30, Durchlauf 1 von 1, fertig");
    // The slider's value times −0.9 gives the angle: −100 becomes +90°. The ticked box adds "und
    // Strom" to the sentence.
    QTest::newRow("coil") << "cosphi" << gui::Settings { { "hslPhase", -100 }, { "chkStrom", true } }
                          << QStringLiteral("Spannung und Strom an der idealen Spule, φ = +90°, fertig");
    // By the same rule 50 × −0.9 = −45°, and the negative angle makes the load capacitive.
    QTest::newRow("capacitive") << "cosphi" << gui::Settings { { "hslPhase", 50 }, { "chkLeistung", true } }
                                << QStringLiteral(
                                       "Spannung und Leistung an einer kapazitiven Last, φ = −45°, fertig");
    QTest::newRow("lissajous") << "lissajous"
                               << gui::Settings { { "SLEFreqX", "1" }, { "SLEFreqY", "2" },
                                      { "SLEKreise", "1" }, { "SLEPhase", "100" }, { "SLEPause", "0" } }
                               << QStringLiteral("Lissajous-Figur 1 : 2, Phase 300°, fertig");
}

// The canvas is named after its tool; after a drawing its description says what it shows and that
// the drawing has ended; "Löschen" leaves nothing to describe.
void KeyboardTest::canvasIsNamedAndDescribed()
{
    QFETCH(QString, tool);
    QFETCH(gui::Settings, settings);
    QFETCH(QString, described);
    SleepRecorder sleeps;
    open(tool);
    ccOszillograph *canvas = window->canvas();
    // Asked through the accessibility interface, as a screen reader does, and not through the
    // widget's own properties. Qt keeps the interface in its cache, so the test must not delete
    // it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(canvas);
    QCOMPARE(accessible->text(QAccessible::Name), window->windowTitle());
    // The state before any drawing, and the one that wiping has to bring back below.
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Nichts gezeichnet"));

    QVERIFY(window->applySettings(settings).isEmpty());
    QStringList told;
    // Connected only after the settings are applied, so that the first entry in the list comes
    // from the drawing and not from the preparation.
    connect(canvas->description(), &CanvasDescription::told, this,
        [&told](const QString &description) { told.append(description); });
    // The slot is called by its name and, being direct, has run when this line returns. The events
    // after it deliver what the drawing left in the queue.
    QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
    QCoreApplication::processEvents();
    QCOMPARE(accessible->text(QAccessible::Description), described);
    QVERIFY(!told.isEmpty());
    // The last announcement and the stored description must be the same text, or a listener would
    // hear something other than what a later query reads.
    QCOMPARE(told.last(), described);
    // Told when it started, without the end.
    QVERIFY(!told.first().endsWith(QStringLiteral(", fertig")));

    // The Lissajous window has no button that wipes.
    for (const char *wipe : { "PBClear", "PBLoeschen" }) {
        // The button and its slot share one name, so the name that finds the widget also serves to
        // call the slot. A window without that button skips the round.
        if (!window->findChild<QWidget *>(QLatin1String(wipe)))
            continue;
        QMetaObject::invokeMethod(window, wipe, Qt::DirectConnection);
        QCoreApplication::processEvents();
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Nichts gezeichnet"));
    }
}

void KeyboardTest::arrowsPressTheNextRadioButton_data()
{
    // The first four columns say where the focus starts, which key is pressed and which button
    // must then be down.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");
    // A control that depends on the choice, and the property in which it shows. This proves that
    // the arrow key had the effect of a click and did not only move the mark.
    QTest::addColumn<QString>("follower");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // The plane cycloid greys the fixed circle's field; the next kind brings it back.
    QTest::newRow("cycloid down") << "cycloid"
                                  << "rbPlane" << int(Qt::Key_Down) << "rbOutside"
                                  << "SLEFest" << QByteArray("enabled") << QVariant(true);
    // Up on the first button doesn't stop there but goes round to the last one of the group.
    QTest::newRow("cycloid up, round to the last") << "cycloid"
                                                   << "rbPlane" << int(Qt::Key_Up) << "rbInside"
                                                   << "SLEFest" << QByteArray("enabled") << QVariant(true);
    // Left goes backwards as Up does. Here the expected value is false, since the plane cycloid
    // greys the field.
    QTest::newRow("cycloid left, back to the plane") << "cycloid"
                                                     << "rbOutside" << int(Qt::Key_Left) << "rbPlane"
                                                     << "SLEFest" << QByteArray("enabled") << QVariant(false);
    // A circuit presets the phase slider, as its click does.
    QTest::newRow("cos-phi right") << "cosphi"
                                   << "rbOhm" << int(Qt::Key_Right) << "rbSpule"
                                   << "hslPhase" << QByteArray("value") << QVariant(-100);
    // An exponent draws at once, as its click does.
    QTest::newRow("parabola down") << "parabola"
                                   << "rbEx2" << int(Qt::Key_Down) << "rbEx3"
                                   << "CUS1" << QByteArray("accessibleDescription")
                                   << QVariant(QStringLiteral("Kubische Parabel y = 0, fertig"));
}

void KeyboardTest::arrowsPressTheNextRadioButton()
{
    QFETCH(QString, tool);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    QFETCH(QString, follower);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    SleepRecorder sleeps;
    open(tool);
    auto *start = control<gui::RadioButton>(from);
    // The click makes this button the pressed one whatever the window preset, so the key has a
    // known place to start from.
    QTest::mouseClick(start, Qt::LeftButton);
    // Set separately, so that the test doesn't depend on whether a click gives the button the
    // focus.
    start->setFocus(Qt::TabFocusReason);

    QTest::keyClick(start, Qt::Key(key));
    QCoreApplication::processEvents();
    auto *next = control<gui::RadioButton>(pressed);
    // Focus and pressed state must move together, and the button left behind must come up.
    QVERIFY(next->hasFocus());
    QVERIFY(next->Pressed());
    QVERIFY(!start->Pressed());
    // An unknown property name gives an invalid QVariant, which equals none of the expected
    // values, so a misspelt one fails here.
    QCOMPARE(control<QWidget>(follower)->property(property), value);
    // Every button of the group stays a tab stop.
    for (gui::RadioButton *button : next->groupInReadingOrder())
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
}

void KeyboardTest::slidersTakeTheirKeys_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("slider");
    // The keys are sent one after the other to the same slider.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("field");
    // An empty text means that the expected value is worked out from the slider's own range in the
    // test.
    QTest::addColumn<QString>("shown");

    // The upright sliders of the parabola: up raises the coefficient.
    QTest::newRow("a up") << "parabola"
                          << "vslA" << QList<int> { Qt::Key_Up, Qt::Key_Up } << "SLEA"
                          << "2";
    // The coefficients start at 0, so one step down shows −1, just as the two steps up for a above
    // show 2.
    QTest::newRow("b down") << "parabola"
                            << "vslB" << QList<int> { Qt::Key_Down } << "SLEB"
                            << "-1";
    // A page on this slider is no larger than a single step: from 0 it leads to 1.
    QTest::newRow("c page up") << "parabola"
                               << "vslC" << QList<int> { Qt::Key_PageUp } << "SLEC"
                               << "1";
    // Home goes to the slider's minimum, which on an upright slider is the top end and so the
    // largest coefficient.
    QTest::newRow("a home: the top end") << "parabola"
                                         << "vslA" << QList<int> { Qt::Key_Home } << "SLEA" << QString();
    // The field shows the slider's value in hundredths, with two decimals: one step from 0 reads
    // 0.01, and the ends at ±100 read 1.00 and −1.00.
    QTest::newRow("phase right") << "cosphi"
                                 << "hslPhase" << QList<int> { Qt::Key_Right } << "SLEPhase"
                                 << "0.01";
    QTest::newRow("phase end") << "cosphi"
                               << "hslPhase" << QList<int> { Qt::Key_End } << "SLEPhase"
                               << "1.00";
    QTest::newRow("phase home") << "cosphi"
                                << "hslPhase" << QList<int> { Qt::Key_Home } << "SLEPhase"
                                << "-1.00";
    QTest::newRow("pause right") << "lissajous"
                                 << "hslPause" << QList<int> { Qt::Key_Right } << "SLEPause"
                                 << "350";
}

// Each key moves the slider as a drag does: the field beside it follows.
void KeyboardTest::slidersTakeTheirKeys()
{
    QFETCH(QString, tool);
    QFETCH(QString, slider);
    QFETCH(QList<int>, keys);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    SleepRecorder sleeps;
    open(tool);
    // Looked up as a Slider and not as a plain widget, because minimum() is needed below.
    auto *moved = control<gui::Slider>(slider);
    moved->setFocus(Qt::TabFocusReason);
    for (int key : keys)
        QTest::keyClick(moved, Qt::Key(key));
    // A copy, because the row's own value may be replaced by the computed one.
    QString expected = shown;
    if (expected.isEmpty()) // the top end of an upright slider, the largest coefficient
        expected = QString::number(-moved->minimum());
    // The field is compared as text, so the number of decimals counts too: "1" would not pass for
    // "1.00".
    QCOMPARE(control<gui::SingleLineEdit>(field)->text(), expected);
}

// The keyboard's cursor over a parabola: the status bar shows its line as for the mouse, with the
// curve's y at the cursor's x, and Escape takes it away.
void KeyboardTest::measuringCursorReadsOnTheStatusBar()
{
    SleepRecorder sleeps;
    open(QStringLiteral("parabola"));
    // Only a and c are named; b keeps the value it has in a new window.
    QVERIFY(window->applySettings({ { "SLEA", "1" }, { "SLEC", "1" } }).isEmpty());
    // The curve has to be there first, because the line read at the cursor must name it.
    QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
    ccOszillograph *canvas = window->canvas();
    canvas->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(canvas, Qt::Key_Right);
    // Four presses bring the cursor to x = 203 while y stays at 200. The point is checked on its
    // own, so that a wrong step width isn't mistaken for a wrong text.
    QCOMPARE(canvas->measuringCursor().place(), QPoint(203, 200));
    // The expected line comes from the canvas itself for the same point. So the test doesn't
    // repeat the wording, and only asks that the curve is part of it.
    const QString line = canvas->measurement(QPoint(203, 200));
    QVERIFY2(line.contains(QStringLiteral("Kurve")), qPrintable(line));
    QCOMPARE(shell->statusBar()->currentMessage(), line);
    // The measured point comes at the end of the description, so whatever the description says
    // before it may change without breaking this.
    QVERIFY(canvas->accessibleDescription().endsWith(QStringLiteral("Messpunkt: ") + line));

    QTest::keyClick(canvas, Qt::Key_Escape);
    // An empty and a null QString compare as equal, so this only asks that no message is left.
    QCOMPARE(shell->statusBar()->currentMessage(), QString());
}

// Shift+F10 on any of the panel's controls opens its menu; its entries switch on what a click does.
void KeyboardTest::panelMenuFromTheKeyboard()
{
    open(QStringLiteral("cosphi"));
    // The cast isn't checked at run time. It holds because the window was opened under the id
    // "cosphi", whose class is dtaCosPhi.
    CosPhiPanel *panel = static_cast<dtaCosPhi *>(window.data())->panel();
    auto *meanPower = panel->findChild<QCheckBox *>(QStringLiteral("chkMittelwert"));
    meanPower->setFocus(Qt::TabFocusReason);
    // The key goes to the check box, yet the menu that must appear is the panel's.
    QTest::keyClick(meanPower, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = panel->contextMenu();
    // Reaching this line shows that the menu opens without blocking; a menu run with exec would
    // hold the key click until somebody closed it.
    QVERIFY(menu->isVisible());
    // The entries are used by their position below, so a new or moved entry needs a change here.
    const QList<QAction *> entries = menu->actions();
    QCOMPARE(entries.size(), 2);
    menu->close();
    // trigger() does what choosing the entry does and needs no visible menu, so the popup can be
    // closed first and doesn't stay open when a later check fails.
    entries.at(1)->trigger();
    QVERIFY(panel->valuesCovered());
}

// Each value has its name as its label, and a covered one says "?" to the reader as to the eye.
void KeyboardTest::panelValuesAreLabelledByTheirNames()
{
    open(QStringLiteral("cosphi"));
    CosPhiPanel *panel = static_cast<dtaCosPhi *>(window.data())->panel();
    // Object names of the value labels, each with the text of the label beside it. text() returns
    // rich text with its tags, hence the <sub>.
    const QList<QPair<QString, QString>> values { { "Ueff", "U<sub>eff</sub>" }, { "cosPhi", "cos φ" },
        { "phi", "φ" }, { "Q", "Q" }, { "scaleVolts", "u" } };
    for (const auto &[name, label] : values) {
        auto *value = panel->findChild<QLabel *>(name);
        QVERIFY(value);
        // Asks which objects label this value. A QLabel becomes one through its buddy, so a value
        // whose buddy was forgotten gives an empty list, and two labels for one value fail as
        // well.
        const auto relations = QAccessible::queryAccessibleInterface(value)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        // Gives null when the labelling object isn't a QLabel, which the next line catches before
        // text() is called.
        auto *labelling = qobject_cast<QLabel *>(relations.first().first->object());
        QVERIFY(labelling);
        QCOMPARE(labelling->text(), label);
    }
    auto *cosPhi = panel->findChild<QLabel *>(QStringLiteral("cosPhi"));
    // A new panel stands at phase 0, and cos 0 = 1. The number is written with three decimals and
    // the German comma.
    QCOMPARE(QAccessible::queryAccessibleInterface(cosPhi)->text(QAccessible::Name),
        QStringLiteral("cos φ = 1,000"));
    // Covering must change the accessible name at once, without a drawing or a new query object.
    panel->setValuesCovered(true);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(cosPhi)->text(QAccessible::Name), QStringLiteral("cos φ = ?"));
}

// The canvas's description says φ as the panel shows it: "?" while covered.
void KeyboardTest::coveredPhaseIsCoveredForTheReader()
{
    SleepRecorder sleeps;
    open(QStringLiteral("cosphi"));
    CosPhiPanel *panel = static_cast<dtaCosPhi *>(window.data())->panel();
    // −100 on the slider is φ = +90°, the ideal coil. The current isn't switched on, so the
    // sentence names the voltage alone.
    QVERIFY(window->applySettings({ { "hslPhase", -100 } }).isEmpty());
    QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
    QCoreApplication::processEvents();
    ccOszillograph *canvas = window->canvas();
    QCOMPARE(
        canvas->accessibleDescription(), QStringLiteral("Spannung an der idealen Spule, φ = +90°, fertig"));
    // Nothing is drawn again after this: the angle is exchanged inside the finished description,
    // and ", fertig" stays.
    panel->setValuesCovered(true);
    QCOMPARE(canvas->accessibleDescription(), QStringLiteral("Spannung an der idealen Spule, φ = ?, fertig"));
    // The way back must bring the angle itself again, so covering may hide the value but not lose
    // it.
    panel->uncoverValues();
    QCOMPARE(
        canvas->accessibleDescription(), QStringLiteral("Spannung an der idealen Spule, φ = +90°, fertig"));
}

// F10 chooses the menu bar's first entry as Alt does; the arrow keys go on from there.
void KeyboardTest::f10LeadsIntoTheMenuBar()
{
    open(QStringLiteral("cycloid"));
    // The focus starts inside the tool window, so the key has to find its way from there up to the
    // shell.
    window->canvas()->setFocus(Qt::TabFocusReason);
    QVERIFY(!shell->menuBar()->activeAction());
    QTest::keyClick(window->canvas(), Qt::Key_F10);
    const QList<QAction *> entries = shell->menuBar()->actions();
    QCOMPARE(shell->menuBar()->activeAction(), entries.first());
    // keyClick delivers to the widget it is given, not to the one with the focus, so from here on
    // the keys are addressed to the menu bar.
    QTest::keyClick(shell->menuBar(), Qt::Key_Right);
    QCOMPARE(shell->menuBar()->activeAction(), entries.at(1));
    // Escape must leave the bar with no entry chosen, as it was before F10.
    QTest::keyClick(shell->menuBar(), Qt::Key_Escape);
    QVERIFY(!shell->menuBar()->activeAction());
}

void KeyboardTest::panelTabOrderFollowsItsSections_data()
{
    // Says whether the panel stands beside the canvas; the second column lists the complete cycle
    // of tab stops by object name.
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QStringList>("order");
    // The group is a tab stop itself and comes before the controls inside it. Both rows use the
    // same five names, only at a different place in the cycle.
    const QStringList group { "CosPhiCompensationGroup", "spinElement", "chkNetzstrom", "spinTarget",
        "PBKompensieren" };
    // Beside the canvas the sections stand one below the other, "Kompensation" below the values.
    QTest::newRow("beside the canvas")
        << true << QStringList { "chkVerdecken", "PBAufdecken" } + group + QStringList { "chkMittelwert" };
    // Below the canvas the sections stand side by side, "Kompensation" below them all.
    QTest::newRow("below the canvas")
        << false << QStringList { "chkVerdecken", "PBAufdecken", "chkMittelwert" } + group;
}

// With compensation and covering switched on, Tab goes through the panel as it reads.
void KeyboardTest::panelTabOrderFollowsItsSections()
{
    QFETCH(bool, beside);
    QFETCH(QStringList, order);
    open(QStringLiteral("cosphi"));
    CosPhiPanel *panel = static_cast<dtaCosPhi *>(window.data())->panel();
    if (!beside) {
        // A newly opened window has its panel beside the canvas. In its normal size the panel
        // moves below, once the events have carried out the new layout.
        window->showNormal();
        QCoreApplication::processEvents();
    }
    // Makes sure of the layout first, since the wrong one would look like a wrong tab order.
    QCOMPARE(panel->arrangement(), beside ? Qt::Vertical : Qt::Horizontal);
    // A load that needs an element, so that the element's row shows.
    QVERIFY(window->applySettings({ { "hslPhase", -50 } }).isEmpty());
    panel->setCompensationOn(true);
    panel->setValuesCovered(true);
    // Switching these on changes which controls show, so the layout has to settle before the stops
    // are collected.
    QCoreApplication::processEvents();
    // The walk starts at the first expected control, so that both lists begin at the same point of
    // the cycle. Comparing them whole also finds a stop that is extra, missing or out of place.
    QStringList cycle = tabCycle(panel, panel->findChild<QWidget *>(order.first()));
    QCOMPARE(cycle, order);
}

// Makes the QApplication and runs the slots. The include after it is needed because a class with
// Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
