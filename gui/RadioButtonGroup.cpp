// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioButtonGroup.h"

#include "RadioButton.h"

#include <QCoreApplication>
#include <QStringList>

namespace gui {

// Maps radio buttons to strings so that a group reads and writes as one value. The pressed states
// stay in the buttons themselves; FillUsing() has to supply the pairs before a value can be found
// or set.
RadioButtonGroup::RadioButtonGroup(QWidget *parent)
    : GroupBox(parent)
{
}

void RadioButtonGroup::FillUsing(const QList<QPair<RadioButton *, QString>> &buttons)
{
    m_buttons = buttons;
    for (const auto &entry : buttons)
        entry.first->setInValueGroup(true);
}

QString RadioButtonGroup::Value() const
{
    // Should several be pressed, the first in the filled order counts.
    for (const auto &[button, value] : m_buttons) {
        if (button->Pressed())
            return value;
    }
    return {};
}

void RadioButtonGroup::Value(const QString &value)
{
    for (const auto &[button, buttonValue] : m_buttons)
        button->Pressed(buttonValue == value);
}

QVariant RadioButtonGroup::usableSetting(const QVariant &value, QString &problem) const
{
    const QString text = value.toString();
    QStringList values;
    for (const auto &entry : m_buttons)
        values.append(entry.second);
    // Empty text is what Value() returns with no button pressed, so it is accepted too. A number
    // is refused even if its digits match a value.
    if (value.typeId() == QMetaType::QString && (text.isEmpty() || values.contains(text)))
        return text;
    problem = QCoreApplication::translate("gui::Control", "„%1“ ist keine der Wahlen %2")
                  .arg(shortened(text), values.join(QStringLiteral(", ")));
    return {};
}

} // namespace gui
