// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupBox.h"

namespace gui {

GroupBox::GroupBox(QWidget *parent)
    : QGroupBox(parent)
    , Control(this)
{
    setFocusPolicy(Qt::NoFocus);
    lower(); // a frame lies under the controls it holds
}

} // namespace gui
