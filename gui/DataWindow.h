#pragma once

#include "Window.h"

#include <QAction>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

namespace gui {

// A tool window built from a dialog template. Owned by the shell it lives as an MDI sub-window in
// the shell's client area; without an owner it is a top-level window.
class DataWindow : public QWidget, public Window {
    Q_OBJECT
public:
    DataWindow(Window *owner, const QString &templateName);
    ~DataWindow() override;

    QWidget *frame() const override;
    QWidget *client() const override;
    QSize sizeHint() const override;
    void Show(int showState = ShowNormal) override;
    void EnableSystemMenu(bool enable) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void leaveMdiArea();

    QMdiSubWindow *m_subWindow = nullptr;
    QList<QPair<QPointer<QAction>, bool>> m_systemMenuStates;
};

} // namespace gui
