// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawnPicture.h"

#include <gui/CustomControl.h>

void DrawnPicture::atStep(const gui::CustomControl &canvas)
{
    m_wipesAtLastStep = canvas.recordClears();
    m_copiedAtLastStep = canvas.wipeRequested();
    if (m_copiedAtLastStep) {
        m_beforeWipe = canvas.surface().copy();
        ++m_copies;
    }
}

// A wipe after the last step was pending at that step, when the figure was copied.
QImage DrawnPicture::atEnd(const gui::CustomControl &canvas) const
{
    const bool wiped = canvas.recordClears() != m_wipesAtLastStep;
    return wiped && m_copiedAtLastStep ? m_beforeWipe : canvas.surface();
}
