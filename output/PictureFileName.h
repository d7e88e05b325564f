// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file a picture is offered to be saved in: named after its window, without the "/" that would
// make a path of the name, in the folder the last picture was saved to (remembered in the
// settings), or before the first one in the user's pictures folder.
class PictureFileName {
public:
    // The settings key of the folder last saved to.
    static inline const QString SettingsKey = QStringLiteral("pictureFolder");

    // The title as one file's name: trimmed, every "/" a "-", and the program's name for none.
    static QString safe(const QString &title);
    // The whole path offered for a picture of this title with this suffix ("png", "svg").
    static QString suggestion(const QString &title, const QString &suffix);
    // The folder a dialog opens in.
    static QString folder();
    // Notes the folder of a file a picture was saved in, for the next dialog.
    static void remember(const QString &fileName);
};
