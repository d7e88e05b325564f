// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"
#include "DashTrail.h"
#include "DrawingRecord.h"
#include "PresentPacing.h"

#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>

class QAction;
class QContextMenuEvent;
class QPainter;

namespace gui {

class ExposeEvent;
class DeviceContext;

// A control that draws itself. It owns a surface image that is its pixels on screen: drawing calls
// (Gdi.h) paint into the surface at once, and the paint handler only copies the asked-for part of it
// to the screen. Because the surface keeps what was drawn, uncovering the control keeps its curves.
//
// Invalidating a region only records it; the control repaints it onto the surface (PaintBackground
// when erasing was asked, then Expose) during the next event processing. Drawn pixels reach the
// screen at the pace of the display (PresentPacing).
//
// The surface has the resolution of the screen: on a screen with two device pixels to a pixel it has
// twice the width and height, and drawing still uses the control's own pixel coordinates. Zoomed, the
// control is larger on the screen by the zoom factor and its surface has that many more pixels, while
// every drawing goes on in the same coordinates; the picture on it is painted again from its record.
//
// The control records what is painted on it since its last wipe (DrawingRecord), so that its picture
// can be painted again at another size, saved as SVG or printed.
//
// It opens the context menu it is given with a right click, and with the Menu key or Shift+F10 while
// the control has the focus (a click or Tab gives it the focus); assistive technology finds the open
// menu as the control's child. Where the keyboard put the focus on it, a frame in the colour of
// highlighted things shows it; a click leaves it looking as it was.
class CustomControl : public QWidget, public Control {
    Q_OBJECT
    // Whether its window draws a thin frame around it.
    Q_PROPERTY(bool border READ border WRITE setBorder)
public:
    explicit CustomControl(QWidget *parent = nullptr);
    ~CustomControl() override;

    bool border() const { return m_border; }
    void setBorder(bool on) { m_border = on; }

    // The size in the control's own pixels, in which every drawing works, whatever the zoom.
    QSize Size() const { return m_logicalSize; }
    // Takes the size (as fittedSize makes it) with a new, black surface that is to be repainted
    // whole. A control whose form gave it a size takes it this way when its window is made.
    void Size(QSize size);
    CustomControl *Handle() { return this; }

    // Called on repaint with the region to paint; the region is valid again afterwards.
    virtual void Expose(ExposeEvent *event);
    // Called at the start of a repaint whose invalidation asked for erasing; true = background done.
    virtual bool PaintBackground(DeviceContext *dc);

    // How much larger than its own size the control is on the screen (1 = 100 %). Zooming resizes the
    // control and paints its picture again at the new resolution, from the record where it is
    // complete, else by scaling the pixels; a drawing that runs meanwhile goes on.
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal factor);

    // What was painted since the last wipe. The drawing calls add to it; a repaint that erases the
    // whole control clears it.
    const DrawingRecord &drawingRecord() const { return m_record; }
    void record(const QLine &line, const Pen &pen, const QRegion *clip);
    void record(const QRect &rect, const Brush &brush, const QRegion *clip);
    void clearRecord();
    // Every line a drawing call asked for on this control since it was made, wipes or not, whether
    // it showed or lay outside: the measure of a drawing's work.
    std::uint64_t linesAsked() const { return m_linesAsked; }
    void countLine() { ++m_linesAsked; }
    // How often the record was cleared (the whole control erased) since the control was made.
    std::uint64_t recordClears() const { return m_wipes; }
    // How far each curve drawn since the last wipe has come along its dash pattern.
    DashTrail &dashTrail() { return m_dashTrail; }
    // Paints the picture again in the display profile of the moment: from the record where it is
    // complete, else it keeps its pixels. A drawing that runs meanwhile goes on in the new look.
    void repaintPicture();
    // Whether the picture can be given as vector graphics: not when its record overflowed.
    bool vectorPictureAvailable() const { return m_record.complete(); }

    // The surface as it is now; the drawing calls' painter is closed first.
    const QImage &surface() const;
    QImage &surface();

    void invalidate(const QRect *rect, bool erase);
    // Repaints the invalid region onto the surface now, instead of in the next event processing
    // (unless repaints are held).
    void repaintNow();
    QRegion invalidRegion() const { return m_invalid; }
    bool eraseRequested() const { return m_erase; }
    // Whether the repaint asked for erases all of the control, which wipes its picture and record.
    bool wipeRequested() const { return m_erase && (QRegion(surfaceRect()) - m_invalid).isEmpty(); }
    void validate();

    // Notes that drawing changed these pixels of the surface, for presenting them.
    void markPainted(const QRect &rect);
    PresentPacing &pacing() { return m_pacing; }
    // The area of the widget on the screen that shows this area of the surface.
    QRect widgetRect(const QRect &rect) const;

    // Set when the window closes: drawings on this control stop at their next test of the continue
    // flag, whatever the flag says.
    void requestStop() { m_stopRequested = true; }
    bool stopRequested() const { return m_stopRequested; }
    // Whether a drawing on this control may go on; a pause of the drawing ends early when not.
    virtual bool drawingGoesOn() const { return !m_stopRequested; }

    // While a drawing on this control pauses and the program handles its events, the repaints
    // onto the surface wait, so that the picture stays as the drawing left it until the pause ends.
    // Holds nest; the last release lets the waiting repaint run in the next event processing.
    void holdRepaints() { ++m_repaintHolds; }
    void releaseRepaints();

    // The menu the control opens as its context menu; none by default. The control does not own it.
    void setContextMenu(QMenu *menu) { m_menu = menu; }
    // The context menu while it is open, or null.
    QMenu *contextMenu() const;
    // Opens the context menu as the Menu key does, over the middle of the control.
    void showContextMenuFromKeyboard();

signals:
    // The context menu has closed, with the entry chosen or null; the window lives until it is handled.
    void contextMenuClosed(QAction *chosen);

protected:
    // The size the control takes when asked for this one; the asked-for size unless a control
    // keeps to sizes of its own.
    virtual QSize fittedSize(QSize size) const { return size; }
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Paints what lies over the surface on the screen only (never in its pictures), in the widget's
    // coordinates, clipped to the part being repainted.
    virtual void paintOverlay(QPainter &painter);
    // Whether the focus frame shows.
    bool showsFocusFrame() const { return hasFocus() && m_keyboardFocus; }

private:
    // Paints the surface for the drawing calls without closing itself.
    friend class SurfacePainter;

protected:
    // The whole picture is gone (a repaint erased all of it, or the control took a new size).
    virtual void wiped() { }

private:
    // The surface's area in the control's own pixels.
    QRect surfaceRect() const;
    // Paints the picture onto a new surface from the record, or from the old surface's pixels.
    void repaintSurface(const QImage &old);
    void showContextMenu(const QPoint &globalPos);
    void postRepaint();

    QImage m_surface;
    QSize m_logicalSize;
    qreal m_zoom = 1.0;
    DrawingRecord m_record;
    DashTrail m_dashTrail;
    bool m_border = false;
    QRegion m_invalid;
    bool m_erase = false;
    bool m_repaintPosted = false;
    PresentPacing m_pacing { this };
    bool m_stopRequested = false;
    QPointer<QMenu> m_menu;
    bool m_menuOpen = false;
    bool m_keyboardFocus = false;
    int m_repaintHolds = 0;
    std::uint64_t m_linesAsked = 0;
    std::uint64_t m_wipes = 0;
};

} // namespace gui
