// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace gui {

struct AcceleratorEntry {
    QKeySequence key;
    int commandId = 0;
};

// Keys that send menu commands, from an accelerator resource (":/menus/<name>.json").
class Accelerator {
public:
    explicit Accelerator(const QString &resourceName);
    virtual ~Accelerator() = default;

    const QList<AcceleratorEntry> &entries() const { return m_entries; }

private:
    QList<AcceleratorEntry> m_entries;
};

} // namespace gui
