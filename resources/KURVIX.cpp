/*
 * Passes its own class name to the gui::Icon base as text.
 */
#include "KURVIX.h"

KURVIX::KURVIX()
    : gui::Icon(QStringLiteral("KURVIX"))
{
}
