// SPDX-License-Identifier: GPL-3.0-or-later
#include "Licence.h"

// Supplies the licence texts from static functions that need no object; the sentences go through
// tr, while the identifier is the same in every language.
QString Licence::identifier()
{
    return QStringLiteral("GPL-3.0-or-later");
}

QString Licence::line()
{
    return tr("Freie Software: GNU GPL, Version 3 oder später");
}

QString Licence::notice()
{
    return tr("Lizenz %1: GNU GPL Version 3 oder später <https://gnu.org/licenses/gpl.html>.\n"
              "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
              "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.")
        .arg(identifier());
}
