/*
 * Turns style words into one horizontal and one vertical Qt flag, left and top by default;
 * "center" wins over "right".
 */
#include "Alignment.h"

namespace gui {

Qt::Alignment alignmentFromStyle(const QStringList &style)
{
    Qt::Alignment alignment = Qt::AlignLeft;
    if (style.contains(QLatin1String("center")))
        alignment = Qt::AlignHCenter;
    else if (style.contains(QLatin1String("right")))
        alignment = Qt::AlignRight;
    return alignment | (style.contains(QLatin1String("vcenter")) ? Qt::AlignVCenter : Qt::AlignTop);
}

} // namespace gui
