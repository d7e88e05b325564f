// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpiraleTool.h"

#include "SpiralePens.h"
#include "dtaSpirale.h"

#include <resources/KURVIX.h>

#include <QCoreApplication>

namespace SpiraleTool {

namespace {

// Describes the spiral tool to the registry as one value: texts, settings and pointers to
// functions. Nothing is built when the entry is made; a window, caption or icon comes into being
// only when its function is called.
ToolWindow *make(gui::Window *owner)
{
    return gui::Window::create<dtaSpirale>(owner);
}

QString caption()
{
    // Translated at each call, so the text follows the translators installed at that moment.
    return QCoreApplication::translate("dtaSpirale", "Spirale");
}

QIcon icon()
{
    return KURVIX().icon();
}

} // namespace

ToolEntry entry()
{
    return {
        .id = QStringLiteral("spirale"),
        .command = QStringLiteral("Spirale"),
        .menuId = 1901,
        .menuText = "Spirale",
        .windowClass = "dtaSpirale",
        .caption = &caption,
        .icon = &icon,
        .manualPage = QStringLiteral("index"),
        .opens = ToolEntry::Opening::Centred,
        .create = &make,
        .examples = &examples,
        .settings
        = { QStringLiteral("SLEWindungen"), QStringLiteral("SLEAbstand"), QStringLiteral("SLEPause") },
        .curveColours = { SpiralePens::Curve.colour() },
    };
}

QList<ToolExample> examples()
{
    return { ToolExample { "dtaSpirale", "Enge Spirale",
        { { QStringLiteral("SLEWindungen"), QStringLiteral("6") },
            { QStringLiteral("SLEAbstand"), QStringLiteral("8") } } } };
}

void add()
{
    // The id is looked up first, so a repeated call leaves the one entry in place.
    if (!ToolRegistry::byId(entry().id))
        ToolRegistry::add(entry());
}

} // namespace SpiraleTool
