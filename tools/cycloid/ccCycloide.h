// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canvas/ccOszillograph.h>

#include <cstdint>

class CycloidGeometry;
class DrawingFrame;

// The canvas of the cycloid window. DrawCycloide draws a cycloid, epicycloid or hypocycloid segment
// by segment, pausing after each and letting the program's events run so that "Abbruch" can stop
// it; DrawFestkreis and DrawRollkreis draw the fixed and the rolling circle in one go. All three take
// the same arguments: rolling radius r, fixed radius R, pen distance d, runs n, pause p in
// milliseconds and the kind (CycloidKind).
class ccCycloide : public ccOszillograph {
    Q_OBJECT
public:
    explicit ccCycloide(QWidget *parent = nullptr);

    void DrawCycloide(int r, int R, int d, int n, int p, int kind);
    void DrawFestkreis(int r, int R, int d, int n, int p, int kind);
    void DrawRollkreis(int r, int R, int d, int n, int p, int kind);

signals:
    // The curve has begun its run-th pass through 360 degrees (the first at the angle 0).
    void runStarted(qint64 run);

private:
    CycloidGeometry curveGeometry(int r, int R, int d) const;
    void drawCurve(DrawingFrame &frame, const CycloidGeometry &geometry, int n, int p, int kind);
};
