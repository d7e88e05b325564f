// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The desktop's icon of the program as PNG pictures of the theme's sizes, drawn from its SVG with
// anti-aliasing onto a transparent ground.
class IconRendering {
public:
    // The picture at size × size pixels, or a null image when the SVG cannot be read.
    static QImage render(const QString &svgFile, int size);
    // Arguments: the SVG, the output folder, then the sizes. Answers the problem, or an empty text.
    static QString writeAll(const QStringList &arguments);
};
