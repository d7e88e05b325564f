// SPDX-License-Identifier: GPL-3.0-or-later
#include <gui/RadioButton.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QTest>
#include <QWidget>

// What a screen reader hears of a radio button: a radio button (not a check box, although the
// program's buttons keep no exclusivity of their own), named by its text, pressed or not, with
// pressing as its action while it is enabled.
class RadioButtonAccessibleTest : public QObject {
    Q_OBJECT
private slots:
    void announcedAsRadioButton_data();
    void announcedAsRadioButton();
    void toggleActionPressesIt();
    void disabledOffersNoToggle();
};

void RadioButtonAccessibleTest::announcedAsRadioButton_data()
{
    // The first three columns set up the button, the last two are what a screen reader should get.
    // An empty accessibleName leaves the property unset, so that the name comes from the text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keyBinding");

    QTest::newRow("pressed") << "Reihenschaltung" << QString() << true << "Reihenschaltung" << QString();
    QTest::newRow("released") << "Parallelschaltung" << QString() << false << "Parallelschaltung"
                              << QString();
    // The ampersand marks the mnemonic: it vanishes from the name, and the letter after it gives
    // the key, Alt+I.
    QTest::newRow("mnemonic") << "&Ideale Spule" << QString() << false << "Ideale Spule"
                              << "Alt+I";
    // Two ampersands stand for one real "&" and make no mnemonic, so no key is expected.
    QTest::newRow("doubled ampersand") << "R && L" << QString() << false << "R & L" << QString();
    // An accessible name set on the button wins over its text "Z=2".
    QTest::newRow("own accessible name") << "Z=2"
                                         << "Exponent 2" << true << "Exponent 2" << QString();
}

void RadioButtonAccessibleTest::announcedAsRadioButton()
{
    QFETCH(QString, text);
    QFETCH(QString, accessibleName);
    QFETCH(bool, checked);
    QFETCH(QString, name);
    QFETCH(QString, keyBinding);

    // As a form has them: in a button group that is not exclusive, the window keeping one pressed.
    QWidget form;
    QButtonGroup group;
    group.setExclusive(false);
    // The form owns both buttons and deletes them at the end of the test.
    auto *button = new gui::RadioButton(&form);
    auto *other = new gui::RadioButton(&form);
    group.addButton(button);
    group.addButton(other);
    button->setText(text);
    if (!accessibleName.isEmpty())
        button->setAccessibleName(accessibleName);
    button->setChecked(checked);

    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::RadioButton);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(accessible->state().checkable);
    // The state's flags are bit fields, which QCOMPARE cannot take by reference, so the value is
    // converted to bool first.
    QCOMPARE(bool(accessible->state().checked), checked);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
        keyBinding.isEmpty() ? QStringList() : QStringList { keyBinding });
}

void RadioButtonAccessibleTest::toggleActionPressesIt()
{
    QWidget form;
    auto *button = new gui::RadioButton(&form);
    button->setText(QStringLiteral("Parallelschaltung"));
    int clicks = 0;
    // Counting clicked shows that the action presses the button as a user would, instead of only
    // setting its state.
    connect(button, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(clicks, 1);
    QVERIFY(button->isChecked());
    // The state is asked for again after the press, since state() returns a copy of the moment.
    QVERIFY(accessible->state().checked);
    // Pressed once more it stays pressed, as a radio button does.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    // An ordinary checkable button would be released by the second press.
    QVERIFY(button->isChecked());
}

void RadioButtonAccessibleTest::disabledOffersNoToggle()
{
    QWidget form;
    auto *button = new gui::RadioButton(&form);
    button->setEnabled(false);
    int clicks = 0;
    connect(button, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The action is carried out although it is not offered, since a caller can still ask for it by
    // name; the disabled button must ignore it.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(clicks, 0);
    QVERIFY(!button->isChecked());
    QVERIFY(accessible->state().disabled);
}

// Widgets need a running application, which this macro creates before the tests.
QTEST_MAIN(RadioButtonAccessibleTest)
#include "tst_radiobuttonaccessible.moc"
