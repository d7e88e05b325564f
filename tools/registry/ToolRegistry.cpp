// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRegistry.h"

#include "ToolSettings.h"

#include <resources/KURVIX.h>
#include <resources/LISSAJOUS.h>
#include <resources/PARABEL.h>
#include <tools/cosphi/CosPhiExample.h>
#include <tools/cosphi/CosPhiPens.h>
#include <tools/cosphi/dtaCosPhi.h>
#include <tools/cycloid/CycloidExample.h>
#include <tools/cycloid/CycloidPens.h>
#include <tools/cycloid/dtaCycloide.h>
#include <tools/lissajous/LissajousExample.h>
#include <tools/lissajous/LissajousPens.h>
#include <tools/lissajous/dtaLissajous.h>
#include <tools/parabola/ParabelExample.h>
#include <tools/parabola/ParabelPens.h>
#include <tools/parabola/dtaParabel.h>

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>

namespace {

template <class W> ToolWindow *make(gui::Window *owner)
{
    return gui::Window::create<W>(owner);
}

template <class I> QIcon iconOf()
{
    return I().icon();
}

// The captions are the forms' window titles, translated in the forms' contexts.
QString cycloidCaption()
{
    return QCoreApplication::translate("dtaCycloide_vo", "Cycloiden");
}

QString parabolaCaption()
{
    return QCoreApplication::translate("dtaParabel_vo", "Parabeln ");
}

QString lissajousCaption()
{
    return QCoreApplication::translate("dtaLissajous_vo", "Demo Lissajous Figuren");
}

QString cosPhiCaption()
{
    return QCoreApplication::translate("dtaCosPhi_vo", "Demo Blindleistung / Phasenwinkel");
}

} // namespace

// The cos-phi window opens maximised, since its canvas and its panel want the room; it keeps the
// program's icon.
const QList<ToolEntry> &ToolRegistry::all()
{
    static const QList<ToolEntry> tools {
        { QStringLiteral("cycloid"), QStringLiteral("Cycloide"), "dtaCycloide", &cycloidCaption,
            &iconOf<KURVIX>, QStringLiteral("cycloid"), ToolEntry::Opening::Centred, &make<dtaCycloide>,
            &CycloidExample::all, ToolSettings::of(QStringLiteral("cycloid")),
            { CycloidPens::Curve.colour(), CycloidPens::Circle.colour() } },
        { QStringLiteral("parabola"), QStringLiteral("Parabel"), "dtaParabel", &parabolaCaption,
            &iconOf<PARABEL>, QStringLiteral("parabola"), ToolEntry::Opening::Centred, &make<dtaParabel>,
            &ParabelExample::all, ToolSettings::of(QStringLiteral("parabola")),
            { ParabelPens::Curve.colour() } },
        { QStringLiteral("lissajous"), QStringLiteral("Lissajous"), "dtaLissajous", &lissajousCaption,
            &iconOf<LISSAJOUS>, QStringLiteral("lissajous"), ToolEntry::Opening::Centred, &make<dtaLissajous>,
            &LissajousExample::all, ToolSettings::of(QStringLiteral("lissajous")),
            { LissajousPens::Curve.colour() } },
        { QStringLiteral("cosphi"), QStringLiteral("CosPhi"), "dtaCosPhi", &cosPhiCaption, &iconOf<KURVIX>,
            QStringLiteral("cosphi"), ToolEntry::Opening::Maximised, &make<dtaCosPhi>, &CosPhiExample::all,
            ToolSettings::of(QStringLiteral("cosphi")),
            { CosPhiPens::Voltage.colour(), CosPhiPens::Current.colour(), CosPhiPens::Power.colour() } },
    };
    return tools;
}

const ToolEntry *ToolRegistry::byId(const QString &id)
{
    const auto &tools = all();
    const auto found
        = std::find_if(tools.begin(), tools.end(), [&](const ToolEntry &tool) { return tool.id == id; });
    return found == tools.end() ? nullptr : &*found;
}

const ToolEntry *ToolRegistry::byCommand(const QString &command)
{
    const auto &tools = all();
    const auto found = std::find_if(
        tools.begin(), tools.end(), [&](const ToolEntry &tool) { return tool.command == command; });
    return found == tools.end() ? nullptr : &*found;
}

const ToolEntry *ToolRegistry::of(const QWidget *window)
{
    if (!window)
        return nullptr;
    const auto &tools = all();
    const auto found = std::find_if(tools.begin(), tools.end(),
        [&](const ToolEntry &tool) { return window->inherits(tool.windowClass); });
    return found == tools.end() ? nullptr : &*found;
}
