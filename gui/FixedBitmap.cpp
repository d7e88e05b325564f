// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedBitmap.h"

namespace gui {

FixedBitmap::FixedBitmap(QWidget *parent)
    : QLabel(parent)
    , Control(this)
{
}

} // namespace gui
