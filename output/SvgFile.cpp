// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgFile.h"

#include "CanvasPicture.h"
#include "FileProblem.h"

#include <gui/SvgPaintDevice.h>

#include <QCoreApplication>
#include <QPainter>
#include <QSaveFile>

// Draws a canvas's recorded vectors through a QPainter onto an SVG paint device. The overload for
// a file name opens a QSaveFile, hands it to the overload for a device and then commits or cancels
// it, so that a failure while drawing leaves an existing file of that name as it was. An empty
// text means success throughout.
QString SvgFile::write(const CanvasPicture &picture, QIODevice *device)
{
    if (!picture.hasVectors())
        return CanvasPicture::noVectorsReason();
    gui::SvgPaintDevice svg(device, picture.area().size(), picture.area());
    svg.setTitle(picture.title());
    svg.setDescription(tr("Gezeichnet mit %1").arg(QCoreApplication::applicationName()));
    QPainter painter;
    if (!painter.begin(&svg))
        return tr("Die SVG-Datei ließ sich nicht anlegen.");
    picture.paintVectors(&painter);
    if (!painter.end())
        return tr("Die SVG-Datei ließ sich nicht anlegen.");
    return {};
}

QString SvgFile::write(const CanvasPicture &picture, const QString &fileName)
{
    // Asked before the file is opened, so that a picture without vectors touches no file.
    if (!picture.hasVectors())
        return CanvasPicture::noVectorsReason();
    QSaveFile file(fileName);
    if (const QString refused = FileProblem::open(file); !refused.isEmpty())
        return refused;
    QString reason = write(picture, &file);
    // The drawing can end without a reason of its own although the file refused bytes, so the
    // file's error is asked for as well.
    if (reason.isEmpty() && file.error() != QFileDevice::NoError)
        reason = FileProblem::reason(fileName, file.errorString());
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    return FileProblem::commit(file);
}
