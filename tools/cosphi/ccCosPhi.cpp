// SPDX-License-Identifier: GPL-3.0-or-later
#include "ccCosPhi.h"

#include "CosPhiWaves.h"

#include <canvas/CurvePen.h>
#include <canvas/DrawingFrame.h>
#include <tools/cosphi/CosPhiPens.h>

#include <QLocale>
#include <cmath>

namespace {

// One vertical segment at column x from the curve's previous row to its new one.
void drawSegment(DrawingFrame &frame, gui::HPEN pen, int x, double &previousRow, double row)
{
    frame.usePen(pen);
    frame.moveTo(QPointF(x, previousRow));
    previousRow = row;
    frame.lineTo(QPointF(x, previousRow));
}

// The line current is dashed along its length: a column's segment is drawn where the length of the
// wave up to it falls on a dash.
class DashedWave {
public:
    DashedWave(int dash, int gap)
        : m_dash(dash)
        , m_period(dash + gap)
    {
    }
    bool onDash(double previousRow, double row)
    {
        const bool on = std::fmod(m_length, m_period) < m_dash;
        m_length += std::hypot(1.0, row - previousRow);
        return on;
    }

private:
    double m_dash;
    double m_period;
    double m_length = 0.0;
};

} // namespace

ccCosPhi::ccCosPhi(QWidget *parent)
    : ccOszillograph(parent)
    , hPenSpannung(CurvePen::create(CosPhiPens::Voltage))
    , hPenStrom(CurvePen::create(CosPhiPens::Current))
    , hPenLeistung(CurvePen::create(CosPhiPens::Power))
{
}

ccCosPhi::~ccCosPhi()
{
    gui::DeleteObject(hPenLeistung);
    gui::DeleteObject(hPenStrom);
    gui::DeleteObject(hPenSpannung);
}

// The flag is only read: the window raises it before every run.
void ccCosPhi::DrawCurve(int nPhase, int nAmplitude, bool lStrom, bool lLeistung, int nSpeed)
{
    DrawingFrame frame(this, DrawingFrame::ShowsDrawingPointer, hPenSpannung);
    gui::HDC dc = frame.dc();
    const int pause = CosPhiWaves::pause(nSpeed);
    const CosPhiWaves waves(nPhase, nAmplitude);
    const std::optional<CosPhiCompensation> line
        = m_lineCurrent ? m_lineCurrent(nPhase, nAmplitude) : std::nullopt;
    m_lastRun = Run { nPhase, nAmplitude, lStrom, lLeistung, line };
    const CosPhiPens::DashedPen &linePen = CosPhiPens::LineCurrent;
    gui::HPEN hPenNetzstrom = line ? CurvePen::create(linePen.pen) : gui::HPEN {};
    // A profile that dashes its curves dashes this one by its strand; otherwise it has its own dashes.
    const bool ownDashes = CurvePen::dash(linePen.pen) == gui::LineDash::Solid;
    DashedWave dashes(linePen.dash, ownDashes ? linePen.gap : 0);

    double yU = CosPhiWaves::baseline(Size().height());
    double yI = yU;
    double yP = yU;
    double yL = yU;
    bool completed = true;
    for (int x = 0; x <= CosPhiWaves::LastColumn; ++x) {
        // Voltage, current, power: the power lies on top.
        const CosPhiWaves::Values rows = waves.rowsAt(x, Size().height());
        drawSegment(frame, hPenSpannung, x, yU, rows.u);
        if (lStrom)
            drawSegment(frame, hPenStrom, x, yI, rows.i);
        if (line) {
            const double row = CosPhiWaves::baseline(Size().height()) - line->lineCurrentAt(x);
            if (dashes.onDash(yL, row))
                drawSegment(frame, hPenNetzstrom, x, yL, row);
            yL = row;
        }
        if (lLeistung)
            drawSegment(frame, hPenLeistung, x, yP, rows.p);
        emit columnDrawn(x, nPhase, nAmplitude);

        // The user's clicks take effect here: "Abbruch" ends the run after this column, "Start"
        // runs a whole second drawing before this one goes on, closing the window ends it too.
        if (!frame.step()) {
            completed = false;
            break;
        }
        if (CosPhiWaves::pausesAfter(x))
            frame.pause(pause);
    }
    if (completed && m_drawsMeanPower && m_drawsMeanPower())
        drawMeanPower(dc, CosPhiWaves::baseline(Size().height()) - waves.meanPower());
    if (line) {
        frame.usePen(hPenSpannung);
        gui::DeleteObject(hPenNetzstrom);
    }
    emit runEnded();
}

void ccCosPhi::setLineCurrent(std::function<std::optional<CosPhiCompensation>(int, int)> lineCurrent)
{
    m_lineCurrent = std::move(lineCurrent);
}

void ccCosPhi::setDrawsMeanPower(std::function<bool()> drawsMeanPower)
{
    m_drawsMeanPower = std::move(drawsMeanPower);
}

// The device context has no dashed pens: the dashes are short solid lines. A profile that dashes
// its curves dashes this one by its strand, along one line.
void ccCosPhi::drawMeanPower(gui::HDC dc, double row)
{
    const CosPhiPens::DashedPen &meanPen = CosPhiPens::MeanPower;
    gui::HPEN pen = CurvePen::create(meanPen.pen);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    if (CurvePen::dash(meanPen.pen) != gui::LineDash::Solid) {
        gui::MoveToEx(dc, 0, row);
        gui::LineTo(dc, Size().width(), row);
    } else {
        for (int x = 0; x < Size().width(); x += meanPen.dash + meanPen.gap) {
            gui::MoveToEx(dc, x, row);
            gui::LineTo(dc, x + meanPen.dash, row);
        }
    }
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
}

void ccCosPhi::setCoveredReadings(std::function<CoveredReadings()> covered)
{
    m_coveredReadings = std::move(covered);
}

// The angle and the time say where the mouse is, not what the circuit does: they stay in sight.
QString ccCosPhi::measurement(QPoint pixel) const
{
    const int x = pixel.x();
    const QLocale number = locale();
    QString text = tr("ωt = %1°   t = %2 ms")
                       .arg(number.toString(CosPhiWaves::degrees(x), 'f', 0),
                           number.toString(CosPhiWaves::milliseconds(x), 'f', 2));
    if (x < 0 || x > CosPhiWaves::LastColumn)
        return text;
    const Run run = m_lastRun.value_or(Run { 0, 0, false, false, std::nullopt });
    const CosPhiWaves::Values v = CosPhiWaves::inPanelUnits(CosPhiWaves(run.nPhase, run.nAmplitude).at(x));
    const CoveredReadings covered = m_coveredReadings ? m_coveredReadings() : CoveredReadings();
    const auto reading = [&](bool hidden, double value, int decimals) {
        return hidden ? QStringLiteral("?") : number.toString(value, 'f', decimals);
    };
    text += tr("   u = %1 V").arg(reading(covered.voltage, v.u, 1));
    if (run.lStrom)
        text += tr("   i = %1 A").arg(reading(covered.current, v.i, 2));
    if (run.lLeistung)
        text += tr("   p = %1 W").arg(reading(covered.power, v.p, 0));
    if (run.line)
        text += tr("   i Netz = %1 A")
                    .arg(reading(covered.lineCurrent,
                        run.line->lineCurrentAt(x) * CosPhiQuantities::amperesPerPixel(), 2));
    return text;
}
