// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class VideoEncoding;

// The video plugin (`kurvix_video`), loaded the first time it is asked for and kept from then on. An
// installed program finds it in the library folder the install rules put it in, a program in the
// build tree in the build tree's plugin folder; KURVIX_PLUGIN_PATH, where set, names the folders
// searched instead.
class VideoSupport {
    Q_DECLARE_TR_FUNCTIONS(VideoSupport)
public:
    // The plugin's writers, or none when it is missing or unusable (problem() says why).
    static const VideoEncoding *encoding();
    static bool available() { return encoding() != nullptr; }
    // Why there is no video, for a message; empty while there is.
    static QString problem();
    // The folders searched, in order.
    static QStringList folders();
    // Searches these folders from the next question on (an empty list: the usual ones again). A
    // plugin already loaded stays in memory.
    static void searchIn(const QStringList &folders);
};
