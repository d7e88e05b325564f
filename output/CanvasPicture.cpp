// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasPicture.h"

#include "LightLook.h"

#include <gui/CustomControl.h>
#include <gui/DrawingRecord.h>
#include <gui/VectorPicture.h>
#include <gui/Window.h>

#include <QPainter>

// Gives a canvas's picture from the surface's pixels or by painting the record again: image()
// chooses, and paintVectors() does the painting, for image() too. The record is kept by pointer,
// not copied, so it must outlive the picture.
CanvasPicture::CanvasPicture(const gui::DrawingRecord &record, QSize size, bool light, QImage pixels)
    : m_record(&record)
    , m_size(size)
    , m_light(light)
    , m_pixels(std::move(pixels))
{
}

CanvasPicture CanvasPicture::of(const gui::CustomControl &canvas, bool light)
{
    CanvasPicture picture(canvas.drawingRecord(), canvas.Size(), light, canvas.surface());
    const gui::Window *owner = canvas.Owner();
    picture.setTitle(owner ? owner->Caption() : QString());
    return picture;
}

QRect CanvasPicture::area() const
{
    // At least 1 by 1, so that image() has something to paint on: a size of 0 by 40 becomes 1 by
    // 40.
    return QRect(QPoint(0, 0), m_size.expandedTo(QSize(1, 1)));
}

QImage CanvasPicture::image() const
{
    // The surface shows the program's profile.
    const bool light = m_light && !m_profile.lightCanvas();
    // The pixels hold the program's current profile, so another profile needs the record; if that
    // overflowed, the pixels serve all the same, being more complete than a painting from it.
    if (!m_pixels.isNull() && (m_profile == gui::DisplayProfile::current() || !hasVectors()))
        return light ? LightLook::pixels(m_pixels) : m_pixels;
    QImage painted(area().size(), QImage::Format_RGB32);
    painted.fill(Qt::black);
    QPainter painter(&painted);
    paintVectors(&painter);
    return painted;
}

bool CanvasPicture::hasVectors() const
{
    return m_record->complete();
}

QString CanvasPicture::noVectorsReason()
{
    return tr("Diese Zeichnung hat mehr als %L1 Linien. Als Vektorgrafik ist sie darum nicht verfügbar; "
              "als PNG-Bild lässt sie sich speichern.")
        .arg(static_cast<qulonglong>(gui::DrawingRecord::maxLines));
}

void CanvasPicture::paintVectors(QPainter *painter) const
{
    const bool light = m_light && !m_profile.lightCanvas();
    gui::VectorPicture::paint(painter, *m_record, area(), m_profile,
        [light](const QColor &screen) { return light ? LightLook::colour(screen) : screen; });
}
