// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationOptions.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// The dialogs behind a canvas's context menu: the file a picture is saved in, the printer, how an
// animation is made, and the message about what failed. Tests put functions here that answer at once; a
// member left empty opens the real dialog.
class PictureDialogs {
    Q_DECLARE_TR_FUNCTIONS(PictureDialogs)
public:
    enum class File { Png, Svg, Gif, Mp4, WebM, Wav };

    // The file to save in, offered with the suggested path, or an empty name when the user cancels.
    std::function<QString(QWidget *parent, File kind, const QString &suggestion)> askFileName;
    // Sets the printer up as the user chooses; false when the user cancels.
    std::function<bool(QWidget *parent, QPrinter *printer)> askPrinter;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> showError;
    // How to make an animation, offered with the last choice, or none when the user cancels.
    std::function<std::optional<AnimationOptions>(QWidget *parent, const AnimationOptions &offered)>
        askAnimation;

    // The functions every canvas uses from now on.
    static void use(PictureDialogs dialogs);

    static QString fileName(QWidget *parent, File kind, const QString &suggestion);
    static bool printer(QWidget *parent, QPrinter *printer);
    // Said instead of the print dialog on Windows when no printer is set up.
    static QString noPrinterReason();
    static void error(QWidget *parent, const QString &title, const QString &text);
    static std::optional<AnimationOptions> animation(QWidget *parent, const AnimationOptions &offered);
    // The kind of file an animation's format is saved in.
    static File fileOf(AnimationOptions::Format format);
    // The title of the dialog and of its messages for a kind of file.
    static QString title(File kind);
};
