// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPicture.h"

#include "SurfacePixels.h"

#include <gui/DrawingRecord.h>

#include <QColor>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRegion>
#include <QSet>
#if __has_include(<QSvgRenderer>)
#include <QSvgRenderer>
#define KURVIX_SVG_RENDERER
#endif
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>

namespace SvgPicture {

namespace {

QString number(double value)
{
    return QString::number(value, 'f', 1);
}

QString lineText(double x1, double y1, double x2, double y2, const QString &colour, double width)
{
    return QStringLiteral("%1,%2 %3,%4 %5 %6")
        .arg(number(x1), number(y1), number(x2), number(y2), colour, number(width));
}

QString dotText(double x, double y, const QString &colour, double width)
{
    return QStringLiteral("dot %1,%2 %3 %4").arg(number(x), number(y), colour, number(width));
}

struct Style {
    QString stroke;
    QString fill;
    double width = 1;
};

// A rendered pixel this close to a colour is that colour.
constexpr int Exactly = 8;
// The screen rounds the edges of a line to whole pixels, aliased, where the renderer smooths them:
// an edge, and a gap of a pixel between two wide lines, may lie a pixel further on one than on the
// other. Two pixels cover that and still find a line that is missing or out of place.
constexpr int Reach = 2;
// Where a wide line grazes a thin one that ends under it, the thin one's last pixels are covered a few
// pixels earlier or later; a line missing or out of place leaves hundreds of pixels without partner.
constexpr qsizetype Strays = 12;

int channelDistance(QRgb a, QRgb b)
{
    return std::max(
        { std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

} // namespace

QStringList strokes(const QByteArray &svg, QStringList *fills)
{
    QStringList found;
    QList<Style> styles { Style() };
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            styles.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            Style style = styles.constLast();
            if (attributes.hasAttribute(QLatin1String("stroke")))
                style.stroke = attributes.value(QLatin1String("stroke")).toString();
            if (attributes.hasAttribute(QLatin1String("fill")))
                style.fill = attributes.value(QLatin1String("fill")).toString();
            if (attributes.hasAttribute(QLatin1String("stroke-width")))
                style.width = attributes.value(QLatin1String("stroke-width")).toDouble();
            styles.append(style);
        } else if (xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("line")) {
            QList<double> points;
            if (xml.name() == QLatin1String("line")) {
                for (const char *name : { "x1", "y1", "x2", "y2" })
                    points.append(attributes.value(QLatin1String(name)).toDouble());
            } else {
                const QString text = attributes.value(QLatin1String("points")).toString();
                for (const QString &pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    for (const QString &value : pair.split(QLatin1Char(',')))
                        points.append(value.toDouble());
            }
            // A point repeated in a polyline is the dot its round ends leave there.
            for (qsizetype i = 0; i + 3 < points.size(); i += 2) {
                if (points[i] == points[i + 2] && points[i + 1] == points[i + 3])
                    found.append(dotText(
                        points[i], points[i + 1], styles.constLast().stroke, styles.constLast().width));
                else
                    found.append(lineText(points[i], points[i + 1], points[i + 2], points[i + 3],
                        styles.constLast().stroke, styles.constLast().width));
            }
        } else if (xml.name() == QLatin1String("circle")) {
            found.append(dotText(attributes.value(QLatin1String("cx")).toDouble(),
                attributes.value(QLatin1String("cy")).toDouble(), styles.constLast().fill,
                2 * attributes.value(QLatin1String("r")).toDouble()));
        } else if (xml.name() == QLatin1String("rect") && fills) {
            fills->append(styles.constLast().fill);
        }
    }
    return found;
}

QStringList strokes(const gui::DrawingRecord &record, QSize canvas)
{
    // Lines painted through a clip that leaves out part of the canvas (a repaint of a part) are cut
    // to it in the file; they are not listed.
    class Lines : public gui::DrawingRecord::Visitor {
    public:
        explicit Lines(QSize canvas)
            : m_canvas(canvas)
        {
        }
        void clip(const QRegion *region) override
        {
            m_clipped = region && !(QRegion(QRect(QPoint(0, 0), m_canvas)) - *region).isEmpty();
        }
        void line(const QLine &line, const gui::Pen &pen) override
        {
            if (m_clipped)
                return;
            const double width = pen.width <= 1 ? 1 : pen.width;
            const double offset = static_cast<int>(width) % 2 ? 0.5 : 0.0;
            const QString colour = pen.color.name();
            if (line.p1() == line.p2())
                found.append(dotText(line.x1() + offset, line.y1() + offset, colour, width));
            else
                found.append(lineText(line.x1() + offset, line.y1() + offset, line.x2() + offset,
                    line.y2() + offset, colour, width));
        }
        void fill(const QRect &, const gui::Brush &) override { }

        QStringList found;

    private:
        QSize m_canvas;
        bool m_clipped = false;
    };
    Lines lines(canvas);
    record.replay(lines);
    return lines.found;
}

bool canRender()
{
#ifdef KURVIX_SVG_RENDERER
    return true;
#else
    return false;
#endif
}

QImage render(const QString &fileName, QSize size)
{
    const QSize fine = size * Fineness;
    QImage image(fine, QImage::Format_RGB32);
    image.fill(Qt::black);
#ifdef KURVIX_SVG_RENDERER
    QSvgRenderer renderer(fileName);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(fine)));
    return image;
#else
    // Without a renderer there is no picture to compare.
    Q_UNUSED(fileName);
    return {};
#endif
}

QString differenceBeyondAPixel(const QImage &screenImage, const QImage &renderImage)
{
    const QImage screen = screenImage.convertToFormat(QImage::Format_RGB32);
    const QImage painted = renderImage.convertToFormat(QImage::Format_RGB32);
    if (painted.size() != screen.size() * Fineness)
        return QStringLiteral("sizes differ");
    QList<QRgb> palette;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (!palette.contains(screen.pixel(x, y)))
                palette.append(screen.pixel(x, y));
        }
    }
    // The rendered pixels within the reach of the screen's pixel (x, y).
    auto renderedNear = [&](int x, int y, QRgb colour) {
        const int top = std::max(0, (y - Reach) * Fineness);
        const int bottom = std::min(painted.height(), (y + Reach + 1) * Fineness);
        const int left = std::max(0, (x - Reach) * Fineness);
        const int right = std::min(painted.width(), (x + Reach + 1) * Fineness);
        for (int ry = top; ry < bottom; ++ry) {
            for (int rx = left; rx < right; ++rx) {
                if (channelDistance(painted.pixel(rx, ry), colour) <= Exactly)
                    return true;
            }
        }
        return false;
    };
    QStringList missing;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb colour = screen.pixel(x, y);
            if (!renderedNear(x, y, colour))
                missing.append(
                    QStringLiteral("%1,%2 (%3)").arg(x).arg(y).arg(QColor::fromRgb(colour).name()));
        }
    }
    if (missing.size() > Strays)
        return QStringLiteral("%1 screen pixels are missing from the rendered picture, first %2")
            .arg(missing.size())
            .arg(missing.first());
    for (int ry = 0; ry < painted.height(); ++ry) {
        for (int rx = 0; rx < painted.width(); ++rx) {
            const QRgb colour = painted.pixel(rx, ry);
            for (QRgb known : std::as_const(palette)) {
                if (channelDistance(colour, known) <= Exactly
                    && !SurfacePixels::colourNear(
                        screen, QPointF(rx / Fineness, ry / Fineness), QColor::fromRgba(known), Reach))
                    return QStringLiteral("rendered pixel %1,%2 (%3) is not on the screen near there")
                        .arg(rx / Fineness)
                        .arg(ry / Fineness)
                        .arg(QColor::fromRgb(colour).name());
            }
        }
    }
    return {};
}

} // namespace SvgPicture
