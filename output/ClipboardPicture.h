// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class CanvasPicture;

// A canvas's picture on the clipboard, pixel for pixel as saved in a PNG file.
class ClipboardPicture {
    Q_DECLARE_TR_FUNCTIONS(ClipboardPicture)
public:
    // Answers why the picture could not be copied, or an empty text.
    static QString copy(const CanvasPicture &picture);
};
