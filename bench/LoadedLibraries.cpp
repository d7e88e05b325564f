// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadedLibraries.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

// Scans the process's memory map line by line and counts the distinct mapped files whose names
// match a sound library.
int audioLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression audio(
        QStringLiteral("/lib(Qt6Multimedia|pulse|asound|portaudio|gst)[^/]*$"));
    // A library is usually mapped in several pieces, one line each; the set counts its path once.
    QSet<QByteArray> found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0)
            continue;
        const QByteArray file = line.mid(path).trimmed();
        if (audio.match(QString::fromLocal8Bit(file)).hasMatch())
            found.insert(file);
    }
    return int(found.size());
}
