// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonFile.h"

#include "LessonWriter.h"

#include <files/FileTarget.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

// The kind of file is known before it is opened: opening a pipe waits for a writer, and a device may
// never end. What is read stays within the bound even where the file grows or is swapped meanwhile.
QByteArray LessonFile::load(const QString &fileName, QString &error)
{
    error = FileTarget::unreadable(fileName, LargestFile);
    if (!error.isEmpty())
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QByteArray bytes = file.read(LargestFile + 1);
    if (file.error() != QFileDevice::NoError)
        error = file.errorString();
    else if (bytes.size() > LargestFile)
        error = FileTarget::unreadable(fileName, bytes.size() - 1);
    if (!error.isEmpty())
        return {};
    return bytes;
}

// A write that fails for want of room says so, whatever the system's words were.
QString LessonFile::saveProblem(const QString &fileName, const QString &systemReason)
{
    if (FileTarget::outOfRoom(fileName, systemReason))
        return FileTarget::noRoom();
    return systemReason;
}

QString LessonFile::save(const QString &fileName, const Lesson &lesson)
{
    // A file the reader would refuse is not written.
    if (lesson.windows.size() > Lesson::MostWindows)
        return tr("Ein Unterricht hat höchstens %L1 Fenster; offen sind %L2.")
            .arg(Lesson::MostWindows)
            .arg(lesson.windows.size());
    const QString refused = FileTarget::refusal(fileName);
    if (!refused.isEmpty())
        return refused;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = LessonWriter::write(lesson);
    // The bytes wait in the file's buffer; a full disk shows only when they go out. Qt's commit() then
    // replaced the old file with an empty one, so the write is flushed and checked before it.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = saveProblem(fileName, file.errorString());
        file.cancelWriting();
        return reason;
    }
    // The target may have been swapped for something else while the lesson was written.
    const QString swapped = FileTarget::refusal(fileName);
    if (!swapped.isEmpty()) {
        file.cancelWriting();
        return swapped;
    }
    if (!file.commit())
        return saveProblem(fileName, file.errorString());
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

QString LessonFile::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return QFileInfo(documents).absoluteFilePath();
    return QDir::homePath();
}
