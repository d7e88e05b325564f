// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultTable.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {
// Collects result rows, judges them against their limits, and gives them out in two forms. print()
// makes the table for people; writeRows() makes marked lines that addWrittenRows() of another
// process reads back. Figures are turned into text when a row is added, so a row passed between
// processes keeps its wording and its verdict without being judged again.
const QByteArray RowMark = QByteArrayLiteral("row");
// The mark, five texts and two flags; it must change together with the cells in writeRows(), or
// the reader drops every row.
constexpr qsizetype RowFields = 8;
} // namespace

void ResultTable::add(const Row &row)
{
    m_rows.append(row);
}

void ResultTable::addRatio(
    const QString &measure, double program, double reference, double ratio, const QString &unit, double limit)
{
    // A ratio of 0 stands for a failed measurement and misses the target. The unrounded ratio is
    // compared: 1.054 against 1.05 prints as 1.05× and is still not met.
    add({ measure, figure(program, unit), figure(reference, unit),
        QStringLiteral("%1×").arg(ratio, 0, 'f', 2), QStringLiteral("≤ %1×").arg(limit, 0, 'f', 2),
        ratio > 0 && ratio <= limit });
}

void ResultTable::addContextRatio(
    const QString &measure, double program, double reference, double ratio, const QString &unit)
{
    // There is no limit to miss, so the row counts as met and cannot turn allMet() false.
    add({ measure, figure(program, unit), figure(reference, unit),
        QStringLiteral("%1×").arg(ratio, 0, 'f', 2), QStringLiteral("—"), true, true });
}

bool ResultTable::allMet() const
{
    // An empty table counts as met.
    return std::all_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.met; });
}

QString ResultTable::figure(double value, const QString &unit)
{
    // Keeps about three digits: 123.4 becomes 123, 12.34 becomes 12.3 and 1.234 becomes 1.23.
    // Negative values fall to the last case and get two decimals.
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(unit);
}

// A Markdown table, so that it can be pasted as it is.
void ResultTable::print(std::FILE *out) const
{
    const auto line = [out](const std::array<QString, 6> &cells) {
        QString text = QStringLiteral("|");
        for (const QString &cell : cells)
            text += QLatin1Char(' ') + cell + QStringLiteral(" |");
        std::fprintf(out, "%s\n", qPrintable(text));
    };
    line({ QStringLiteral("measure"), QStringLiteral("Kurvix"), QStringLiteral("reference"),
        QStringLiteral("result"), QStringLiteral("target"), QStringLiteral("met") });
    line({ QStringLiteral("---"), QStringLiteral("---:"), QStringLiteral("---:"), QStringLiteral("---:"),
        QStringLiteral("---:"), QStringLiteral("---") });
    // The context flag is asked first, so such a row shows a dash whatever its verdict.
    for (const Row &row : m_rows)
        line({ row.measure, row.program, row.reference, row.result, row.target,
            row.context   ? QStringLiteral("—")
                : row.met ? QStringLiteral("yes")
                          : QStringLiteral("NO") });
}

// Tab-separated; no cell holds a tab or a line break.
void ResultTable::writeRows(std::FILE *out) const
{
    for (const Row &row : m_rows) {
        // The order is that of the indices in addWrittenRows(); the flags are written as 1 or 0.
        const QStringList cells { QString::fromLatin1(RowMark), row.measure, row.program, row.reference,
            row.result, row.target, QString::number(row.met), QString::number(row.context) };
        // UTF-8 is fixed here, whatever the locale, because the reader decodes it as such and
        // cells hold signs like × and ≤.
        std::fprintf(out, "%s\n", cells.join(QLatin1Char('\t')).toUtf8().constData());
    }
}

void ResultTable::addWrittenRows(const QByteArray &text)
{
    for (const QByteArray &line : text.split('\n')) {
        const QStringList cells = QString::fromUtf8(line).split(QLatin1Char('\t'));
        // Skips other output between the rows, and the empty piece after the last line break.
        if (cells.size() != RowFields || cells[0] != QLatin1String(RowMark))
            continue;
        add({ cells[1], cells[2], cells[3], cells[4], cells[5], cells[6] == QLatin1String("1"),
            cells[7] == QLatin1String("1") });
    }
}
