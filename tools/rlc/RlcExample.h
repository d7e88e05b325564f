// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolExample.h>

#include <QList>

// The named circuits that the RLC window offers under "Beispiele": the connection, which parts are
// on, their values, the source and whether the parts' waves are shown. The speed stays as the user
// set it.
struct RlcExample {
    static QList<ToolExample> all();
};
