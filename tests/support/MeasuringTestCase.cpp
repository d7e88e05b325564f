// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasuringTestCase.h"

#include <QTest>

// QTest runs init() before and cleanup() after each test function, so no shell outlives its test.
void MeasuringTestCase::init()
{
    measuring = std::make_unique<MeasuringShell>();
    QVERIFY(QTest::qWaitForWindowExposed(measuring->shell()));
}

void MeasuringTestCase::cleanup()
{
    measuring.reset();
}
