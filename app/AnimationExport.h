// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/AnimationFile.h>
#include <output/AnimationOptions.h>

#include <QVariantMap>

struct ToolEntry;

// A tool's drawing saved as an animation without a window on the screen: the tool's window is made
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
    // Lets every tool's canvas save its drawing as an animation: its window is made again from the
    // list of the tools.
    static void offerOnCanvases();

    static Result run(const ToolEntry &tool, const QVariantMap &settings, const AnimationOptions &options,
        const QString &fileName, const AnimationFrames::Progress &progress = {});
};
