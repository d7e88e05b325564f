// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace gui {

// Zooms a live form: it notes the geometry and font of the form and of each control at 100 % the
// first time it zooms, and from then on sets them to that many times their size, whatever built the
// form. Controls that a layout places get only their fonts (the layout follows their size hints);
// canvases are zoomed as canvases (CustomControl::setZoom), so that they keep their own coordinates.
class FormZoom {
public:
    explicit FormZoom(QWidget *form);

    // A control with this property set to true is placed by its window's logic at every zoom: it
    // takes the zoomed font only.
    static constexpr const char *PlacedByWindow = "placedByWindow";

    void apply(qreal factor);
    qreal factor() const { return m_factor; }

private:
    struct Kept {
        QPointer<QWidget> widget;
        bool placed = false; // its geometry is ours to set, not a layout's
        QRect geometry;
        QSize minimum;
        QSize maximum;
        bool ownFont = false;
        QFont font;
    };

    void keep(QWidget *widget, bool placed);
    void keepChildren(QWidget *parent);
    void scale(const Kept &kept, qreal factor) const;

    QPointer<QWidget> m_form;
    QList<Kept> m_kept;
    qreal m_factor = 1.0;
};

} // namespace gui
