// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// The middle value (the mean of the two middle values for an even count); 0 for no values.
double median(QList<double> values);
