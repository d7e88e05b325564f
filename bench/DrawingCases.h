#pragma once

#include "DrawingCase.h"

class AppShell;

// The tool drawings whose cost per step the benchmark measures, each in a tool window it opens in
// the shell: the three cycloid kinds, the parabola, the Lissajous animation and the cos-phi waves,
// with the windows' start values and pause 0.
using DrawingCaseMaker = std::function<DrawingCase(AppShell *shell)>;
QList<DrawingCaseMaker> drawingCaseMakers();

// Opens each drawing whose name starts with the filter (every one for an empty filter), names it on
// the terminal, hands it to `measure` and closes its window again.
void forEachDrawingCase(
    AppShell *shell, const QString &filter, const std::function<void(const DrawingCase &)> &measure);

DrawingCase cycloidDrawing(AppShell *shell, int kind);
DrawingCase parabolaDrawing(AppShell *shell);
DrawingCase lissajousDrawing(AppShell *shell);
DrawingCase cosPhiDrawing(AppShell *shell);
