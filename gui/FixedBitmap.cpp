/*
 * A label that passes itself to its Control base as the widget.
 */
#include "FixedBitmap.h"

namespace gui {

FixedBitmap::FixedBitmap(QWidget *parent)
    : QLabel(parent)
    , Control(this)
{
}

} // namespace gui
