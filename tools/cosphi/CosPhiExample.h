// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolExample.h>

#include <QList>

// The named settings that the cos-phi window offers under "Beispiele": the position of the phase
// slider, no circuit preset, and the current and the power shown. The resistance and the speed stay
// as the user set them.
struct CosPhiExample {
    // 45° induktiv (the current lags), 45° kapazitiv (the current leads).
    static QList<ToolExample> all();
};
