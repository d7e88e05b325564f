// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckBox.h"

#include "Window.h"

namespace gui {

// Passes clicks on to the owning window, through clicked because setChecked does not emit it.
CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
    , Control(this)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (Window *window = Owner())
            window->buttonClicked(this);
    });
}

} // namespace gui
