// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MeasuringCursor.h"
#include "MouseCoverWatch.h"

#include <gui/CustomControl.h>
#include <gui/Gdi.h>
#include <tools/CanvasMapping.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <memory>

class CanvasDescription;
class CanvasMenu;
class DrawingHalt;
class LiveSound;
class QAction;
class SoundTrace;

// The oscilloscope screen every curve is drawn on: a mid-grey surface with a light ten-by-ten grid
// and a yellow centre cross. Its size is rounded down to multiples of 10 pixels when it takes one.
// lWeiter is the continue flag by which a window asks a running drawing to stop.
//
// A running drawing can be halted and let on step by step (DrawingHalt). Over the canvas, the mouse
// position is shown in the tool's own terms in the status bar of the window's shell, and Ctrl+C
// copies that line. Its context menu (CanvasMenu) holds halting, single steps and the tool's examples,
// behind the entries that whoever shows the canvas puts in front (the picture's).
//
// From the keyboard, the arrow keys move a measuring cursor over the canvas (MeasuringCursor), whose
// reading the status bar shows as for the mouse and Ctrl+C copies; Escape or leaving the canvas takes
// it away. Assistive technology hears the canvas by the name of its tool and a description of what it
// shows (CanvasDescription), with the cursor's reading.
class ccOszillograph : public gui::CustomControl {
    Q_OBJECT
public:
    explicit ccOszillograph(QWidget *parent = nullptr);
    // What the canvas's live sound still plays fades out.
    ~ccOszillograph() override;

    DrawingHalt *halting() const { return m_halting; }
    CanvasMenu *menu() const { return m_menu; }
    CanvasDescription *description() const { return m_description; }
    const MeasuringCursor &measuringCursor() const { return m_cursor; }

    // Between the canvas's pixels, the control on the screen at the program's zoom and a curve's
    // coordinates from the centre cross (y upwards): what drawings and the status bar both go by.
    CanvasMapping mapping() const;
    // The line shown for the mouse at this pixel of the canvas (in the canvas's own pixels, whatever
    // the zoom): here x and y from the centre cross, y upwards; a tool shows its own terms.
    virtual QString measurement(QPoint pixel) const;
    // The line shown for the mouse's place now; empty while the mouse is not over the canvas.
    QString shownMeasurement() const { return m_measurement; }

    // The names of the tool's examples, offered in the context menu under "Beispiele" while no
    // drawing runs on the canvas; choosing one raises exampleChosen once the menu has closed.
    // The names come from the function each time, so that they follow the program's language.
    void setExamples(std::function<QStringList()> names);
    QStringList examples() const { return m_examples ? m_examples() : QStringList(); }

    // A drawing goes on while this is true. Closing the window lowers it for good.
    bool lWeiter() const { return m_lWeiter && !stopRequested(); }
    bool lWeiter(bool value)
    {
        m_lWeiter = value;
        return m_lWeiter;
    }
    bool drawingGoesOn() const override { return lWeiter(); }

    // While a drawing on this canvas is made into the frames of an animation, each of its steps and
    // pauses goes to this function, with the pause in milliseconds, instead of pausing, presenting
    // and handling the program's events; a repaint the drawing asked for follows each step at once.
    // An empty function lets drawings run on the screen again.
    void setFrameTap(std::function<void(int pauseMilliseconds)> tap) { m_frameTap = std::move(tap); }
    const std::function<void(int)> &frameTap() const { return m_frameTap; }

    // The canvas's sound ("Ton"): while it is on, every drawing on the canvas tells the live sound
    // what it draws (DrawingFrame), and a player reads it from its own thread; the player keeps the
    // pointer, so that the sound outlives a canvas closed under it. Made when first asked for;
    // switching it off fades out what sounds and leaves that sound to its player, so that the next
    // player, while the last one may still fade out, gets one of its own.
    std::shared_ptr<LiveSound> liveSound();
    void setSoundOn(bool on);
    bool soundOn() const { return m_soundOn; }
    // "Ton zum Oszilloskop": a figure that sounds (the Lissajous figure) goes out with both sines at
    // the full level, for an oscilloscope in XY mode on the line-out.
    void setSoundForOscilloscope(bool on) { m_soundForOscilloscope = on; }
    // Whether the canvas's drawings sound as a figure, for which the plain signal is offered.
    void setOffersSoundForOscilloscope(bool offers) { m_offersSoundForOscilloscope = offers; }
    bool offersSoundForOscilloscope() const { return m_offersSoundForOscilloscope; }
    bool soundForOscilloscope() const { return m_soundForOscilloscope; }
    // Where the drawings tell what they draw: the recording of a sound file while one is made
    // (setSoundRecording, none to end it), else the live sound while it is on, else nothing.
    void setSoundRecording(SoundTrace *recording) { m_soundRecording = recording; }
    SoundTrace *soundTrace() const;

    // Wipes the whole canvas for a drawing that is about to start (in the next event processing,
    // as every repaint) and counts the wipe. A drawing notes the count when it starts; when the count
    // has changed under it, a newer drawing has wiped the canvas and the older one ends.
    void wipeForNewDrawing();
    std::uint64_t drawingWipes() const { return m_drawingWipes; }

    // The drawings the canvas shows since it was last wiped, in the order they started: each as its
    // window described it when it started (its settings and what else it draws with), so that they
    // can be made again, one after the other, off the screen. A drawing that starts as the one
    // before it did (the circles and the curve of one "Zeichnen", the same curve again) joins it;
    // a wipe keeps only the drawings that still run.
    void setDrawingDescription(std::function<QVariantMap()> describe);
    QList<QVariantMap> shownDrawings() const;
    // For DrawingFrame: a drawing starts, and is the index-th of those shown (from 0); it ended.
    struct ShownDrawing {
        int index;
        std::uint64_t id;
    };
    ShownDrawing drawingStarted();
    void drawingEnded(std::uint64_t id);

    void Expose(gui::ExposeEvent *event) override;
    bool PaintBackground(gui::HDC dc) override;
    void DrawGrid(gui::HDC dc);
    void DrawCenterLine(gui::HDC dc);

    // In the canvas's own pixels, whatever the zoom.
    std::uint32_t nBreite() const { return static_cast<std::uint32_t>(Size().width() / 10 * 10); }
    std::uint32_t nHoehe() const { return static_cast<std::uint32_t>(Size().height() / 10 * 10); }
    std::uint32_t nRasterX() const { return nBreite() / 10; }
    std::uint32_t nRasterY() const { return nHoehe() / 10; }

protected:
    QSize fittedSize(QSize size) const override;
    void wiped() override;

signals:
    void exampleChosen(int index);

protected:
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintOverlay(QPainter &painter) override;

private:
    void showMeasurement(const QString &text);
    // The mouse's line goes, the keyboard's cursor keeps its own.
    void mouseGone();
    void menuClosed();
    void hideCursor();
    // The part of the widget the cursor's mark covers.
    QRect cursorMark() const;
    void copyMeasurement();
    bool m_lWeiter = true;
    std::uint64_t m_drawingWipes = 0;
    DrawingHalt *m_halting;
    CanvasMenu *m_menu;
    CanvasDescription *m_description;
    MeasuringCursor m_cursor;
    QString m_measurement;
    QAction *m_copyMeasurement;
    MouseCoverWatch *m_coverWatch;
    std::function<QStringList()> m_examples;
    std::function<void(int)> m_frameTap;
    std::shared_ptr<LiveSound> m_liveSound;
    bool m_soundOn = false;
    bool m_soundForOscilloscope = false;
    bool m_offersSoundForOscilloscope = false;
    SoundTrace *m_soundRecording = nullptr;
    struct Drawing {
        QVariantMap description;
        std::uint64_t id;
        int running;
    };
    QList<Drawing> m_shown;
    std::uint64_t m_lastDrawingId = 0;
    std::function<QVariantMap()> m_describe;
};
