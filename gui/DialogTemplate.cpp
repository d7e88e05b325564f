/*
 * Turns a dialog description in JSON into a list of items that callers look up by id. load reads
 * the file compiled into the program and hands its bytes to fromJson, which fills the template in
 * one pass; lengths stay in dialog units until pixelSize or pixelRect converts them. A file that
 * cannot be opened, text that is no JSON object and an id unknown to item end the program, while
 * absent fields take defaults.
 */
#include "DialogTemplate.h"

#include "DialogUnits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace gui {

namespace {

QRect rectFrom(const QJsonArray &a)
{
    // Entries past the end of a short array read as 0, so an absent rect gives position 0,0 and
    // size 0 by 0.
    return { a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt() };
}

QStringList stringsFrom(const QJsonArray &a)
{
    QStringList list;
    for (const auto &v : a)
        list.append(v.toString());
    return list;
}

} // namespace

QRect DialogItem::pixelRect() const
{
    return dialogUnitsToPixels(units);
}

DialogTemplate DialogTemplate::load(const QString &name)
{
    QFile file(QStringLiteral(":/dialogs/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("dialog template %s is not compiled into the program", qPrintable(name));
    return fromJson(file.readAll(), name);
}

DialogTemplate DialogTemplate::fromJson(const QByteArray &json, const QString &name)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Valid JSON with an array at the top is refused too.
    if (!doc.isObject())
        qFatal("dialog template %s: %s", qPrintable(name), qPrintable(error.errorString()));

    const QJsonObject root = doc.object();
    DialogTemplate t;
    t.m_name = name;
    const QJsonArray size = root.value("size").toArray();
    t.m_units = QSize(size.at(0).toInt(), size.at(1).toInt());
    const QJsonArray font = root.value("font").toArray();
    t.m_fontFace = font.at(0).toString(QStringLiteral("MS Shell Dlg"));
    t.m_fontPoints = font.at(1).toInt(8);
    t.m_caption = root.value("caption").toString();
    t.m_style = stringsFrom(root.value("style").toArray());

    for (const auto &value : root.value("items").toArray()) {
        const QJsonObject o = value.toObject();
        DialogItem item;
        item.id = o.value("id").toInt();
        item.kind = o.value("kind").toString();
        item.units = rectFrom(o.value("rect").toArray());
        item.style = stringsFrom(o.value("style").toArray());
        item.caption = o.value("caption").toString();
        item.label = o.value("label").toInt();
        item.group = o.value("group").toInt();
        t.m_items.append(item);
    }
    return t;
}

QSize DialogTemplate::pixelSize() const
{
    return dialogUnitsToPixels(m_units);
}

const DialogItem *DialogTemplate::findItem(int id) const
{
    // With duplicate ids the first item wins; the pointer goes into m_items and stays valid while
    // this template lives unchanged.
    for (const auto &item : m_items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

const DialogItem &DialogTemplate::item(int id) const
{
    const DialogItem *found = findItem(id);
    if (!found)
        qFatal("dialog template %s has no item %d", qPrintable(m_name), id);
    return *found;
}

} // namespace gui
