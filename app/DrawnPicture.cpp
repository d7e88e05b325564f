// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawnPicture.h"

#include <gui/CustomControl.h>
#include <gui/DrawingRecord.h>

void DrawnPicture::atStep(const gui::CustomControl &canvas)
{
    m_linesAtLastStep = canvas.drawingRecord().lineCount();
    m_copiedAtLastStep = canvas.wipeRequested();
    if (m_copiedAtLastStep) {
        m_beforeWipe = canvas.surface().copy();
        ++m_copies;
    }
}

// Fewer lines than at the last step: a wipe came after it, and it was pending at that step, when
// the figure was copied.
QImage DrawnPicture::atEnd(const gui::CustomControl &canvas) const
{
    const bool wiped = canvas.drawingRecord().lineCount() < m_linesAtLastStep;
    return wiped && m_copiedAtLastStep ? m_beforeWipe : canvas.surface();
}
