// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class SoundOutput;

// The sound module (`kurvix_sound`), loaded the first time a sound is switched on and kept from then
// on, from the same folders as the video module (PluginModule).
class SoundSupport {
    Q_DECLARE_TR_FUNCTIONS(SoundSupport)
public:
    // The module's players, or none when it is missing or unusable (problem() says why).
    static const SoundOutput *output();
    // Whether this build plays sound at all (a build for another system may leave it out).
    static bool builtIn();
    // Whether the module has been asked for (and so its libraries may be loaded).
    static bool asked();
    // Why there is no sound, for a message; empty while there is.
    static QString problem();
    static QStringList folders();
    // Searches these folders from the next question on (an empty list: the usual ones again).
    static void searchIn(const QStringList &folders);
    // Answers these players in place of the module's (none: the module's again), for tests.
    static void replaceWith(const SoundOutput *output);
};
