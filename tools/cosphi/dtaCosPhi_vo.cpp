#include "dtaCosPhi_vo.h"

#include "CosPhiExample.h"

#include <gui/Colors.h>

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
    // The legend strips take the colours of the voltage, current and power pens.
    ui.TXT5->Background(gui::predefinedColor(1));
    ui.TXT6->Background(gui::predefinedColor(4));
    ui.TXT7->Background(gui::predefinedColor(2));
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
