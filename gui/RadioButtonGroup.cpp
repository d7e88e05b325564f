#include "RadioButtonGroup.h"

#include "RadioButton.h"

namespace gui {

RadioButtonGroup::RadioButtonGroup(QWidget *parent)
    : GroupBox(parent)
{
}

void RadioButtonGroup::FillUsing(const QList<QPair<RadioButton *, QString>> &buttons)
{
    m_buttons = buttons;
}

QString RadioButtonGroup::Value() const
{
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

} // namespace gui
