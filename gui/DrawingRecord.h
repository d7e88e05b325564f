// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Gdi.h"

#include <QColor>
#include <QLine>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace gui {

// What was painted on a canvas since it was last wiped, in the canvas's own pixels: every line with
// its ends, pen colour, width and role, every filled rectangle with its colour and role, and the clip
// that applied. The pens are kept as the drawing made them; the display profile gives them their
// look (colour, width, dash) whenever the record is painted, so that it can be painted again in
// another profile. From it the
// picture can be painted again at any size, and as vector graphics.
//
// The record replays itself to a visitor, in the order painted: this is the one place that reads its
// entries, for painting it again on the surface and as vector graphics.
//
// Each entry takes 24 bytes. A drawing of more than maxLines lines keeps only its pixels: the record
// is dropped and stays incomplete until the next wipe.
class DrawingRecord {
public:
    struct Entry {
        enum Kind : std::uint8_t {
            Line, // from (x1, y1) to (x2, y2); a pen of more than one pixel leaves a dot at a point
            Fill, // the rectangle at (x1, y1) of x2 × y2 pixels, in the colour
            Clip, // the next x1 Area entries make up the clip of the entries after them
            Area, // one rectangle of a clip, as Fill
            NoClip,
        };
        std::int32_t x1;
        std::int32_t y1;
        std::int32_t x2;
        std::int32_t y2;
        QRgb colour;
        std::uint8_t width; // up to 255 pixels
        PenRole role;
        Kind kind;
        std::uint8_t style;
    };
    static_assert(sizeof(Entry) == 24, "a recorded line takes 24 bytes");

    static constexpr std::size_t maxLines = 2'000'000;

    // What a replay tells, entry by entry.
    class Visitor {
    public:
        virtual ~Visitor() = default;
        // The clip of the lines and fills that follow: the region painted into, or null for the
        // whole canvas (where nothing was clipped). Told each time it changes.
        virtual void clip(const QRegion *region) = 0;
        // A line from its first end to its second; a pen of more than one pixel leaves a dot where
        // both ends are the same point.
        virtual void line(const QLine &line, const Pen &pen) = 0;
        virtual void fill(const QRect &rect, const Brush &brush) = 0;
    };

    DrawingRecord();
    ~DrawingRecord();
    DrawingRecord(const DrawingRecord &) = delete;
    DrawingRecord &operator=(const DrawingRecord &) = delete;

    // Starts a new record after a wipe: empty and complete.
    void clear();
    // The clip is the region painted into, or null for the whole canvas.
    void line(const QLine &line, const Pen &pen, const QRegion *clip);
    void fill(const QRect &rect, const Brush &brush, const QRegion *clip);

    // Whether every entry since the last wipe is there; false once the record overflowed.
    bool complete() const { return m_complete; }
    std::size_t size() const { return m_size; }
    const Entry &operator[](std::size_t index) const
    {
        return (*m_chunks[index / ChunkSize])[index % ChunkSize];
    }
    // Tells the visitor every entry, in the order painted.
    void replay(Visitor &visitor) const;
    // The number of lines (dots included) in the record.
    std::size_t lineCount() const { return m_lines; }

    // For the tests: a smaller bound than maxLines (0 restores it).
    static void setLimitForTesting(std::size_t limit);

private:
    // 48 KiB a chunk: every canvas records its background at once, so that a window that draws little
    // (or nothing) keeps one chunk; at 16,384 entries that chunk was a quarter of a window's memory.
    static constexpr std::size_t ChunkSize = 2048;
    using Chunk = std::array<Entry, ChunkSize>;

    void setClip(const QRegion *clip);
    void overflow();
    bool append(const Entry &entry);

    std::vector<std::unique_ptr<Chunk>> m_chunks;
    std::size_t m_size = 0;
    std::size_t m_lines = 0;
    bool m_complete = true;
    bool m_clipped = false;
    QRegion m_clip;
};

} // namespace gui
