// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationFrames.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <cstdint>

class ToolWindow;

// A drawing saved as the sound it makes, as "Ton" plays it: a WAV file (16-bit PCM, stereo,
// 44,100 Hz). The drawing is made again on a window that is never shown, and its sound is recorded
// in the drawing's own time: each pause as long as it is, each step without one a millisecond, as
// a step takes about that long on the screen. So the Lissajous figure sounds as long as its
// animation runs (145 figures of 100 ms with the window's start values: 14.5 s), and every file
// ends with the fade of the sound's end. The file goes to a temporary file first and takes its
// name only when complete, so that a cancel or a failure leaves no file. Opens no dialog.
class SoundFile {
    Q_DECLARE_TR_FUNCTIONS(SoundFile)
public:
    static constexpr int MaxSeconds = 600;
    static constexpr double StepMilliseconds = 1.0;

    struct Result {
        AnimationFrames::Outcome outcome = AnimationFrames::Outcome::Done;
        // Why it failed.
        QString reason;
        std::int64_t frames = 0;
    };

    // `window` holds the settings to draw with and must not be shown. Given the drawings a canvas
    // shows (ccOszillograph::shownDrawings), it draws each of them in turn.
    static Result write(ToolWindow *window, const QString &fileName,
        const AnimationFrames::Progress &progress = {}, const QList<QVariantMap> &drawings = {});
};
