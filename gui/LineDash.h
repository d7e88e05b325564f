// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <array>
#include <functional>

namespace gui {

// The dash pattern of a line: lengths in pixels, painted and left out by turns, the first painted.
// A painted length of 0 is a dot (the round end of a wide pen). A solid line has no lengths.
class LineDash {
public:
    enum Kind { Solid, Dashed, Dotted, DashDotted, LongDashed };

    LineDash() = default;
    // The pattern of this kind for a pen of this width: its lengths grow with the width, and a pen
    // of one pixel (flat ends) gets lengths of its own, since its dashes have no round ends.
    static LineDash of(Kind kind, int width);

    bool solid() const { return m_count == 0; }
    qreal period() const;

    // The painted pieces of a line that starts `start` pixels along its dash pattern, in order; a dot
    // is a piece of no length. `lead` pixels of the pattern before the line (the step to it from the
    // last line) belong to it too, their pieces painted at its start. A solid line is one piece, the
    // line itself.
    void pieces(
        const QLineF &line, qreal start, qreal lead, const std::function<void(const QLineF &)> &piece) const;
    void pieces(const QLineF &line, qreal start, const std::function<void(const QLineF &)> &piece) const
    {
        pieces(line, start, 0, piece);
    }

private:
    std::array<qreal, 4> m_lengths {};
    int m_count = 0;
};

} // namespace gui
