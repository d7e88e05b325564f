// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

namespace gui {

class Accelerator;

struct MenuItem {
    int id = 0;
    QString text;
    QList<MenuItem> items; // a pop-up menu's entries; empty for a command
    bool checkable = false; // a command that is on or off, shown with a check mark
    bool popup = false; // a pop-up menu, also one whose entries the program puts in itself
};

// A menu bar built from a menu resource (":/menus/<name>.json"). Items are known by id; registering
// an item gives it the command name by which the shell routes it. The texts are the program's source
// language; text() gives an item's text in the current language (translation context: the
// resource's name).
class Menu {
public:
    explicit Menu(const QString &resourceName);
    virtual ~Menu();
    Menu(const Menu &) = delete;
    Menu &operator=(const Menu &) = delete;

    void RegisterItem(int id, const QString &commandName);
    QString commandName(int id) const { return m_names.value(id); }
    const QList<MenuItem> &items() const { return m_items; }
    QString text(const MenuItem &item) const;

    void Accelerator(gui::Accelerator *accelerator);
    gui::Accelerator *Accelerator() const { return m_accelerator.get(); }

private:
    QByteArray m_context;
    QList<MenuItem> m_items;
    QHash<int, QString> m_names;
    std::unique_ptr<gui::Accelerator> m_accelerator;
};

} // namespace gui
