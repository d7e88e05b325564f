// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataWindow.h"

#include "CustomControl.h"
#include "FormZoom.h"
#include "ShellWindow.h"
#include "ToolWindowAccessible.h"
#include "Zoom.h"

#include <QCloseEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

namespace gui {

DataWindow::DataWindow(Window *owner)
    : Window(owner)
{
    // Opaque: a control that repaints itself (a run display during a drawing) then repaints the
    // window's background behind it, not the sub-window's frame and title as well.
    setAutoFillBackground(true);
    if (auto *shell = dynamic_cast<ShellWindow *>(owner)) {
        ToolWindowAccessible::install();
        m_subWindow = shell->mdiArea()->addSubWindow(this);
        // The window's life is ours to end (see Window::acceptClose), not the sub-window's.
        m_subWindow->setAttribute(Qt::WA_DeleteOnClose, false);
        m_subWindow->hide();
        connect(m_subWindow, &QMdiSubWindow::windowStateChanged, this, &DataWindow::followStateChange);
    } else {
        setWindowFlag(Qt::Window);
    }
    connect(&Zoom::instance(), &Zoom::changed, this, &DataWindow::followZoom);
}

void DataWindow::fitToForm()
{
    for (CustomControl *canvas : findChildren<CustomControl *>())
        canvas->Size(canvas->size());
    m_formSize = size();
    setMinimumSize(m_formSize);
    Caption(windowTitle());
    if (m_subWindow)
        m_subWindow->adjustSize();
}

DataWindow::~DataWindow() = default;

// Once all controls exist, a window opened while the program is zoomed takes the zoom.
void DataWindow::finishCreation()
{
    Window::finishCreation();
    followZoom();
}

// Nothing changes until the first zoom away from 100 %, so that a window at 100 % is exactly as built.
void DataWindow::followZoom()
{
    const qreal factor = Zoom::instance().factor();
    if (!m_zoom && factor == 1.0)
        return;
    if (!m_zoom)
        m_zoom = std::make_unique<FormZoom>(this);
    m_zoom->apply(factor);
    zoomed();
    setMinimumSize(zoomedFormSize() + QSize(0, m_roomBelow));
    if (m_subWindow && !m_subWindow->isMaximized()) {
        m_subWindow->adjustSize();
        keepInsideArea();
    }
    // A maximised window larger than the area lets it scroll; when it shrinks with the zoom, the area
    // takes its scrolling back and moves the other windows with it, once the sizes have settled.
    if (m_subWindow)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_subWindow && m_subWindow->isVisible() && !m_subWindow->isMaximized()
                    && !m_subWindow->isMinimized())
                    keepInsideArea();
            },
            Qt::QueuedConnection);
}

// Restored after the zoom changed, a window takes its size at the present zoom, not the one it had
// when it was maximised.
void DataWindow::followStateChange(Qt::WindowStates before, Qt::WindowStates after)
{
    const qreal factor = Zoom::instance().factor();
    if (after.testFlag(Qt::WindowMaximized) && !before.testFlag(Qt::WindowMaximized)) {
        m_zoomWhenMaximised = factor;
        return;
    }
    if (before.testFlag(Qt::WindowMaximized) && !after.testFlag(Qt::WindowMaximized)
        && !after.testFlag(Qt::WindowMinimized) && factor != m_zoomWhenMaximised) {
        m_subWindow->adjustSize();
        keepInsideArea();
    }
}

// A window grows from its top-left corner; where that takes it past the area's right or bottom
// edge, it moves back in, as far as it fits.
void DataWindow::keepInsideArea()
{
    const QMdiArea *area = m_subWindow->mdiArea();
    if (!area)
        return;
    m_subWindow->move(Zoom::placeInside(m_subWindow->geometry(), area->viewport()->size()));
}

QSize DataWindow::zoomedFormSize() const
{
    const qreal factor = m_zoom ? m_zoom->factor() : 1.0;
    return { qRound(m_formSize.width() * factor), qRound(m_formSize.height() * factor) };
}

void DataWindow::setRoomBelowForm(int pixels)
{
    if (pixels == m_roomBelow)
        return;
    m_roomBelow = pixels;
    if (!m_formSize.isValid())
        return;
    setMinimumSize(zoomedFormSize() + QSize(0, m_roomBelow));
    updateGeometry();
    if (!m_subWindow)
        return;
    // While the area changes its size, a maximised window does not count as maximised for a moment:
    // whether it fits is seen once the resizing is done.
    fitMaximisedIntoArea();
    if (!m_subWindow->isMaximized() && m_subWindow->height() < m_subWindow->sizeHint().height())
        m_subWindow->adjustSize();
}

// A maximised window that needs less room than it had (its panel went beside the canvas) fills the
// area again instead of leaving it to scroll; one that needs more than the area lets it scroll. The
// room changes while the window takes a size, so it takes the fitting one once that is done.
void DataWindow::fitMaximisedIntoArea()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QMdiArea *area = m_subWindow ? m_subWindow->mdiArea() : nullptr;
            if (!area || !m_subWindow->isMaximized())
                return;
            const QSize fitting = area->viewport()->size().expandedTo(m_subWindow->minimumSizeHint());
            if (m_subWindow->size() != fitting)
                m_subWindow->resize(fitting);
        },
        Qt::QueuedConnection);
}

QWidget *DataWindow::frame() const
{
    return m_subWindow ? static_cast<QWidget *>(m_subWindow) : const_cast<DataWindow *>(this);
}

QWidget *DataWindow::client() const
{
    return const_cast<DataWindow *>(this);
}

QSize DataWindow::sizeHint() const
{
    if (!m_formSize.isValid())
        return QWidget::sizeHint();
    return zoomedFormSize() + QSize(0, m_roomBelow);
}

// The MDI area maximises the window it activates while the active one is maximised, and restores that
// one. A window shown in the normal state opens normal, on top and active instead, and a maximised
// window behind it stays maximised.
void DataWindow::Show(int showState)
{
    QMdiArea *area = m_subWindow ? m_subWindow->mdiArea() : nullptr;
    if (!area || showState == ShowMaximized) {
        Window::Show(showState);
        return;
    }
    const bool keptNormal = area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    Window::Show(showState);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, keptNormal);
}

// While the system menu is disabled, the sub-window's close box, its system menu and Ctrl+F4 (an
// action of that menu) do nothing; acceptClose refuses whatever close still gets through.
void DataWindow::EnableSystemMenu(bool enable)
{
    if (enable == systemMenuEnabled())
        return;
    Window::EnableSystemMenu(enable);
    if (!m_subWindow || !m_subWindow->systemMenu())
        return;
    // Enabling brings back each entry's own state ("Restore" stays off on a window that is not
    // maximised).
    if (!enable) {
        m_systemMenuStates.clear();
        for (QAction *action : m_subWindow->systemMenu()->actions()) {
            m_systemMenuStates.append({ action, action->isEnabled() });
            action->setEnabled(false);
        }
        return;
    }
    for (const auto &[action, enabled] : std::as_const(m_systemMenuStates)) {
        if (action)
            action->setEnabled(enabled);
    }
    m_systemMenuStates.clear();
}

// A new language brings its way of writing numbers too (the program's default locale), which the
// window's controls and panels take from the window.
void DataWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setLocale(QLocale());
        retranslate();
    }
}

void DataWindow::closeEvent(QCloseEvent *event)
{
    if (!acceptClose()) {
        event->ignore();
        return;
    }
    event->accept();
    leaveMdiArea();
}

// A closed window lives on, hidden, while a handler of it still runs. The MDI area would go on
// counting it among its windows and, when the user activates another one, restore or maximise it,
// which shows it again; so it leaves the area at once and waits as a hidden child of the shell,
// which still deletes it if it goes first. A sub-window that is maximised or minimised takes that
// state again whenever the style changes (as it does with every zoom), and showing it on the way;
// so it drops its state while it has no parent, where that shows nothing.
void DataWindow::leaveMdiArea()
{
    auto *shell = dynamic_cast<ShellWindow *>(Owner());
    if (!m_subWindow || !shell || m_subWindow->mdiArea() != shell->mdiArea())
        return;
    shell->mdiArea()->removeSubWindow(m_subWindow);
    m_subWindow->setWindowState(Qt::WindowNoState);
    m_subWindow->setParent(shell, m_subWindow->windowFlags());
}

// Canvases whose form asks for a border get a thin frame drawn around them, outside their own area,
// so that a canvas's pixels start at its top-left corner.
// A repaint elsewhere in the window (the run display during a drawing) leaves the frames alone.
void DataWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    for (const CustomControl *canvas : findChildren<CustomControl *>(Qt::FindDirectChildrenOnly)) {
        const QRect frame = canvas->geometry().adjusted(-1, -1, 0, 0);
        if (canvas->border() && event->rect().intersects(frame.adjusted(0, 0, 1, 1)))
            painter.drawRect(frame);
    }
}

} // namespace gui
