// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Window.h"

#include <QDialog>
#include <memory>

namespace gui {

class FormZoom;

// A dialog: modal (Show returns when EndDialog ends it, and the dialog then goes away) or modeless.
// Its form (made with Qt Designer) fills it and then calls fitToForm. It opens at the program's zoom
// (Zoom).
class DialogWindow : public QDialog, public Window {
    Q_OBJECT
public:
    enum Modality { Modeless, Modal };
    DialogWindow(Window *owner, Modality modality);
    ~DialogWindow() override;

    QWidget *frame() const override;
    QWidget *client() const override;
    void Show(int showState = ShowNormal) override;
    void EndDialog(int result = 0);
    void Destroy();
    // Calls Timer once after the given number of seconds (or every so many seconds).
    void RegisterTimer(int seconds, bool oneShot);
    virtual void Timer() { }

protected:
    void finishCreation() override;
    // The dialog keeps the size its form gave it.
    void fitToForm();
    void changeEvent(QEvent *event) override;

private:
    Modality m_modality;
    std::unique_ptr<FormZoom> m_zoom;
};

} // namespace gui
