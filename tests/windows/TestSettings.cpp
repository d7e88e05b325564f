// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled into every test of the Windows build. There settings live in the registry under the
// organisation's and the program's names, and QSettings keeps nothing without an organisation (elsewhere
// it falls back to a name of its own). The tests get one of their own, apart from the installed program's.
#include <QCoreApplication>
#include <QString>

namespace {

void nameTheTestSettings()
{
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("Kurvix-Tests"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(nameTheTestSettings)
