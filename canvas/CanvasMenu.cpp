// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasMenu.h"

#include "DrawingHalt.h"
#include "ccOszillograph.h"

#include <QAction>
#include <QMenu>

CanvasMenu::CanvasMenu(ccOszillograph *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_menu(new QMenu(canvas))
{
    m_firstOwn = canvas->halting()->haltAction();
    m_menu->addAction(m_firstOwn);
    m_menu->addAction(canvas->halting()->stepAction());
    m_examples = new QMenu(m_menu);
    retranslate();
    connect(m_menu, &QMenu::aboutToShow, this, &CanvasMenu::update);
}

QList<QAction *> CanvasMenu::entries() const
{
    QList<QAction *> own = m_menu->actions();
    return own.mid(own.indexOf(m_firstOwn));
}

void CanvasMenu::putInFront(const QList<QAction *> &entries)
{
    QAction *before = m_menu->actions().constFirst();
    m_menu->insertActions(before, entries);
    m_menu->insertSeparator(before);
}

// The halting entries are the halt's own, which puts them into the new language itself.
void CanvasMenu::retranslate()
{
    m_menu->setAccessibleName(tr("Bild"));
    m_examples->setTitle(tr("Beispiele"));
    updateExamples();
}

void CanvasMenu::update()
{
    updateExamples();
}

// The names come from the tool each time, in the language of the moment. The entries already there
// keep their objects and take the new names.
void CanvasMenu::updateExamples()
{
    const QStringList names = m_canvas->examples();
    QList<QAction *> entries = m_examples->actions();
    // `entries` is a list of its own, so deleting actions does not disturb the loop. Going from
    // five names to three deletes entries 3 and 4.
    for (qsizetype i = names.size(); i < entries.size(); ++i)
        delete entries.at(i);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i < entries.size()) {
            entries.at(i)->setText(names.at(i));
            continue;
        }
        QAction *example = m_examples->addAction(names.at(i));
        // The index stays right for the action's whole life, as entries are added and removed only
        // at the end.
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
