// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasMenu.h"

#include "DrawingHalt.h"
#include "ccOszillograph.h"

#include <output/LightLook.h>

#include <QAction>
#include <QMenu>

CanvasMenu::CanvasMenu(ccOszillograph *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_pictures(canvas)
    , m_menu(new QMenu(canvas))
{
    m_save = m_menu->addAction(QString());
    m_copy = m_menu->addAction(QString());
    m_svg = m_menu->addAction(QString());
    m_animation = m_menu->addAction(QString());
    m_print = m_menu->addAction(QString());
    m_light = m_menu->addAction(QString());
    m_light->setCheckable(true);
    m_menu->addSeparator();
    m_menu->addAction(canvas->halting()->haltAction());
    m_menu->addAction(canvas->halting()->stepAction());
    m_examples = new QMenu(m_menu);
    retranslate();
    connect(m_menu, &QMenu::aboutToShow, this, &CanvasMenu::update);
    connect(canvas, &gui::CustomControl::contextMenuClosed, this, &CanvasMenu::perform);
}

// The halting entries are the halt's own, which puts them into the new language itself.
void CanvasMenu::retranslate()
{
    m_menu->setAccessibleName(tr("Bild"));
    m_save->setText(tr("Bild speichern …"));
    m_copy->setText(tr("Bild kopieren"));
    m_svg->setText(tr("Als SVG speichern …"));
    m_animation->setText(tr("Als Animation speichern …"));
    m_print->setText(tr("Drucken …"));
    m_light->setText(tr("Helles Bild"));
    m_examples->setTitle(tr("Beispiele"));
    updateExamples();
}

void CanvasMenu::update()
{
    m_light->setChecked(LightLook::chosen());
    m_animation->setEnabled(m_pictures.animationAvailable());
    updateExamples();
}

// The names come from the tool each time, in the language of the moment. The entries already there
// keep their objects and take the new names.
void CanvasMenu::updateExamples()
{
    const QStringList names = m_canvas->examples();
    QList<QAction *> entries = m_examples->actions();
    for (qsizetype i = names.size(); i < entries.size(); ++i)
        delete entries.at(i);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i < entries.size()) {
            entries.at(i)->setText(names.at(i));
            continue;
        }
        QAction *example = m_examples->addAction(names.at(i));
        const int index = static_cast<int>(i);
        // The drawing runs once the menu is gone, so that its own context menu can open meanwhile.
        connect(example, &QAction::triggered, this, [this, index] {
            QMetaObject::invokeMethod(
                this, [this, index] { emit exampleChosen(index); }, Qt::QueuedConnection);
        });
    }
    const bool listed = m_menu->actions().contains(m_examples->menuAction());
    if (names.isEmpty() && listed)
        m_menu->removeAction(m_examples->menuAction());
    else if (!names.isEmpty() && !listed)
        m_menu->addMenu(m_examples);
    m_examples->setEnabled(!m_canvas->halting()->drawingRuns());
}

void CanvasMenu::perform(QAction *chosen)
{
    if (chosen == m_save)
        m_pictures.savePngAs();
    else if (chosen == m_copy)
        m_pictures.copy();
    else if (chosen == m_svg)
        m_pictures.saveSvgAs();
    else if (chosen == m_animation)
        m_pictures.saveAnimationAs();
    else if (chosen == m_print)
        m_pictures.printWithDialog();
    else if (chosen == m_light)
        LightLook::choose(m_light->isChecked());
}
