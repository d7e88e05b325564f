// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icon.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmap>

namespace gui {

namespace {

QHash<QString, QIcon> &madeIcons()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

// The pictures go with the application, while Qt can still let go of them.
void forgetIcons()
{
    madeIcons().clear();
}

// One icon per resource for the whole program: every window that shows it shares its picture, and
// with it the scaled copies Qt keeps for the windows' title bars, so that a window opened again
// adds no copies of its own (each new picture would, until Qt's pixmap cache is full).
template <class Make> QIcon shared(const QString &resourceName, Make make)
{
    QHash<QString, QIcon> &icons = madeIcons();
    auto found = icons.constFind(resourceName);
    if (found != icons.constEnd())
        return *found;
    if (icons.isEmpty())
        qAddPostRoutine(&forgetIcons);
    return *icons.insert(resourceName, make());
}

} // namespace

Icon::Icon(const QString &resourceName)
    : m_name(resourceName)
    , m_icon(shared(resourceName,
          [&resourceName] { return QIcon(QStringLiteral(":/icons/%1.xpm").arg(resourceName)); }))
{
}

Icon::Icon(const QString &resourceName, const char *const xpm[])
    : m_name(resourceName)
    , m_icon(shared(resourceName, [xpm] { return QIcon(QPixmap(xpm)); }))
{
}

} // namespace gui
