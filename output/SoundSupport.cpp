// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundSupport.h"

#include "PluginModule.h"
#include "SoundOutput.h"

#include <QDir>
#include <QObject>

namespace {

// Chooses where sound output comes from: a replacement set by the caller goes first, then, in a
// build with sound, the plugin module. The state lives in function statics, each made at its first
// use and shared by all calls.
PluginModule &module()
{
    static PluginModule loaded("kurvix_sound");
    return loaded;
}

bool &wasAsked()
{
    static bool asked = false;
    return asked;
}

const SoundOutput *&replacement()
{
    static const SoundOutput *output = nullptr;
    return output;
}

} // namespace

QStringList SoundSupport::folders()
{
    return module().folders();
}

void SoundSupport::searchIn(const QStringList &folders)
{
    module().searchIn(folders);
}

void SoundSupport::replaceWith(const SoundOutput *output)
{
    replacement() = output;
}

bool SoundSupport::builtIn()
{
#ifdef KURVIX_SOUND
    return true;
#else
    return replacement() != nullptr;
#endif
}

bool SoundSupport::asked()
{
    return wasAsked();
}

const SoundOutput *SoundSupport::output()
{
    if (replacement())
        return replacement();
    // Set only past the replacement, so an output put in its place does not count as asking for
    // the module.
    wasAsked() = true;
#ifdef KURVIX_SOUND
    // The cast gives null for a null instance and for a plugin without this interface.
    return qobject_cast<SoundOutput *>(module().instance());
#else
    return nullptr;
#endif
}

// In the language of the moment.
QString SoundSupport::problem()
{
    if (replacement())
        return {};
#ifndef KURVIX_SOUND
    return tr("Dieses Kurvix wurde ohne Ton gebaut.");
#else
    // Asking for the problem may itself load the module; the file, error and folders read below
    // are filled in by that attempt.
    if (output())
        return {};
    const PluginModule &state = module();
    if (!state.failedFile().isEmpty())
        return tr("Das Ton-Modul „%1“ ließ sich nicht laden: %2")
            .arg(QDir::toNativeSeparators(state.failedFile()), state.loaderError());
    return tr("Das Ton-Modul „%1“ ist nicht installiert (gesucht in: %2).")
        .arg(QLatin1String(state.name()), state.searchedForMessage());
#endif
}
