// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canvas/ccOszillograph.h>

#include <tools/parabola/ParabelKurve.h>

#include <cstdint>
#include <functional>
#include <optional>

// The canvas of the parabola window. DrawParabel draws y = ax^z + bx + c column by column from the
// left edge to the right, handling the program's events before every column, so that the curve grows
// visibly and the window stays usable meanwhile.
class ccParabel : public ccOszillograph {
    Q_OBJECT
public:
    explicit ccParabel(QWidget *parent = nullptr);

    // Draws one curve and returns when the last column is drawn or the drawing was stopped. When the
    // window answers that the canvas is to be cleared ("Automatisch Zeichnen"), the earlier curves
    // are wiped first, and a drawing that is running (this one nested in it) ends at its next column.
    void DrawParabel(std::int32_t nA, std::int32_t nB, std::int32_t nC, std::int32_t nZ);

    // Asked once at the start of every drawing; without it nothing is cleared.
    void setClearsBeforeDrawing(std::function<bool()> clearsBeforeDrawing);

    // x and y from the centre cross and, once a curve is drawn, the last curve's y at that x.
    QString measurement(QPoint pixel) const override;

private:
    std::function<bool()> m_clearsBeforeDrawing;
    std::optional<ParabelKurve> m_lastCurve;
};
