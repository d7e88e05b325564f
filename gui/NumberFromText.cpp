// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFromText.h"

#include <charconv>
#include <limits>
#include <string>

namespace gui {

std::int32_t numberFromText(const QString &text)
{
    const std::string s = text.toStdString();
    const char *p = s.data();
    const char *end = p + s.size();

    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // from_chars takes no sign here, so the magnitude is parsed alone and a text of any length
    // ends either in a value or in result_out_of_range, never in a wrapped number.
    std::uint64_t magnitude = 0;
    const auto [next, error] = std::from_chars(p, end, magnitude);
    if (error == std::errc::invalid_argument)
        return 0;

    constexpr auto maxValue = std::numeric_limits<std::int32_t>::max();
    constexpr auto minValue = std::numeric_limits<std::int32_t>::min();
    const bool outOfRange = error == std::errc::result_out_of_range;
    if (negative) {
        if (outOfRange || magnitude > static_cast<std::uint64_t>(maxValue) + 1)
            return minValue;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    }
    if (outOfRange || magnitude > static_cast<std::uint64_t>(maxValue))
        return maxValue;
    return static_cast<std::int32_t>(magnitude);
}

} // namespace gui
