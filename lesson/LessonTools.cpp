// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonTools.h"

// Answers from the table of tools and turns ids into the user's words. The id or field name itself
// comes back when no name function is set, the table lacks it or the name is empty.
bool LessonTools::hasField(const QString &id, const QString &field) const
{
    const auto found = m_fields.constFind(id);
    return found != m_fields.constEnd() && found->contains(field);
}

void LessonTools::setNames(std::function<QString(const QString &)> caption,
    std::function<QString(const QString &, const QString &)> label)
{
    m_caption = std::move(caption);
    m_label = std::move(label);
}

QString LessonTools::caption(const QString &id) const
{
    // m_caption is tested first, since calling an empty std::function throws.
    const QString caption = m_caption && knows(id) ? m_caption(id).trimmed() : QString();
    return caption.isEmpty() ? id : caption;
}

QString LessonTools::label(const QString &id, const QString &field) const
{
    const QString label = m_label && hasField(id, field) ? m_label(id, field) : QString();
    return label.isEmpty() ? field : label;
}
