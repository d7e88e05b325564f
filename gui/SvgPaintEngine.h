// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QByteArray>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>

namespace gui {

// The engine behind SvgPaintDevice: gathers the document in memory while the painter paints and
// writes it to the device's output when the painter ends.
class SvgPaintEngine : public QPaintEngine {
public:
    SvgPaintEngine();

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &changed) override;
    Type type() const override { return QPaintEngine::SVG; }

    void drawLines(const QLineF *lines, int count) override;
    void drawRects(const QRectF *rects, int count) override;
    void drawEllipse(const QRectF &rect) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override;
    void drawImage(const QRectF &target, const QImage &image, const QRectF &source,
        Qt::ImageConversionFlags flags) override;

    // The SVG text of a number: as short as it can be and still read back the same.
    static QByteArray number(qreal value);
    // The style attributes of a group for a pen, a brush and a transform.
    static QByteArray style(const QPen &pen, const QBrush &brush, const QTransform &transform, qreal opacity);

private:
    // Opens the group for the current style unless it is the one already open.
    void useStyle();
    // As useStyle, with no fill (polylines and lines are strokes only).
    void useStrokeStyle();
    void openGroup(const QByteArray &attributes);
    void closeGroup();
    static QByteArray fillRule(Qt::FillRule rule);

    QByteArray m_body;
    QByteArray m_openGroup;
    bool m_groupOpen = false;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    qreal m_opacity = 1;
};

} // namespace gui
