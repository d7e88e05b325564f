#include "AppMenu.h"

#include "AppMenu_Accelerator.h"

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
    RegisterItem(980, QStringLiteral("_Hilfe"));
    RegisterItem(981, QStringLiteral("Info"));
    Accelerator(new AppMenu_Accelerator);
}
