#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The tools a lesson may name and the fields each has, by the ids and field names of the list of the
// tools. The program fills it from that list; the reader takes it as data, so that it needs no window.
class LessonTools {
public:
    void add(const QString &id, const QStringList &fields) { m_fields.insert(id, fields); }
    bool knows(const QString &id) const { return m_fields.contains(id); }
    bool hasField(const QString &id, const QString &field) const;
    QStringList ids() const { return m_fields.keys(); }

private:
    QMap<QString, QStringList> m_fields;
};
