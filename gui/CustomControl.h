#pragma once

#include "Control.h"
#include "DrawingRecord.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>

class QContextMenuEvent;
class QMenu;
class QPainter;
class QPrinter;

namespace gui {

class ExposeEvent;
class DeviceContext;

// A control that draws itself. It owns a surface image that is its pixels on screen: drawing calls
// (Gdi.h) paint into the surface at once, and the paint handler only copies the asked-for part of it
// to the screen. Because the surface keeps what was drawn, uncovering the control keeps its curves.
//
// Invalidating a region only records it; the control repaints it onto the surface (PaintBackground
// when erasing was asked, then Expose) during the next event processing. Drawn pixels reach the
// screen at the pace of the display: a screen shows one picture per refresh, so presenting a
// drawing's every step would be work no one sees. Sleep and App::ApplicationExec, at every step of
// a drawing that blocks the event loop, present what would otherwise wait longer than one refresh
// interval (presentDue), and always before a pause longer than that; the event loop presents
// everything before it waits for the next event, which is also where every drawing ends.
//
// The surface has the resolution of the screen: on a screen with two device pixels to a pixel it has
// twice the width and height, and drawing still uses the control's own pixel coordinates. Zoomed, the
// control is larger on the screen by the zoom factor and its surface has that many more pixels, while
// every drawing goes on in the same coordinates; the picture on it is painted again from its record.
//
// The control records what is painted on it since its last wipe (DrawingRecord), so that its picture
// can be painted again at another size, saved as SVG or printed.
//
// Its context menu saves the picture as a PNG or SVG file, copies it to the clipboard or prints it,
// and switches those pictures to a light version for paper ("Helles Bild"). It opens with a
// right click, and with the Menu key or Shift+F10 while the control has the focus (a click gives it
// the focus; Tab passes over it); assistive technology finds it as the control's child.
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
    void record(const QRect &rect, const QColor &colour, const QRegion *clip);
    void clearRecord();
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
    void validate();

    // Records that drawing changed these pixels of the surface, for the next present().
    void markPainted(const QRect &rect);
    // Puts the changed pixels on the screen now, without waiting for the event loop.
    void present();
    static void presentAll();
    // Presents the controls whose oldest changed pixels would be on the surface for a refresh
    // interval of their screen or longer by `ahead` nanoseconds from now (the pause coming next);
    // the others wait. Times are those of the sleep's clock (Sleep.h).
    static void presentDue(std::int64_t ahead);

    // The time between two pictures of a screen with this refresh rate, in nanoseconds; a rate that
    // is unknown (0) or makes no sense counts as 60 Hz.
    static std::int64_t refreshInterval(qreal refreshRate);
    // The refresh interval of the screen this control is on.
    std::int64_t refreshInterval() const;

    // For the benchmark only: with presenting off, drawings change the surface alone and nothing of
    // them reaches the screen until it is switched on again, which measures what drawing costs
    // without the window system.
    static void setPresenting(bool on);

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

    // Writes the picture the control shows, pixel for pixel as on the screen, as PNG. A file that cannot be
    // written leaves everything as it was and tells the user which file it was and why; returns whether the
    // picture was saved.
    bool savePicture(const QString &fileName);
    // Asks for a file name, then saves; nothing happens when the user cancels.
    void savePictureAs();
    void copyPicture();
    // Writes the picture as SVG: background, grid and every recorded line with its colour and width,
    // in the control's own pixels. A picture without a complete record, or a file that cannot be
    // written, gets a message and leaves no file; returns whether the picture was saved.
    bool saveSvg(const QString &fileName);
    void saveSvgAs();
    // Prints the picture in vector form, scaled to the page; returns whether it was printed.
    bool printPicture(QPrinter *printer);
    // Asks for the printer in the print dialog, then prints.
    void printPictureWithDialog();

    // The pictures that are saved, copied and printed: as on the screen, or in their light version
    // for paper (white background, light grid, darker curves). The screen keeps its look. One choice
    // for the whole program.
    static bool lightPictures();
    static void setLightPictures(bool light);
    // A colour of the screen's picture as the light version has it; the screen's own by default.
    virtual QColor paperColour(const QColor &screen) const;
    // The surface's pixels as saving and copying give them: light where lightPictures() asks.
    QImage picture() const;
    // Paints the recorded picture as vector graphics, in the control's own pixels.
    void paintVectorPicture(QPainter *painter, bool light) const;

    // The context menu while it is open, or null.
    QMenu *contextMenu() const;
    // Opens the context menu as the Menu key does, over the middle of the control.
    void showContextMenuFromKeyboard();

    // The dialogs that saving a picture opens. Tests put functions here that answer at once; a member
    // left empty opens the real dialog.
    struct PictureDialogs {
        // The file to save in, or an empty name when the user cancels.
        std::function<QString(QWidget *parent, const QString &suggestion)> askFileName;
        std::function<void(QWidget *parent, const QString &title, const QString &text)> showError;
    };
    static void setPictureDialogs(PictureDialogs dialogs);
    // The same for saving as SVG and printing; their errors go to PictureDialogs::showError.
    struct VectorPictureDialogs {
        // The SVG file to save in, or an empty name when the user cancels.
        std::function<QString(QWidget *parent, const QString &suggestion)> askSvgFileName;
        // Sets up the printer as the user chooses; false when the user cancels.
        std::function<bool(QWidget *parent, QPrinter *printer)> askPrinter;
    };
    static void setVectorPictureDialogs(VectorPictureDialogs dialogs);

protected:
    // The size the control takes when asked for this one; the asked-for size unless a control
    // keeps to sizes of its own.
    virtual QSize fittedSize(QSize size) const { return size; }
    // Adds a control's own entries to its context menu, after the picture's.
    virtual void addContextMenuEntries(QMenu *menu);
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Paints the surface for the drawing calls without closing itself.
    friend class SurfacePainter;

    // The surface's area in the control's own pixels.
    QRect surfaceRect() const;
    QString suggestedFileName(const QString &suffix = QStringLiteral("png")) const;
    void showError(const QString &title, const QString &text);
    bool vectorPictureOrMessage(const QString &title);
    // Paints the picture onto a new surface from the record, or from the old surface's pixels.
    void repaintSurface(const QImage &old);
    QRect toWidget(const QRect &rect) const;
    void showContextMenu(const QPoint &globalPos);
    void postRepaint();

    QImage m_surface;
    QSize m_logicalSize;
    qreal m_zoom = 1.0;
    DrawingRecord m_record;
    bool m_border = false;
    QRegion m_invalid;
    bool m_erase = false;
    bool m_repaintPosted = false;
    QRect m_unpresented;
    // When the changed pixels are to be on the screen at the latest.
    std::int64_t m_presentBy = 0;
    bool m_stopRequested = false;
    QPointer<QMenu> m_contextMenu;
    int m_repaintHolds = 0;
};

} // namespace gui
