// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolExample.h>
#include <tools/registry/ToolRegistry.h>

// The fixture tool's registry entry and examples. `add` puts it into the registry, as a tool's entry
// in the program's list would be; a test calls it before it makes a shell.
namespace SpiraleTool {

ToolEntry entry();
QList<ToolExample> examples();
void add();

} // namespace SpiraleTool
