// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedIcon.h"

#include "Icon.h"

namespace gui {

FixedIcon::FixedIcon(QWidget *parent)
    : QLabel(parent)
    , Control(this)
{
}

void FixedIcon::Icon(const gui::Icon &icon)
{
    // The pixmap can come out smaller than 32 x 32, since QIcon does not enlarge pictures.
    setPixmap(icon.icon().pixmap(32, 32));
}

} // namespace gui
