// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Window.h"

#include <QAction>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>
#include <memory>

class QMdiSubWindow;

namespace gui {

class FormZoom;

// A tool window. Owned by the shell it lives as an MDI sub-window in the shell's client area; without
// an owner it is a top-level window. Its form (made with Qt Designer) fills it and then calls
// fitToForm, which makes the form's size the window's. It follows the program's zoom (Zoom): its
// controls, fonts and canvases grow and shrink with it, and it opens zoomed.
class DataWindow : public QWidget, public Window {
    Q_OBJECT
public:
    explicit DataWindow(Window *owner);
    ~DataWindow() override;

    QWidget *frame() const override;
    QWidget *client() const override;
    QSize sizeHint() const override;
    void Show(int showState = ShowNormal) override;
    void EnableSystemMenu(bool enable) override;

    // Sets the window's controls, fonts and canvases to the program's zoom, and keeps a window that
    // is not maximised inside the shell's area where it fits.
    void followZoom();

protected:
    void finishCreation() override;
    // The window keeps the size the form gave it as its smallest, and its canvases take the sizes
    // the form gave them.
    void fitToForm();
    // Room the window keeps below its form at the present zoom, for what its logic places there; the
    // window's smallest size and the size it opens with take it in.
    void setRoomBelowForm(int pixels);
    // The form's size at the present zoom.
    QSize zoomedFormSize() const;
    // Called once the window has taken a new zoom, before it takes its new size.
    virtual void zoomed() { }
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void leaveMdiArea();
    void keepInsideArea();
    void fitMaximisedIntoArea();
    void followStateChange(Qt::WindowStates before, Qt::WindowStates after);

    QMdiSubWindow *m_subWindow = nullptr;
    QSize m_formSize;
    int m_roomBelow = 0;
    // The zoom at which the window was maximised: the size it comes back to belongs to that zoom.
    qreal m_zoomWhenMaximised = 1.0;
    QList<QPair<QPointer<QAction>, bool>> m_systemMenuStates;
    std::unique_ptr<FormZoom> m_zoom;
};

} // namespace gui
