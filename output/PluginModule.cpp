// SPDX-License-Identifier: GPL-3.0-or-later
#include "PluginModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>

namespace {

// The module's file in the folder, named as the system names a library, or none.
QString moduleFile(const QString &folder, const char *name)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(
        { QStringLiteral("*%1*").arg(QLatin1String(name)) }, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &entry : names) {
        const QString file = dir.filePath(entry);
        if (QLibrary::isLibrary(file))
            return file;
    }
    return {};
}

} // namespace

PluginModule::PluginModule(const char *name)
    : m_name(name)
{
}

QStringList PluginModule::folders() const
{
    if (!m_folders.isEmpty())
        return m_folders;
    const QString asked = qEnvironmentVariable("KURVIX_PLUGIN_PATH");
    if (!asked.isEmpty())
        return asked.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // A program in the build tree takes the build tree's module; an installed one the module
    // installed with it, in the library folder beside its own.
    const QString program = QCoreApplication::applicationDirPath();
    const QString buildTree = QStringLiteral(KURVIX_BUILD_ROOT);
    if (program == buildTree || program.startsWith(buildTree + QLatin1Char('/')))
        return { QStringLiteral(KURVIX_BUILD_PLUGIN_DIR) };
    return { QDir::cleanPath(program + QStringLiteral("/" KURVIX_PLUGIN_DIR_FROM_PROGRAM)) };
}

void PluginModule::searchIn(const QStringList &folders)
{
    m_tried = false;
    m_instance = nullptr;
    m_file.clear();
    m_loaderError.clear();
    m_searched.clear();
    m_folders = folders;
}

QObject *PluginModule::instance()
{
    if (m_tried)
        return m_instance;
    m_tried = true;
    m_searched = folders();
    for (const QString &folder : std::as_const(m_searched)) {
        const QString file = moduleFile(folder, m_name);
        if (file.isEmpty())
            continue;
        // The loader stays, so that the module stays loaded for the program's life.
        auto *loader = new QPluginLoader(file, QCoreApplication::instance());
        m_instance = loader->instance();
        if (!m_instance) {
            m_file = file;
            m_loaderError = loader->errorString();
        }
        return m_instance;
    }
    return nullptr;
}

QString PluginModule::searchedForMessage() const
{
    QStringList shown;
    for (const QString &folder : m_searched)
        shown.append(QDir::toNativeSeparators(folder));
    return shown.join(QStringLiteral(", "));
}
