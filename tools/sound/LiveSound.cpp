// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveSound.h"

#include <algorithm>
#include <chrono>

namespace {

// Carries a drawing's events from the GUI thread to the player's thread. Each push stamps its
// event with a frame worked out from the clock and the player's last request; render() takes the
// whole list, replays it into its own DrawingSound and lets that make the samples. It then stores
// the new position and time, from which the next pushes are stamped.
std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

LiveSound::LiveSound(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(&steadyNanoseconds))
{
}

void LiveSound::point(double x, double y)
{
    push({ 0, Kind::Point, x, y });
}

void LiveSound::newRun()
{
    push({ 0, Kind::Run });
}

void LiveSound::figure(const SoundFigure &figure)
{
    push({ 0, Kind::Figure, 0.0, 0.0, figure });
}

void LiveSound::quiet()
{
    push({ 0, Kind::Quiet });
}

void LiveSound::fadeOut()
{
    push({ 0, Kind::FadeOut });
}

// Under the lock.
std::int64_t LiveSound::frameNow() const
{
    if (!m_rendered)
        return 0;
    const std::int64_t since = std::max<std::int64_t>(0, m_clock() - m_renderedAt);
    // Half a billion is added so that the division rounds to the nearest frame: 10 ms, or
    // 10,000,000 ns, gives 441 frames. The cap is 11,025.
    const std::int64_t ahead = std::min((since * SampleRate + 500'000'000) / 1'000'000'000, MostAhead);
    return m_renderedTo + ahead;
}

void LiveSound::push(Event event)
{
    const std::lock_guard lock(m_mutex);
    if (event.kind != Kind::FadeOut && m_events.size() >= MostWaiting)
        return;
    // Never earlier than the event before, so the list stays in the order of its frames.
    event.frame = std::max(frameNow(), m_lastFrame);
    m_lastFrame = event.frame;
    m_events.push_back(event);
    m_silent.store(false, std::memory_order_release);
}

void LiveSound::render(std::int16_t *samples, int frames)
{
    // The emptied list is swapped in for the full one, so the lock covers no copying and the
    // memory is used again.
    m_taken.clear();
    {
        const std::lock_guard lock(m_mutex);
        m_taken.swap(m_events);
    }
    for (const Event &event : m_taken) {
        switch (event.kind) {
        case Kind::Point:
            m_sound.point(event.frame, event.x, event.y);
            break;
        case Kind::Run:
            m_sound.newRun(event.frame);
            break;
        case Kind::Figure:
            m_sound.figure(event.frame, event.figure);
            break;
        case Kind::Quiet:
            m_sound.quiet(event.frame);
            break;
        case Kind::FadeOut:
            m_sound.fadeOut();
            break;
        }
    }
    // After a pause of the player, what was told meanwhile is heard now.
    const std::int64_t first = m_sound.firstWaiting();
    std::int64_t moved = 0;
    if (first > m_sound.position() + MostAhead) {
        moved = m_sound.position() - first;
        m_sound.moveWaiting(moved);
    }
    m_sound.render(samples, frames);
    const std::lock_guard lock(m_mutex);
    m_lastFrame = std::max(m_lastFrame + moved, m_sound.position());
    m_rendered = true;
    m_renderedTo = m_sound.position();
    m_renderedAt = m_clock();
    // An event pushed while the samples were made is still in m_events, and it must keep silent()
    // false even if m_sound has ended.
    m_silent.store(m_events.empty() && m_sound.silent(), std::memory_order_release);
}
