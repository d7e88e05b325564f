#include "dtaCycloide.h"

#include "CycloidExample.h"
#include "CycloidGeometry.h"
#include "ccCycloide.h"

#include <gui/CheckBox.h>
#include <gui/Events.h>
#include <gui/FixedText.h>
#include <gui/Gdi.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/VerticalSpinner.h>

dtaCycloide::dtaCycloide(gui::Window *owner)
    : dtaCycloide_vo(owner)
{
    m_vspFest->Client(m_SLEFest);
    m_vspRoll->Client(m_SLERoll);
    m_vspAbstand->Client(m_SLEAbstand);
    m_vspPause->Client(m_SLEPause);
    m_vspDurchlauf->Client(m_SLEDurchlauf);

    m_vspFest->Position(120);
    m_vspRoll->Position(20);
    m_vspAbstand->Position(20);
    m_vspPause->Position(2);
    m_vspDurchlauf->Position(10);

    m_rbPlane->Pressed(true);
    // The fixed circle has no part in the plane cycloid; its spinner stays usable all the same.
    m_SLEFest->Disable();
    m_txtFest->Disable();
    m_chkFestkreis->Checked(true);
    m_chkRollkreis->Checked(true);
    m_chkFestkreis->Disable();

    connect(
        m_CUS1, &ccCycloide::runStarted, this, [this](qint64 run) { txtDurchlauf(QString::number(run)); });
    m_CUS1->setExamples(CycloidExample::titles());
    connect(m_CUS1, &ccOszillograph::exampleChosen, this, &dtaCycloide::showExample);
}

// The numbers are taken as typed, whatever the spinners' ranges; the curve control copes with any
// of them. The fixed circle's box counts even while it is disabled (the plane kind draws no fixed
// circle anyway). The continue flag goes up first, so that an "Abbruch" clicked while nothing was
// drawn does not cut this drawing short; a close of the window stops it all the same.
void dtaCycloide::PBZeichnen()
{
    m_CUS1->lWeiter(true);
    m_PBZeichnen->Disable();
    m_PBSchliessen->Disable();
    m_PBClear->Disable();
    EnableSystemMenu(false);

    const int r = m_SLERoll->Value();
    const int R = m_SLEFest->Value();
    const int d = m_SLEAbstand->Value();
    const int n = m_SLEDurchlauf->Value();
    const int p = m_SLEPause->Value();
    const int kind = chosenKind();

    if (m_chkRollkreis->Checked())
        m_CUS1->DrawRollkreis(r, R, d, n, p, kind);
    if (m_chkFestkreis->Checked())
        m_CUS1->DrawFestkreis(r, R, d, n, p, kind);
    m_CUS1->DrawCycloide(r, R, d, n, p, kind);

    m_PBZeichnen->Enable();
    m_PBSchliessen->Enable();
    m_PBClear->Enable();
    EnableSystemMenu(true);
}

// During a drawing this runs inside the curve's event processing and the curve stops after the
// segment in hand; the curve raises the flag again when it ends. When nothing is drawn it only
// empties the display: the next drawing raises the flag before it starts.
void dtaCycloide::PBAbbruch()
{
    m_CUS1->lWeiter(false);
    txtDurchlauf(QString());
}

void dtaCycloide::PBClear()
{
    gui::InvalidateRect(m_CUS1->Handle(), nullptr, true);
}

void dtaCycloide::PBSchliessen()
{
    EndWindow();
}

// The canvas offers its examples only while nothing is drawn on it, so "Zeichnen" is usable here.
void dtaCycloide::showExample(int index)
{
    const QList<CycloidExample> &examples = CycloidExample::all();
    if (index < 0 || index >= examples.size() || isClosing())
        return;
    const CycloidExample &example = examples.at(index);
    gui::HandlerScope scope(this);
    FieldPut(QStringLiteral("SLERoll"), QString::number(example.r));
    FieldPut(QStringLiteral("SLEFest"), QString::number(example.R));
    FieldPut(QStringLiteral("SLEAbstand"), QString::number(example.d));
    FieldPut(QStringLiteral("SLEDurchlauf"), QString::number(example.n));
    FieldPut(QStringLiteral("rbPlane"), example.kind == CycloidPlane);
    FieldPut(QStringLiteral("rbOutside"), example.kind == CycloidOutside);
    FieldPut(QStringLiteral("rbInside"), example.kind == CycloidInside);
    enableFestkreisControls(example.kind != CycloidPlane);
    PBZeichnen();
}

// The radio buttons decide whether the fixed circle's controls are usable: the plane greys them
// out, either circle kind brings them back. Clicks on the check boxes leave them as they are.
void dtaCycloide::ButtonClick(gui::ControlEvent *event)
{
    gui::Control *control = event ? event->Control() : nullptr;
    dtaCycloide_vo::ButtonClick(event);
    if (control == m_rbPlane)
        enableFestkreisControls(false);
    else if (control == m_rbOutside || control == m_rbInside)
        enableFestkreisControls(true);
}

void dtaCycloide::enableFestkreisControls(bool enable)
{
    for (gui::Control *control :
        std::initializer_list<gui::Control *> { m_chkFestkreis, m_SLEFest, m_txtFest }) {
        if (enable)
            control->Enable();
        else
            control->Disable();
    }
}

// When several buttons report pressed, the inside wins over the outside and the outside over the
// plane; with none pressed there is no curve.
int dtaCycloide::chosenKind() const
{
    if (m_rbInside->Pressed())
        return CycloidInside;
    if (m_rbOutside->Pressed())
        return CycloidOutside;
    if (m_rbPlane->Pressed())
        return CycloidPlane;
    return CycloidNone;
}

gui::FixedText *dtaCycloide::txtDurchlauf() const
{
    return m_txtDurchlauf;
}

QString dtaCycloide::txtDurchlauf(const QString &text)
{
    m_txtDurchlauf->Caption(text);
    return m_txtDurchlauf->Caption();
}
