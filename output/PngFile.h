// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CanvasPicture;

// A canvas's picture as a PNG file, pixel for pixel as the surface holds it.
class PngFile {
public:
    // Writes the picture to the file; answers why it could not, or an empty text. The picture goes
    // to a temporary file first and replaces the named one only when complete, so that a failure
    // leaves an existing file as it was.
    static QString write(const CanvasPicture &picture, const QString &fileName);
};
