// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplashPicture.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QtEndian>
#include <cstring>

namespace {

// Width, height and number of colours, each a little-endian 16-bit number; then the colours as
// 32-bit ARGB, then the rows of colour indices.
constexpr qsizetype HeaderBytes = 6;

// The caller makes sure that two bytes exist at this place. They need no alignment: the bytes 9D
// 01 give 0x019D, which is 413.
quint16 number(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

// A resource that cannot be opened and bytes that decode refuses both end in a null pixmap.
QPixmap SplashPicture::pixmap()
{
    QFile file(QStringLiteral(":/bitmaps/SPLASH_BMP.pixels"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QPixmap::fromImage(decode(file.readAll()));
}

QByteArray SplashPicture::encode(const QImage &picture)
{
    // RGB32 sets the unused alpha byte alike in all pixels, so that equal colours are equal keys
    // in the hash.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> colours;
    QHash<QRgb, quint8> indices;
    QByteArray pixels;
    pixels.reserve(qsizetype(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            auto found = indices.constFind(line[x]);
            if (found == indices.cend()) {
                // Tested before inserting: the 256th colour still gets index 255, the largest a
                // byte holds, and the 257th ends the encoding.
                if (colours.size() == 256)
                    return {};
                found = indices.insert(line[x], static_cast<quint8>(colours.size()));
                colours.append(line[x]);
            }
            pixels.append(static_cast<char>(*found));
        }
    }
    QByteArray bytes(HeaderBytes + colours.size() * 4, '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(rgb.width()), bytes.data());
    qToLittleEndian<quint16>(static_cast<quint16>(rgb.height()), bytes.data() + 2);
    qToLittleEndian<quint16>(static_cast<quint16>(colours.size()), bytes.data() + 4);
    for (qsizetype i = 0; i < colours.size(); ++i)
        qToLittleEndian<quint32>(colours.at(i), bytes.data() + HeaderBytes + i * 4);
    return bytes + pixels;
}

QImage SplashPicture::decode(const QByteArray &bytes)
{
    if (bytes.size() < HeaderBytes)
        return {};
    const int width = number(bytes, 0);
    const int height = number(bytes, 2);
    const int count = number(bytes, 4);
    // With 3 colours the indices start at 6 + 3 × 4 = 18; a picture of 413 × 412 then needs
    // exactly 18 + 170156 = 170174 bytes.
    const qsizetype pixelsAt = HeaderBytes + qsizetype(count) * 4;
    // The exact size is demanded before anything is copied, so the reads below stay inside the
    // bytes.
    if (count == 0 || count > 256 || bytes.size() != pixelsAt + qsizetype(width) * height)
        return {};
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours.append(qFromLittleEndian<quint32>(bytes.constData() + HeaderBytes + i * 4));
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(colours);
    // Copied row by row because QImage pads its rows to four bytes: a row of 413 indices takes 416
    // there.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + pixelsAt + qsizetype(y) * width, size_t(width));
    // An index beyond the colours would paint at random.
    for (int y = 0; y < height; ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            if (line[x] >= count)
                return {};
    }
    return image;
}
