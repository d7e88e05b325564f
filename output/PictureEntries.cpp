// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureEntries.h"

#include "LightLook.h"

#include <canvas/CanvasMenu.h>
#include <canvas/ccOszillograph.h>

#include <QAction>
#include <QEvent>
#include <QMenu>

// Adds the picture's entries to a canvas's menu and runs the chosen one through PictureCommands.
// The object is a child of the canvas, which is how it is found again and why it goes when the
// canvas goes; a second offer returns the first object and leaves its maker unchanged. The states
// of the entries are set whenever the menu is about to open, and the choice arrives once the menu
// has closed.
PictureEntries *PictureEntries::offer(ccOszillograph *canvas, AnimationFile::WindowMaker maker)
{
    if (PictureEntries *made = of(canvas))
        return made;
    return new PictureEntries(canvas, std::move(maker));
}

// Looks only at the canvas's own children, so entries that belong to a control inside it are not
// mistaken for its own.
PictureEntries *PictureEntries::of(const ccOszillograph *canvas)
{
    return canvas->findChild<PictureEntries *>(QString(), Qt::FindDirectChildrenOnly);
}

PictureEntries::PictureEntries(ccOszillograph *canvas, AnimationFile::WindowMaker maker)
    : QObject(canvas)
    , m_commands(canvas, std::move(maker))
{
    m_save = new QAction(this);
    m_copy = new QAction(this);
    m_svg = new QAction(this);
    m_animation = new QAction(this);
    m_sound = new QAction(this);
    m_print = new QAction(this);
    m_light = new QAction(this);
    m_light->setCheckable(true);
    retranslate();
    // The order of this list is the order handed to the menu.
    canvas->menu()->putInFront({ m_save, m_copy, m_svg, m_animation, m_sound, m_print, m_light });
    connect(canvas->menu()->menu(), &QMenu::aboutToShow, this, &PictureEntries::update);
    connect(canvas, &gui::CustomControl::contextMenuClosed, this, &PictureEntries::perform);
    canvas->installEventFilter(this);
}

// The canvas hears of a new language; its picture's entries follow.
bool PictureEntries::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The event is only looked at and passed on, so the canvas still handles the language change
    // itself.
    return QObject::eventFilter(watched, event);
}

void PictureEntries::retranslate()
{
    m_save->setText(tr("Bild speichern …"));
    m_copy->setText(tr("Bild kopieren"));
    m_svg->setText(tr("Als SVG speichern …"));
    m_animation->setText(tr("Als Animation speichern …"));
    m_sound->setText(tr("Als Ton speichern …"));
    m_print->setText(tr("Drucken …"));
    m_light->setText(tr("Helles Bild"));
}

void PictureEntries::update()
{
    // The light look is one choice for all canvases and may have been changed from another one's
    // menu since this menu was last open.
    m_light->setChecked(LightLook::chosen());
    m_animation->setEnabled(m_commands.animationAvailable());
    m_sound->setEnabled(m_commands.animationAvailable());
}

// An action that is none of these entries, or null, matches no branch and does nothing.
void PictureEntries::perform(QAction *chosen)
{
    if (chosen == m_save)
        m_commands.savePngAs();
    else if (chosen == m_copy)
        m_commands.copy();
    else if (chosen == m_svg)
        m_commands.saveSvgAs();
    else if (chosen == m_animation)
        m_commands.saveAnimationAs();
    else if (chosen == m_sound)
        m_commands.saveSoundAs();
    else if (chosen == m_print)
        m_commands.printWithDialog();
    else if (chosen == m_light)
        LightLook::choose(m_light->isChecked());
}
