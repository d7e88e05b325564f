#include "dtaCosPhi_vo.h"

#include <gui/Colors.h>
#include <gui/Fonts.h>

#include <QKeyEvent>
#include <algorithm>

dtaCosPhi_vo::dtaCosPhi_vo(gui::Window *owner)
    : gui::DataWindow(owner, QStringLiteral("dtaCosPhi_vo"))
{
    const QFont font = gui::boldFont(QStringLiteral("Microsoft Sans Serif"), 8);
    // The legend strips take the colours of the voltage, current and power pens.
    const QColor blue = gui::predefinedColor(1);
    const QColor red = gui::predefinedColor(4);
    const QColor green = gui::predefinedColor(2);

    PBSchliessen = gui::withFont(new gui::PushButton(this, 100, QStringLiteral("PBSchliessen")), font);
    chkStrom = gui::withFont(new gui::CheckBox(this, 101, QStringLiteral("chkStrom")), font);
    chkSpannung = gui::withFont(new gui::CheckBox(this, 102, QStringLiteral("chkSpannung")), font);
    rbOhm = gui::withFont(new gui::RadioButton(this, 103, QStringLiteral("rbOhm")), font);
    rbSpule = gui::withFont(new gui::RadioButton(this, 104, QStringLiteral("rbSpule")), font);
    rbKondensator = gui::withFont(new gui::RadioButton(this, 105, QStringLiteral("rbKondensator")), font);
    hslPhase = new gui::HorizontalSlider(this, 106, QStringLiteral("hslPhase"));
    hslPhase->Range(-100, 100);
    GB1 = gui::withFont(new gui::GroupBox(this, 107, QStringLiteral("GB1")), font);
    PBReset = gui::withFont(new gui::PushButton(this, 108, QStringLiteral("PBReset")), font);
    GB2 = gui::withFont(new gui::GroupBox(this, 109, QStringLiteral("GB2")), font);
    TXT4 = gui::withFont(new gui::FixedText(this, 110, QStringLiteral("TXT4")), font);
    SLEPhase = gui::withFont(new gui::SingleLineEdit(this, 111, QStringLiteral("SLEPhase")), font);
    SLEPhase->installEventFilter(this);
    chkLeistung = gui::withFont(new gui::CheckBox(this, 112, QStringLiteral("chkLeistung")), font);
    ccCosPhi = new ::ccCosPhi(this, 113);
    ccCosPhi->setObjectName(QStringLiteral("ccCosPhi"));
    TXT5 = new gui::FixedText(this, 114, QStringLiteral("TXT5"));
    TXT5->Background(blue);
    TXT6 = new gui::FixedText(this, 115, QStringLiteral("TXT6"));
    TXT6->Background(red);
    TXT7 = new gui::FixedText(this, 116, QStringLiteral("TXT7"));
    TXT7->Background(green);
    PBZeichnen = gui::withFont(new gui::PushButton(this, 117, QStringLiteral("PBZeichnen")), font);
    hslWiderstand = new gui::HorizontalSlider(this, 118, QStringLiteral("hslWiderstand"));
    hslWiderstand->Range(50, 100);
    TXT8 = gui::withFont(new gui::FixedText(this, 119, QStringLiteral("TXT8")), font);
    PBLoeschen = gui::withFont(new gui::PushButton(this, 120, QStringLiteral("PBLoeschen")), font);
    GB3 = new gui::GroupBox(this, 121, QStringLiteral("GB3"));
    PBAbbruch = gui::withFont(new gui::PushButton(this, 122, QStringLiteral("PBAbbruch")), font);
    hslSpeed = new gui::HorizontalSlider(this, 123, QStringLiteral("hslSpeed"));
    hslSpeed->Range(-40, 0);
    TXT9 = gui::withFont(new gui::FixedText(this, 124, QStringLiteral("TXT9")), font);

    setObjectName(QStringLiteral("dtaCosPhi_vo"));
    Caption(QStringLiteral("Demo Blindleistung / Phasenwinkel"));
    setAccessibleName(Caption());
}

// Only typed characters are judged: editing keys and shortcuts pass, and the program's own texts
// ("-1.00") are put in from code, past this filter.
bool dtaCosPhi_vo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SLEPhase && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
        if (printable
            && std::any_of(typed.begin(), typed.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
            return true;
    }
    return gui::DataWindow::eventFilter(watched, event);
}
