// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonTools.h"

bool LessonTools::hasField(const QString &id, const QString &field) const
{
    const auto found = m_fields.constFind(id);
    return found != m_fields.constEnd() && found->contains(field);
}
