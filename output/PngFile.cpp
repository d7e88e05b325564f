// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngFile.h"

#include "CanvasPicture.h"
#include "FileProblem.h"

#include <QImageWriter>
#include <QSaveFile>

// Encodes the picture's image as PNG into a QSaveFile and commits it, handing back the first
// refusal as text.
QString PngFile::write(const CanvasPicture &picture, const QString &fileName)
{
    QSaveFile file(fileName);
    if (const QString refused = FileProblem::open(file); !refused.isEmpty())
        return refused;
    QImageWriter writer(&file, "png");
    if (!writer.write(picture.image())) {
        // Read before cancelWriting, which puts an error text of its own in place.
        const QString reason
            = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return FileProblem::reason(fileName, reason);
    }
    return FileProblem::commit(file);
}
