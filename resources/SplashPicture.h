// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

// The splash screen's picture, compiled in as its palette and one byte per pixel
// (":/bitmaps/SPLASH_BMP.pixels", written by the picture's generator beside SPLASH_BMP.png). Made
// straight from those bytes, it needs none of Qt's image readers, whose first use at start looks
// through every image format plugin and decodes the PNG file: most of a millisecond and a half.
class SplashPicture {
public:
    static QPixmap pixmap();
    // The picture as that file holds it, or an empty array where it has more than 256 colours.
    static QByteArray encode(const QImage &picture);
    // The picture of such bytes, or a null image where they are not one.
    static QImage decode(const QByteArray &bytes);
};
