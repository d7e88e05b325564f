#include "DialogWindow.h"

#include "Clock.h"

namespace gui {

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

} // namespace gui
