// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QImage;

// Writes a 24-bit picture as a PNG file whose rows are stored without PNG's row filters. Filtered
// rows compress a little better, but undoing the filters is the larger part of reading the picture,
// which the program does at every start. Returns whether the file was written.
bool writeUnfilteredPng(const QImage &picture, const QString &fileName);
