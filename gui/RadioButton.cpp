// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioButton.h"

#include "Window.h"

namespace gui {

RadioButton::RadioButton(QWidget *parent)
    : QRadioButton(parent)
    , Control(this)
{
    // Grouping is the window's business (Window::radioButtonClicked, by the button group the form puts
    // the button in), so that the program can also release every button of a group.
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (Window *window = Owner())
            window->radioButtonClicked(this);
    });
}

void RadioButton::nextCheckState()
{
    setChecked(true);
}

} // namespace gui
