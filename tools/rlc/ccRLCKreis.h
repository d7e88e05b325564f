// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/rlc/RlcWaves.h>

#include <canvas/ccOszillograph.h>

#include <QList>
#include <array>
#include <functional>
#include <optional>

class DrawingFrame;

// The canvas of the RLC window: two periods of the source's voltage and current and, on request,
// the parts' voltages (series) or currents (parallel), drawn column by column with a pause after
// every tenth column. A sweep shows one frequency after the other, each picture whole, wiping the
// one before. Its five pens live as long as the control.
class ccRLCKreis : public ccOszillograph {
    Q_OBJECT
public:
    explicit ccRLCKreis(QWidget *parent = nullptr);
    ~ccRLCKreis() override;

    // One drawing; nSpeed is the pause after every tenth column in negative milliseconds. The
    // caller raises lWeiter first; the drawing ends after the last column or after the column in
    // whose event processing it was stopped.
    void DrawWaves(const RlcWaves &waves, int nSpeed);
    // A sweep across these pictures, each drawn whole and shown for nPause milliseconds before the
    // next one replaces it.
    void DrawSweep(const QList<RlcWaves> &steps, int nPause);

    // Whether the readings under the mouse show "?" while the class is to guess the values.
    void setCoveredReadings(std::function<bool()> covered);
    // The column's time and, on the columns of the last drawing, the voltage, the current and the
    // parts' share shown there, in volts and amperes.
    QString measurement(QPoint pixel) const override;
    // The waves the canvas showed last, if any.
    const std::optional<RlcWaves> &lastWaves() const { return m_lastWaves; }
    // What the mouse reads before the first drawing: the waves the window's settings would draw.
    void setWavesBeforeDrawing(const RlcWaves &waves) { m_wavesBeforeDrawing = waves; }

signals:
    // A sweep shows its index-th picture, before the program's events run.
    void sweepStepShown(int index);
    // A drawing or a sweep has left its loop, whether after its end or stopped.
    void runEnded();

private:
    struct Trace {
        gui::HPEN pen;
        double row;
    };
    // The pens of the voltage, the current and the three parts, with the row each reached.
    std::array<Trace, 5> startTraces(const RlcWaves &waves) const;
    void drawColumn(DrawingFrame &frame, const RlcWaves &waves, int x, std::array<Trace, 5> &traces);
    void drawWhole(DrawingFrame &frame, const RlcWaves &waves);

    std::optional<RlcWaves> m_lastWaves;
    std::optional<RlcWaves> m_wavesBeforeDrawing;
    std::function<bool()> m_covered;
    gui::HPEN hPenSpannung;
    gui::HPEN hPenStrom;
    std::array<gui::HPEN, 3> m_partPens;
};
