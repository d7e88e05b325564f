// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPaintDevice>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class QIODevice;
class QPaintEngine;

namespace gui {

class SvgPaintEngine;

// A paint device that writes what a QPainter paints on it as an SVG document: lines, polylines,
// polygons, rectangles, ellipses and paths with their pen and brush, images embedded as PNG, text as
// its outlines. Each change of pen, brush or transform opens a group carrying the style, so that the
// shapes themselves hold only their geometry. The document is written when the painter ends.
class SvgPaintDevice : public QPaintDevice {
public:
    // The picture is `size` large on the page and shows the part `viewBox` of the painter's
    // coordinates. A device that is not yet open is opened for writing when painting begins.
    SvgPaintDevice(QIODevice *output, QSize size, QRect viewBox);
    ~SvgPaintDevice() override;

    void setTitle(const QString &title);
    void setDescription(const QString &description);

    QIODevice *output() const { return m_output; }
    QSize size() const { return m_size; }
    QRect viewBox() const { return m_viewBox; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QIODevice *m_output;
    QSize m_size;
    QRect m_viewBox;
    QString m_title;
    QString m_description;
    std::unique_ptr<SvgPaintEngine> m_engine;
};

} // namespace gui
