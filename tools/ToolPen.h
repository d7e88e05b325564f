#pragma once

#include <QtGlobal>

QT_FORWARD_DECLARE_CLASS(QColor)

// A pen a tool draws its curves with: the colour's red, green and blue, and the width in pixels.
// Plain numbers keep the pens with the tools' arithmetic, free of Qt Gui; the drawing side asks for
// the colour as a QColor.
struct ToolPen {
    int red;
    int green;
    int blue;
    int width;

    template <typename Colour = QColor> constexpr Colour colour() const { return Colour(red, green, blue); }
};
