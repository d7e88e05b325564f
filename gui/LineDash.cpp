// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineDash.h"

#include <cmath>

namespace gui {

namespace {

struct Pattern {
    std::array<qreal, 4> lengths;
    int count;
};

// In widths of the pen. A wide pen's round ends add half a width to both ends of every piece, so its
// pieces are shorter and its gaps longer than they look.
Pattern roundEnded(LineDash::Kind kind)
{
    switch (kind) {
    case LineDash::Solid:
        return { {}, 0 };
    case LineDash::Dashed:
        return { { 3, 3 }, 2 };
    case LineDash::Dotted:
        return { { 0, 2 }, 2 };
    case LineDash::DashDotted:
        return { { 3, 2.5, 0, 2.5 }, 4 };
    case LineDash::LongDashed:
        return { { 8, 3 }, 2 };
    }
    return { {}, 0 };
}

Pattern flatEnded(LineDash::Kind kind)
{
    switch (kind) {
    case LineDash::Solid:
        return { {}, 0 };
    case LineDash::Dashed:
        return { { 5, 3 }, 2 };
    case LineDash::Dotted:
        return { { 1, 2 }, 2 };
    case LineDash::DashDotted:
        return { { 5, 2, 1, 2 }, 4 };
    case LineDash::LongDashed:
        return { { 10, 3 }, 2 };
    }
    return { {}, 0 };
}

} // namespace

LineDash LineDash::of(Kind kind, int width)
{
    const Pattern pattern = width <= 1 ? flatEnded(kind) : roundEnded(kind);
    const qreal unit = width <= 1 ? 1 : width;
    LineDash dash;
    dash.m_count = pattern.count;
    for (int i = 0; i < pattern.count; ++i)
        dash.m_lengths[i] = pattern.lengths[i] * unit;
    return dash;
}

qreal LineDash::period() const
{
    qreal sum = 0;
    for (int i = 0; i < m_count; ++i)
        sum += m_lengths[i];
    return sum;
}

// Walks the pattern from where the line's lead starts in it to where the line ends; what falls into
// the lead is painted at the line's start. A dot belongs to the stretch in which it lies
// ([-lead, length), or the point itself for a line of no length and no lead), so a dot on the border
// of two lines is painted once.
void LineDash::pieces(
    const QLineF &line, qreal start, qreal lead, const std::function<void(const QLineF &)> &piece) const
{
    if (solid()) {
        piece(line);
        return;
    }
    const qreal period = this->period();
    if (!(period > 0))
        return;
    const qreal length = line.length();
    lead = std::max(lead, 0.0);
    qreal phase = std::fmod(start - lead, period);
    if (phase < 0)
        phase += period;
    auto pointAt
        = [&](qreal at) { return length > 0 ? line.pointAt(std::max(at, 0.0) / length) : line.p1(); };
    const qreal first = -lead;
    const qreal last = std::max(length, lead > 0 || length > 0 ? length : 1e-9);
    // The position along the line where the current element of the pattern begins.
    qreal at = first - phase;
    for (int index = 0; at < last; index = (index + 1) % m_count) {
        const qreal end = at + m_lengths[index];
        if (index % 2 == 0) {
            if (m_lengths[index] == 0) {
                if (at >= first)
                    piece(QLineF(pointAt(at), pointAt(at)));
            } else if (end > first) {
                piece(QLineF(pointAt(std::max(at, first)), pointAt(std::min(end, length))));
            }
        }
        at = end;
    }
}

} // namespace gui
