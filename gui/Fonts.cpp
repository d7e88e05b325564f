/*
 * Makes a bold font sized in points, so its pixel height follows the screen's resolution.
 */
#include "Fonts.h"

namespace gui {

QFont boldFont(const QString &face, int points)
{
    QFont font(face, points);
    font.setBold(true);
    return font;
}

} // namespace gui
