// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonFile.h"

#include "LessonWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray LessonFile::load(const QString &fileName, QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    if (file.size() > LargestFile) {
        error = tr("größer als %1 MiB").arg(LargestFile / (1024 * 1024));
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        error = file.errorString();
    return bytes;
}

QString LessonFile::save(const QString &fileName, const Lesson &lesson)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = LessonWriter::write(lesson);
    // The bytes wait in the file's buffer; a full disk shows only when they go out. Qt's commit() then
    // replaced the old file with an empty one, so the write is flushed and checked before it.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString LessonFile::withSuffix(const QString &fileName)
{
    if (fileName.isEmpty() || QFileInfo(fileName).suffix() == Lesson::Suffix)
        return fileName;
    return fileName + QLatin1Char('.') + Lesson::Suffix;
}

QString LessonFile::displayName(const QString &fileName)
{
    return QFileInfo(fileName).completeBaseName();
}
