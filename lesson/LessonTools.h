// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

// The tools a lesson may name and the fields each has, by the ids and field names of the list of the
// tools, and the ids of the display profiles. The program fills it from its lists; the reader takes it
// as data, so that it needs no window.
class LessonTools {
public:
    void add(const QString &id, const QStringList &fields) { m_fields.insert(id, fields); }
    bool knows(const QString &id) const { return m_fields.contains(id); }
    bool hasField(const QString &id, const QString &field) const;
    QStringList fields(const QString &id) const { return m_fields.value(id); }
    QStringList ids() const { return m_fields.keys(); }

    // How the user knows a tool's window and its fields, in the program's language: its caption and
    // the fields' labels. Without them a problem names the tool and the field as the file does.
    void setNames(std::function<QString(const QString &id)> caption,
        std::function<QString(const QString &id, const QString &field)> label);
    QString caption(const QString &id) const;
    QString label(const QString &id, const QString &field) const;

    void addProfile(const QString &id) { m_profiles.append(id); }
    bool knowsProfile(const QString &id) const { return m_profiles.contains(id); }
    QStringList profiles() const { return m_profiles; }

private:
    QMap<QString, QStringList> m_fields;
    QStringList m_profiles;
    std::function<QString(const QString &)> m_caption;
    std::function<QString(const QString &, const QString &)> m_label;
};
