// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconRendering.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

// Renders one SVG file into square PNG icons, one for each size asked for, each in a folder named
// after its size. writeAll() checks the arguments, calls render() for each size and stops at the
// first problem, so icons written before it stay on the disk. An empty text means that all were
// written.
QImage IconRendering::render(const QString &svgFile, int size)
{
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // The painter has to let go of the image before it is converted and returned.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString IconRendering::writeAll(const QStringList &arguments)
{
    if (arguments.size() < 3)
        return QStringLiteral("usage: make_icon_pngs SVG FOLDER SIZE…");
    const QString svg = arguments.at(0);
    const QDir folder(arguments.at(1));
    for (const QString &sizeText : arguments.mid(2)) {
        bool whole = false;
        const int size = sizeText.toInt(&whole);
        // Text such as "48px" fails as a whole instead of counting as 48.
        if (!whole || size < 1)
            return QStringLiteral("%1 is no size").arg(sizeText);
        const QImage image = render(svg, size);
        if (image.isNull())
            return QStringLiteral("%1 is no SVG picture").arg(svg);
        // Both places take the same number: 48 gives 48x48/apps.
        const QString name = QStringLiteral("%1x%1/apps").arg(size);
        if (!folder.mkpath(name) || !image.save(folder.filePath(name + QStringLiteral("/kurvix.png")), "PNG"))
            return QStringLiteral("cannot write into %1").arg(folder.filePath(name));
    }
    return {};
}
