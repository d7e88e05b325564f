// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled into every test of the Windows build. There settings live in the registry under the
// organisation's and the program's names, and QSettings keeps nothing without an organisation (elsewhere
// it falls back to a name of its own). The tests get one of their own, apart from the installed program's.
// Wine keeps the QT_* variables of the test's environment from it; the runner under Wine hands them on
// as KURVIX_HOST_QT_*, which take their own names again before Qt reads them.
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char HostPrefix[] = "KURVIX_HOST_";

bool takeBackHostVariables()
{
    QList<QByteArray> variables;
    for (char **entry = _environ; entry && *entry; ++entry) {
        if (std::strncmp(*entry, HostPrefix, sizeof(HostPrefix) - 1) == 0)
            variables.append(QByteArray(*entry + sizeof(HostPrefix) - 1));
    }
    for (const QByteArray &variable : std::as_const(variables)) {
        const qsizetype equals = variable.indexOf('=');
        if (equals > 0)
            qputenv(variable.left(equals).constData(), variable.mid(equals + 1));
    }
    return true;
}

// Before main, so before Qt's application object reads the variables.
[[maybe_unused]] const bool hostVariablesTaken = takeBackHostVariables();

// Each test program under a name of its own: the tests run side by side in one Wine prefix, and two of
// them may remember a value under the same key at once.
void nameTheTestSettings()
{
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("Kurvix-Tests-")
            + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(nameTheTestSettings)
