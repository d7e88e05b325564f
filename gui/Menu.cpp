// SPDX-License-Identifier: GPL-3.0-or-later
#include "Menu.h"

#include "Accelerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace gui {

namespace {

QList<MenuItem> itemsFrom(const QJsonArray &array)
{
    QList<MenuItem> items;
    for (const auto &value : array) {
        const QJsonObject o = value.toObject();
        // A missing "items" reads as an empty array, which ends the recursion; contains() still
        // tells a pop-up with an empty list from a command.
        items.append({ o.value("id").toInt(), o.value("text").toString(),
            itemsFrom(o.value("items").toArray()), o.value("checkable").toBool(), o.contains("items") });
    }
    return items;
}

} // namespace

Menu::Menu(const QString &resourceName)
    : m_context(resourceName.toLatin1())
{
    QFile file(QStringLiteral(":/menus/%1.json").arg(resourceName));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("menu %s is not compiled into the program", qPrintable(resourceName));
    m_items = itemsFrom(QJsonDocument::fromJson(file.readAll()).object().value("items").toArray());
}

// Defined here, where Accelerator is a complete type, as the unique_ptr's deleter requires.
Menu::~Menu() = default;

QString Menu::text(const MenuItem &item) const
{
    // Without a translation for this context, translate() returns the source text itself.
    return QCoreApplication::translate(m_context.constData(), item.text.toUtf8().constData());
}

void Menu::RegisterItem(int id, const QString &commandName)
{
    m_names.insert(id, commandName);
}

void Menu::Accelerator(gui::Accelerator *accelerator)
{
    // Takes ownership: the accelerator held before is deleted, so pointers to it become invalid.
    m_accelerator.reset(accelerator);
}

} // namespace gui
