// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MeasuringShell.h"

#include <QObject>
#include <memory>

// A test of what the status bar shows of the mouse over a canvas: every test function gets a new
// shell, shown and exposed, in `measuring`.
class MeasuringTestCase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<MeasuringShell> measuring;
};
