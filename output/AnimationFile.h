// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationFrames.h"
#include "AnimationOptions.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

class ToolWindow;

// A drawing saved as an animation: GIF, MP4 or WebM, made from the frames of the drawing on a window
// that is never shown (AnimationFrames). The file goes to a temporary file first and takes its name
// only when complete, so that a cancel or a failure leaves no file (and an existing one as it was).
// Opens no dialog, so that it works without a window.
class AnimationFile {
    Q_DECLARE_TR_FUNCTIONS(AnimationFile)
public:
    struct Result {
        AnimationFrames::Outcome outcome = AnimationFrames::Outcome::Done;
        // Why it failed.
        QString reason;
    };

    // `window` holds the settings to draw with and must not be shown; its drawing runs twice. Given
    // the drawings a canvas shows (ccOszillograph::shownDrawings), it draws each of them in turn.
    static Result write(ToolWindow *window, const AnimationOptions &options, const QString &fileName,
        const AnimationFrames::Progress &progress = {}, const QList<QVariantMap> &drawings = {});

    // Makes a new window of the tool whose window this is, owned by none, or none.
    using WindowMaker = std::function<ToolWindow *(const ToolWindow &like)>;
    // A window of the same tool as `shown`, made by `maker`, with its settings and what else it draws
    // with, for drawing off the screen; none when the maker makes none.
    static std::unique_ptr<ToolWindow> offscreenTwin(const ToolWindow &shown, const WindowMaker &maker);

    // The part of `frame` that differs from `before` (all of it where the sizes differ).
    static QRect changedPart(const QImage &before, const QImage &frame);
};
