// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <lesson/Lesson.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// A lesson's file on disk. Writing goes through a QSaveFile: the old file stays exactly as it was
// until the new one is complete, so a write that fails (a full disk, a folder that may not be written
// to or has gone) loses nothing.
class LessonFile {
    Q_DECLARE_TR_FUNCTIONS(LessonFile)
public:
    // The file's bytes, or the reason why they cannot be read in `error`: only a regular file of at
    // most LargestFile bytes is read.
    static QByteArray load(const QString &fileName, QString &error);
    // The reason of a failure, or an empty text. What is not a regular file is never replaced.
    static QString save(const QString &fileName, const Lesson &lesson);
    // The name with the lesson suffix, where the user typed none.
    static QString withSuffix(const QString &fileName);
    // The lesson's name as the title shows it: the file's name without folder and suffix.
    static QString displayName(const QString &fileName);
    // Where the dialogs start for a lesson that has no file yet: the user's documents folder, or the
    // home folder where there is none. Always a whole path: a dialog shows a name in a folder that does
    // not exist relative to wherever it starts instead.
    static QString startFolder();

    // Larger files are not read: no lesson comes near it.
    static constexpr qint64 LargestFile = 16 * 1024 * 1024;

private:
    static QString saveProblem(const QString &fileName, const QString &systemReason);
};
