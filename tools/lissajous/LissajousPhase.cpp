// SPDX-License-Identifier: GPL-3.0-or-later
#include "LissajousPhase.h"

LissajousPhase::LissajousPhase(std::int32_t nKreise, std::int32_t nPhaseStep)
    : m_limit(static_cast<std::int64_t>(nKreise) * 360)
    , m_step(nPhaseStep)
{
}

bool LissajousPhase::goesOn(std::int64_t phase) const
{
    return m_step > 0 ? phase <= m_limit : phase >= m_limit;
}

std::optional<std::int64_t> LissajousPhase::figureCount() const
{
    if (!goesOn(0))
        return 0;
    if (m_step == 0)
        return std::nullopt;
    // The phase runs from 0 towards the limit; every whole step that fits is one more figure.
    const std::int64_t distance = m_step > 0 ? m_limit : -m_limit;
    const std::int64_t stride = m_step > 0 ? m_step : -m_step;
    return distance / stride + 1;
}
