// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icon.h"

namespace gui {

Icon::Icon(const QString &resourceName)
    : m_name(resourceName)
    , m_icon(QStringLiteral(":/icons/%1.xpm").arg(resourceName))
{
}

} // namespace gui
