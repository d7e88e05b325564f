// SPDX-License-Identifier: GPL-3.0-or-later
// Kurvix as its own main starts it, with the same command line, with the first-frame probe installed on the
// application before the shell is built.
#include "FirstFrameProbe.h"

#include <app/CommandLineRun.h>

#include <QCoreApplication>
#include <memory>

int main(int argc, char **argv)
{
    std::unique_ptr<FirstFrameProbe> probe;
    return CommandLineRun::main(argc, argv, [&] {
        probe = std::make_unique<FirstFrameProbe>();
        qApp->installEventFilter(probe.get());
    });
}
