#pragma once

// What a lesson sets for the whole shell rather than for one window. New members take a default that
// leaves the shell as the program starts it, so that an older lesson without them opens as before.
struct LessonView {
    // The program's zoom in percent.
    int zoomPercent = 100;
    // "Helles Bild" for the pictures that are saved, copied and printed.
    bool lightPicture = false;
    bool fullScreen = false;

    bool operator==(const LessonView &) const = default;
};
