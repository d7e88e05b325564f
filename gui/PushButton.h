#pragma once

#include "Control.h"

#include <QPushButton>

namespace gui {

// A click runs the window's method named like the button.
class PushButton : public QPushButton, public Control {
    Q_OBJECT
public:
    PushButton(Window *owner, int id, const QString &name);
};

} // namespace gui
