// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace gui {

// How much larger than their own size the program shows its windows, fonts and canvases: one of a few
// steps from 100 to 300 %, the same for every window. Windows follow a change at once; drawings keep
// their coordinates.
class Zoom : public QObject {
    Q_OBJECT
public:
    static Zoom &instance();
    // The steps in percent, from the smallest.
    static const QList<int> &steps();

    int percent() const { return m_percent; }
    qreal factor() const { return m_percent / 100.0; }
    // A percentage between the steps goes to the nearest step.
    void setPercent(int percent);
    // One step up or down; nothing beyond the largest or the smallest.
    void larger();
    void smaller();
    void normal() { setPercent(100); }

    // Where a window of this geometry goes so that it lies inside an area of that size where it
    // fits: moved left and up as far as needed, never beyond the area's left or top edge.
    static QPoint placeInside(const QRect &window, const QSize &area);

signals:
    void changed(qreal factor);

private:
    Zoom() = default;
    int m_percent = 100;
};

} // namespace gui
