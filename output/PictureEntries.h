// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationFile.h"
#include "PictureCommands.h"

#include <QObject>

class QAction;
class ccOszillograph;

// The picture's entries of a canvas's context menu: "Bild speichern …", "Bild kopieren",
// "Als SVG speichern …", "Als Animation speichern …" (usable where a window of the tool can be made
// again), "Drucken …" and "Helles Bild", in front of the canvas's own entries. Made once for a canvas
// and kept with it, entries and all, as the canvas keeps its own; a new language changes their texts.
class PictureEntries : public QObject {
    Q_OBJECT
public:
    // Puts the entries into the canvas's menu, once; `maker` makes the window an animation is drawn
    // on (none: no animation is offered). Answers the canvas's entries.
    static PictureEntries *offer(ccOszillograph *canvas, AnimationFile::WindowMaker maker = {});
    // The entries put into this canvas's menu, or none.
    static PictureEntries *of(const ccOszillograph *canvas);

    PictureCommands &commands() { return m_commands; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PictureEntries(ccOszillograph *canvas, AnimationFile::WindowMaker maker);
    void retranslate();
    void update();
    void perform(QAction *chosen);

    PictureCommands m_commands;
    QAction *m_save;
    QAction *m_copy;
    QAction *m_svg;
    QAction *m_animation;
    QAction *m_sound;
    QAction *m_print;
    QAction *m_light;
};
