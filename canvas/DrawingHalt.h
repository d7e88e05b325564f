// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QAction;
class ccOszillograph;

// Halting the drawing on a canvas, and letting it on one step at a time. "Anhalten" (F8) halts a
// running drawing after the step in hand, "Weiter" (F8 again) lets it go on; while it is halted,
// "Einzelschritt" (F9) lets exactly one more step through. A step is what the drawing does between
// two event processings: a segment, a column, a figure. The keys work wherever the focus is in the
// canvas's window, and the window's title says that its drawing is halted.
//
// The drawing waits inside its step (DrawingFrame) and the program handles its events meanwhile, so
// that "Abbruch", a close and a newer drawing end it as they would a running one. A drawing that
// starts on the canvas starts unhalted, and the halt ends with the canvas's last drawing.
class DrawingHalt : public QObject {
    Q_OBJECT
public:
    explicit DrawingHalt(ccOszillograph *canvas);

    bool drawingRuns() const { return m_drawings > 0; }
    bool halted() const { return m_halted; }

    // Each does nothing where it does not apply: halting with no drawing running, a single step or
    // going on while nothing is halted.
    void halt();
    void resume();
    void toggle();
    void singleStep();

    // "Anhalten"/"Weiter" and "Einzelschritt", with their keys, for the canvas's context menu.
    QAction *haltAction() const { return m_haltAction; }
    QAction *stepAction() const { return m_stepAction; }

    // Told by every drawing on the canvas when it starts and when it ends.
    void drawingStarted();
    void drawingEnded();
    // Whether the drawing may take its next step now; a single step granted is used up by this.
    bool mayTakeStep();
    // Puts the entries and the title's note into the program's current language.
    void retranslate();

signals:
    void haltedChanged(bool halted);

private:
    void setHalted(bool halted);
    void updateActions();

    ccOszillograph *m_canvas;
    QAction *m_haltAction;
    QAction *m_stepAction;
    int m_drawings = 0;
    bool m_halted = false;
    int m_stepsGranted = 0;
    // The window's title as it was before the halt, given back when the drawing goes on.
    QString m_caption;
};
