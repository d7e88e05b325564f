// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/AnimationFile.h>
#include <output/AnimationOptions.h>
#include <output/SoundFile.h>

#include <QVariantMap>

class ToolWindow;
struct ToolEntry;

// A tool's drawing saved as an animation or a sound without a window on the screen: the tool's window is made
// off the screen, takes the settings (as ToolWindow::applySettings takes them) and draws into the
// file. For the command line and for lesson files alike.
class AnimationExport {
    Q_DECLARE_TR_FUNCTIONS(AnimationExport)
public:
    struct Result {
        AnimationFile::Result written;
        // Each setting the window could not use, as "<field>: <reason>": then nothing is drawn.
        QStringList badSettings;
    };
    // Makes a window of the tool whose window it is given, from the list of the tools.
    static AnimationFile::WindowMaker windowMaker();
    // Puts the picture's entries into the context menu of a tool window's canvas, the animation
    // among them, drawn on a window that windowMaker makes, and in front of them the sound's.
    static void offerPictures(ToolWindow *window);

    static Result run(const ToolEntry &tool, const QVariantMap &settings, const AnimationOptions &options,
        const QString &fileName, const AnimationFrames::Progress &progress = {});

    // The same drawing saved as its sound (SoundFile).
    struct SoundResult {
        SoundFile::Result written;
        QStringList badSettings;
    };
    static SoundResult runSound(const ToolEntry &tool, const QVariantMap &settings, const QString &fileName);
};
