// SPDX-License-Identifier: GPL-3.0-or-later
#include "LightLook.h"

#include <canvas/CanvasColours.h>

#include <QHash>

namespace {

bool &lightChosen()
{
    static bool light = false;
    return light;
}

} // namespace

bool LightLook::chosen()
{
    return lightChosen();
}

void LightLook::choose(bool light)
{
    lightChosen() = light;
}

QColor LightLook::colour(const QColor &screen)
{
    if (screen == CanvasColours::Background)
        return CanvasColours::PaperBackground;
    if (screen == CanvasColours::Grid)
        return CanvasColours::PaperGrid;
    return QColor::fromRgb(screen.darker(CanvasColours::PaperDarkening).rgb());
}

// The surface's pixels are painted aliased, each in one of the few colours of the drawing, so the
// light version is every pixel's colour exchanged.
QImage LightLook::pixels(const QImage &screen)
{
    QImage light = screen.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, QRgb> exchanged;
    for (int y = 0; y < light.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(light.scanLine(y));
        for (int x = 0; x < light.width(); ++x) {
            auto found = exchanged.constFind(line[x]);
            if (found == exchanged.cend())
                found = exchanged.insert(line[x], colour(QColor::fromRgb(line[x])).rgb());
            line[x] = *found;
        }
    }
    return light;
}
