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
        return { { 0, 2.5 }, 2 };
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

// Walks the pattern from where the line starts in it to where it ends. A dot belongs to the line in
// which it lies ([0, length)), so a dot on the border of two lines is painted once. A line of no
// length (where a wide pen stays on the spot) is painted where it lies in a painted piece.
void LineDash::pieces(const QLineF &line, qreal start, const std::function<void(const QLineF &)> &piece) const
{
    if (solid()) {
        piece(line);
        return;
    }
    const qreal period = this->period();
    if (!(period > 0))
        return;
    qreal phase = std::fmod(start, period);
    if (phase < 0)
        phase += period;
    const qreal length = line.length();
    // The position along the line where the current element of the pattern begins.
    qreal at = -phase;
    for (int index = 0; at < length || (length == 0 && at <= 0); index = (index + 1) % m_count) {
        const qreal end = at + m_lengths[index];
        if (index % 2 == 0) {
            if (length == 0) {
                if (at <= 0 && end > 0)
                    piece(line);
            } else if (m_lengths[index] == 0) {
                if (at >= 0)
                    piece(QLineF(line.pointAt(at / length), line.pointAt(at / length)));
            } else if (end > 0) {
                piece(QLineF(
                    line.pointAt(std::max(at, 0.0) / length), line.pointAt(std::min(end, length) / length)));
            }
        }
        at = end;
    }
}

} // namespace gui
