// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingHalt.h"

#include "ccOszillograph.h"

#include <gui/Window.h>

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

// On the window, not on the canvas: the key works wherever the focus is in the window, and only
// there, so that two windows never claim the same key.
QAction *windowAction(QObject *parent, QWidget *window, const QString &text, Qt::Key key)
{
    auto *action = new QAction(text, parent);
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setEnabled(false);
    if (window)
        window->addAction(action);
    return action;
}

} // namespace

DrawingHalt::DrawingHalt(ccOszillograph *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
{
    QWidget *window = canvas->Owner() ? canvas->Owner()->client() : nullptr;
    m_haltAction = windowAction(this, window, tr("Anhalten"), Qt::Key_F8);
    m_stepAction = windowAction(this, window, tr("Einzelschritt"), Qt::Key_F9);
    connect(m_haltAction, &QAction::triggered, this, &DrawingHalt::toggle);
    connect(m_stepAction, &QAction::triggered, this, &DrawingHalt::singleStep);
}

void DrawingHalt::halt()
{
    if (drawingRuns())
        setHalted(true);
}

void DrawingHalt::resume()
{
    setHalted(false);
}

void DrawingHalt::toggle()
{
    if (m_halted)
        resume();
    else
        halt();
}

void DrawingHalt::singleStep()
{
    if (m_halted)
        ++m_stepsGranted;
}

// A new drawing (a second curve over the first, one that wipes the canvas) runs as if the earlier
// one had never been halted.
void DrawingHalt::drawingStarted()
{
    ++m_drawings;
    setHalted(false);
}

void DrawingHalt::drawingEnded()
{
    if (--m_drawings == 0)
        setHalted(false);
    updateActions();
}

bool DrawingHalt::mayTakeStep()
{
    if (!m_halted)
        return true;
    if (m_stepsGranted == 0)
        return false;
    --m_stepsGranted;
    return true;
}

void DrawingHalt::setHalted(bool halted)
{
    m_stepsGranted = 0;
    if (halted != m_halted) {
        m_halted = halted;
        gui::Window *window = m_canvas->Owner();
        if (window && halted) {
            m_caption = window->Caption();
            window->Caption(m_caption + tr(" – angehalten"));
        } else if (window) {
            window->Caption(m_caption);
        }
        emit haltedChanged(halted);
    }
    updateActions();
}

// After the window has taken the new language: the entries, and the title's note while halted.
void DrawingHalt::retranslate()
{
    m_stepAction->setText(tr("Einzelschritt"));
    updateActions();
    gui::Window *window = m_canvas->Owner();
    if (window && m_halted) {
        m_caption = window->Caption();
        window->Caption(m_caption + tr(" – angehalten"));
    }
}

void DrawingHalt::updateActions()
{
    m_haltAction->setText(m_halted ? tr("Weiter") : tr("Anhalten"));
    m_haltAction->setEnabled(drawingRuns());
    m_stepAction->setEnabled(m_halted);
}
