// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineRun.h"

// Leaves the whole run, exit code included, to CommandLineRun.
int main(int argc, char **argv)
{
    return CommandLineRun::main(argc, argv);
}
