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
#include <tools/rlc/RlcExample.h>
#include <tools/rlc/RlcPens.h>
#include <tools/rlc/dtaRLCKreis.h>

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>

namespace {

// Keeps the one list of tool windows and finds an entry in it by id, by command or by the class of
// an open window. The list is built at its first use, and each lookup reaches it through all(), so
// entries appended by add() are found like the built-in ones. Its entries hold the addresses of
// the small functions here, so windows, icons and captions are made only when such a function is
// called. Lookups return pointers into the list itself; appending may move the entries, so a
// pointer fetched before add() must not be used after it.
template <class W> ToolWindow *make(gui::Window *owner)
{
    return gui::Window::create<W>(owner);
}

// Each resource class gets its own instance with the same signature, so the table can store a
// plain function address. The temporary lives until the icon has been returned by value.
template <class I> QIcon iconOf()
{
    return I().icon();
}

// The captions are the forms' window titles, translated in the forms' contexts.
QString cycloidCaption()
{
    // Context and source text together are the lookup key. The lookup runs on each call, so the
    // caption follows the translators installed at that moment.
    return QCoreApplication::translate("dtaCycloide_vo", "Cycloiden");
}

QString parabolaCaption()
{
    // The trailing space is part of the key; without it the translation of this text would not be
    // found.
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

QString rlcCaption()
{
    return QCoreApplication::translate("dtaRLCKreis_vo", "Wechselstromkreis mit R, L und C");
}

// A static local is initialised once, when control first passes here, so even an add() from
// another file's static initialiser finds the built-in entries in place. The reference is mutable
// for add() alone; other callers get the const view from all().
QList<ToolEntry> &tools()
{
    // The cos-phi and the RLC windows open maximised, since their canvases and their panels want the
    // room; they keep the program's icon.
    static QList<ToolEntry> list {
        {
            .id = QStringLiteral("cycloid"),
            .command = QStringLiteral("Cycloide"),
            .menuId = 976,
            .menuText = QT_TRANSLATE_NOOP("AppMenu", "&Cycloide"),
            .windowClass = "dtaCycloide",
            .caption = &cycloidCaption,
            .icon = &iconOf<KURVIX>,
            .manualPage = QStringLiteral("cycloid"),
            .opens = ToolEntry::Opening::Centred,
            .create = &make<dtaCycloide>,
            .examples = &CycloidExample::all,
            .settings = ToolSettings::of(QStringLiteral("cycloid")),
            .curveColours = { CycloidPens::Curve.colour(), CycloidPens::Circle.colour() },
        },
        {
            .id = QStringLiteral("parabola"),
            .command = QStringLiteral("Parabel"),
            .menuId = 977,
            .menuText = QT_TRANSLATE_NOOP("AppMenu", "&Parabel"),
            .windowClass = "dtaParabel",
            .caption = &parabolaCaption,
            .icon = &iconOf<PARABEL>,
            .manualPage = QStringLiteral("parabola"),
            .opens = ToolEntry::Opening::Centred,
            .create = &make<dtaParabel>,
            .examples = &ParabelExample::all,
            .settings = ToolSettings::of(QStringLiteral("parabola")),
            .curveColours = { ParabelPens::Curve.colour() },
        },
        {
            .id = QStringLiteral("lissajous"),
            .command = QStringLiteral("Lissajous"),
            .menuId = 978,
            .menuText = QT_TRANSLATE_NOOP("AppMenu", "&Lissajous"),
            .windowClass = "dtaLissajous",
            .caption = &lissajousCaption,
            .icon = &iconOf<LISSAJOUS>,
            .manualPage = QStringLiteral("lissajous"),
            .opens = ToolEntry::Opening::Centred,
            .create = &make<dtaLissajous>,
            .examples = &LissajousExample::all,
            .settings = ToolSettings::of(QStringLiteral("lissajous")),
            .curveColours = { LissajousPens::Curve.colour() },
        },
        {
            .id = QStringLiteral("cosphi"),
            .command = QStringLiteral("CosPhi"),
            .menuId = 979,
            .menuText = QT_TRANSLATE_NOOP("AppMenu", "C&osinus Phi"),
            .windowClass = "dtaCosPhi",
            .caption = &cosPhiCaption,
            .icon = &iconOf<KURVIX>,
            .manualPage = QStringLiteral("cosphi"),
            .opens = ToolEntry::Opening::Maximised,
            .create = &make<dtaCosPhi>,
            .examples = &CosPhiExample::all,
            .settings = ToolSettings::of(QStringLiteral("cosphi")),
            .curveColours
            = { CosPhiPens::Voltage.colour(), CosPhiPens::Current.colour(), CosPhiPens::Power.colour() },
        },
        {
            .id = QStringLiteral("rlc"),
            .command = QStringLiteral("RLCKreis"),
            .menuId = 1007,
            .menuText = QT_TRANSLATE_NOOP("AppMenu", "&RLC-Kreis"),
            .windowClass = "dtaRLCKreis",
            .caption = &rlcCaption,
            .icon = &iconOf<KURVIX>,
            .manualPage = QStringLiteral("rlc"),
            .opens = ToolEntry::Opening::Maximised,
            .create = &make<dtaRLCKreis>,
            .examples = &RlcExample::all,
            .settings = ToolSettings::of(QStringLiteral("rlc")),
            // The current first: it lies on top of the others, which it may cover at resonance.
            .curveColours = { RlcPens::Current.colour(), RlcPens::Voltage.colour(),
                RlcPens::Resistor.colour(), RlcPens::Coil.colour(), RlcPens::Capacitor.colour() },
        },
    };
    return list;
}

} // namespace

const QList<ToolEntry> &ToolRegistry::all()
{
    return tools();
}

// The entry goes behind the existing ones and is not compared with them. Since searches stop at
// the first match, an entry repeating an earlier id is not reachable through byId().
void ToolRegistry::add(const ToolEntry &tool)
{
    tools().append(tool);
}

// The comparison is exact and case-sensitive; an unknown id gives nullptr.
const ToolEntry *ToolRegistry::byId(const QString &id)
{
    // The const reference makes begin() and end() the const versions, so the shared list is
    // neither copied nor detached by searching.
    const auto &tools = all();
    const auto found
        = std::find_if(tools.begin(), tools.end(), [&](const ToolEntry &tool) { return tool.id == id; });
    return found == tools.end() ? nullptr : &*found;
}

// Works like byId() on the other key: "RLCKreis" finds the entry whose id is "rlc", while
// byId("RLCKreis") gives nullptr.
const ToolEntry *ToolRegistry::byCommand(const QString &command)
{
    const auto &tools = all();
    const auto found = std::find_if(
        tools.begin(), tools.end(), [&](const ToolEntry &tool) { return tool.command == command; });
    return found == tools.end() ? nullptr : &*found;
}

// inherits() compares class names along the window's whole base chain, so an object of a class
// derived from dtaParabel also yields the parabola entry. The stored windowClass must therefore
// stay equal to the class's real name.
const ToolEntry *ToolRegistry::of(const QWidget *window)
{
    // The search below calls a member of the window, so null has to be answered first.
    if (!window)
        return nullptr;
    const auto &tools = all();
    const auto found = std::find_if(tools.begin(), tools.end(),
        [&](const ToolEntry &tool) { return window->inherits(tool.windowClass); });
    return found == tools.end() ? nullptr : &*found;
}
