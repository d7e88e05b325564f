// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString PictureFileName::safe(const QString &title)
{
    QString name = title.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QString PictureFileName::suggestion(const QString &title, const QString &suffix)
{
    return QDir(folder()).filePath(safe(title) + QLatin1Char('.') + suffix);
}

// A remembered folder that is gone counts as none. The pictures folder is made where it is missing
// (a fresh account has none); where that fails, the home folder is left.
QString PictureFileName::folder()
{
    const QString remembered = QSettings().value(SettingsKey).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir().mkpath(pictures))
        return pictures;
    return QDir::homePath();
}

void PictureFileName::remember(const QString &fileName)
{
    QSettings().setValue(SettingsKey, QFileInfo(fileName).absolutePath());
}
