// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <cstdio>

// The one table the benchmark prints: for every measure the program's figure, the reference's, the
// ratio (or the count, for measures that have no reference) and the target it is held to.
class ResultTable {
public:
    struct Row {
        QString measure;
        QString program;
        QString reference;
        QString result;
        QString target;
        bool met = false;
        // Shown for context only: no target, and no part of whether all targets are met.
        bool context = false;
    };

    void add(const Row &row);
    // A row whose result is a ratio of program to reference (the median of the rounds' ratios, beside
    // the median figures), met when it is at most the limit.
    void addRatio(const QString &measure, double program, double reference, double ratio, const QString &unit,
        double limit);

    // A ratio shown for context, against a second reference that shares part of the program's set-up;
    // it has no target of its own.
    void addContextRatio(
        const QString &measure, double program, double reference, double ratio, const QString &unit);

    bool allMet() const;
    qsizetype size() const { return m_rows.size(); }
    void print(std::FILE *out) const;

    // The rows one to a line, for a benchmark run in a child process to hand to its parent, and the
    // rows read back from such lines (other lines are passed over).
    void writeRows(std::FILE *out) const;
    void addWrittenRows(const QByteArray &text);

    static QString figure(double value, const QString &unit);

private:
    QList<Row> m_rows;
};
