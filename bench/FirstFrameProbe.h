// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

// Installed on the application by the start-up programs of the benchmark: once the first main
// window of the program has been painted and the event loop is free again, it writes the monotonic
// clock and the peak resident memory to standard output, as "frame_ns N" and "peak_kb N", and ends
// the event loop; what is given to `then` runs between the two.
class FirstFrameProbe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void then(const std::function<void()> &afterFrame) { m_afterFrame = afterFrame; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    bool m_painted = false;
    std::function<void()> m_afterFrame;
};
