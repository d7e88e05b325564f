// SPDX-License-Identifier: GPL-3.0-or-later
#include "PushButton.h"

#include "Window.h"

namespace gui {

// Passes a click to the owning window, looked up at click time, so a button without an owner does
// nothing.
PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
    , Control(this)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Window *window = Owner())
            window->pushButtonClicked(this);
    });
}

} // namespace gui
