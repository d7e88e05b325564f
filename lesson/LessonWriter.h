// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <lesson/Lesson.h>

#include <QByteArray>

// A lesson as the file holds it: indented JSON in UTF-8, with the format's name and version.
class LessonWriter {
public:
    static QByteArray write(const Lesson &lesson);
    static QString stateName(LessonWindow::State state);
};
