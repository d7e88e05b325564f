// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgFile.h"

#include "CanvasPicture.h"
#include "FileProblem.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

QString SvgFile::write(const CanvasPicture &picture, QIODevice *device)
{
    if (!picture.hasVectors())
        return CanvasPicture::noVectorsReason();
    QSvgGenerator generator;
    generator.setOutputDevice(device);
    generator.setSize(picture.area().size());
    generator.setViewBox(picture.area());
    generator.setTitle(picture.title());
    generator.setDescription(tr("Gezeichnet mit %1").arg(QCoreApplication::applicationName()));
    QPainter painter;
    if (!painter.begin(&generator))
        return tr("Die SVG-Datei ließ sich nicht anlegen.");
    picture.paintVectors(&painter);
    painter.end();
    return {};
}

QString SvgFile::write(const CanvasPicture &picture, const QString &fileName)
{
    if (!picture.hasVectors())
        return CanvasPicture::noVectorsReason();
    QSaveFile file(fileName);
    if (const QString refused = FileProblem::open(file); !refused.isEmpty())
        return refused;
    QString reason = write(picture, &file);
    if (reason.isEmpty() && file.error() != QFileDevice::NoError)
        reason = FileProblem::reason(fileName, file.errorString());
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    return FileProblem::commit(file);
}
