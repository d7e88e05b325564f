#include "Info.h"

#include "MachineFigures.h"
#include "funApp.h"

#include <KurvixVersion.h>
#include <resources/LISSAJOUS.h>

// The figures are read before the form is built, so that they tell about the machine as it was
// before the dialog took its own memory and window resources.
Info::Info(gui::Window *owner)
    : Info(owner, MachineFigures::read())
{
}

Info::Info(gui::Window *owner, const MachineFigures &figures)
    : INFO_vo(owner)
{
    ui.ico1->Icon(LISSAJOUS());
    ui.FreeMemory->Caption(freeMemoryText(figures.freeKilobytes));
    ui.FreeResources->Caption(freeResourcesText(figures.freeResourcesPercent));
    ui.txtProgramm->Caption(QStringLiteral("Kurvix"));
    ui.txtVersion->Caption(QStringLiteral("Version  ") + QLatin1String(KurvixVersion));
    Caption(QStringLiteral("Informationen über das Programm  'Kurvix' "));
    MyCenter(this, owner);
}
