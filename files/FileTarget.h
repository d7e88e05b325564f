// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The checks every reader and writer of a file makes, in one place. The reasons do not name the
// file: the caller does, as it names it for every other reason.
//
// Only regular files are read and written: a device, a pipe or a socket (or a link to one) is never
// opened for reading, where it could block or never end, nor replaced by a written file, which a
// rename onto its name would do. A file is read only up to a size the caller names.
class FileTarget {
    Q_DECLARE_TR_FUNCTIONS(FileTarget)
public:
    // Why the file cannot be read: missing, not a regular file, larger than `largest` bytes; or an
    // empty text.
    static QString unreadable(const QString &fileName, qint64 largest);
    // Why nothing may be written in the file's place: it exists and is neither a regular file nor
    // a folder (a device, a pipe, a socket, or a link to one); or an empty text. A write onto a
    // folder fails by itself, with its own reason.
    static QString refusal(const QString &fileName);
    // Whether a write into the file's folder failed for want of room: the system said so, or what is
    // left there is too little for any file the program writes. (Some writers only say that they
    // could not write.)
    static bool outOfRoom(const QString &fileName, const QString &systemReason);
    // The nearest folder up the path that exists, or the path itself where it does.
    static QString nearestExisting(const QString &path);
    // "Kein freier Speicherplatz." The caller names the file.
    static QString noRoom();

    // Less room than this is as good as none: a picture or a clip needs more.
    static constexpr qint64 TooLittleRoom = 256 * 1024;

private:
    static QString kindOf(const QString &fileName);
};
