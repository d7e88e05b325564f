// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppMenu.h"

#include "AppMenu_Accelerator.h"

#include <tools/registry/ToolRegistry.h>

#include <QtGlobal>

namespace {

// The menu's texts as its resource words them, so that the translation tools find them. The tools'
// entries are worded in their registry entries.
[[maybe_unused]] const char *const MenuTexts[] = {
    QT_TRANSLATE_NOOP("AppMenu", "B&eenden\tALT+F4"),
    QT_TRANSLATE_NOOP("AppMenu", "&Ansicht"),
    QT_TRANSLATE_NOOP("AppMenu", "Größer\tStrg++"),
    QT_TRANSLATE_NOOP("AppMenu", "Kleiner\tStrg+-"),
    QT_TRANSLATE_NOOP("AppMenu", "Normalgröße\tStrg+0"),
    QT_TRANSLATE_NOOP("AppMenu", "Vollbild\tF11"),
    QT_TRANSLATE_NOOP("AppMenu", "Darstellung"),
    QT_TRANSLATE_NOOP("AppMenu", "Standard"),
    QT_TRANSLATE_NOOP("AppMenu", "Beamer"),
    QT_TRANSLATE_NOOP("AppMenu", "Farbenblind-sicher"),
    QT_TRANSLATE_NOOP("AppMenu", "Hoher Kontrast"),
    QT_TRANSLATE_NOOP("AppMenu", "Linienstärke"),
    QT_TRANSLATE_NOOP("AppMenu", "1 Pixel"),
    QT_TRANSLATE_NOOP("AppMenu", "2 Pixel"),
    QT_TRANSLATE_NOOP("AppMenu", "3 Pixel"),
    QT_TRANSLATE_NOOP("AppMenu", "4 Pixel"),
    QT_TRANSLATE_NOOP("AppMenu", "&Unterricht"),
    QT_TRANSLATE_NOOP("AppMenu", "Öffnen …\tStrg+O"),
    QT_TRANSLATE_NOOP("AppMenu", "Speichern\tStrg+S"),
    QT_TRANSLATE_NOOP("AppMenu", "Speichern unter …\tStrg+Umschalt+S"),
    QT_TRANSLATE_NOOP("AppMenu", "Zuletzt geöffnet"),
    QT_TRANSLATE_NOOP("AppMenu", "Beim Start wiederherstellen"),
    QT_TRANSLATE_NOOP("AppMenu", "&Hilfe"),
    QT_TRANSLATE_NOOP("AppMenu", "Info"),
    QT_TRANSLATE_NOOP("AppMenu", "Anleitung\tF1"),
    QT_TRANSLATE_NOOP("AppMenu", "Sprache / Language"),
    QT_TRANSLATE_NOOP("AppMenu", "Deutsch"),
    QT_TRANSLATE_NOOP("AppMenu", "English"),
};

} // namespace

// Builds the shell's menu by tying the numeric ids of its entries to command names. The fixed
// entries are registered here one by one, while the tools' entries come from ToolRegistry through
// addTools, which also puts them into the menu. AppShell has methods under many of these names and
// looks up several entries by them, so a name has to be changed in both places. The accelerator
// table is attached last.
AppMenu::AppMenu()
    : gui::Menu(QStringLiteral("AppMenu"))
{
    RegisterItem(975, QStringLiteral("Appende"));
    // Called here because the tools stand between the first entry and the view pop-up; the calls
    // follow the order of the menu.
    addTools();
    RegisterItem(982, QStringLiteral("_Ansicht"));
    RegisterItem(983, QStringLiteral("Groesser"));
    RegisterItem(984, QStringLiteral("Kleiner"));
    RegisterItem(985, QStringLiteral("Normalgroesse"));
    RegisterItem(986, QStringLiteral("Vollbild"));
    RegisterItem(991, QStringLiteral("Darstellung"));
    // This and the next three names must match what profileCommand in AppShell.cpp answers, or the
    // check marks no longer find their entries.
    RegisterItem(992, QStringLiteral("DarstellungStandard"));
    RegisterItem(993, QStringLiteral("DarstellungBeamer"));
    RegisterItem(994, QStringLiteral("DarstellungFarbenblindSicher"));
    RegisterItem(995, QStringLiteral("DarstellungHoherKontrast"));
    RegisterItem(996, QStringLiteral("Linienstaerke"));
    // AppShell builds these names from the width, so width 3 looks for Linienstaerke3. A further
    // width needs an entry named in the same way.
    RegisterItem(997, QStringLiteral("Linienstaerke1"));
    RegisterItem(998, QStringLiteral("Linienstaerke2"));
    RegisterItem(999, QStringLiteral("Linienstaerke3"));
    RegisterItem(1000, QStringLiteral("Linienstaerke4"));
    RegisterItem(1001, QStringLiteral("_Unterricht"));
    RegisterItem(1002, QStringLiteral("Oeffnen"));
    RegisterItem(1003, QStringLiteral("Speichern"));
    RegisterItem(1004, QStringLiteral("SpeichernUnter"));
    // AppShell finds this pop-up by its name and refills it each time it is about to show.
    RegisterItem(1005, QStringLiteral("_Zuletzt"));
    RegisterItem(1006, QStringLiteral("Wiederherstellen"));
    // The ids are not in ascending order here: the help entries have lower numbers but stand last
    // in the menu.
    RegisterItem(980, QStringLiteral("_Hilfe"));
    RegisterItem(981, QStringLiteral("Info"));
    RegisterItem(987, QStringLiteral("Anleitung"));
    RegisterItem(988, QStringLiteral("Sprache"));
    RegisterItem(989, QStringLiteral("Deutsch"));
    RegisterItem(990, QStringLiteral("English"));
    Accelerator(new AppMenu_Accelerator);
}

// Each tool's entry, in the order of the registry, where the resource leaves the place for them.
void AppMenu::addTools()
{
    QList<gui::MenuItem> entries;
    for (const ToolEntry &tool : ToolRegistry::all()) {
        gui::MenuItem entry;
        // The same id goes into the entry and into RegisterItem below; that is what links the
        // visible entry to the tool's command.
        entry.id = tool.menuId;
        entry.text = QString::fromUtf8(tool.menuText);
        entries.append(entry);
        RegisterItem(tool.menuId, tool.command);
    }
    // Filled once with the whole list, after the loop; the name marks the place in the resource
    // that takes the entries.
    fill(QStringLiteral("tools"), entries);
}
