// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualIndex.h"

#include <QRegularExpression>

namespace {

// The marker comment of that name in the start page, whole.
QRegularExpression markerOf(const QString &name)
{
    // The word boundary lets a marker hold more text after its name, and the lazy match stops at
    // the first "-->", so that the page after it stays. The line break goes with the marker.
    return QRegularExpression(QStringLiteral("<!-- tools: %1\\b.*?-->\\n?").arg(name),
        QRegularExpression::DotMatchesEverythingOption);
}

QString titleOf(const QString &page)
{
    const QRegularExpressionMatch title = QRegularExpression(
        QStringLiteral("<title>(.*?)</title>"), QRegularExpression::DotMatchesEverythingOption)
                                              .match(page);
    return title.hasMatch() ? title.captured(1).trimmed() : QString();
}

QString putIn(QString startPage, const QString &marker, const QString &blocks)
{
    const QRegularExpressionMatch found = markerOf(marker).match(startPage);
    // Only the first marker is replaced; a start page without one comes back unchanged.
    if (found.hasMatch())
        startPage.replace(found.capturedStart(), found.capturedLength(), blocks);
    return startPage;
}

} // namespace

QString ManualIndex::block(const QString &page, const QString &name)
{
    // The capture leaves out the line break after the colon but keeps the one before "-->": a
    // block of one row comes back as the row and its line break, so that joined blocks stay on
    // separate lines.
    const QRegularExpressionMatch found
        = QRegularExpression(QStringLiteral("<!-- %1:\\n?(.*?)-->").arg(QRegularExpression::escape(name)),
            QRegularExpression::DotMatchesEverythingOption)
              .match(page);
    return found.hasMatch() ? found.captured(1) : QString();
}

// The tool pages come as (file name, text) in the order of the menu.
QString ManualIndex::compose(const QString &startPage, const QList<QPair<QString, QString>> &toolPages)
{
    QString entries;
    QString rows;
    for (const auto &[file, page] : toolPages) {
        const QString entry = block(page, QStringLiteral("index"));
        // Both values go in with one call of arg, so that a "%1" or "%2" within them is not
        // replaced in turn.
        entries += entry.isEmpty()
            ? QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(file, titleOf(page).toHtmlEscaped())
            : entry;
        rows += block(page, QStringLiteral("menu"));
    }
    return putIn(putIn(startPage, QStringLiteral("index"), entries), QStringLiteral("menu"), rows);
}
