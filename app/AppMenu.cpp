#include "AppMenu.h"

#include "AppMenu_Accelerator.h"

#include <QtGlobal>

namespace {

// The menu's texts as its resource words them, so that the translation tools find them.
[[maybe_unused]] const char *const MenuTexts[] = {
    QT_TRANSLATE_NOOP("AppMenu", "B&eenden\tALT+F4"),
    QT_TRANSLATE_NOOP("AppMenu", "Cycloide"),
    QT_TRANSLATE_NOOP("AppMenu", "Parabel"),
    QT_TRANSLATE_NOOP("AppMenu", "Lissajous"),
    QT_TRANSLATE_NOOP("AppMenu", "Cosinus Phi"),
    QT_TRANSLATE_NOOP("AppMenu", "Ansicht"),
    QT_TRANSLATE_NOOP("AppMenu", "Größer\tStrg++"),
    QT_TRANSLATE_NOOP("AppMenu", "Kleiner\tStrg+-"),
    QT_TRANSLATE_NOOP("AppMenu", "Normalgröße\tStrg+0"),
    QT_TRANSLATE_NOOP("AppMenu", "Vollbild\tF11"),
    QT_TRANSLATE_NOOP("AppMenu", "Unterricht"),
    QT_TRANSLATE_NOOP("AppMenu", "Öffnen …\tStrg+O"),
    QT_TRANSLATE_NOOP("AppMenu", "Speichern\tStrg+S"),
    QT_TRANSLATE_NOOP("AppMenu", "Speichern unter …\tStrg+Umschalt+S"),
    QT_TRANSLATE_NOOP("AppMenu", "Zuletzt geöffnet"),
    QT_TRANSLATE_NOOP("AppMenu", "Beim Start wiederherstellen"),
    QT_TRANSLATE_NOOP("AppMenu", "Hilfe"),
    QT_TRANSLATE_NOOP("AppMenu", "Info"),
    QT_TRANSLATE_NOOP("AppMenu", "Anleitung\tF1"),
    QT_TRANSLATE_NOOP("AppMenu", "Sprache / Language"),
    QT_TRANSLATE_NOOP("AppMenu", "Deutsch"),
    QT_TRANSLATE_NOOP("AppMenu", "English"),
};

} // namespace

AppMenu::AppMenu()
    : gui::Menu(QStringLiteral("AppMenu"))
{
    RegisterItem(975, QStringLiteral("Appende"));
    RegisterItem(976, QStringLiteral("Cycloide"));
    RegisterItem(977, QStringLiteral("Parabel"));
    RegisterItem(978, QStringLiteral("Lissajous"));
    RegisterItem(979, QStringLiteral("CosPhi"));
    RegisterItem(982, QStringLiteral("_Ansicht"));
    RegisterItem(983, QStringLiteral("Groesser"));
    RegisterItem(984, QStringLiteral("Kleiner"));
    RegisterItem(985, QStringLiteral("Normalgroesse"));
    RegisterItem(986, QStringLiteral("Vollbild"));
    RegisterItem(991, QStringLiteral("_Unterricht"));
    RegisterItem(992, QStringLiteral("Oeffnen"));
    RegisterItem(993, QStringLiteral("Speichern"));
    RegisterItem(994, QStringLiteral("SpeichernUnter"));
    RegisterItem(995, QStringLiteral("_Zuletzt"));
    RegisterItem(996, QStringLiteral("Wiederherstellen"));
    RegisterItem(980, QStringLiteral("_Hilfe"));
    RegisterItem(981, QStringLiteral("Info"));
    RegisterItem(987, QStringLiteral("Anleitung"));
    RegisterItem(988, QStringLiteral("Sprache"));
    RegisterItem(989, QStringLiteral("Deutsch"));
    RegisterItem(990, QStringLiteral("English"));
    Accelerator(new AppMenu_Accelerator);
}
