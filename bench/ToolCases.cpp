// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolCases.h"

#include <QHash>

namespace {

QHash<QString, ToolCases> &entered()
{
    static QHash<QString, ToolCases> cases;
    return cases;
}

} // namespace

ToolCases toolCases(const QString &id)
{
    return entered().value(id);
}

ToolCasesEntry::ToolCasesEntry(const char *id, ToolCases cases)
{
    entered().insert(QLatin1String(id), std::move(cases));
}
