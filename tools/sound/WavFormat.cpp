// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavFormat.h"

#include <tools/SoundSource.h>

#include <QtEndian>
#include <algorithm>
#include <limits>

namespace {

void append32(QByteArray &bytes, std::uint32_t value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void append16(QByteArray &bytes, std::uint16_t value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

} // namespace

// The division rounds down to whole frames: (4,294,967,295 - 36) / 4 gives 1,073,741,814.
std::int64_t WavFormat::maxFrames()
{
    // The RIFF size counts the whole file but its first 8 bytes.
    return (std::int64_t(std::numeric_limits<std::uint32_t>::max()) - (HeaderBytes - 8)) / BytesPerFrame;
}

QByteArray WavFormat::header(std::int64_t frames)
{
    // The clamp comes before the narrowing, so the size fits 32 bits even with the 36 header bytes
    // added below; a negative count gives an empty data chunk.
    const auto dataBytes
        = static_cast<std::uint32_t>(std::clamp<std::int64_t>(frames, 0, maxFrames()) * BytesPerFrame);
    constexpr std::uint16_t bits = 16;
    constexpr auto channels = static_cast<std::uint16_t>(SoundSource::Channels);
    constexpr auto rate = static_cast<std::uint32_t>(SoundSource::SampleRate);
    QByteArray bytes;
    bytes.reserve(HeaderBytes);
    bytes.append("RIFF", 4);
    append32(bytes, dataBytes + (HeaderBytes - 8));
    bytes.append("WAVE", 4);
    bytes.append("fmt ", 4);
    // The length of the format fields up to the "data" tag: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    append32(bytes, 16);
    append16(bytes, 1); // PCM
    append16(bytes, channels);
    append32(bytes, rate);
    append32(bytes, rate * BytesPerFrame);
    append16(bytes, static_cast<std::uint16_t>(BytesPerFrame));
    append16(bytes, bits);
    bytes.append("data", 4);
    append32(bytes, dataBytes);
    return bytes;
}

QByteArray WavFormat::samples(const std::int16_t *samples, int frames)
{
    // The buffer may start uninitialized only because the conversion fills it whole, so
    // BytesPerFrame must stay two bytes per channel. Widening frames first keeps the product from
    // overflowing int.
    QByteArray bytes(qsizetype(frames) * BytesPerFrame, Qt::Uninitialized);
    qToLittleEndian<std::int16_t>(samples, qsizetype(frames) * SoundSource::Channels, bytes.data());
    return bytes;
}
