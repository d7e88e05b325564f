// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gui/DisplayProfile.h>

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace gui {
class CustomControl;
class DrawingRecord;
} // namespace gui

// A canvas's picture as the picture outputs take it (PNG and SVG files, the clipboard, the printer),
// without its window: the record of what was drawn, the size in the canvas's own pixels, the
// surface's pixels where there are any, whether it is wanted in the light look, the display profile
// it is painted in, and its title. A picture made from a record and a size alone (a small picture
// of a canvas, a frame of its drawing), or in another profile than the screen's, is painted from the
// record.
class CanvasPicture {
    Q_DECLARE_TR_FUNCTIONS(CanvasPicture)
public:
    CanvasPicture(const gui::DrawingRecord &record, QSize size, bool light, QImage pixels = {});
    // The picture a canvas shows now, titled after its window.
    static CanvasPicture of(const gui::CustomControl &canvas, bool light);

    const gui::DrawingRecord &record() const { return *m_record; }
    QSize size() const { return m_size; }
    // The canvas's area in its own pixels.
    QRect area() const;
    bool light() const { return m_light; }
    // The display profile: the program's when the picture is made. The light look changes nothing
    // in a profile whose canvas is light already.
    const gui::DisplayProfile &profile() const { return m_profile; }
    void setProfile(const gui::DisplayProfile &profile) { m_profile = profile; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    // The pixels as saved and copied: the surface's, pixel for pixel, in the light look where asked;
    // painted from the record where there are no pixels.
    QImage image() const;
    // Whether there is a vector picture: not when the record overflowed.
    bool hasVectors() const;
    // Why there is none, for a message.
    static QString noVectorsReason();
    // Paints the record as vector graphics in the canvas's own pixels.
    void paintVectors(QPainter *painter) const;

private:
    const gui::DrawingRecord *m_record;
    QSize m_size;
    bool m_light;
    gui::DisplayProfile m_profile = gui::DisplayProfile::current();
    QImage m_pixels;
    QString m_title;
};
