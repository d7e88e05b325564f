// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaCosPhi_vo.h"

#include "CosPhiExample.h"

#include <canvas/LegendStrip.h>
#include <gui/ProfileChoice.h>
#include <tools/cosphi/CosPhiPens.h>

#include <QKeyEvent>
#include <algorithm>

dtaCosPhi_vo::dtaCosPhi_vo(gui::Window *owner)
    : ToolWindow(owner)
{
    ui.setupUi(this);
    // The window keeps the program's icon.
    finishForm(nullptr, ui.ccCosPhi, &CosPhiExample::all);
    // The phase display shows the phase slider's position.
    leaveOutOfSettings({ QStringLiteral("SLEPhase") });
    ui.hslPhase->Range(-100, 100);
    ui.hslWiderstand->Range(50, 100);
    ui.hslSpeed->Range(-40, 0);
    ui.SLEPhase->installEventFilter(this);
    showLegend(gui::DisplayProfile::current());
    connect(&gui::ProfileChoice::instance(), &gui::ProfileChoice::changed, this, &dtaCosPhi_vo::showLegend);
}

// The legend strips take the colours and dashes of the voltage, current and power pens.
void dtaCosPhi_vo::showLegend(const gui::DisplayProfile &profile)
{
    LegendStrip::show(ui.TXT5, CosPhiPens::Voltage, profile);
    LegendStrip::show(ui.TXT6, CosPhiPens::Current, profile);
    LegendStrip::show(ui.TXT7, CosPhiPens::Power, profile);
}

// Only typed characters are judged: editing keys and shortcuts pass, and the program's own texts
// ("-1.00") are put in from code, past this filter.
bool dtaCosPhi_vo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.SLEPhase && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
        if (printable
            && std::any_of(typed.begin(), typed.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
            return true;
    }
    return gui::DataWindow::eventFilter(watched, event);
}
