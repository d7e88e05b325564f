// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

// Works a context menu as a user does: opens it on a widget as a right click does and, once it is up,
// reads its entries and chooses one.
namespace ContextMenu {

// What the menu showed and whether the entry asked for was there, enabled, and chosen.
struct Use {
    // The texts of the menu's entries; a checked one is followed by "  [x]".
    QStringList entries;
    bool chosen = false;
};

// Opens the widget's context menu as a right click at `at` does. `path` names the entry to choose: an
// entry of the menu, chosen with the keyboard (Return), or a submenu's entry and one of its entries,
// which is triggered; an empty path closes the menu with Escape.
Use use(QWidget *widget, const QStringList &path, QPoint at = QPoint(120, 80));
// The same with one entry of the menu (none: close it), answering the entries' texts.
QStringList choose(QWidget *widget, const QString &entry);

// Reads and chooses from whichever context menu opens next (by the keyboard, the accessibility
// interface …): call it before what opens the menu; it waits for the menu in the event loop.
class Chooser {
public:
    explicit Chooser(const QStringList &path);
    ~Chooser();
    Chooser(const Chooser &) = delete;
    Chooser &operator=(const Chooser &) = delete;

    const Use &result() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ContextMenu
