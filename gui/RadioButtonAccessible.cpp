// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioButtonAccessible.h"

#include "RadioButton.h"

#include <QKeySequence>

namespace gui {

namespace {
// Supplies Qt with the accessible interface of radio buttons. The factory gets the objects Qt asks
// about and answers null for other classes, which leaves them to Qt's own interfaces. Once
// created, the interface reads the live button for its name and state, and sends its actions
// through click(), the path a mouse click takes.
QAccessibleInterface *createForRadioButton(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<RadioButton *>(object))
        return new RadioButtonAccessible(button);
    return nullptr;
}

// "&Reihenschaltung" as it is read: the mnemonic's marks gone, a doubled one kept as one.
QString withoutMnemonic(QString text)
{
    // The search resumes one past the removed mark, which skips the second of a pair: "A&&B"
    // becomes "A&B".
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 1))
        text.remove(at, 1);
    return text;
}
} // namespace

RadioButtonAccessible::RadioButtonAccessible(RadioButton *button)
    : QAccessibleWidget(button, QAccessible::RadioButton)
{
}

void RadioButtonAccessible::install()
{
    // A static's initialiser runs once, so the factory is installed a single time however many
    // buttons are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(createForRadioButton);
        return true;
    }();
    Q_UNUSED(installed);
}

RadioButton *RadioButtonAccessible::button() const
{
    // The cast holds because the constructor accepts nothing but a RadioButton.
    return static_cast<RadioButton *>(widget());
}

QString RadioButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = button()->accessibleName();
        return name.isEmpty() ? withoutMnemonic(button()->text()) : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State RadioButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
}

QStringList RadioButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << toggleAction();
    return names + QAccessibleWidget::actionNames();
}

void RadioButtonAccessible::doAction(const QString &actionName)
{
    if (!widget()->isEnabled())
        return;
    // Toggling a pressed button leaves it pressed, since click() goes through
    // RadioButton::nextCheckState().
    if (actionName == toggleAction() || actionName == pressAction()) {
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList RadioButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == toggleAction()) {
        // Needs the raw text with its mark: "&Reihenschaltung" gives Alt+R where the platform has
        // mnemonics.
        const QKeySequence key = QKeySequence::mnemonic(button()->text());
        if (!key.isEmpty())
            return { key.toString(QKeySequence::NativeText) };
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace gui
