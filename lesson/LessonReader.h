// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <lesson/Lesson.h>
#include <lesson/LessonTools.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonValue>
#include <QStringList>

// Turns the bytes of a lesson file into a lesson, naming every problem on the way. A file that is not
// JSON, not a lesson, from a newer version or with more than Lesson::MostWindows windows gives
// nothing to open. Otherwise what can be used is
// kept: a window of an unknown tool is left out, and so are a field its tool does not have and a
// value no field can hold; a place or state that cannot be read falls back to the tool's own. The
// windows of unknown tools and the unknown fields are kept as the file has them, to be written back.
class LessonReader {
    Q_DECLARE_TR_FUNCTIONS(LessonReader)
public:
    struct Result {
        Lesson lesson;
        // In the program's language, one line each.
        QStringList problems;
        // How a problem names each window of the lesson, by its place in the file.
        QStringList windowNames;
        // False when nothing of the file can be opened.
        bool usable = false;
    };

    static Result read(const QByteArray &bytes, const LessonTools &tools);

    // "Fenster <n> (<caption>)": how a problem names the window it lies in, counting from 1.
    static QString windowName(qsizetype index, const QString &caption);

private:
    static QString kindOf(const QJsonValue &value);
    static QString notJson(const QByteArray &bytes, int offset, const QString &error);
};
