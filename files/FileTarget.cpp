// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// Decides whether a path leads to something that may be read or written, and whether a failed
// write was due to a full disk. unreadable and refusal both rest on kindOf, where an empty text
// stands for a regular file as well as for a failed lookup, so unreadable tests for existence
// first. outOfRoom asks nearestExisting for a folder whose storage can be measured: with only /a
// present, /a/b/c leads to /a. No state is kept between calls.
QString FileTarget::nearestExisting(const QString &path)
{
    QString here = QDir::cleanPath(path);
    while (!QFileInfo::exists(here)) {
        const QString up = QFileInfo(here).absolutePath();
        // The root is its own parent, so without this test a path with nothing existing above it
        // would loop forever.
        if (up == here)
            break;
        here = up;
    }
    return here;
}

// What lies at the name, following links: the system's own answer, since Qt's file information only
// tells files and folders apart.
QString FileTarget::kindOf(const QString &fileName)
{
    struct stat status { };
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return {};
    if (S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return tr("ein Ordner");
    if (S_ISFIFO(status.st_mode))
        return tr("eine Pipe");
#ifdef S_ISSOCK
    if (S_ISSOCK(status.st_mode))
        return tr("ein Socket");
#endif
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return tr("ein Gerät");
    return tr("keine gewöhnliche Datei");
}

QString FileTarget::unreadable(const QString &fileName, qint64 largest)
{
    const QFileInfo file(fileName);
    if (!file.exists())
        return tr("Diese Datei gibt es nicht.");
    const QString kind = kindOf(fileName);
    if (!kind.isEmpty())
        return tr("Das ist %1, keine gewöhnliche Datei.").arg(kind);
    // A file of exactly the largest size passes. The message rounds the limit down to whole MiB.
    if (file.size() > largest)
        return tr("Die Datei ist größer als %L1 MiB.").arg(largest / (1024 * 1024));
    return {};
}

QString FileTarget::refusal(const QString &fileName)
{
    // A folder is never replaced (the write fails to open) and has a reason of its own.
    const QString kind = QFileInfo(fileName).isDir() ? QString() : kindOf(fileName);
    if (kind.isEmpty())
        return {};
    return tr("Das ist %1, keine gewöhnliche Datei; dorthin wird nichts geschrieben.").arg(kind);
}

bool FileTarget::outOfRoom(const QString &fileName, const QString &systemReason)
{
    if (systemReason.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        return true;
    // An invalid storage reports -1 bytes available, which would pass for a full disk if isValid
    // were not asked first.
    const QStorageInfo storage(nearestExisting(QFileInfo(fileName).absolutePath()));
    return storage.isValid() && storage.isReady() && !storage.isReadOnly()
        && storage.bytesAvailable() < TooLittleRoom;
}

QString FileTarget::noRoom()
{
    return tr("Kein freier Speicherplatz.");
}
