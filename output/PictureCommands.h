// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationFile.h"
#include "AnimationOptions.h"
#include "PictureDialogs.h"

#include <QCoreApplication>
#include <QString>

class QPrinter;

namespace gui {
class CustomControl;
}

// What the picture's entries of a canvas's context menu do: ask through the dialogs (PictureDialogs),
// write through the picture outputs, and tell the user what failed and why. The pictures take the
// light look while it is chosen (LightLook).
//
// A save dialog offers the window's title as the name, in the folder last saved to; after a failure
// the message names the file and the reason, and the dialog comes back with the name that was typed,
// until the picture is saved or the user cancels.
class PictureCommands {
    Q_DECLARE_TR_FUNCTIONS(PictureCommands)
public:
    // `maker` makes the window an animation is drawn on; without one no animation is offered.
    explicit PictureCommands(gui::CustomControl *canvas, AnimationFile::WindowMaker maker = {});

    // Each writes the picture and answers whether it did; a failure gets a message and leaves no
    // file (and an existing one as it was).
    bool savePng(const QString &fileName);
    bool saveSvg(const QString &fileName);
    bool print(QPrinter *printer);
    void copy();
    // The window's drawing, made anew off the screen with its settings now, as an animation with
    // the options last chosen; a progress dialog offers "Abbrechen". False when it failed or was
    // cancelled, which leaves no file.
    bool saveAnimation(const QString &fileName);
    // The window's drawing, made anew off the screen as for an animation, as the sound "Ton" plays
    // of it (SoundFile); a progress dialog offers "Abbrechen". False when it failed or was
    // cancelled, which leaves no file.
    bool saveSound(const QString &fileName);

    // Each asks first; nothing happens when the user cancels.
    void savePngAs();
    void saveSvgAs();
    void printWithDialog();
    // Asks how (AnimationDialog), then for the file.
    void saveAnimationAs();
    void saveSoundAs();
    // Whether the canvas's window is a tool's, whose drawing a window maker can make again.
    bool animationAvailable() const;

private:
    void saveAs(
        PictureDialogs::File kind, const QString &suffix, bool (PictureCommands::*save)(const QString &));
    bool vectorsOrMessage(const QString &title);
    void showSaveError(const QString &title, const QString &fileName, const QString &reason);

    gui::CustomControl *m_canvas;
    AnimationFile::WindowMaker m_maker;
    AnimationOptions m_animation;
};
