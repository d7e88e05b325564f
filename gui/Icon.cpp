// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icon.h"

#include <QPixmap>

namespace gui {

Icon::Icon(const QString &resourceName)
    : m_name(resourceName)
    , m_icon(QStringLiteral(":/icons/%1.xpm").arg(resourceName))
{
}

Icon::Icon(const QString &resourceName, const char *const xpm[])
    : m_name(resourceName)
    , m_icon(QPixmap(xpm))
{
}

} // namespace gui
