// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundFile.h"

#include "FileProblem.h"

#include <canvas/OffscreenDrawing.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <tools/sound/SoundRecording.h>
#include <tools/sound/WavFormat.h>

#include <QElapsedTimer>
#include <QMetaObject>
#include <QSaveFile>
#include <algorithm>

namespace {

// How often the work tells its progress (and may be cancelled), in milliseconds.
constexpr int ProgressInterval = 50;

// Runs the window's drawing off screen and turns its pauses into sound time, streaming the
// recorded samples into a temporary WAV file. Each pause reported by the drawing advances the
// recording, whose callback appends the samples and counts the frames. Length limit, write failure
// and cancel are noted in local flags while the drawing runs and are judged only after it has
// ended. Then the head is written again with the real frame count and the file is committed.
void drawAll(ToolWindow *window, const QList<QVariantMap> &drawings, const bool &cancelled)
{
    if (drawings.isEmpty())
        QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
    for (const QVariantMap &drawing : drawings) {
        // The flag comes by reference, so a cancel during one drawing keeps the next from
        // starting.
        if (cancelled)
            break;
        window->applyDrawingDescription(drawing);
        QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
    }
}

} // namespace

SoundFile::Result SoundFile::write(ToolWindow *window, const QString &fileName,
    const AnimationFrames::Progress &progress, const QList<QVariantMap> &drawings)
{
    Result result;
    const auto failed = [&](const QString &reason) {
        result.outcome = AnimationFrames::Outcome::Failed;
        result.reason = reason;
        return result;
    };
    QSaveFile file(fileName);
    if (const QString problem = FileProblem::open(file); !problem.isEmpty())
        return failed(problem);

    ccOszillograph *canvas = window->canvas();
    // 600 s at 44,100 frames a second make 26,460,000 frames.
    const std::int64_t mostFrames = std::int64_t(MaxSeconds) * SoundSource::SampleRate;
    bool tooLong = false;
    bool cancelled = false;
    QString writeProblem;
    std::int64_t written = 0;
    // The head names the length, known at the end.
    file.write(WavFormat::header(0));
    SoundRecording recording([&](const std::int16_t *samples, int frames) {
        // A block that would pass the limit is refused whole, so the count never exceeds it.
        if (written + frames > mostFrames) {
            tooLong = true;
            return false;
        }
        const QByteArray bytes = WavFormat::samples(samples, frames);
        if (file.write(bytes) != bytes.size()) {
            writeProblem = file.errorString();
            return false;
        }
        written += frames;
        return true;
    });

    QElapsedTimer sinceProgress;
    sinceProgress.start();
    std::int64_t moments = 0;
    canvas->setSoundRecording(&recording);
    const OffscreenDrawing::Result drawn = OffscreenDrawing::run(
        window,
        [&](int pause) {
            // A pause of 0 advances the sound by 1 ms, one of 100 by 100 ms.
            recording.advance(std::max<double>(pause, StepMilliseconds));
            // Counted for the progress formula below: 20,000 moments give 0.5, 60,000 give 0.75,
            // and 1 is approached without an end.
            ++moments;
            if (recording.stopped())
                canvas->requestStop();
            // After a cancel the progress is not called again, though the drawing may still report
            // pauses until it stops.
            if (cancelled || !progress || sinceProgress.elapsed() < ProgressInterval)
                return;
            sinceProgress.restart();
            // The length is not known before the end: the progress moves on in ever smaller steps.
            if (!progress(1.0 - 1.0 / (1.0 + double(moments) / 20000.0))) {
                cancelled = true;
                canvas->requestStop();
            }
        },
        OffscreenDrawing::MostLines, [&] { drawAll(window, drawings, cancelled); });
    recording.finish();
    // The recording is a local object, so the canvas must let go of it before this function
    // returns. The count is read after finish, so that frames handed over there are included.
    canvas->setSoundRecording(nullptr);
    result.frames = written;

    // Checked first: a cancel counts as one even when a limit or a write error came up as well.
    if (cancelled) {
        file.cancelWriting();
        result.outcome = AnimationFrames::Outcome::Cancelled;
        return result;
    }
    // One reason is given, the first that applies; the head is rewritten only when none of the
    // others does.
    QString reason;
    if (drawn.cut)
        reason = tr("Diese Zeichnung hat mehr als %L1 Linien; so lang wird keine Tondatei. Bitte weniger "
                    "Durchläufe wählen.")
                     .arg(OffscreenDrawing::MostLines);
    else if (tooLong)
        reason = tr("Wie gezeichnet dauert diese Zeichnung länger als %L1 s; so lang wird keine Tondatei. "
                    "Bitte weniger Durchläufe wählen.")
                     .arg(MaxSeconds);
    else if (!writeProblem.isEmpty())
        reason = FileProblem::reason(fileName, writeProblem);
    else if (!file.seek(0) || file.write(WavFormat::header(written)) != WavFormat::HeaderBytes)
        reason = FileProblem::reason(fileName, file.errorString());
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return failed(reason);
    }
    if (const QString problem = FileProblem::commit(file); !problem.isEmpty())
        return failed(problem);
    return result;
}
