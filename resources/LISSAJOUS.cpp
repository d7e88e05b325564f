/*
 * Passes its own class name to the gui::Icon base as text.
 */
#include "LISSAJOUS.h"

LISSAJOUS::LISSAJOUS()
    : gui::Icon(QStringLiteral("LISSAJOUS"))
{
}
