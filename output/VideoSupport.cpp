// SPDX-License-Identifier: GPL-3.0-or-later
#include "VideoSupport.h"

#include "PluginModule.h"
#include "VideoEncoding.h"

#include <QDir>
#include <QObject>

namespace {

// The one module object, made at the first call and shared by the functions below, so that folders
// set through searchIn() hold for the later questions.
PluginModule &module()
{
    static PluginModule loaded("kurvix_video");
    return loaded;
}

} // namespace

QStringList VideoSupport::folders()
{
    return module().folders();
}

void VideoSupport::searchIn(const QStringList &folders)
{
    module().searchIn(folders);
}

const VideoEncoding *VideoSupport::encoding()
{
    // No instance, or one that does not implement the interface, both come out as null here.
    return qobject_cast<VideoEncoding *>(module().instance());
}

// In the language of the moment.
QString VideoSupport::problem()
{
    // Asked first, so that the state read below is that of the latest attempt to load.
    if (encoding())
        return {};
    const PluginModule &state = module();
    if (!state.failedFile().isEmpty())
        return tr("Das Video-Modul „%1“ ließ sich nicht laden: %2")
            .arg(QDir::toNativeSeparators(state.failedFile()), state.loaderError());
    return tr("Das Video-Modul „%1“ ist nicht installiert (gesucht in: %2).")
        .arg(QLatin1String(state.name()), state.searchedForMessage());
}
