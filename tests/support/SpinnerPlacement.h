// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

// The spinners of a window that do not sit flush against the right edge of their field, as tall as
// the field, each named with what is wrong; a spinner without a field counts as misplaced too.
QStringList misplacedSpinners(const QWidget *window);
