// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QLabel>

namespace gui {

class Icon;

// An icon shown at its 32 x 32 size.
class FixedIcon : public QLabel, public Control {
    Q_OBJECT
public:
    explicit FixedIcon(QWidget *parent = nullptr);
    void Icon(const gui::Icon &icon);
};

} // namespace gui
