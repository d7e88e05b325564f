// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accelerator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace gui {

// Fills the table once, from a JSON resource compiled into the program. A missing resource ends
// the program, while malformed JSON only leaves the table empty; an entry without an id gets
// command 0.
Accelerator::Accelerator(const QString &resourceName)
{
    QFile file(QStringLiteral(":/menus/%1.json").arg(resourceName));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("accelerator table %s is not compiled into the program", qPrintable(resourceName));
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
    for (const auto &value : entries) {
        const QJsonObject o = value.toObject();
        m_entries.append({ QKeySequence(o.value("key").toString()), o.value("id").toInt() });
    }
}

} // namespace gui
