// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// What a screen reader hears of a canvas besides its name: a description of what it shows in the
// words of its window ("Parabel y = x² + 1"), with the state of its drawing and, while the keyboard's
// measuring cursor stands on it, the cursor's reading. Assistive technology learns of each change
// through an accessibility event on the canvas, so that a reader announces it.
//
// The description follows the drawings: it is brought up to date when a drawing starts, at most once
// an update interval while it runs (through the program's timers, gui::startTimer), when it is halted
// or goes on, and when the last drawing on the canvas has ended or was stopped. A halt, a move of the
// cursor and the end are told at once.
class CanvasDescription : public QObject {
    Q_OBJECT
public:
    static constexpr int UpdateMilliseconds = 1000;

    enum class State { Empty, Running, Halted, Finished, Stopped };

    explicit CanvasDescription(QWidget *canvas);

    // The window's words for what the canvas shows; asked each time the description is made.
    void setDescriber(std::function<QString()> describe);

    // Told by every drawing on the canvas: its start, each of its steps, and its end (stopped: it
    // ended before its last step, through "Abbruch", a close or a newer drawing).
    void drawingStarted();
    void drawingStepped();
    void drawingEnded(bool stopped);
    void setHalted(bool halted);
    // The canvas was wiped while no drawing ran on it: it shows nothing.
    void canvasWiped();
    // The measuring cursor's reading; empty while the cursor is not shown.
    void setReading(const QString &reading);
    // Makes the description anew, in the program's language of the moment.
    void refresh();

    State state() const { return m_state; }
    // The description as assistive technology has it now.
    QString text() const;

signals:
    // Each new description, as assistive technology is told of it.
    void told(const QString &description);

private:
    QString compose() const;
    void publish();
    void closeGate();
    void gateOpened(quint64 generation);
    void settle();

    QPointer<QWidget> m_canvas;
    std::function<QString()> m_describe;
    State m_state = State::Empty;
    QString m_reading;
    int m_drawings = 0;
    bool m_lastStopped = false;
    bool m_settlePosted = false;
    // While the gate is closed, steps only note that the description is due.
    bool m_gateClosed = false;
    bool m_due = false;
    quint64 m_gateGeneration = 0;
};
