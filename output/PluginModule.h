// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QObject;

// One of the program's modules (a Qt plugin of its own, such as the video or the sound module), loaded
// the first time it is asked for and kept from then on. An installed program finds it in the library
// folder the install rules put it in, a program in the build tree in the build tree's plugin folder;
// KURVIX_PLUGIN_PATH, where set, names the folders searched instead.
class PluginModule {
public:
    // `name` is the module's target name, which its file's name holds.
    explicit PluginModule(const char *name);

    const char *name() const { return m_name; }
    // The module's root object, or none when it is missing or would not load.
    QObject *instance();
    // The file that would not load and the loader's reason; both empty where none was found.
    const QString &failedFile() const { return m_file; }
    const QString &loaderError() const { return m_loaderError; }
    // The folders searched, in order.
    QStringList folders() const;
    // The folders as the user knows them, for a message.
    QString searchedForMessage() const;
    // Searches these folders from the next question on (an empty list: the usual ones again). A
    // module already loaded stays in memory.
    void searchIn(const QStringList &folders);

private:
    const char *m_name;
    bool m_tried = false;
    QObject *m_instance = nullptr;
    QString m_file;
    QString m_loaderError;
    QStringList m_searched;
    QStringList m_folders;
};
