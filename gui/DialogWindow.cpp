#include "DialogWindow.h"

#include <QTimer>

namespace gui {

DialogWindow::DialogWindow(Window *owner, const QString &templateName, Modality modality)
    : QDialog(owner ? owner->client()->window() : nullptr)
    , Window(owner, templateName)
    , m_modality(modality)
{
    setFixedSize(dialogTemplate().pixelSize());
    setModal(modality == Modal);
    if (dialogTemplate().style().contains(QLatin1String("popup")))
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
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
    auto *timer = new QTimer(this);
    timer->setSingleShot(oneShot);
    connect(timer, &QTimer::timeout, this, [this] { Timer(); });
    timer->start(seconds * 1000);
}

} // namespace gui
