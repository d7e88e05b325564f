// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// The phase offsets of one animation: 0, step, 2 × step, … For a positive step the animation goes on
// while the phase has not passed nKreise full circles; for a step of 0 or less it goes on while the
// phase has not fallen below them. So a step of 0 or less shows nothing for one circle or more, and
// a step of 0 with no circles shows the figure for phase 0 until the animation is stopped.
//
// The phase counts in 64 bits: nKreise × 360 and the phase after the last figure stay far inside its
// range for any 32-bit arguments.
class LissajousPhase {
public:
    LissajousPhase(std::int32_t nKreise, std::int32_t nPhaseStep);

    bool goesOn(std::int64_t phase) const;
    std::int64_t next(std::int64_t phase) const { return phase + m_step; }

    // The number of figures of a run that is not stopped, or nothing when the run would never end.
    std::optional<std::int64_t> figureCount() const;

private:
    std::int64_t m_limit;
    std::int64_t m_step;
};
