// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationOptions.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>

class ToolWindow;
class ccOszillograph;

// The frames of a drawing's animation, made offscreen on a window of their own that is never shown:
// its "Zeichnen" runs with no pauses and nothing presented, and each frame is the canvas's surface at
// one of the drawing's moments (AnimationTimeline), so that a frame is exactly what the screen shows
// at that step, the tool's circles, wipes and columns included. At twice or three times the size the
// canvas is zoomed, so that the drawing paints itself sharp at that size.
//
// The drawing runs twice: once to learn its moments, once to take the frames.
class AnimationFrames {
    Q_DECLARE_TR_FUNCTIONS(AnimationFrames)
public:
    // Told how far the work is, from 0 to 1; answers false to cancel.
    using Progress = std::function<bool(double done)>;
    // Takes frame `index`; answers why it could not, which ends the work, or an empty text.
    using Sink = std::function<QString(const QImage &frame, int index)>;

    enum class Outcome { Done, Cancelled, Failed };

    // The window, with its settings in, belongs to the caller and must not be shown. With
    // descriptions of drawings (ToolWindow::drawingDescription), the window draws each of them in
    // turn on the same canvas, as a canvas on the screen showed them; without, it draws once with the
    // settings it has.
    AnimationFrames(
        ToolWindow *window, const AnimationOptions &options, const QList<QVariantMap> &drawings = {});

    // The first run: the moments, the number of frames, the first and the last picture.
    Outcome plan(const Progress &progress);
    // The second run: every frame in turn to the sink.
    Outcome render(const Sink &sink, const Progress &progress);

    int frameCount() const { return static_cast<int>(m_frameMoments.size()); }
    QSize frameSize() const;
    // The canvas before the drawing and the picture it leaves, known after plan().
    const QImage &firstPicture() const { return m_first; }
    const QImage &lastPicture() const { return m_last; }
    // The colours the drawing painted with, in the program's profile, as far as its record tells
    // (its pens and fills, in the order first painted), known after plan().
    const QList<QRgb> &paintedColours() const { return m_colours; }
    // Why the work failed.
    QString problem() const { return m_problem; }

private:
    Outcome run(
        const std::function<void(int pause)> &atMoment, const Progress &progress, double from, double share);

    void noteColours();

    ToolWindow *m_window;
    ccOszillograph *m_canvas;
    AnimationOptions m_options;
    QList<QVariantMap> m_drawings;
    QList<int> m_pauses;
    QList<int> m_frameMoments;
    QImage m_first;
    QImage m_last;
    QList<QRgb> m_colours;
    QSet<QRgb> m_knownColours;
    std::size_t m_recordRead = 0;
    QString m_problem;
    // Whether the last run ended at the bound of lines.
    bool m_cut = false;
};
