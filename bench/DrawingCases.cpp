#include "DrawingCases.h"

#include "ToolWindows.h"

#include <cstdio>

#include <canvas/CanvasColours.h>
#include <gui/PixelGeometry.h>
#include <tools/cosphi/CosPhiSettings.h>
#include <tools/cosphi/CosPhiWaves.h>
#include <tools/cosphi/dtaCosPhi.h>
#include <tools/cycloid/CycloidGeometry.h>
#include <tools/cycloid/ccCycloide.h>
#include <tools/cycloid/dtaCycloide.h>
#include <tools/lissajous/LissajousFigure.h>
#include <tools/lissajous/LissajousPhase.h>
#include <tools/lissajous/ccLissajous.h>
#include <tools/lissajous/dtaLissajous.h>
#include <tools/parabola/ParabelKurve.h>
#include <tools/parabola/ccParabel.h>
#include <tools/parabola/dtaParabel.h>

namespace {

constexpr QColor CurveColour = CanvasColours::Curve;

// The pen the program's device context makes of a width and a colour.
QPen toolPen(int width, const QColor &colour)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPoint pixel(QPointF point)
{
    return { gui::toPixel(point.x()), gui::toPixel(point.y()) };
}

// Joins the points into one line per step, each from the point before.
QList<DrawingStep> polyline(QPoint start, const QList<QPoint> &points)
{
    QList<DrawingStep> steps;
    QPoint from = start;
    for (const QPoint &to : points) {
        steps.append(DrawingStep { { Stroke { QLine(from, to), 0 } } });
        from = to;
    }
    return steps;
}

template <class W> std::function<void()> closer(W *window)
{
    return [window] { closeTool(window); };
}

const char *kindName(int kind)
{
    switch (kind) {
    case CycloidPlane:
        return "cycloid";
    case CycloidOutside:
        return "epicycloid";
    default:
        return "hypocycloid";
    }
}

} // namespace

QList<DrawingCaseMaker> drawingCaseMakers()
{
    return {
        [](AppShell *shell) { return cycloidDrawing(shell, CycloidPlane); },
        [](AppShell *shell) { return cycloidDrawing(shell, CycloidOutside); },
        [](AppShell *shell) { return cycloidDrawing(shell, CycloidInside); },
        parabolaDrawing,
        lissajousDrawing,
        cosPhiDrawing,
    };
}

void forEachDrawingCase(
    AppShell *shell, const QString &filter, const std::function<void(const DrawingCase &)> &measure)
{
    for (const DrawingCaseMaker &make : drawingCaseMakers()) {
        const DrawingCase drawing = make(shell);
        if (drawing.name.startsWith(filter)) {
            std::fprintf(stderr, "  %s\n", qPrintable(drawing.name));
            measure(drawing);
        }
        drawing.close();
    }
}

// The window's start values r = 20, R = 120, d = 20 and n = 10, without circles.
DrawingCase cycloidDrawing(AppShell *shell, int kind)
{
    constexpr int r = 20, R = 120, d = 20, n = 10;
    auto *window = openTool<dtaCycloide>(shell, &AppShell::Cycloide);
    auto *canvas = window->findChild<ccCycloide *>();
    const QSize size = canvas->Size();
    const CycloidGeometry geometry(r, R, d, size.width(), size.height());

    QList<QPoint> points;
    for (double a = CycloidGeometry::firstAngle(kind); a <= CycloidGeometry::lastAngle(n);
         a += CycloidGeometry::angleStep(kind))
        points.append(pixel(geometry.curvePoint(kind, a)));

    return DrawingCase { QStringLiteral("%1, per segment").arg(QLatin1String(kindName(kind))),
        QStringLiteral("segment"), size, { toolPen(CanvasColours::CurvePenWidth, CurveColour) },
        polyline(pixel(geometry.curveStart(kind)), points),
        [canvas, kind] { canvas->DrawCycloide(r, R, d, n, 0, kind); }, closer(window) };
}

// A parabola opening upwards from 40 pixels below the centre (a = 1, c = -1); its arms leave the
// canvas at the top, as the user's curves often do.
DrawingCase parabolaDrawing(AppShell *shell)
{
    constexpr int a = 1, b = 0, c = -1, z = 2;
    auto *window = openTool<dtaParabel>(shell, &AppShell::Parabel);
    auto *canvas = window->findChild<ccParabel *>();
    const QSize size = canvas->Size();
    const ParabelKurve curve(a, b, c, z);
    const int xStart = ParabelKurve::xStart(size.width());
    const int xMid = size.width() / 2;
    const int yMid = size.height() / 2;

    QList<QPoint> points;
    for (int x = xStart; x <= ParabelKurve::xEnd(size.width()); ++x)
        points.append(pixel(QPointF(x + xMid, curve.y(x) + yMid)));

    return DrawingCase { QStringLiteral("parabola, per column"), QStringLiteral("column"), size,
        { toolPen(CanvasColours::CurvePenWidth, CurveColour) },
        polyline(pixel(QPointF(xStart + xMid, curve.y(xStart) + yMid)), points),
        [canvas] { canvas->DrawParabel(a, b, c, z); }, closer(window) };
}

// The window's start values: amplitudes 70 %, frequencies 1 and 1, phase step 5, two circles.
DrawingCase lissajousDrawing(AppShell *shell)
{
    auto *window = openTool<dtaLissajous>(shell, &AppShell::Lissajous);
    auto *canvas = window->findChild<ccLissajous *>();
    const QSize size = canvas->Size();
    const std::int32_t ampX = LissajousFigure::amplitude(70, size.width());
    const std::int32_t ampY = LissajousFigure::amplitude(70, size.height());
    constexpr std::int32_t circles = 2, phaseStep = 5, frequency = 1;
    const LissajousFigure figure(size, ampX, ampY, frequency, frequency);
    const LissajousPhase run(circles, phaseStep);

    QList<DrawingStep> steps;
    QPoint from = pixel(figure.point(1, 0));
    for (std::int64_t phase = 0; run.goesOn(phase); phase = run.next(phase)) {
        DrawingStep step { {}, true };
        for (int u = 0; u <= 360; ++u) {
            const QPoint to = pixel(figure.point(u, phase));
            step.strokes.append(Stroke { QLine(from, to), 0 });
            from = to;
        }
        steps.append(step);
    }

    return DrawingCase { QStringLiteral("Lissajous, per figure"), QStringLiteral("figure"), size,
        { toolPen(CanvasColours::CurvePenWidth, CurveColour) }, steps,
        [=] { canvas->DrawCurve(ampX, ampY, circles, phaseStep, frequency, frequency, 0); }, closer(window) };
}

// Voltage, current and power at a phase of 45 degrees and the window's start resistance.
DrawingCase cosPhiDrawing(AppShell *shell)
{
    constexpr int phase = 45;
    const int amplitude = CosPhiSettings::currentAmplitude(75);
    auto *window = openTool<dtaCosPhi>(shell, &AppShell::CosPhi);
    auto *canvas = window->findChild<ccCosPhi *>();
    const QSize size = canvas->Size();
    const CosPhiWaves waves(phase, amplitude);

    QList<DrawingStep> steps;
    const double base = CosPhiWaves::baseline(size.height());
    CosPhiWaves::Values previous { base, base, base };
    for (int x = 0; x <= CosPhiWaves::LastColumn; ++x) {
        const CosPhiWaves::Values rows = waves.rowsAt(x, size.height());
        const auto segment
            = [x](double from, double to) { return QLine(x, gui::toPixel(from), x, gui::toPixel(to)); };
        steps.append(DrawingStep { { Stroke { segment(previous.u, rows.u), 0 },
            Stroke { segment(previous.i, rows.i), 1 }, Stroke { segment(previous.p, rows.p), 2 } } });
        previous = rows;
    }

    return DrawingCase { QStringLiteral("cos-phi, per column of three waves"), QStringLiteral("column"), size,
        { toolPen(CanvasColours::WavePenWidth, CanvasColours::Voltage),
            toolPen(CanvasColours::WavePenWidth, CanvasColours::Current),
            toolPen(CanvasColours::WavePenWidth, CanvasColours::Power) },
        steps,
        [=] {
            canvas->lWeiter(true);
            canvas->DrawCurve(phase, amplitude, true, true, 0);
        },
        closer(window) };
}
