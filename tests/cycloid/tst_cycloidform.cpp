// SPDX-License-Identifier: GPL-3.0-or-later
#include "CycloidTestSupport.h"
#include "TabStops.h"

#include <tools/cycloid/ccCycloide.h>
#include <tools/cycloid/dtaCycloide_vo.h>

#include <gui/CheckBox.h>
#include <gui/CustomControl.h>
#include <gui/DialogUnits.h>
#include <gui/FixedText.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/RadioButtonGroup.h>
#include <gui/SingleLineEdit.h>
#include <gui/VerticalSpinner.h>

#include <QAccessible>
#include <QButtonGroup>
#include <QPointer>
#include <QTest>

using namespace cycloidtest;

// The form layer of the cycloid window alone, before the logic layer sets any value: its form,
// its controls with their places, captions, fonts and ranges, the radio group and the field access.
class CycloidFormTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after every test function, and again for each row
    // of a data table, so a test starts with a new form that no other test has written to.
    // fieldAccess() relies on this when it expects the remaining controls to be empty.
    void init();
    void cleanup();

    // Qt Test takes a slot ending in _data as the table for the slot without the suffix, not as a
    // test. The two names must keep matching, and each QFETCH must repeat a column's name and
    // type.
    void controls_data();
    void controls();
    void window();
    void controlFont();
    void spinnerRanges_data();
    void spinnerRanges();
    void radioGroup();
    void tabOrderAndAccessibleNames();
    void fieldAccess_data();
    void fieldAccess();

private:
    gui::Control *named(const QString &name) const
    {
        return dynamic_cast<gui::Control *>(control<QWidget>(form, name));
    }

    // Guarded pointer: it turns null if the form is destroyed by other means, and deleting null in
    // cleanup() does nothing.
    QPointer<dtaCycloide_vo> form;
};

void CycloidFormTest::init()
{
    form = gui::Window::create<dtaCycloide_vo>(nullptr);
    form->Show();
    // The tests ask for isVisible() and childAt() and send mouse clicks, so the form has to be on
    // the screen before they start.
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void CycloidFormTest::cleanup()
{
    delete form.data();
}

void CycloidFormTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("units");
    QTest::addColumn<QString>("caption");

    // The name is both the row's tag and the object name looked up. The caption defaults to empty
    // for the edits, the spinners, the canvas, the radio frame and the run display, which must
    // show no text at this stage.
    const auto row = [](const char *name, const char *className, QRect units, const QString &caption = {}) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className) << units
                            << caption;
    };
    row("SLEFest", "gui::SingleLineEdit", { 69, 9, 29, 13 });
    row("SLERoll", "gui::SingleLineEdit", { 69, 29, 29, 12 });
    row("PBZeichnen", "gui::PushButton", { 80, 233, 53, 13 }, "Zeichnen");
    // Places are x, y, width and height in dialog units. A unit is 1.5 pixels across here: x = 156
    // becomes 234 and the width 406 becomes 609, the figures that window() works with.
    row("CUS1", "ccCycloide", { 156, 11, 406, 246 });
    row("txtFest", "gui::FixedText", { 10, 12, 46, 10 }, "Festkreis");
    row("FixedText2", "gui::FixedText", { 10, 32, 46, 9 }, "Rollkreis");
    row("vspFest", "gui::VerticalSpinner", { 109, 7, 10, 18 });
    row("vspRoll", "gui::VerticalSpinner", { 109, 27, 10, 18 });
    row("PBAbbruch", "gui::PushButton", { 10, 256, 54, 12 }, "Abbruch");
    row("PBSchliessen", "gui::PushButton", { 80, 256, 54, 12 }, "Schliessen");
    row("SLEPause", "gui::SingleLineEdit", { 69, 71, 29, 12 });
    row("FixedText7", "gui::FixedText", { 10, 73, 54, 10 }, "Pause (msec)");
    row("SLEAbstand", "gui::SingleLineEdit", { 69, 51, 29, 13 });
    row("FixedText3", "gui::FixedText", { 10, 54, 46, 10 }, "Abstand");
    row("vspAbstand", "gui::VerticalSpinner", { 109, 46, 10, 21 });
    row("PBClear", "gui::PushButton", { 10, 233, 54, 13 }, QStringLiteral("Löschen"));
    row("SLEDurchlauf", "gui::SingleLineEdit", { 69, 91, 29, 13 });
    row("TXT4", "gui::FixedText", { 10, 93, 48, 9 }, QStringLiteral("Durchläufe"));
    row("TXT5", "gui::FixedText", { 10, 113, 46, 17 }, "Aktueller Durchlauf");
    row("txtDurchlauf", "gui::FixedText", { 69, 113, 24, 15 });
    row("chkRollkreis", "gui::CheckBox", { 10, 140, 81, 12 }, "Mit Rollkreis");
    row("chkFestkreis", "gui::CheckBox", { 10, 155, 81, 11 }, "Mit Festkreis");
    row("vspPause", "gui::VerticalSpinner", { 109, 68, 10, 18 });
    row("vspDurchlauf", "gui::VerticalSpinner", { 109, 88, 10, 19 });
    row("rbOutside", "gui::RadioButton", { 10, 194, 118, 12 }, "Kreis aussen (Epicycloide)");
    row("rbInside", "gui::RadioButton", { 10, 206, 118, 12 }, "Kreis innen (Hypocycloide)");
    // The frame spans y from 177 to 219 and so covers the three radio buttons, which lie between
    // 182 and 218. Hence the check of the stacking order in radioGroup().
    row("RBG1", "gui::RadioButtonGroup", { 8, 177, 122, 42 });
    row("rbPlane", "gui::RadioButton", { 10, 182, 118, 11 }, "Auf der Ebene (Cycloide)");
}

void CycloidFormTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, units);
    QFETCH(QString, caption);

    QWidget *widget = control<QWidget>(form, name);
    QVERIFY2(widget, qPrintable(name));
    // The exact class is compared: a subclass with its own meta object fails here, where a
    // qobject_cast would let it through.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    const auto *bound = dynamic_cast<gui::Control *>(widget);
    QVERIFY(bound);
    QCOMPARE(bound->NameSym(), name);
    QCOMPARE(bound->Owner(), form.data());
    QVERIFY(widget->isVisible());
    if (name != "CUS1") // the canvas shrinks itself to whole tens of pixels
        QCOMPARE(widget->geometry(), gui::dialogUnitsToPixels(units));

    // A spinner or the canvas matches none of the casts and leaves this null, which QString
    // compares as equal to the empty caption of its row.
    QString shown;
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *text = qobject_cast<QLabel *>(widget))
        shown = text->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    QCOMPARE(shown, caption);
}

void CycloidFormTest::window()
{
    QCOMPARE(form->CanvasArea(), gui::dialogUnitsToPixels(QSize(580, 272)));
    QCOMPARE(form->Caption(), QStringLiteral("Cycloiden"));
    QCOMPARE(form->objectName(), QStringLiteral("dtaCycloide_vo"));
    QVERIFY(!form->windowIcon().isNull());

    // The canvas: 609 x 400 pixels from the form, 600 x 400 after rounding, with a thin border.
    auto *canvas = control<ccCycloide>(form, "CUS1");
    // The width is cut down to whole tens while the top left corner stays at its converted place.
    // controls() leaves the canvas's geometry out, so it is checked here.
    QCOMPARE(canvas->geometry(), QRect(234, 18, 600, 400));
    QVERIFY(canvas->border());

    // The run display centres its text both ways; the label above it breaks onto two lines.
    auto *display = control<gui::FixedText>(form, "txtDurchlauf");
    QCOMPARE(display->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QVERIFY(display->text().isEmpty());
    auto *label = control<gui::FixedText>(form, "TXT5");
    QVERIFY(label->wordWrap());
    // Two bounds prove the line break: at its real width the text must fit the label's height, yet
    // need more than one line of the font. A label made too narrow fails the first check, one wide
    // enough for a single line fails the second.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QVERIFY(label->heightForWidth(label->width()) > label->fontMetrics().height());
}

// One bold "Microsoft Sans Serif" of 8 points for every control but the canvas, the spinners and
// the radio frame.
void CycloidFormTest::controlFont()
{
    int withFont = 0;
    // Direct children only, so widgets that a control holds inside itself are not judged by this
    // rule.
    for (QWidget *widget : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *bound = dynamic_cast<gui::Control *>(widget);
        if (!bound)
            continue;
        const QFont font = widget->font();
        const bool exempt = qobject_cast<gui::CustomControl *>(widget)
            || qobject_cast<gui::VerticalSpinner *>(widget) || qobject_cast<gui::GroupBox *>(widget);
        if (exempt) {
            // Qt hands a parent's font down to its children, so a bold font set on the form as a
            // whole, and not control by control, would show up here.
            QVERIFY2(!font.bold(), qPrintable(widget->objectName()));
            continue;
        }
        ++withFont;
        QCOMPARE(font.family(), QStringLiteral("Microsoft Sans Serif"));
        QCOMPARE(font.pointSize(), 8);
        QVERIFY2(font.bold(), qPrintable(widget->objectName()));
    }
    // Keeps the loop from passing by finding nothing. The 28 controls of controls_data() less the
    // canvas, five spinners and the radio frame leave 21; a control added to the form changes this
    // number too.
    QCOMPARE(withFont, 21);
}

void CycloidFormTest::spinnerRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // The limits bound what the arrows reach, not what a field holds: fieldAccess() writes 300 to
    // SLEFest, whose spinner ends at 200.
    QTest::newRow("vspFest") << "vspFest" << 50 << 200;
    QTest::newRow("vspRoll") << "vspRoll" << 5 << 50;
    QTest::newRow("vspAbstand") << "vspAbstand" << 0 << 100;
    QTest::newRow("vspPause") << "vspPause" << 0 << 10;
    QTest::newRow("vspDurchlauf") << "vspDurchlauf" << 1 << 20;
}

void CycloidFormTest::spinnerRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    auto *spinner = control<gui::VerticalSpinner>(form, name);
    QVERIFY(spinner);
    QCOMPARE(spinner->Minimum(), minimum);
    QCOMPARE(spinner->Maximum(), maximum);
    // Lets the arrow keys in a field step its spinner: startValues() in tst_cycloidwindow presses
    // Up in SLERoll and expects 20 to become 21.
    QVERIFY(spinner->arrowKeys());
}

void CycloidFormTest::radioGroup()
{
    auto *plane = control<gui::RadioButton>(form, "rbPlane");
    auto *outside = control<gui::RadioButton>(form, "rbOutside");
    auto *inside = control<gui::RadioButton>(form, "rbInside");
    auto *group = control<gui::RadioButtonGroup>(form, "RBG1");

    // The frame lies under its buttons, so that clicks reach them; each of them is a tab stop.
    for (gui::RadioButton *button : { plane, outside, inside }) {
        // childAt() gives the topmost child at a point, so a frame raised above the buttons would
        // be returned in their place.
        QCOMPARE(form->childAt(button->geometry().center()), button);
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(button->group(), plane->group());
        // In an exclusive QButtonGroup, Qt keeps a single button as the tab stop, which would
        // break the focus policy checked above. Releasing the other buttons on a click is
        // therefore not left to Qt's group, and the clicks below check that it happens.
        QVERIFY(button->group() && !button->group()->exclusive());
    }

    // With no button pressed the group's value is empty. After a click it is the object name of
    // the pressed button, not its caption.
    QCOMPARE(group->Value(), QString());
    QTest::mouseClick(plane, Qt::LeftButton);
    QCOMPARE(group->Value(), QStringLiteral("rbPlane"));
    QTest::mouseClick(inside, Qt::LeftButton);
    QVERIFY(inside->Pressed() && !plane->Pressed() && !outside->Pressed());
    QCOMPARE(group->Value(), QStringLiteral("rbInside"));
    QTest::mouseClick(outside, Qt::LeftButton);
    QVERIFY(outside->Pressed() && !plane->Pressed() && !inside->Pressed());
    QCOMPARE(group->Value(), QStringLiteral("rbOutside"));
}

// Every control takes the focus from the keyboard; the order Tab goes in is the window's
// (tst_cycloidwindow), where each spinner is worked through its field.
void CycloidFormTest::tabOrderAndAccessibleNames()
{
    // StrongFocus takes the focus by Tab as well as by click. The spinners are not listed, since
    // their fields take the keys for them.
    for (const char *name : { "SLEFest", "SLERoll", "SLEAbstand", "SLEPause", "SLEDurchlauf", "chkRollkreis",
             "chkFestkreis", "rbPlane", "rbOutside", "rbInside", "PBClear", "PBZeichnen", "PBAbbruch",
             "PBSchliessen", "CUS1" })
        QCOMPARE(control<QWidget>(form, QLatin1String(name))->focusPolicy(), Qt::StrongFocus);

    // Edits and spinners have no caption of their own and are announced by the text of the label
    // beside them, a spinner under the same name as its field. Buttons and boxes go by their own
    // caption.
    const QList<QPair<QString, QString>> names {
        { "SLEFest", "Festkreis" },
        { "vspFest", "Festkreis" },
        { "SLERoll", "Rollkreis" },
        { "vspRoll", "Rollkreis" },
        { "SLEAbstand", "Abstand" },
        { "vspAbstand", "Abstand" },
        { "SLEPause", "Pause (msec)" },
        { "vspPause", "Pause (msec)" },
        { "SLEDurchlauf", QStringLiteral("Durchläufe") },
        { "vspDurchlauf", QStringLiteral("Durchläufe") },
        { "txtDurchlauf", "" }, // read out by the number it shows
        { "PBClear", QStringLiteral("Löschen") },
        { "chkFestkreis", "Mit Festkreis" },
        { "rbInside", "Kreis innen (Hypocycloide)" },
    };
    for (const auto &[name, accessible] : names)
        QCOMPARE(QAccessible::queryAccessibleInterface(control<QWidget>(form, name))->text(QAccessible::Name),
            accessible);
}

void CycloidFormTest::fieldAccess_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("SLEPause") << "SLEPause" << QVariant(QStringLiteral("7"));
    // Text goes through as typed: a value beyond the spinner's range (300, -4) or no number at all
    // (abc) must come back unchanged, without clamping or parsing.
    QTest::newRow("SLEFest") << "SLEFest" << QVariant(QStringLiteral("300"));
    QTest::newRow("SLERoll") << "SLERoll" << QVariant(QStringLiteral("abc"));
    QTest::newRow("SLEAbstand") << "SLEAbstand" << QVariant(QStringLiteral("-4"));
    QTest::newRow("SLEDurchlauf") << "SLEDurchlauf" << QVariant(QStringLiteral("12"));
    QTest::newRow("chkRollkreis") << "chkRollkreis" << QVariant(true);
    QTest::newRow("chkFestkreis") << "chkFestkreis" << QVariant(true);
    // The group's value names a button, so this field has two rows, and the tag says more than the
    // field name to tell them apart.
    QTest::newRow("RBG1: inside") << "RBG1" << QVariant(QStringLiteral("rbInside"));
    QTest::newRow("RBG1: plane") << "RBG1" << QVariant(QStringLiteral("rbPlane"));
}

// Writing a field sets the control of that name and returns the value; reading gives it back.
void CycloidFormTest::fieldAccess()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);

    const QVariant written = form->FieldPut(field, value);
    const QVariant read = form->FieldGet(field);
    QCOMPARE(written, value);
    QCOMPARE(read, value);

    // For the group, the control to look at is the button that the value names; the frame itself
    // is no QAbstractButton and would fail the cast below.
    QWidget *widget
        = field == "RBG1" ? control<QWidget>(form, value.toString()) : control<QWidget>(form, field);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(edit->text(), value.toString());
    else
        QVERIFY(qobject_cast<QAbstractButton *>(widget)->isChecked());
    // Only the named control changed.
    for (auto *edit : form->findChildren<gui::SingleLineEdit *>()) {
        if (edit != widget)
            QVERIFY(edit->text().isEmpty());
    }
    // For RBG1 this also shows that the two radio buttons not named stay released. Push buttons
    // turn up here as well and simply count as unchecked.
    for (auto *button : form->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        if (button != widget)
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    }
}

// QTEST_MAIN sets up the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(CycloidFormTest)
#include "tst_cycloidform.moc"
