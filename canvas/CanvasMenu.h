// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/PictureCommands.h>

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class ccOszillograph;

// The context menu of a canvas, the same for every tool: the picture's entries ("Bild speichern …",
// "Bild kopieren", "Als SVG speichern …", "Als Animation speichern …" (usable on a tool's canvas),
// "Drucken …", "Helles Bild"), then halting and the single step, then the tool's examples under
// "Beispiele" where it has any, usable while no drawing runs.
//
// It is made once with its canvas and kept, entries and all, from one opening to the next: a new
// language changes their texts where they are. So assistive technology, which keeps what it has
// learnt of a menu's entries, finds the same entries under the canvas every time the menu opens.
class CanvasMenu : public QObject {
    Q_OBJECT
public:
    explicit CanvasMenu(ccOszillograph *canvas);

    QMenu *menu() const { return m_menu; }
    PictureCommands &pictures() { return m_pictures; }
    // Puts the entries into the program's current language.
    void retranslate();

signals:
    // Raised once the menu has closed, so that the example's drawing runs without it.
    void exampleChosen(int index);

private:
    void update();
    void updateExamples();
    void perform(QAction *chosen);

    ccOszillograph *m_canvas;
    PictureCommands m_pictures;
    QMenu *m_menu;
    QAction *m_save;
    QAction *m_copy;
    QAction *m_svg;
    QAction *m_animation;
    QAction *m_print;
    QAction *m_light;
    QMenu *m_examples;
};
