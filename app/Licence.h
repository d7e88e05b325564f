// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The program's licence, as the about dialog and `--version` name it.
class Licence {
    Q_DECLARE_TR_FUNCTIONS(Licence)
public:
    // The SPDX identifier: GPL-3.0-or-later.
    static QString identifier();
    // One line for the about dialog.
    static QString line();
    // The lines after the version in `--version`.
    static QString notice();
};
