// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QGroupBox>

namespace gui {

// A frame, with or without a caption, around other controls; a flat one is a thin rule.
class GroupBox : public QGroupBox, public Control {
    Q_OBJECT
public:
    explicit GroupBox(QWidget *parent = nullptr);
};

} // namespace gui
