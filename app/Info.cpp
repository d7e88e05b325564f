// SPDX-License-Identifier: GPL-3.0-or-later
#include "Info.h"

#include "Licence.h"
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
    , m_figures(figures)
{
    ui.ico1->Icon(LISSAJOUS());
    ui.txtProgramm->Caption(QStringLiteral("Kurvix"));
    showTexts();
    MyCenter(this, owner);
}

void Info::retranslate()
{
    INFO_vo::retranslate();
    showTexts();
}

void Info::showTexts()
{
    ui.FreeMemory->Caption(freeMemoryText(m_figures.freeKilobytes));
    ui.FreeResources->Caption(freeResourcesText(m_figures.freeResourcesPercent));
    ui.txtVersion->Caption(tr("Version  ") + QLatin1String(KurvixVersion));
    // Below the figures: the licence the program comes under.
    ui.txtLizenz->Caption(Licence::line());
    Caption(tr("Informationen über das Programm  'Kurvix' "));
}
