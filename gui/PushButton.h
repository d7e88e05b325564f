// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QPushButton>

namespace gui {

// A click runs the window's method named like the button.
class PushButton : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);
};

} // namespace gui
