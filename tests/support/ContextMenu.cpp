// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace ContextMenu {

namespace {

// Works a popup menu from inside the event loop that the menu itself keeps running. use() makes a
// Chooser first, whose timer then looks for an open popup, and only then sends the context menu
// event. Once the menu is up, work() notes its entries, chooses or closes, and the result is ready
// when the event returns. If no menu opens, the result stays empty with nothing chosen.
QString entryText(const QAction *action)
{
    return action->text()
        + (action->isCheckable() && action->isChecked() ? QStringLiteral("  [x]") : QString());
}

// Reads the open menu and chooses the path's entry; closes the menu where the path leads nowhere.
Use work(QMenu *menu, const QStringList &path)
{
    Use use;
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        use.entries.append(entryText(action));
        // Compared with the plain text, without the "  [x]" mark. A disabled entry is listed but
        // not chosen.
        if (!path.isEmpty() && action->text() == path.first() && action->isEnabled())
            chosen = action;
    }
    if (path.size() == 1 && chosen) {
        use.chosen = true;
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
        return use;
    }
    if (path.size() == 2 && chosen && chosen->menu()) {
        for (QAction *entry : chosen->menu()->actions()) {
            if (entry->text() == path.last() && entry->isEnabled()) {
                entry->trigger();
                use.chosen = true;
            }
        }
    }
    // Where the path leads to no entry of the menu itself, the menu closes as Escape closes it.
    if (menu->isVisible())
        QTest::keyClick(menu, Qt::Key_Escape);
    // A fallback for a menu that Escape has not closed, which would otherwise keep its event loop
    // running.
    if (menu->isVisible())
        menu->close();
    return use;
}

} // namespace

struct Chooser::Private {
    QStringList path;
    Use result;
    QTimer poll;
};

Chooser::Chooser(const QStringList &path)
    : d(std::make_unique<Private>())
{
    d->path = path;
    d->poll.setInterval(1);
    QObject::connect(&d->poll, &QTimer::timeout, [this] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped first, because the key presses in work() may run events, and another timeout
        // would work the same menu twice.
        d->poll.stop();
        d->result = work(menu, d->path);
    });
    d->poll.start();
}

Chooser::~Chooser() = default;

const Use &Chooser::result() const
{
    return d->result;
}

Use use(QWidget *widget, const QStringList &path, QPoint at)
{
    Chooser chooser(path);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
    return chooser.result();
}

QStringList choose(QWidget *widget, const QString &entry)
{
    return use(widget, entry.isEmpty() ? QStringList() : QStringList { entry }).entries;
}

} // namespace ContextMenu
