// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundEntries.h"

#include "SoundOutput.h"
#include "SoundSupport.h"

#include <canvas/CanvasMenu.h>
#include <canvas/ccOszillograph.h>
#include <gui/Window.h>
#include <tools/sound/LiveSound.h>

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <utility>

namespace {

// Long enough to be read; a new message replaces it sooner.
constexpr int MessageMs = 10000;

} // namespace

SoundEntries *SoundEntries::offer(ccOszillograph *canvas)
{
    if (SoundEntries *made = of(canvas))
        return made;
    return new SoundEntries(canvas);
}

SoundEntries *SoundEntries::of(const ccOszillograph *canvas)
{
    return canvas->findChild<SoundEntries *>(QString(), Qt::FindDirectChildrenOnly);
}

SoundEntries::SoundEntries(ccOszillograph *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_on(new QAction(this))
{
    m_on->setCheckable(true);
    QList<QAction *> entries { m_on };
    if (canvas->offersSoundForOscilloscope()) {
        m_oscilloscope = new QAction(this);
        m_oscilloscope->setCheckable(true);
        entries.append(m_oscilloscope);
    }
    retranslate();
    canvas->menu()->putInFront(entries);
    connect(canvas->menu()->menu(), &QMenu::aboutToShow, this, &SoundEntries::update);
    connect(canvas, &gui::CustomControl::contextMenuClosed, this, &SoundEntries::perform);
    canvas->installEventFilter(this);
    update();
}

// The canvas goes with its window: the player fades out on its own thread, which holds the source
// the canvas leaves behind until then.
SoundEntries::~SoundEntries()
{
    m_player.reset();
}

bool SoundEntries::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::Hide && m_player && m_canvas->Owner() && m_canvas->Owner()->isClosing())
        // A window that closes hides first; its sound ends with it. A minimised window's canvas is
        // hidden already: then its frame's hiding tells.
        setSoundOn(false);
    return QObject::eventFilter(watched, event);
}

void SoundEntries::retranslate()
{
    m_on->setText(tr("Ton"));
    // A build without sound says why at the entry itself, as the menu shows it.
    if (!SoundSupport::builtIn()) {
        m_on->setToolTip(SoundSupport::problem());
        m_canvas->menu()->menu()->setToolTipsVisible(true);
    }
    if (m_oscilloscope)
        m_oscilloscope->setText(tr("Ton zum Oszilloskop"));
}

void SoundEntries::update()
{
    if (m_player && !m_player->playing()) {
        // The output went away while it played: "Ton" is off again, and the status bar says so. Found
        // as the menu opens, it is said once the menu has closed: the canvas's reading would take its
        // place there at once.
        m_player.reset();
        m_canvas->setSoundOn(false);
        const QString lost = tr("Kein Ton: Das Tonausgabegerät spielt nicht.");
        if (m_canvas->contextMenu())
            m_untold = lost;
        else
            say(lost);
    }
    m_on->setChecked(soundOn());
    if (m_oscilloscope)
        m_oscilloscope->setEnabled(soundOn());
}

bool SoundEntries::soundOn() const
{
    return m_player && m_player->playing();
}

bool SoundEntries::toOscilloscope() const
{
    return m_oscilloscope && m_canvas->soundForOscilloscope();
}

void SoundEntries::setToOscilloscope(bool on)
{
    if (!m_oscilloscope)
        return;
    m_oscilloscope->setChecked(on);
    m_canvas->setSoundForOscilloscope(on);
}

bool SoundEntries::setSoundOn(bool on)
{
    // A player whose output went away is done with, whichever way the sound is switched now.
    if (m_player && !m_player->playing())
        m_player.reset();
    if (!on) {
        // The canvas's sound fades out as the player does.
        m_canvas->setSoundOn(false);
        m_player.reset();
        update();
        return false;
    }
    if (soundOn())
        return true;
    const SoundOutput *output = SoundSupport::output();
    if (!output) {
        say(tr("Kein Ton: %1").arg(SoundSupport::problem()));
        update();
        return false;
    }
    std::unique_ptr<SoundPlayback> player = output->playback();
    m_canvas->setSoundOn(true);
    switch (player->start(m_canvas->liveSound())) {
    case SoundPlayback::Problem::None:
        m_player = std::move(player);
        watchFrame();
        break;
    case SoundPlayback::Problem::NoDevice:
        say(tr("Kein Ton: Es ist kein Tonausgabegerät da."));
        break;
    case SoundPlayback::Problem::DeviceFailed:
        say(tr("Kein Ton: Das Tonausgabegerät spielt nicht."));
        break;
    }
    if (!m_player)
        m_canvas->setSoundOn(false);
    update();
    return soundOn();
}

void SoundEntries::watchFrame()
{
    QWidget *frame = m_canvas->Owner() ? m_canvas->Owner()->frame() : nullptr;
    if (!frame || frame == m_frame)
        return;
    frame->installEventFilter(this);
    m_frame = frame;
}

void SoundEntries::say(const QString &text)
{
    if (auto *shell = qobject_cast<QMainWindow *>(m_canvas->window()))
        shell->statusBar()->showMessage(text, MessageMs);
    emit problem(text);
}

void SoundEntries::perform(QAction *chosen)
{
    if (!m_untold.isEmpty())
        say(std::exchange(m_untold, QString()));
    if (chosen == m_on)
        setSoundOn(m_on->isChecked());
    else if (chosen && chosen == m_oscilloscope)
        setToOscilloscope(m_oscilloscope->isChecked());
}
