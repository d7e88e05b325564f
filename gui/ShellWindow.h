// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Menu.h"
#include "Window.h"

#include <QPair>
#include <QPointer>

#include <QMainWindow>
#include <memory>

class QAction;
class QMdiArea;

namespace gui {

// The program's frame: a main window whose client area holds the windows it owns as MDI
// sub-windows, with scroll bars where they do not fit, and a status bar below them that shows the
// status tips of the controls under the mouse. Closing it closes them and ends the program.
class ShellWindow : public QMainWindow, public Window {
    Q_OBJECT
public:
    explicit ShellWindow(Window *owner = nullptr);
    ~ShellWindow() override;

    QWidget *frame() const override;
    QWidget *client() const override;
    QMdiArea *mdiArea() const { return m_mdiArea; }

    // Takes the menu, builds the menu bar and the accelerator keys from it.
    void Menu(gui::Menu *menu);
    gui::Menu *Menu() const { return m_menu.get(); }
    void Size(QSize size);
    using Window::Size;

    // Runs a menu command: the shell's own answer to the command's name (runOwnCommand), else its
    // invokable method of that name, or else a new window of the class of that name, owned by the
    // shell and shown.
    void runCommand(int id);
    void runCommand(const QString &name);
    QList<Window *> ownedWindows() const;

protected:
    // Answers a command by its name where the program keeps a list of them; false leaves it to the
    // methods and classes of that name.
    virtual bool runOwnCommand(const QString &) { return false; }
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Gives the keyboard to the menu bar, its first entry chosen, as Alt does.
    void enterMenuBar();
    void addMenuItems(QWidget *parent, const QList<MenuItem> &items);
    void retranslateMenu();

    QMdiArea *m_mdiArea;
    QList<QPair<QPointer<QAction>, MenuItem>> m_menuActions;
    std::unique_ptr<gui::Menu> m_menu;
};

} // namespace gui
