// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationFrames.h"

#include "AnimationTimeline.h"

#include <canvas/OffscreenDrawing.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/DisplayProfile.h>
#include <gui/DrawingRecord.h>

#include <QElapsedTimer>
#include <QMetaObject>

namespace {

// How often the work tells its progress (and may be cancelled), in milliseconds.
constexpr int ProgressInterval = 50;

} // namespace

AnimationFrames::AnimationFrames(
    ToolWindow *window, const AnimationOptions &options, const QList<QVariantMap> &drawings)
    : m_window(window)
    , m_canvas(window->canvas())
    , m_options(options)
    , m_drawings(drawings)
{
    // The zoom gives the surface its size in device pixels; the frames want the scale alone.
    m_canvas->setZoom(m_options.scale / m_canvas->devicePixelRatioF());
}

QSize AnimationFrames::frameSize() const
{
    return m_canvas->Size() * m_options.scale;
}

AnimationFrames::Outcome AnimationFrames::plan(const Progress &progress)
{
    m_pauses.clear();
    const Outcome outcome = run(
        [this](int pause) {
            m_pauses.append(pause);
            noteColours();
        },
        progress, 0.0, 1.0 / 3.0);
    if (outcome != Outcome::Done)
        return outcome;
    noteColours();
    if (m_cut) {
        m_problem = tr("Diese Zeichnung hat mehr als %L1 Linien; so lang wird keine Animation. Bitte weniger "
                       "Durchläufe wählen.")
                        .arg(m_options.mostLines);
        return Outcome::Failed;
    }
    m_pauses.append(0);
    m_last = m_canvas->surface().copy();
    if (m_options.asDrawn) {
        const std::int64_t length = AnimationTimeline::drawnMilliseconds(m_pauses);
        if (length > std::int64_t(AnimationOptions::MaxSeconds) * 1000) {
            m_problem = tr("Wie gezeichnet dauert diese Zeichnung %L1 s, länger als %L2 s. Bitte eine Länge "
                           "in Sekunden wählen.")
                            .arg(length / 1000)
                            .arg(AnimationOptions::MaxSeconds);
            return Outcome::Failed;
        }
        m_frameMoments = AnimationTimeline::asDrawn(m_pauses, m_options.fps);
    } else {
        m_frameMoments = AnimationTimeline::spread(static_cast<int>(m_pauses.size()),
            AnimationTimeline::frameCount(m_options.seconds, m_options.fps));
    }
    return Outcome::Done;
}

AnimationFrames::Outcome AnimationFrames::render(const Sink &sink, const Progress &progress)
{
    int moment = 0;
    int next = 0;
    // Every frame that shows the moment now on the surface.
    const auto takeFrames = [&] {
        while (next < frameCount() && m_frameMoments.at(next) <= moment) {
            m_problem = sink(m_canvas->surface(), next);
            if (!m_problem.isEmpty()) {
                m_canvas->requestStop();
                return;
            }
            ++next;
        }
    };
    const Outcome outcome = run(
        [&](int) {
            if (!m_problem.isEmpty())
                return;
            takeFrames();
            ++moment;
        },
        progress, 1.0 / 3.0, 2.0 / 3.0);
    if (outcome != Outcome::Done)
        return outcome;
    // The end, for the frames that show it; the moments of both runs are the same.
    moment = static_cast<int>(m_pauses.size()) - 1;
    takeFrames();
    return m_problem.isEmpty() ? Outcome::Done : Outcome::Failed;
}

// The entries recorded since the last look; a record that has shrunk was wiped and is read from its
// start.
void AnimationFrames::noteColours()
{
    const gui::DrawingRecord &record = m_canvas->drawingRecord();
    if (record.size() < m_recordRead)
        m_recordRead = 0;
    const gui::DisplayProfile profile = gui::DisplayProfile::current();
    for (; m_recordRead < record.size(); ++m_recordRead) {
        const gui::DrawingRecord::Entry &entry = record[m_recordRead];
        QColor colour;
        if (entry.kind == gui::DrawingRecord::Entry::Line)
            colour = profile.painted({ entry.style, entry.width, QColor::fromRgb(entry.colour), entry.role })
                         .color;
        else if (entry.kind == gui::DrawingRecord::Entry::Fill)
            colour = profile.fill(QColor::fromRgb(entry.colour), entry.role);
        else
            continue;
        const QRgb rgb = colour.rgb() & RGB_MASK;
        if (!m_knownColours.contains(rgb)) {
            m_knownColours.insert(rgb);
            m_colours.append(rgb);
        }
    }
}

// Moment 0 is the canvas before the drawing, each step or pause of the drawing the next, and the end
// the last, which the caller takes from the surface.
AnimationFrames::Outcome AnimationFrames::run(
    const std::function<void(int pause)> &atMoment, const Progress &progress, double from, double share)
{
    m_problem.clear();
    // The window's canvas, wiped as for a new drawing.
    m_canvas->wipeForNewDrawing();
    m_canvas->repaintNow();
    if (m_first.isNull())
        m_first = m_canvas->surface().copy();
    bool cancelled = false;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    qsizetype moments = 0;
    const auto expected = static_cast<double>(std::max<qsizetype>(m_pauses.size(), 1));
    const auto tell = [&](bool now) {
        if (cancelled || !progress || (!now && sinceProgress.elapsed() < ProgressInterval))
            return;
        sinceProgress.restart();
        // The first run does not know how many moments come: it moves on in ever smaller steps.
        const double done = m_pauses.isEmpty() || from == 0.0
            ? 1.0 - 1.0 / (1.0 + static_cast<double>(moments) / 20000.0)
            : std::min(1.0, static_cast<double>(moments) / expected);
        if (!progress(from + share * done)) {
            cancelled = true;
            m_canvas->requestStop();
        }
    };
    atMoment(0);
    tell(true);
    // The canvas's drawings one after the other, bounded together by their lines.
    const OffscreenDrawing::Result drawn = OffscreenDrawing::run(
        m_window,
        [&](int pause) {
            if (cancelled)
                return;
            atMoment(pause);
            ++moments;
            tell(false);
        },
        m_options.mostLines,
        [&] {
            if (m_drawings.isEmpty())
                QMetaObject::invokeMethod(m_window, "PBZeichnen", Qt::DirectConnection);
            for (const QVariantMap &drawing : m_drawings) {
                if (cancelled || !m_problem.isEmpty())
                    break;
                m_window->applyDrawingDescription(drawing);
                QMetaObject::invokeMethod(m_window, "PBZeichnen", Qt::DirectConnection);
            }
        });
    m_cut = drawn.cut;
    if (cancelled)
        return Outcome::Cancelled;
    if (!m_problem.isEmpty())
        return Outcome::Failed;
    return Outcome::Done;
}
