// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace gui {

// An icon compiled into the program, found by its resource name (":/icons/<NAME>.xpm").
class Icon {
public:
    explicit Icon(const QString &resourceName);
    virtual ~Icon() = default;

    QIcon icon() const { return m_icon; }
    QString resourceName() const { return m_name; }

private:
    QString m_name;
    QIcon m_icon;
};

} // namespace gui
