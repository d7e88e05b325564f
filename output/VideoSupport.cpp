// SPDX-License-Identifier: GPL-3.0-or-later
#include "VideoSupport.h"

#include "VideoEncoding.h"

#include <QDir>
#include <QLibrary>
#include <QPluginLoader>

namespace {

constexpr auto PluginName = "kurvix_video";

struct Loaded {
    bool tried = false;
    const VideoEncoding *encoding = nullptr;
    // The file that would not load and the loader's reason, or none found in the folders searched.
    QString file;
    QString loaderError;
    QStringList searched;
    QStringList folders;
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

// The plugin's file in the folder, named as the system names a library, or none.
QString pluginFile(const QString &folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(
        { QStringLiteral("*%1*").arg(QLatin1String(PluginName)) }, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : names) {
        const QString file = dir.filePath(name);
        if (QLibrary::isLibrary(file))
            return file;
    }
    return {};
}

} // namespace

QStringList VideoSupport::folders()
{
    if (!loaded().folders.isEmpty())
        return loaded().folders;
    const QString asked = qEnvironmentVariable("KURVIX_PLUGIN_PATH");
    if (!asked.isEmpty())
        return asked.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // A program in the build tree takes the build tree's plugin; an installed one the plugin
    // installed with it, in the library folder beside its own.
    const QString program = QCoreApplication::applicationDirPath();
    const QString buildTree = QStringLiteral(KURVIX_BUILD_ROOT);
    if (program == buildTree || program.startsWith(buildTree + QLatin1Char('/')))
        return { QStringLiteral(KURVIX_BUILD_PLUGIN_DIR) };
    return { QDir::cleanPath(program + QStringLiteral("/" KURVIX_PLUGIN_DIR_FROM_PROGRAM)) };
}

void VideoSupport::searchIn(const QStringList &folders)
{
    loaded() = Loaded();
    loaded().folders = folders;
}

const VideoEncoding *VideoSupport::encoding()
{
    Loaded &state = loaded();
    if (state.tried)
        return state.encoding;
    state.tried = true;
    state.searched = folders();
    for (const QString &folder : std::as_const(state.searched)) {
        const QString file = pluginFile(folder);
        if (file.isEmpty())
            continue;
        // The loader stays, so that the plugin stays loaded for the program's life.
        auto *loader = new QPluginLoader(file, QCoreApplication::instance());
        state.encoding = qobject_cast<VideoEncoding *>(loader->instance());
        if (!state.encoding) {
            state.file = file;
            state.loaderError = loader->errorString();
        }
        return state.encoding;
    }
    return nullptr;
}

// In the language of the moment.
QString VideoSupport::problem()
{
    if (encoding())
        return {};
    const Loaded &state = loaded();
    if (!state.file.isEmpty())
        return tr("Das Video-Modul „%1“ ließ sich nicht laden: %2")
            .arg(QDir::toNativeSeparators(state.file), state.loaderError);
    QStringList shown;
    for (const QString &folder : state.searched)
        shown.append(QDir::toNativeSeparators(folder));
    return tr("Das Video-Modul „%1“ ist nicht installiert (gesucht in: %2).")
        .arg(QLatin1String(PluginName), shown.join(QStringLiteral(", ")));
}
