// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

// A named example a tool window offers under "Beispiele": the settings it puts into the window's
// controls before it draws. Controls it does not name stay as the user set them.
struct ToolExample {
    const char *context; // the translation context of the name
    const char *name;
    // By the control's name, as a window gives and takes its settings.
    QVariantMap settings;

    QString title() const { return QCoreApplication::translate(context, name); }
};
