// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputSizes.h"

#include "ResultTable.h"

#include <app/AnimationExport.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <output/CanvasPicture.h>
#include <output/SvgFile.h>
#include <tools/registry/ToolRegistry.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace {

// Writes drawings to a temporary folder and compares file sizes, in thousands of bytes. Each
// measurement makes two files of the same curve and hands their ratio to the table. A file that
// could not be made counts as size 0, which leads to a ratio of 0 and so to a missed target
// instead of a division by zero.
constexpr double SvgLimit = 1.1;
constexpr double GifLimit = 1.2;

const QVariantMap Epicycloid { { QStringLiteral("RBG1"), QStringLiteral("rbOutside") } };

// The SVG file of the cycloid window's drawing with these settings, drawn to its end without pauses;
// its size, or 0 when it was not written.
qint64 svgBytes(const QVariantMap &settings, const QString &fileName)
{
    // The window gets no parent, so the unique_ptr is its only owner and every return path
    // destroys it.
    const std::unique_ptr<ToolWindow> window(ToolRegistry::byId(QStringLiteral("cycloid"))->create(nullptr));
    if (!window->applySettings(settings).isEmpty())
        return 0;
    ccOszillograph *canvas = window->canvas();
    // A new window's first repaint wipes the canvas, so it is done before there is a drawing to
    // lose.
    canvas->repaintNow();
    // The tap repaints at each frame it is called for; it is taken off again once the drawing has
    // returned.
    canvas->setFrameTap([canvas](int) { canvas->repaintNow(); });
    QMetaObject::invokeMethod(window.get(), "PBZeichnen", Qt::DirectConnection);
    canvas->setFrameTap({});
    canvas->repaintNow();
    if (!SvgFile::write(CanvasPicture::of(*canvas, false), fileName).isEmpty())
        return 0;
    return QFileInfo(fileName).size();
}

void measureSvg(const QTemporaryDir &folder, ResultTable &table)
{
    // The copy differs from the default settings in this one entry, so the two files differ only
    // by the repeated runs.
    QVariantMap once = Epicycloid;
    once.insert(QStringLiteral("SLEDurchlauf"), QStringLiteral("1"));
    const double repeated = double(svgBytes(Epicycloid, folder.filePath(QStringLiteral("oft.svg"))));
    const double single = double(svgBytes(once, folder.filePath(QStringLiteral("einmal.svg"))));
    // For example, 54 kB against 50 kB gives 1.08 and meets the limit of 1.1; 56 kB gives 1.12 and
    // misses it.
    table.addRatio(
        QStringLiteral("SVG of the default epicycloid (10 runs on each other) vs. the curve drawn once"),
        repeated / 1e3, single / 1e3, single > 0 ? repeated / single : 0, QStringLiteral("kB"), SvgLimit);
}

void measureGif(const QTemporaryDir &folder, ResultTable &table)
{
    const QString gif = folder.filePath(QStringLiteral("epi.gif"));
    AnimationOptions options;
    options.seconds = 10;
    options.fps = 25;
    const bool written
        = AnimationExport::run(*ToolRegistry::byId(QStringLiteral("cycloid")), Epicycloid, options, gif)
              .written.outcome
        == AnimationFrames::Outcome::Done;
    // Only a finished export counts; after another outcome a partial file may exist, and its size
    // would mean nothing.
    const double bytes = written ? double(QFileInfo(gif).size()) : 0;
    const QString gifsicle = QStandardPaths::findExecutable(QStringLiteral("gifsicle"));
    const QString measure
        = QStringLiteral("GIF of the default epicycloid, 10 s at 25 fps, vs. gifsicle -O3 of it");
    if (gifsicle.isEmpty()) {
        table.add({ measure, ResultTable::figure(bytes / 1e3, QStringLiteral("kB")),
            QStringLiteral("gifsicle is not installed"), QString(), QString(), false, true });
        return;
    }
    const QString optimised = folder.filePath(QStringLiteral("epi-O3.gif"));
    QProcess process;
    process.start(gifsicle, { QStringLiteral("-O3"), gif, QStringLiteral("-o"), optimised });
    process.waitForFinished(60000);
    // QFileInfo gives 0 for a file that does not exist, so a gifsicle run without output ends in
    // the ratio 0 below.
    const double reference = double(QFileInfo(optimised).size());
    table.addRatio(measure, bytes / 1e3, reference / 1e3, reference > 0 && bytes > 0 ? bytes / reference : 0,
        QStringLiteral("kB"), GifLimit);
}

} // namespace

void measureOutputSizes(ResultTable &table)
{
    // The folder and the files in it are removed when this function returns, so both measurements
    // must be done by then.
    QTemporaryDir folder;
    measureSvg(folder, table);
    measureGif(folder, table);
}
