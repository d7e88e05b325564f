// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"

namespace gui {

// Maps a few numbers to full-strength colours; a number without a case, such as 3 or 5, gives
// black.
QColor predefinedColor(int number)
{
    switch (number) {
    case 1:
        return { 0, 0, 255 };
    case 2:
        return { 0, 255, 0 };
    case 4:
        return { 255, 0, 0 };
    case 6:
        return { 255, 255, 0 };
    case 7:
        return { 255, 255, 255 };
    default:
        return { 0, 0, 0 };
    }
}

} // namespace gui
