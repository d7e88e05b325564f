// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaParabel.h"

#include "ParabelKurve.h"
#include "ccParabel.h"

#include <gui/CheckBox.h>
#include <gui/Events.h>
#include <gui/Gdi.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>

#include <utility>

dtaParabel::dtaParabel(gui::Window *owner)
    : dtaParabel_vo(owner)
{
    ui.SLEA->TextValue(QStringLiteral("0"));
    ui.vslA->ThumbPosition(0);
    ui.SLEB->TextValue(QStringLiteral("0"));
    ui.SLEC->TextValue(QStringLiteral("0"));
    ui.rbEx2->Pressed(true);
    ui.CUS1->setClearsBeforeDrawing([this] { return ui.chkAutomat->Checked(); });
}

// The values are read from the fields at this moment; the sliders only ever write into the fields.
void dtaParabel::PBZeichnen()
{
    const int a = ui.SLEA->Value();
    const int b = ui.SLEB->Value();
    const int c = ui.SLEC->Value();
    int exponent = 0;
    if (ui.rbEx2->Pressed())
        exponent = 2;
    else if (ui.rbEx3->Pressed())
        exponent = 3;
    m_drawn[0] = a;
    m_drawn[1] = b;
    m_drawn[2] = c;
    m_drawn[3] = exponent;
    ui.CUS1->DrawParabel(a, b, c, exponent);
}

void dtaParabel::PBClear()
{
    gui::InvalidateRect(ui.CUS1->Handle(), nullptr, true);
}

void dtaParabel::PBSchliessen()
{
    EndWindow();
}

// A vertical slider has its smallest position at the top; the sign change makes the top end the
// largest coefficient.
void dtaParabel::VerticalSlide(gui::SliderEvent *event)
{
    dtaParabel_vo::VerticalSlide(event);

    const gui::Control *moved = event->Control();
    const std::pair<gui::VerticalSlider *, gui::SingleLineEdit *> links[] = {
        { ui.vslA, ui.SLEA },
        { ui.vslB, ui.SLEB },
        { ui.vslC, ui.SLEC },
    };
    for (const auto &[slider, field] : links) {
        if (moved == slider) {
            field->TextValue(QString::number(-static_cast<qint64>(slider->ThumbPosition())));
            break;
        }
    }

    if (ui.chkAutomat->Checked())
        PBZeichnen();
}

// A click on an exponent button draws at once, whether "Automatisch Zeichnen" is ticked or not.
void dtaParabel::ButtonClick(gui::ControlEvent *event)
{
    const gui::Control *control = event ? event->Control() : nullptr;
    dtaParabel_vo::ButtonClick(event);
    if (control && (control == ui.rbEx3 || control == ui.rbEx2))
        PBZeichnen();
}

QString dtaParabel::canvasDescription() const
{
    const QString equation = ParabelKurve::equation(m_drawn[0], m_drawn[1], m_drawn[2], m_drawn[3]);
    return m_drawn[3] == 3 ? tr("Kubische Parabel %1").arg(equation) : tr("Parabel %1").arg(equation);
}
