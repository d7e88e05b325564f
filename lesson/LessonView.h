// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a lesson sets for the whole shell rather than for one window. New members take a default that
// leaves the shell as the program starts it, so that an older lesson without them opens as before.
struct LessonView {
    // The program's zoom in percent.
    int zoomPercent = 100;
    // "Helles Bild" for the pictures that are saved, copied and printed.
    bool lightPicture = false;
    bool fullScreen = false;
    // The display profile by its stable id ("standard", "beamer", …) and the least width of the
    // curves' lines, 1 to 4 pixels. Empty and 0 leave the program's own as they are.
    QString profile;
    int lineWidth = 0;

    static constexpr int MinLineWidth = 1;
    static constexpr int MaxLineWidth = 4;

    bool operator==(const LessonView &) const = default;
};
