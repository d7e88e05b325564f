// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace gui {

// An icon compiled into the program, named by its resource name (":/icons/<NAME>.xpm"). Made from
// the XPM picture compiled in with its class, it is decoded at once, without Qt's image readers,
// whose first use looks through every image format plugin (most of a millisecond at start).
class Icon {
public:
    explicit Icon(const QString &resourceName);
    Icon(const QString &resourceName, const char *const xpm[]);
    virtual ~Icon() = default;

    QIcon icon() const { return m_icon; }
    QString resourceName() const { return m_name; }

private:
    QString m_name;
    QIcon m_icon;
};

} // namespace gui
