// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWindow.h"

#include "FormZoom.h"
#include "Zoom.h"

#include "Clock.h"

#include <QEvent>

namespace gui {

// Runs a dialog over its owner's top-level window and opens it at the program's zoom. A modal Show
// blocks in exec until done ends it and then schedules the deletion itself; a modeless one returns
// at once and lives on until, for instance, Destroy hides and deletes it.
DialogWindow::DialogWindow(Window *owner, Modality modality)
    : QDialog(owner ? owner->client()->window() : nullptr)
    , Window(owner)
    , m_modality(modality)
{
    setModal(modality == Modal);
}

void DialogWindow::fitToForm()
{
    setFixedSize(size());
}

void DialogWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

DialogWindow::~DialogWindow() = default;

QWidget *DialogWindow::frame() const
{
    return const_cast<DialogWindow *>(this);
}

QWidget *DialogWindow::client() const
{
    return const_cast<DialogWindow *>(this);
}

void DialogWindow::Show(int showState)
{
    if (m_modality == Modal) {
        exec();
        // Deletion waits for the event loop, so the caller can still read the dialog after Show
        // returns; the dialog must have been created with new.
        deleteLater();
        return;
    }
    Window::Show(showState);
}

void DialogWindow::EndDialog(int result)
{
    done(result);
}

void DialogWindow::Destroy()
{
    hide();
    deleteLater();
}

void DialogWindow::RegisterTimer(int seconds, bool oneShot)
{
    gui::startTimer(this, seconds * 1000, oneShot, [this] { Timer(); });
}

// A dialog opened while the program is zoomed is as large as the windows around it; nothing changes
// at 100 %.
void DialogWindow::finishCreation()
{
    Window::finishCreation();
    const qreal factor = Zoom::instance().factor();
    if (factor == 1.0)
        return;
    // Made only for a zoomed dialog, so m_zoom stays null at 100 %.
    m_zoom = std::make_unique<FormZoom>(this);
    m_zoom->apply(factor);
}

} // namespace gui
