/*
 * Passes its own class name to the gui::Icon base as text.
 */
#include "PARABEL.h"

PARABEL::PARABEL()
    : gui::Icon(QStringLiteral("PARABEL"))
{
}
