// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnfilteredPng.h"

#include <QFile>
#include <QImage>
#include <cstdio>
#include <memory>
#include <png.h>

namespace {

// Writes a picture through libpng as 8-bit RGB rows with the row filter switched off. Two small
// owners close the file and free libpng's structures, so that the early returns need no clean-up
// of their own. The writer is made after the file and is therefore destroyed before it.
struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // libpng accepts null structures here, so this also serves where creating one of them failed.
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

} // namespace

bool writeUnfilteredPng(const QImage &picture, const QString &fileName)
{
    // RGB888 holds red, green and blue as three bytes in that order, as PNG_COLOR_TYPE_RGB expects
    // its rows.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(QFile::encodeName(fileName).constData(), "wb"));
    if (!file)
        return false;
    PngWriter writer;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!writer.png)
        return false;
    writer.info = png_create_info_struct(writer.png);
    if (!writer.info)
        return false;
    // libpng reports errors by a long jump back to here.
    if (setjmp(png_jmpbuf(writer.png)))
        return false;
    png_init_io(writer.png, file.get());
    png_set_IHDR(writer.png, writer.info, rgb.width(), rgb.height(), 8, PNG_COLOR_TYPE_RGB,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer.png, 9);
    png_write_info(writer.png, writer.info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(writer.png, rgb.constScanLine(y));
    png_write_end(writer.png, nullptr);
    return true;
}
