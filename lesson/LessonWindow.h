// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QRect>
#include <QString>
#include <QVariantMap>

// One tool window of a lesson: which tool, its settings by field name, where it lies in the shell's
// area (top-left corner and size, in the area's pixels) and how it is shown.
struct LessonWindow {
    enum class State { Normal, Maximised, Minimised };

    QString tool;
    QVariantMap settings;
    // None: where its tool opens it (centred, or maximised).
    QRect place;
    State state = State::Normal;
    // The window draws as soon as the lesson has opened.
    bool drawOnOpen = false;
    // "Ton", and "Ton zum Oszilloskop" where the window offers it: on as the lesson opens, where the
    // user opens it (never at the program's start).
    bool sound = false;
    bool soundToOscilloscope = false;
    // Fields the file gives that its tool does not have, as the file holds them: saving writes them
    // back unchanged.
    QJsonObject unreadSettings {};

    bool operator==(const LessonWindow &) const = default;
};
