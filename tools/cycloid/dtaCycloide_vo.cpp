#include "dtaCycloide_vo.h"

#include <resources/KURVIX.h>

dtaCycloide_vo::dtaCycloide_vo(gui::Window *owner)
    : gui::DataWindow(owner)
{
    ui.setupUi(this);
    fitToForm();
    ui.vspFest->Range(50, 200);
    ui.vspRoll->Range(5, 50);
    ui.vspAbstand->Range(0, 100);
    ui.vspPause->Range(0, 10);
    ui.vspDurchlauf->Range(1, 20);
    ui.RBG1->FillUsing({ { ui.rbOutside, QStringLiteral("rbOutside") },
        { ui.rbInside, QStringLiteral("rbInside") }, { ui.rbPlane, QStringLiteral("rbPlane") } });
    Icon(KURVIX());
    IconSm(KURVIX());
}
