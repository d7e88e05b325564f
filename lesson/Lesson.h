// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <lesson/LessonView.h>
#include <lesson/LessonWindow.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <utility>

// A prepared set-up of the program: its tool windows in their stacking order, the lowest first, and
// the shell's view. The file holds it as JSON (LessonWriter, LessonReader).
struct Lesson {
    QList<LessonWindow> windows;
    LessonView view;
    // Windows of tools this program does not know, as the file holds them, each with its place in the
    // file's list of windows: the program leaves them out, and saving writes them back unchanged.
    QList<std::pair<qsizetype, QJsonValue>> unreadWindows;

    bool operator==(const Lesson &) const = default;

    // The name the file format goes by and the newest version this program writes and reads.
    static const QString FormatName;
    static constexpr int Version = 1;
    // The most windows a lesson opens: more than a class could follow, and a bound on the memory.
    static constexpr int MostWindows = 64;
    // The file name's suffix, without the dot, and the MIME type.
    static const QString Suffix;
    static const QString MimeType;
};
