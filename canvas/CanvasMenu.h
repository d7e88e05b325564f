// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class ccOszillograph;

// The context menu of a canvas, the same for every tool: halting and the single step, then the tool's
// examples under "Beispiele" where it has any, usable while no drawing runs. Whoever builds the menu
// of a canvas in a window puts entries of its own in front of these (the picture's: saving, copying,
// printing); the canvas knows nothing of them.
//
// It is made once with its canvas and kept, entries and all, from one opening to the next: a new
// language changes their texts where they are. So assistive technology, which keeps what it has
// learnt of a menu's entries, finds the same entries under the canvas every time the menu opens.
class CanvasMenu : public QObject {
    Q_OBJECT
public:
    explicit CanvasMenu(ccOszillograph *canvas);

    QMenu *menu() const { return m_menu; }
    // The canvas's own entries, in their order (the examples as one submenu where there are any).
    QList<QAction *> entries() const;
    // Puts these entries in front of the canvas's own, with a separator between; whoever puts them
    // there acts on them (the canvas's contextMenuClosed) and keeps them up to date.
    void putInFront(const QList<QAction *> &entries);
    // Puts the entries into the program's current language.
    void retranslate();

signals:
    // Raised once the menu has closed, so that the example's drawing runs without it.
    void exampleChosen(int index);

private:
    void update();
    void updateExamples();

    ccOszillograph *m_canvas;
    QMenu *m_menu;
    QAction *m_firstOwn;
    QMenu *m_examples;
};
