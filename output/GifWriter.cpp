// SPDX-License-Identifier: GPL-3.0-or-later
#include "GifWriter.h"

#include "AnimationTimeline.h"

#include <QIODevice>
#include <algorithm>
#include <array>
#include <gif_lib.h>
#include <limits>

namespace {

// Turns frames into a GIF with giflib, whose bytes reach the Qt device through this callback; an
// answer other than the length asked for makes giflib report a write error. start() fills the
// palette and writes the file's head, add() reduces the changed part of a frame to palette
// indices, and finish() writes the last frame and closes the file. Frames are written one late:
// add() holds the newest back, so that following frames that change nothing can lengthen its
// delay. The palette only grows at its end, so indices given out earlier stay valid.
int writeToDevice(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *file = static_cast<QIODevice *>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char *>(bytes), length));
}

} // namespace

// finish() clears the pointer when it closes the file, so this closes only one given up midway.
// Closing still writes to the device, which must therefore exist until then.
GifWriter::~GifWriter()
{
    if (m_gif) {
        int error = 0;
        EGifCloseFile(m_gif, &error);
    }
}

QString GifWriter::start(
    QIODevice *file, QSize size, const AnimationOptions &options, const QList<QRgb> &colours)
{
    m_file = file;
    m_fps = options.fps;
    for (QRgb colour : colours) {
        // An index is one byte, so 256 colours fill the palette; index() matches later ones to the
        // nearest.
        if (m_palette.size() < 256 && !m_indices.contains(colour & RGB_MASK)) {
            m_indices.insert(colour & RGB_MASK, static_cast<quint8>(m_palette.size()));
            m_palette.append(colour & RGB_MASK);
        }
    }
    if (m_palette.isEmpty())
        m_palette.append(qRgb(0, 0, 0));
    int error = 0;
    m_gif = EGifOpen(file, writeToDevice, &error);
    if (!m_gif)
        return problem(error);
    // The loop and delay extensions belong to GIF89a, and the version goes out with the screen
    // descriptor, so it is set before that.
    EGifSetGifVersion(m_gif, true);
    // The table's size is a power of 2: 5 colours take 3 bits, so 8 slots, and slots 5 to 7 repeat
    // the last colour.
    const int bits = GifBitSize(static_cast<int>(m_palette.size()));
    ColorMapObject *map = GifMakeMapObject(1 << bits, nullptr);
    for (int i = 0; i < map->ColorCount; ++i) {
        const QRgb colour = m_palette.value(i, m_palette.constLast());
        map->Colors[i] = { static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
            static_cast<GifByteType>(qBlue(colour)) };
    }
    const int put = EGifPutScreenDesc(m_gif, size.width(), size.height(), bits, 0, map);
    GifFreeMapObject(map);
    if (put != GIF_OK)
        return problem(m_gif->Error);
    // The palette may grow after this; put() compares with this count to see whether a frame uses
    // colours the file's table lacks.
    m_fileColours = static_cast<int>(m_palette.size());
    return options.loops ? putLoop() : QString();
}

// The first colours of the palette, as many as a GIF's palette can hold (a power of 2).
ColorMapObject *GifWriter::colourMap(int colours) const
{
    ColorMapObject *map = GifMakeMapObject(1 << GifBitSize(colours), nullptr);
    for (int i = 0; i < map->ColorCount; ++i) {
        const QRgb colour = m_palette.value(i, m_palette.constLast());
        map->Colors[i] = { static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
            static_cast<GifByteType>(qBlue(colour)) };
    }
    return map;
}

// Loop count 0: without end.
QString GifWriter::putLoop()
{
    static const char application[] = "NETSCAPE2.0";
    const std::array<GifByteType, 3> count { 1, 0, 0 };
    if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK
        || EGifPutExtensionBlock(m_gif, 11, application) != GIF_OK
        || EGifPutExtensionBlock(m_gif, static_cast<int>(count.size()), count.data()) != GIF_OK
        || EGifPutExtensionTrailer(m_gif) != GIF_OK)
        return problem(m_gif->Error);
    return {};
}

QString GifWriter::add(const QImage &frame, const QRect &changed, int frameIndex)
{
    const int centiseconds = AnimationTimeline::delayCentiseconds(frameIndex, m_fps);
    // At 30 frames per second the first delays are 3, 4 and 3; if frame 1 changes nothing, the
    // pending frame 0 stays 3 + 4 = 7 hundredths.
    if (changed.isEmpty() && m_hasPending) {
        m_pending.centiseconds += centiseconds;
        return {};
    }
    // Must come before the indexing below, which overwrites the pending frame and may add colours
    // to the palette.
    if (m_hasPending) {
        const QString reason = put(m_pending);
        if (!reason.isEmpty())
            return reason;
    }
    // A first frame that changes nothing still takes its time: one pixel, as it is.
    const QRect part = changed.isEmpty() ? QRect(0, 0, 1, 1) : changed;
    Pending &next = m_pending;
    next.part = part;
    next.centiseconds = centiseconds;
    next.indexed.resize(static_cast<qsizetype>(part.width()) * part.height());
    quint8 *indexed = next.indexed.data();
    QRgb last = frame.pixel(part.topLeft());
    quint8 lastIndex = index(last);
    int highest = lastIndex;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        // Rows are read as 32-bit pixels, so the frame must have such a format, and the part must
        // lie inside it.
        const auto *pixels = reinterpret_cast<const QRgb *>(frame.constScanLine(y)) + part.x();
        for (int x = 0; x < part.width(); ++x) {
            if (pixels[x] != last) {
                last = pixels[x];
                lastIndex = index(last);
                highest = std::max<int>(highest, lastIndex);
            }
            *indexed++ = lastIndex;
        }
    }
    next.highest = highest;
    m_hasPending = true;
    return {};
}

QString GifWriter::put(const Pending &frame)
{
    const QRect &part = frame.part;
    GraphicsControlBlock control {};
    // Each frame stays in place under the next, which therefore needs to hold only its changed
    // part.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    // The delay field has 16 bits, so a longer wait is cut to 65535 hundredths; the 600 s of
    // MaxSeconds make 60000.
    control.DelayTime = std::min(frame.centiseconds, int(std::numeric_limits<quint16>::max()));
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension {};
    const size_t length = EGifGCBToExtension(&control, extension.data());
    if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension.data()) != GIF_OK)
        return problem(m_gif->Error);
    // Colours beyond the file's palette come with the frame's own.
    ColorMapObject *own
        = frame.highest >= m_fileColours ? colourMap(static_cast<int>(m_palette.size())) : nullptr;
    // giflib copies the colour map, so this one is freed at once, before the result is looked at,
    // and no return leaks it.
    const int put = EGifPutImageDesc(m_gif, part.x(), part.y(), part.width(), part.height(), false, own);
    GifFreeMapObject(own);
    if (put != GIF_OK)
        return problem(m_gif->Error);
    for (int y = 0; y < part.height(); ++y) {
        auto *row
            = const_cast<GifByteType *>(frame.indexed.constData() + static_cast<qsizetype>(y) * part.width());
        if (EGifPutLine(m_gif, row, part.width()) != GIF_OK)
            return problem(m_gif->Error);
    }
    return {};
}

// The nearest colour of the palette, remembered for the next time.
quint8 GifWriter::index(QRgb colour)
{
    colour &= RGB_MASK;
    const auto found = m_indices.constFind(colour);
    if (found != m_indices.cend())
        return *found;
    if (m_palette.size() < 256) {
        const auto added = static_cast<quint8>(m_palette.size());
        m_palette.append(colour);
        m_indices.insert(colour, added);
        return added;
    }
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    // Squared distance in red, green and blue; of equally near colours the first wins, as only a
    // smaller distance replaces it.
    for (int i = 0; i < m_palette.size(); ++i) {
        const QRgb p = m_palette.at(i);
        const int r = qRed(p) - qRed(colour), g = qGreen(p) - qGreen(colour), b = qBlue(p) - qBlue(colour);
        const int distance = r * r + g * g + b * b;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    m_indices.insert(colour, static_cast<quint8>(best));
    return static_cast<quint8>(best);
}

QString GifWriter::finish()
{
    if (m_hasPending) {
        m_hasPending = false;
        const QString reason = put(m_pending);
        if (!reason.isEmpty())
            return reason;
    }
    int error = 0;
    const int closed = EGifCloseFile(m_gif, &error);
    m_gif = nullptr;
    return closed == GIF_OK ? QString() : problem(error);
}

// A write that failed has the file's own reason; giflib's words otherwise.
QString GifWriter::problem(int gifError) const
{
    if (m_file && !m_file->errorString().isEmpty() && gifError == E_GIF_ERR_WRITE_FAILED)
        return m_file->errorString();
    const char *words = GifErrorString(gifError);
    return words ? QString::fromLatin1(words) : QString();
}
