// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>

namespace gui {
class CustomControl;
}

// The picture a drawing leaves on its canvas, followed step by step: the surface at the end, or, for
// a drawing that wipes its figure after its last step (the Lissajous animation), the figure at that
// step. The surface is copied only at a step after which a wipe is pending, so that a drawing that
// never wipes its figure is never copied.
class DrawnPicture {
public:
    // At each step of the drawing, before the repaint that follows it.
    void atStep(const gui::CustomControl &canvas);
    // Once the drawing has ended.
    QImage atEnd(const gui::CustomControl &canvas) const;
    // How often the surface was copied.
    int copies() const { return m_copies; }

private:
    QImage m_beforeWipe;
    bool m_copiedAtLastStep = false;
    std::uint64_t m_wipesAtLastStep = 0;
    int m_copies = 0;
};
