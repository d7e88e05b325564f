// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QLabel>

namespace gui {

// A picture compiled into the program, which its form names (":/bitmaps/<NAME>.png").
class FixedBitmap : public QLabel, public Control {
    Q_OBJECT
public:
    explicit FixedBitmap(QWidget *parent = nullptr);
};

} // namespace gui
