#include "PARABEL.h"

#include "icons/PARABEL.xpm"

PARABEL::PARABEL()
    : gui::Icon(QStringLiteral("PARABEL"), parabel_xpm)
{
}
