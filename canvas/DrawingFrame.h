// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gui/Gdi.h>
#include <tools/sound/SoundFigure.h>

#include <QColor>
#include <QFlags>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <optional>

class ccOszillograph;
struct ToolPen;

// One drawing on a canvas, from the click that starts it to the return of its handler. Made at the
// start of a drawing operation, it takes a device context of the canvas with the drawing's pen
// selected and, where asked, shows the drawing pointer on the window. At its end, however the
// drawing leaves (the last segment, "Abbruch", a close of the window, a newer drawing), it takes the
// pen out, deletes the pen it made, gives the context back and, where asked, raises the continue
// flag again and shows the idle pointer.
//
// Between segments a drawing calls step(): this is where the program's events run, nested inside
// the drawing, where a halted drawing waits (DrawingHalt), and where the drawing learns whether it
// goes on.
//
// The frame is also where a drawing is heard, when the canvas has a sound (ccOszillograph::
// soundTrace): at each step or pause it tells the sound the point the step's first line reached
// (the main curve, which a tool draws first), a new run with the first point of every frame, where
// that line starts away from the point told before (the pen was lifted) and where the curve comes back
// to the start of its run (a closed curve's next period), and quiet when the drawing halts or
// ends. A drawing that sounds as a figure instead says so (setSoundFigure).
class DrawingFrame {
public:
    enum Option {
        // The window shows the drawing pointer while the drawing runs and the idle pointer after it.
        ShowsDrawingPointer = 0x1,
        // lWeiter goes up again at the end, so that an "Abbruch" ends only this drawing.
        RaisesFlagAtEnd = 0x2,
        // The canvas is wiped for this drawing in the next event processing; a drawing that was
        // running on it ends at its next step.
        WipesCanvasFirst = 0x4,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // The frame makes a solid pen of this width and colour and deletes it at the end.
    DrawingFrame(ccOszillograph *canvas, Options options, int penWidth, const QColor &colour);
    // The frame makes the tool's pen, with the role of its strand, and deletes it at the end.
    DrawingFrame(ccOszillograph *canvas, Options options, const ToolPen &pen);
    // The pen belongs to the canvas, which keeps it after the drawing.
    DrawingFrame(ccOszillograph *canvas, Options options, gui::HPEN canvasPen);
    ~DrawingFrame();

    DrawingFrame(const DrawingFrame &) = delete;
    DrawingFrame &operator=(const DrawingFrame &) = delete;

    gui::HDC dc() const { return m_dc; }
    // Which of the drawings the canvas shows since its last wipe this one is, from 0: a tool may
    // tell the curves of several drawings apart by it.
    int drawingIndex() const { return m_drawingIndex; }

    // The drawing's lines, in the canvas's own coordinates: where the next line starts, and a line
    // from there to the point, which is where the one after starts.
    void moveTo(QPointF point);
    void lineTo(QPointF point);
    // The lines from here on take this pen, one that the canvas keeps.
    void usePen(gui::HPEN pen);
    // The lines from here on take this tool's pen, which the frame makes and deletes at the end, in
    // place of the one it made.
    void usePen(const ToolPen &pen);

    // Puts what was drawn on the screen, lets the program handle every waiting event and answers
    // whether the drawing goes on: not when lWeiter went down, the window is closing, or a newer
    // drawing has wiped the canvas meanwhile. While the canvas's drawing is halted, the step waits
    // here, handling the events as they come, until the drawing goes on, takes a single step or ends.
    bool step();
    // The same after a pause of the given milliseconds (the pause itself shows the drawing first).
    bool step(int pauseMilliseconds);
    // A pause that handles no events of its own (at most the slices of a long pause do).
    void pause(int milliseconds);

    // The step in hand sounds as this figure rather than as its point (the Lissajous figure). A
    // drawing that shows its step's picture again while halted (setHaltedPicture) keeps sounding
    // while halted; any other falls silent.
    void setSoundFigure(const SoundFigure &figure) { m_soundFigure = figure; }

    // Whether the drawing may go on, without handling events.
    bool goesOn() const;

    // For a drawing whose own step wipes what it drew (a figure that the next one replaces): draws
    // the step's picture again while the drawing is halted; the canvas is wiped again before the
    // drawing goes on, so that it goes on exactly as if it had never been halted.
    void setHaltedPicture(std::function<void()> draw);

private:
    DrawingFrame(ccOszillograph *canvas, Options options, gui::HPEN pen, bool ownsPen);
    void waitWhileHalted();
    bool tappedStep(int pauseMilliseconds);
    void tellSound();

    ccOszillograph *m_canvas;
    Options m_options;
    gui::HDC m_dc;
    gui::HPEN m_pen;
    gui::HPEN m_previousPen;
    bool m_ownsPen;
    std::uint64_t m_wipes;
    int m_drawingIndex = 0;
    std::uint64_t m_drawingId = 0;
    std::function<void()> m_haltedPicture;
    // Where the pen is, and the first line of the step in hand: where it started and ended.
    QPointF m_penAt;
    QPointF m_stepStart;
    std::optional<QPointF> m_stepPoint;
    // The point the sound was told last, and where the run in hand started.
    std::optional<QPointF> m_toldPoint;
    std::optional<QPointF> m_runStart;
    bool m_awayFromStart = false;
    std::optional<SoundFigure> m_soundFigure;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DrawingFrame::Options)
