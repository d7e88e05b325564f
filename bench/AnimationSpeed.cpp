// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationSpeed.h"

#include "ResultTable.h"
#include "Statistics.h"

#include <app/AnimationExport.h>
#include <tools/registry/ToolRegistry.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Exports the same cycloid animation in several formats and scales, times it and adds one row per
// kind to the result table, plus a size row where a byte limit is set. measureAnimationSpeed holds
// the kinds with their limits and passes them one by one to measure, which repeats the export and
// judges the median time. The kinds share nothing but the table.
struct Export {
    const char *name;
    AnimationOptions::Format format;
    int scale;
    double limitSeconds;
    // The largest file allowed, or 0 where the size is only shown.
    qint64 limitBytes;
};

void measure(const Export &kind, int rounds, ResultTable &table)
{
    // The folder and the file in it go when measure returns, so the size has to be read before
    // that.
    QTemporaryDir folder;
    const QString fileName
        = folder.filePath(QStringLiteral("epicycloid.") + AnimationOptions::suffix(kind.format));
    AnimationOptions options;
    options.format = kind.format;
    // Length and rate are also spelled out in the row's text below, so change both together.
    options.seconds = 10;
    options.fps = 25;
    options.scale = kind.scale;
    const QVariantMap settings { { QStringLiteral("RBG1"), QStringLiteral("rbOutside") } };
    const ToolEntry *cycloid = ToolRegistry::byId(QStringLiteral("cycloid"));
    QList<double> seconds;
    bool written = true;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        // A failed round leaves written false for good: && then skips the export in the later
        // rounds, and the rows count as missed whatever their figures.
        written = written
            && AnimationExport::run(*cycloid, settings, options, fileName).written.outcome
                == AnimationFrames::Outcome::Done;
        seconds.append(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    const double time = median(seconds);
    table.add({ QStringLiteral("animation: %1, 10 s at 25 fps, written in").arg(QString::fromUtf8(kind.name)),
        ResultTable::figure(time, QStringLiteral("s")), QString(),
        written ? QStringLiteral("written") : QStringLiteral("failed"),
        QStringLiteral("≤ %1 s").arg(kind.limitSeconds), written && time <= kind.limitSeconds });
    if (kind.limitBytes > 0) {
        // The rounds share one file name, so this is the size of what the last export left.
        const qint64 bytes = QFileInfo(fileName).size();
        table.add({ QStringLiteral("animation: %1, file size").arg(QString::fromUtf8(kind.name)),
            ResultTable::figure(static_cast<double>(bytes) / 1e6, QStringLiteral("MB")), QString(), QString(),
            QStringLiteral("≤ %1 MB").arg(static_cast<double>(kind.limitBytes) / 1e6),
            written && bytes <= kind.limitBytes });
    }
}

} // namespace

void measureAnimationSpeed(int rounds, ResultTable &table)
{
    const Export kinds[] {
        { "GIF of the epicycloid, canvas size", AnimationOptions::Format::Gif, 1, 2.0, 1'000'000 },
        { "MP4 of the epicycloid, canvas size", AnimationOptions::Format::Mp4, 1, 2.0, 0 },
        { "GIF of the epicycloid, 3 × size", AnimationOptions::Format::Gif, 3, 6.0, 0 },
    };
    for (const Export &kind : kinds)
        measure(kind, rounds, table);
}
