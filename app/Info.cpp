#include "Info.h"

#include "MachineFigures.h"
#include "funApp.h"

#include <resources/LISSAJOUS.h>

Info::Info(gui::Window *owner)
    : INFO_vo(owner)
{
    const MachineFigures figures = MachineFigures::read();
    ico1->Icon(LISSAJOUS());
    FreeMemory->Caption(freeMemoryText(figures.freeKilobytes));
    FreeResources->Caption(freeResourcesText(figures.freeResourcesPercent));
    txtProgramm->Caption(QStringLiteral("Kurvix"));
    txtVersion->Caption(QStringLiteral("Version  2.837.10"));
    Caption(QStringLiteral("Informationen über das Programm  'Kurvix' "));
    MyCenter(this, owner);
}
