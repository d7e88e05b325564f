// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellWindow.h"

#include "Accelerator.h"
#include "App.h"
#include "Menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace gui {

// Builds the program's main frame and routes its commands. Menu entries and accelerator keys both
// carry a command id, which the menu translates into a name; that name is then tried as the
// shell's own command, as an invokable method and as a window class, in this order. The menu's
// actions are remembered with their items, so that a language change can set new texts without
// rebuilding the bar.
ShellWindow::ShellWindow(Window *owner)
    : Window(owner)
    , m_mdiArea(new QMdiArea(this))
{
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    // The bar at the bottom shows what the controls below the mouse report (a canvas's measuring).
    statusBar()->setSizeGripEnabled(false);
    // F10 leads into the menu bar as Alt does, wherever the focus is in the shell.
    auto *menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, &ShellWindow::enterMenuBar);
}

// The menu bar with its first entry chosen and the keyboard's focus, as after Alt: the arrow keys go
// along it, Enter or Down opens an entry, Esc leaves it.
void ShellWindow::enterMenuBar()
{
    QMenuBar *bar = menuBar();
    if (!bar->isVisible())
        return;
    // Separators, hidden and disabled entries are passed over; if nothing remains, the focus stays
    // where it was.
    for (QAction *entry : bar->actions()) {
        if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
            bar->setFocus(Qt::MenuBarFocusReason);
            bar->setActiveAction(entry);
            return;
        }
    }
}

ShellWindow::~ShellWindow() = default;

QWidget *ShellWindow::frame() const
{
    return const_cast<ShellWindow *>(this);
}

QWidget *ShellWindow::client() const
{
    // The MDI area's viewport is the widget its sub-windows lie in, without the scroll bars.
    return m_mdiArea->viewport();
}

void ShellWindow::Menu(gui::Menu *menu)
{
    // The shell owns the menu from here on, and the previous one is destroyed. This comes before
    // addMenuItems(), which reads texts and names from m_menu.
    m_menu.reset(menu);
    QMenuBar *bar = menuBar();
    bar->clear();
    m_menuActions.clear();
    addMenuItems(bar, m_menu->items());
    if (const gui::Accelerator *accelerator = m_menu->Accelerator()) {
        for (const AcceleratorEntry &entry : accelerator->entries()) {
            auto *action = new QAction(this);
            action->setShortcut(entry.key);
            // Application-wide, so the key also works while another window of the program is
            // active.
            action->setShortcutContext(Qt::ApplicationShortcut);
            addAction(action);
            // The id is captured by value because the entry belongs to the loop and the action
            // outlives it.
            connect(action, &QAction::triggered, this, [this, id = entry.commandId] { runCommand(id); });
        }
    }
}

// Commands become actions, pop-ups menus (also within pop-ups); each action keeps its item's id.
void ShellWindow::addMenuItems(QWidget *parent, const QList<MenuItem> &items)
{
    for (const MenuItem &item : items) {
        QAction *action = nullptr;
        if (!item.popup) {
            action = new QAction(m_menu->text(item), parent);
            action->setObjectName(m_menu->commandName(item.id));
            action->setCheckable(item.checkable);
            connect(action, &QAction::triggered, this, [this, id = item.id] { runCommand(id); });
        } else {
            auto *popup = new QMenu(m_menu->text(item), parent);
            popup->setObjectName(m_menu->commandName(item.id));
            // The recursion makes the pop-up the parent of its entries and records them before the
            // pop-up itself.
            addMenuItems(popup, item.items);
            action = popup->menuAction();
        }
        action->setData(item.id);
        parent->addAction(action);
        // The item is copied and the action held by a QPointer, so an action deleted elsewhere
        // reads as null in retranslateMenu().
        m_menuActions.append({ action, item });
    }
}

void ShellWindow::retranslateMenu()
{
    for (const auto &[action, item] : std::as_const(m_menuActions)) {
        if (action)
            action->setText(m_menu->text(item));
    }
}

void ShellWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateMenu();
        retranslate();
    }
}

void ShellWindow::Size(QSize size)
{
    resize(size);
}

void ShellWindow::runCommand(int id)
{
    // Without a menu the name is empty, and the overload below ignores it.
    runCommand(m_menu ? m_menu->commandName(id) : QString());
}

void ShellWindow::runCommand(const QString &name)
{
    if (name.isEmpty() || runOwnCommand(name))
        return;
    const QByteArray method = name.toLatin1();
    // Matches methods known to the meta-object that take no arguments: the command "Open" looks
    // for "Open()".
    if (metaObject()->indexOfMethod(method + "()") >= 0) {
        // The direct call has finished when runCommand() returns.
        QMetaObject::invokeMethod(this, method.constData(), Qt::DirectConnection);
        return;
    }
    // A name that yields no window is dropped silently.
    if (Window *window = Window::createByName(name, this))
        window->Show();
}

QList<Window *> ShellWindow::ownedWindows() const
{
    QList<Window *> windows;
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList()) {
        // Sub-windows whose content is not a Window are left out.
        if (auto *window = dynamic_cast<Window *>(sub->widget()))
            windows.append(window);
    }
    return windows;
}

void ShellWindow::closeEvent(QCloseEvent *event)
{
    // The list is a snapshot, so sub-windows leaving the MDI area meanwhile do not disturb the
    // loop.
    for (Window *window : ownedWindows())
        window->closeFromOutside();
    // Accepted whatever the windows did on closing; their answer is not asked for here.
    event->accept();
    App::Quit();
}

} // namespace gui
