// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace gui {

// The program's style at the zoom of the moment: the indicators of check boxes and radio buttons,
// the handles and grooves of sliders and the arrows of spinners and other buttons grow with the zoom
// as the fonts and the forms do. At 100 % it draws as the style it wraps.
class ZoomStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps a new style of the name given (one of QStyleFactory's keys).
    explicit ZoomStyle(const QString &baseName);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

    // Whether a metric is one of the sizes that grow with the zoom.
    static bool zooms(PixelMetric metric);
    // Puts a zoom style in place of the application's style, wrapping the style in use, and makes
    // every widget measure and paint itself again; nothing while the application has no widgets.
    static void install();
};

} // namespace gui
