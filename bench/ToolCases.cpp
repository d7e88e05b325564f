// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolCases.h"

#include "ToolWindows.h"

#include <QHash>
#include <memory>

namespace {

// The one map of cases by tool id. As a function's static it is made on first use, so
// ToolCasesEntry objects at file scope can fill it during static initialisation, whatever order
// the files come in.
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
    // A new id gets an empty entry here; a known one is appended to.
    ToolCases &tool = entered()[QLatin1String(id)];
    tool.drawings += cases.drawings;
    tool.aborts += cases.aborts;
    tool.timings += cases.timings;
}

QString missingCases(const QString &id, bool hasStop)
{
    const QString folder = QStringLiteral("tools/%1/bench/").arg(id);
    // Asked first, because value() would give an unknown id the same empty lists as a tool entered
    // without drawings.
    if (!entered().contains(id))
        return QStringLiteral("the tool %1 has no benchmark cases (a ToolCasesEntry in %2)").arg(id, folder);
    const ToolCases cases = entered().value(id);
    if (cases.drawings.isEmpty())
        return QStringLiteral("the tool %1 has no drawing among its benchmark cases (%2)").arg(id, folder);
    if (hasStop && cases.aborts.isEmpty())
        return QStringLiteral("the tool %1 has \"Abbruch\" but no stop among its benchmark cases (%2)")
            .arg(id, folder);
    return {};
}

QStringList toolsWithoutCases()
{
    QStringList missing;
    for (const ToolEntry &tool : ToolRegistry::all()) {
        // Each tool's window is made without a parent, only to see whether it has a Stop button,
        // and destroyed at the end of the turn.
        const std::unique_ptr<ToolWindow> window(tool.create(nullptr));
        const QString problem
            = missingCases(tool.id, window->button(ToolWindow::ButtonRole::Stop) != nullptr);
        if (!problem.isEmpty())
            missing.append(problem);
    }
    return missing;
}

int lastColumnWith(const QImage &image, QRgb colour)
{
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            // The match is exact, alpha included, so a blended edge pixel does not count.
            if (image.pixel(x, y) == colour)
                return x;
        }
    }
    return -1;
}
