// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingRecord.h"

#include <algorithm>

namespace gui {

namespace {

std::size_t &limitForTesting()
{
    static std::size_t limit = 0;
    return limit;
}

std::size_t limit()
{
    return limitForTesting() ? limitForTesting() : DrawingRecord::maxLines;
}

DrawingRecord::Entry rectEntry(
    DrawingRecord::Entry::Kind kind, const QRect &rect, QRgb colour, PenRole role = PenRole::Other)
{
    return { rect.x(), rect.y(), rect.width(), rect.height(), colour, 0, role, kind, 0 };
}

} // namespace

DrawingRecord::DrawingRecord() = default;
DrawingRecord::~DrawingRecord() = default;

void DrawingRecord::setLimitForTesting(std::size_t value)
{
    limitForTesting() = value;
}

void DrawingRecord::clear()
{
    // The first chunk stays for the next drawing; a long record gives its memory back.
    if (m_chunks.size() > 1)
        m_chunks.resize(1);
    m_size = 0;
    m_lines = 0;
    m_complete = true;
    m_clipped = false;
    m_clip = QRegion();
}

void DrawingRecord::line(const QLine &line, const Pen &pen, const QRegion *clip)
{
    if (!m_complete)
        return;
    setClip(clip);
    if (m_lines >= limit()) {
        overflow();
        return;
    }
    const Entry entry { line.x1(), line.y1(), line.x2(), line.y2(), pen.color.rgb(),
        static_cast<std::uint8_t>(std::clamp(pen.width, 0, 0xff)), pen.role, Entry::Line,
        static_cast<std::uint8_t>(pen.style) };
    if (append(entry))
        ++m_lines;
}

void DrawingRecord::fill(const QRect &rect, const Brush &brush, const QRegion *clip)
{
    if (!m_complete)
        return;
    setClip(clip);
    append(rectEntry(Entry::Fill, rect, brush.color.rgb(), brush.role));
}

// A clip is written only where it changes, so that a curve drawn line by line costs one entry a line.
void DrawingRecord::setClip(const QRegion *clip)
{
    if (!clip) {
        if (m_clipped)
            append({ 0, 0, 0, 0, 0, 0, PenRole::Other, Entry::NoClip, 0 });
        m_clipped = false;
        return;
    }
    if (m_clipped && m_clip == *clip)
        return;
    m_clipped = true;
    m_clip = *clip;
    append({ static_cast<std::int32_t>(clip->rectCount()), 0, 0, 0, 0, 0, PenRole::Other, Entry::Clip, 0 });
    for (const QRect &rect : *clip)
        append(rectEntry(Entry::Area, rect, 0));
}

void DrawingRecord::replay(Visitor &visitor) const
{
    for (std::size_t i = 0; i < m_size; ++i) {
        const Entry &entry = (*this)[i];
        switch (entry.kind) {
        case Entry::Line:
            visitor.line(QLine(entry.x1, entry.y1, entry.x2, entry.y2),
                Pen { entry.style, entry.width, QColor::fromRgb(entry.colour), entry.role });
            break;
        case Entry::Fill:
            visitor.fill(QRect(entry.x1, entry.y1, entry.x2, entry.y2),
                Brush { QColor::fromRgb(entry.colour), entry.role });
            break;
        case Entry::Clip: {
            // Its areas follow it.
            QRegion region;
            const std::size_t end = std::min(m_size, i + 1 + static_cast<std::size_t>(entry.x1));
            for (; i + 1 < end; ++i) {
                const Entry &area = (*this)[i + 1];
                region += QRect(area.x1, area.y1, area.x2, area.y2);
            }
            visitor.clip(&region);
            break;
        }
        case Entry::Area:
            break;
        case Entry::NoClip:
            visitor.clip(nullptr);
            break;
        }
    }
}

// Too long to keep: the pixels alone stand for this drawing from now on.
void DrawingRecord::overflow()
{
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_size = 0;
    m_lines = 0;
    m_complete = false;
}

bool DrawingRecord::append(const Entry &entry)
{
    if (!m_complete)
        return false;
    // Fills and clips come with repaints, a few per drawing; the bound on them only guards against a
    // record that would grow without end.
    if (m_size >= 2 * limit()) {
        overflow();
        return false;
    }
    if (m_size / ChunkSize == m_chunks.size())
        // Not zeroed: only the entries written are read, and untouched pages cost no memory.
        m_chunks.push_back(std::unique_ptr<Chunk>(new Chunk));
    (*m_chunks[m_size / ChunkSize])[m_size % ChunkSize] = entry;
    ++m_size;
    return true;
}

} // namespace gui
