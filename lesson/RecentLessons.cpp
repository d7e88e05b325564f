// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentLessons.h"

#include <QFileInfo>
#include <QSettings>

namespace {
// Keeps the list of recent lessons under one settings key, read afresh on each call and written
// back whole when it changes.
const QString Key = QStringLiteral("Unterricht/Zuletzt");
} // namespace

QStringList RecentLessons::all()
{
    QStringList files = QSettings().value(Key).toStringList();
    files.removeAll(QString());
    return files.mid(0, Most);
}

void RecentLessons::add(const QString &fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = all();
    // Already the latest: the settings file is not written again.
    if (files.value(0) == path)
        return;
    // Taking out the old entry before prepending moves a known file to the front instead of
    // listing it twice.
    files.removeAll(path);
    files.prepend(path);
    QSettings().setValue(Key, files.mid(0, Most));
}

void RecentLessons::remove(const QString &fileName)
{
    QStringList files = all();
    files.removeAll(fileName);
    files.removeAll(QFileInfo(fileName).absoluteFilePath());
    QSettings().setValue(Key, files);
}
