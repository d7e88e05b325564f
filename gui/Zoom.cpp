// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include "ZoomStyle.h"

#include <algorithm>
#include <cstdlib>

namespace gui {

// Keeps the one zoom percentage of the program and announces its changes. Larger, smaller and
// normal all go through setPercent, which snaps to a step, renews the style and then emits
// changed, so the stored value is one of the steps at all times.
Zoom &Zoom::instance()
{
    static Zoom zoom;
    return zoom;
}

const QList<int> &Zoom::steps()
{
    static const QList<int> percents { 100, 125, 150, 200, 250, 300 };
    return percents;
}

void Zoom::setPercent(int percent)
{
    // On a tie the first, smaller step wins: 175 lies 25 from both 150 and 200 and becomes 150;
    // 1000 becomes 300.
    const auto nearest = std::min_element(steps().cbegin(), steps().cend(),
        [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
    if (*nearest == m_percent)
        return;
    // Stored before the style is installed, because ZoomStyle reads the factor from here.
    m_percent = *nearest;
    // The controls' indicators, handles and arrows first, so that the windows zoom with their sizes.
    ZoomStyle::install();
    emit changed(factor());
}

QPoint Zoom::placeInside(const QRect &window, const QSize &area)
{
    // A window 800 wide at x 500 in an area 1000 wide moves to 200; one wider than the area gets
    // 0.
    const int x = std::max(0, std::min(window.x(), area.width() - window.width()));
    const int y = std::max(0, std::min(window.y(), area.height() - window.height()));
    return { x, y };
}

void Zoom::larger()
{
    const qsizetype at = steps().indexOf(m_percent);
    if (at + 1 < steps().size())
        setPercent(steps().at(at + 1));
}

void Zoom::smaller()
{
    const qsizetype at = steps().indexOf(m_percent);
    if (at > 0)
        setPercent(steps().at(at - 1));
}

} // namespace gui
