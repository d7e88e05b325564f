// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace gui {

// The whole number an edit field's text stands for: leading blanks, an optional sign, digits and an
// optional fraction, which is dropped toward zero. Text that holds no number gives 0; numbers beyond
// the 32-bit range saturate at its ends. Anything after the number is ignored ("12abc" is 12).
std::int32_t numberFromText(const QString &text);

} // namespace gui
