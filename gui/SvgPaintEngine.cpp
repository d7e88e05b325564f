// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPaintEngine.h"

#include "SvgPaintDevice.h"

#include <QBuffer>
#include <QColor>
#include <QGradient>
#include <QIODevice>
#include <QImage>
#include <QLocale>
#include <QPainterPath>
#include <QPixmap>

namespace gui {

namespace {

// Turns the calls of a QPainter into the text of an SVG document. Painting starts in begin, which
// readies the output and resets the state; updateState then only remembers pen, brush, transform
// and opacity. A drawing function that has something to show first makes sure that the open group
// carries the current style, then appends its element to m_body. In end the last group is closed
// and the head, title and description are put before the body, so that nothing reaches the output
// earlier. The features masked out here are those the engine does not claim to QPainter.
constexpr QPaintEngine::PaintEngineFeatures svgFeatures()
{
    return QPaintEngine::AllFeatures
        & ~(QPaintEngine::PatternBrush | QPaintEngine::PerspectiveTransform
            | QPaintEngine::ConicalGradientFill | QPaintEngine::PorterDuff);
}

QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// The colour a brush paints with; a gradient is written in its first colour.
QColor brushColour(const QBrush &brush)
{
    if (const QGradient *gradient = brush.gradient(); gradient && !gradient->stops().isEmpty())
        return gradient->stops().constFirst().second;
    return brush.color();
}

QByteArray colourAttributes(const char *name, const QColor &colour)
{
    // name() gives the colour as #rrggbb without its alpha, so a translucent colour needs a second
    // attribute, such as fill-opacity beside fill. An opaque one does without it.
    QByteArray text = ' ' + QByteArray(name) + "=\"" + colour.name().toLatin1() + '"';
    if (colour.alpha() < 255)
        text += ' ' + QByteArray(name) + "-opacity=\"" + SvgPaintEngine::number(colour.alphaF()) + '"';
    return text;
}

QByteArray capName(Qt::PenCapStyle cap)
{
    switch (cap) {
    case Qt::RoundCap:
        return "round";
    case Qt::SquareCap:
        return "square";
    default:
        return "butt";
    }
}

QByteArray joinName(Qt::PenJoinStyle join)
{
    switch (join) {
    case Qt::RoundJoin:
        return "round";
    case Qt::BevelJoin:
        return "bevel";
    // Both of Qt's miter joins end here, which is why penAttributes writes a miter limit for
    // either.
    default:
        return "miter";
    }
}

QByteArray penAttributes(const QPen &pen)
{
    if (pen.style() == Qt::NoPen)
        return " stroke=\"none\"";
    // Qt's pen of width 0 still paints a thin line, but SVG does not paint a stroke of width 0, so
    // it is written as 1. The dashes below are scaled by this same width.
    const qreal width = pen.widthF() > 0 ? pen.widthF() : 1;
    QByteArray text = colourAttributes("stroke", brushColour(pen.brush()));
    text += " stroke-width=\"" + SvgPaintEngine::number(width) + '"';
    text += " stroke-linecap=\"" + capName(pen.capStyle()) + '"';
    text += " stroke-linejoin=\"" + joinName(pen.joinStyle()) + '"';
    if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
        text += " stroke-miterlimit=\"" + SvgPaintEngine::number(pen.miterLimit()) + '"';
    if (pen.style() != Qt::SolidLine) {
        // Qt gives the dashes in pen widths, SVG in the picture's units.
        QByteArray dashes;
        // At width 3 a pattern of 4, 2 becomes 12,6.
        for (qreal dash : pen.dashPattern())
            dashes += (dashes.isEmpty() ? "" : ",") + SvgPaintEngine::number(dash * width);
        if (!dashes.isEmpty())
            text += " stroke-dasharray=\"" + dashes + '"';
        if (pen.dashOffset() != 0)
            text += " stroke-dashoffset=\"" + SvgPaintEngine::number(pen.dashOffset() * width) + '"';
    }
    return text;
}

QByteArray brushAttributes(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return " fill=\"none\"";
    return colourAttributes("fill", brushColour(brush));
}

QByteArray point(const QPointF &at)
{
    return SvgPaintEngine::number(at.x()) + ',' + SvgPaintEngine::number(at.y());
}

QByteArray pngData(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The picture is embedded as a data URI, so the document refers to no other file.
    return "data:image/png;base64," + png.toBase64();
}

} // namespace

SvgPaintEngine::SvgPaintEngine()
    : QPaintEngine(svgFeatures())
{
}

QByteArray SvgPaintEngine::number(qreal value)
{
    // Catches negative zero too, which compares equal to 0 and thus loses its sign.
    if (value == 0)
        return "0";
    // The fewest digits that read back as the same double. The decimal sign is a point in any
    // locale, which matters because point() separates its coordinates with a comma.
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray SvgPaintEngine::style(
    const QPen &pen, const QBrush &brush, const QTransform &transform, qreal opacity)
{
    // This text is also what openGroup compares, so equal states must give equal text.
    QByteArray text = brushAttributes(brush) + penAttributes(pen);
    if (opacity < 1)
        text += " opacity=\"" + number(opacity) + '"';
    if (!transform.isIdentity()) {
        // SVG reads the six numbers as a b c d e f, with x' = ax + cy + e, which is Qt's order m11
        // m12 m21 m22 dx dy. Moving by (10, 20) gives 1 0 0 1 10 20.
        text += " transform=\"matrix(" + number(transform.m11()) + ' ' + number(transform.m12()) + ' '
            + number(transform.m21()) + ' ' + number(transform.m22()) + ' ' + number(transform.dx()) + ' '
            + number(transform.dy()) + ")\"";
    }
    return text;
}

bool SvgPaintEngine::begin(QPaintDevice *device)
{
    // The cast is unchecked: this engine may only be used with an SvgPaintDevice.
    auto *svg = static_cast<SvgPaintDevice *>(device);
    QIODevice *output = svg->output();
    if (!output)
        return false;
    // A device that is already open is used as it is. It is not closed in end either, so closing
    // it is left to its owner.
    if (!output->isOpen() && !output->open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (!output->isWritable())
        return false;
    // The engine outlives a single painter, so whatever an earlier painting left must go before a
    // new one starts.
    m_body.clear();
    m_groupOpen = false;
    m_openGroup.clear();
    m_pen = QPen();
    m_brush = QBrush();
    m_transform = QTransform();
    m_opacity = 1;
    setActive(true);
    return true;
}

bool SvgPaintEngine::end()
{
    // Must come before m_body is copied into the document, or the last group would lack its
    // closing tag.
    closeGroup();
    auto *svg = static_cast<SvgPaintDevice *>(paintDevice());
    const QRect box = svg->viewBox();
    // Width and height set the size on the page, the viewBox the part of the coordinates shown in
    // it: a size of 800 by 600 with a box of 400 by 300 shows everything twice as large.
    QByteArray document
        = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
          " version=\"1.1\" width=\""
        + number(svg->size().width()) + "\" height=\"" + number(svg->size().height()) + "\" viewBox=\""
        + number(box.x()) + ' ' + number(box.y()) + ' ' + number(box.width()) + ' ' + number(box.height())
        + "\">\n";
    if (!svg->title().isEmpty())
        document += "<title>" + escaped(svg->title()) + "</title>\n";
    if (!svg->description().isEmpty())
        document += "<desc>" + escaped(svg->description()) + "</desc>\n";
    document += m_body;
    document += "</svg>\n";
    m_body.clear();
    setActive(false);
    // A write that fails or falls short makes end return false.
    return svg->output()->write(document) == document.size();
}

void SvgPaintEngine::updateState(const QPaintEngineState &changed)
{
    // Only the parts flagged as changed are taken over. Nothing is written yet, so several changes
    // in a row without a shape between them leave no empty groups.
    const QPaintEngine::DirtyFlags flags = changed.state();
    if (flags & DirtyPen)
        m_pen = changed.pen();
    if (flags & DirtyBrush)
        m_brush = changed.brush();
    if (flags & DirtyTransform)
        m_transform = changed.transform();
    if (flags & DirtyOpacity)
        m_opacity = changed.opacity();
}

void SvgPaintEngine::openGroup(const QByteArray &attributes)
{
    // Shapes of one style share a group: a curve of a thousand lines in one pen opens it once.
    if (m_groupOpen && attributes == m_openGroup)
        return;
    // Closing the old group first keeps the groups side by side. Nested ones would multiply their
    // transforms and opacities.
    closeGroup();
    m_body += "<g" + attributes + ">\n";
    m_openGroup = attributes;
    m_groupOpen = true;
}

void SvgPaintEngine::closeGroup()
{
    // No group is open before the first shape, or at the end of a drawing without any.
    if (!m_groupOpen)
        return;
    m_body += "</g>\n";
    m_groupOpen = false;
}

void SvgPaintEngine::useStyle()
{
    openGroup(style(m_pen, m_brush, m_transform, m_opacity));
}

void SvgPaintEngine::useStrokeStyle()
{
    // The empty brush writes a fill of none; without it SVG would fill the area an open polyline
    // encloses.
    openGroup(style(m_pen, QBrush(), m_transform, m_opacity));
}

QByteArray SvgPaintEngine::fillRule(Qt::FillRule rule)
{
    return rule == Qt::OddEvenFill ? " fill-rule=\"evenodd\"" : " fill-rule=\"nonzero\"";
}

void SvgPaintEngine::drawLines(const QLineF *lines, int count)
{
    // A line has no area to fill, so without a pen there is nothing to show and no group is
    // opened.
    if (m_pen.style() == Qt::NoPen)
        return;
    useStrokeStyle();
    for (int i = 0; i < count; ++i) {
        m_body += "<line x1=\"" + number(lines[i].x1()) + "\" y1=\"" + number(lines[i].y1()) + "\" x2=\""
            + number(lines[i].x2()) + "\" y2=\"" + number(lines[i].y2()) + "\"/>\n";
    }
}

void SvgPaintEngine::drawRects(const QRectF *rects, int count)
{
    useStyle();
    for (int i = 0; i < count; ++i) {
        m_body += "<rect x=\"" + number(rects[i].x()) + "\" y=\"" + number(rects[i].y()) + "\" width=\""
            + number(rects[i].width()) + "\" height=\"" + number(rects[i].height()) + "\"/>\n";
    }
}

void SvgPaintEngine::drawEllipse(const QRectF &rect)
{
    useStyle();
    const QPointF centre = rect.center();
    // Equal sides make a circle: a rectangle of 10 by 10 gives radius 5.
    if (rect.width() == rect.height()) {
        m_body += "<circle cx=\"" + number(centre.x()) + "\" cy=\"" + number(centre.y()) + "\" r=\""
            + number(rect.width() / 2) + "\"/>\n";
        return;
    }
    m_body += "<ellipse cx=\"" + number(centre.x()) + "\" cy=\"" + number(centre.y()) + "\" rx=\""
        + number(rect.width() / 2) + "\" ry=\"" + number(rect.height() / 2) + "\"/>\n";
}

void SvgPaintEngine::drawPath(const QPainterPath &path)
{
    useStyle();
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += 'M' + point(element) + ' ';
            break;
        case QPainterPath::LineToElement:
            data += 'L' + point(element) + ' ';
            break;
        // Qt stores a cubic curve as three elements: this one holds the first control point, and
        // two data elements follow with the second control point and the end. Together they give
        // one command, such as C1,2 3,4 5,6.
        case QPainterPath::CurveToElement:
            data += 'C' + point(element) + ' ';
            break;
        case QPainterPath::CurveToDataElement:
            data += point(element) + ' ';
            break;
        }
    }
    m_body += "<path" + fillRule(path.fillRule()) + " d=\"" + data.trimmed() + "\"/>\n";
}

void SvgPaintEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    if (count <= 0)
        return;
    if (mode == PolylineMode)
        useStrokeStyle();
    else
        useStyle();
    // Every point followed by a blank, the way SVG files are commonly written.
    QByteArray data;
    for (int i = 0; i < count; ++i)
        data += point(points[i]) + ' ';
    // A polyline stays open, while SVG closes a polygon by itself. Winding and convex mode both
    // get the nonzero rule; for a convex shape the two rules fill the same area.
    if (mode == PolylineMode)
        m_body += "<polyline points=\"" + data + "\"/>\n";
    else
        m_body += "<polygon" + fillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill)
            + " points=\"" + data + "\"/>\n";
}

void SvgPaintEngine::drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source)
{
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
}

void SvgPaintEngine::drawImage(
    const QRectF &target, const QImage &image, const QRectF &source, Qt::ImageConversionFlags)
{
    // The image needs the group for its transform and opacity; pen and brush do not affect it.
    useStyle();
    // Only the part asked for is embedded. A source with fractions is widened to whole pixels: 2
    // by 2 at (0.5, 0.5) takes 3 by 3 from (0, 0).
    const QImage part = source == QRectF(image.rect()) ? image : image.copy(source.toAlignedRect());
    // Without preserveAspectRatio set to none, SVG would keep the picture's proportions instead of
    // stretching it over the whole target.
    m_body += "<image x=\"" + number(target.x()) + "\" y=\"" + number(target.y()) + "\" width=\""
        + number(target.width()) + "\" height=\"" + number(target.height())
        + "\" preserveAspectRatio=\"none\" xlink:href=\"" + pngData(part) + "\"/>\n";
}

} // namespace gui
