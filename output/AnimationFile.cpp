// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationFile.h"

#include "FileProblem.h"
#include "GifWriter.h"
#include "LightLook.h"
#include "VideoEncoding.h"
#include "VideoSupport.h"

#include <canvas/ToolWindow.h>
#include <gui/DisplayProfile.h>

#include <QPainter>
#include <QSaveFile>
#include <QSet>

namespace {

QList<QRgb> coloursOf(const QList<QImage> &images)
{
    QList<QRgb> colours;
    QSet<QRgb> seen;
    for (const QImage &image : images) {
        QRgb last = 0;
        bool any = false;
        for (int y = 0; y < image.height(); ++y) {
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (any && pixels[x] == last)
                    continue;
                any = true;
                last = pixels[x];
                if (!seen.contains(last)) {
                    seen.insert(last);
                    colours.append(last);
                }
            }
        }
    }
    return colours;
}

// A GIF's writer is the program's own; a video's comes from the video plugin, loaded now.
std::unique_ptr<FrameWriter> writerFor(AnimationOptions::Format format)
{
    if (format == AnimationOptions::Format::Gif)
        return std::make_unique<GifWriter>();
    const VideoEncoding *video = VideoSupport::encoding();
    return video ? video->writer() : nullptr;
}

// The frame as the file shows it: the screen's pixels, or the light look of them.
class FrameLook {
public:
    explicit FrameLook(bool light)
        : m_light(light)
    {
    }
    const QImage &update(const QImage &screen, const QRect &changed)
    {
        if (!m_light)
            return screen;
        if (m_image.size() != screen.size())
            m_image = LightLook::pixels(screen);
        else if (!changed.isEmpty()) {
            QPainter painter(&m_image);
            painter.drawImage(changed.topLeft(), LightLook::pixels(screen.copy(changed)));
        }
        return m_image;
    }

private:
    bool m_light;
    QImage m_image;
};

QImage withoutRatio(const QImage &image)
{
    QImage plain = image;
    plain.setDevicePixelRatio(1);
    return plain;
}

} // namespace

QRect AnimationFile::changedPart(const QImage &before, const QImage &frame)
{
    if (before.size() != frame.size() || before.format() != frame.format())
        return frame.rect();
    int top = -1;
    int bottom = -1;
    int left = frame.width();
    int right = -1;
    const qsizetype bytes = static_cast<qsizetype>(frame.width()) * 4;
    for (int y = 0; y < frame.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        if (std::memcmp(a, b, bytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        while (a[x] == b[x])
            ++x;
        left = std::min(left, x);
        x = frame.width() - 1;
        while (a[x] == b[x])
            --x;
        right = std::max(right, x);
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::unique_ptr<ToolWindow> AnimationFile::offscreenTwin(const ToolWindow &shown, const WindowMaker &maker)
{
    std::unique_ptr<ToolWindow> twin(maker ? maker(shown) : nullptr);
    if (twin)
        twin->applyDrawingDescription(shown.drawingDescription());
    return twin;
}

AnimationFile::Result AnimationFile::write(ToolWindow *window, const AnimationOptions &options,
    const QString &fileName, const AnimationFrames::Progress &progress, const QList<QVariantMap> &drawings)
{
    using Outcome = AnimationFrames::Outcome;
    // The file before the writer, so that the writer, which may still write as it goes, goes first.
    QSaveFile file(fileName);
    std::unique_ptr<FrameWriter> writer = writerFor(options.format);
    if (!writer)
        return { Outcome::Failed, VideoSupport::problem() };
    if (const QString refused = FileProblem::open(file); !refused.isEmpty())
        return { Outcome::Failed, refused };
    AnimationFrames frames(window, options, drawings);
    Outcome outcome = frames.plan(progress);
    if (outcome != Outcome::Done)
        return { outcome, frames.problem() };

    // The frames are the canvas's surface, painted in the program's profile; as for a picture, the
    // light look changes nothing where that profile's canvas is light already.
    const bool light = options.light && !gui::DisplayProfile::current().lightCanvas();
    FrameLook firstLook(light);
    FrameLook lastLook(light);
    QList<QRgb> colours = coloursOf({ firstLook.update(withoutRatio(frames.firstPicture()), {}),
        lastLook.update(withoutRatio(frames.lastPicture()), {}) });
    // And those painted in between (a figure wiped before the end), as the frames show them.
    for (const QRgb painted : frames.paintedColours()) {
        const QRgb shown = light ? LightLook::colour(QColor::fromRgb(painted)).rgb() : painted;
        if (!colours.contains(shown))
            colours.append(shown);
    }
    QString reason = writer->start(&file, frames.frameSize(), options, colours);
    if (!reason.isEmpty())
        return { Outcome::Failed, FileProblem::reason(fileName, reason) };

    QImage before;
    FrameLook look(light);
    outcome = frames.render(
        [&](const QImage &surface, int index) {
            const QImage frame = withoutRatio(surface);
            const QRect changed = changedPart(before, frame);
            const QString problem = writer->add(look.update(frame, changed), changed, index);
            before = frame.copy();
            return problem;
        },
        progress);
    if (outcome != Outcome::Done)
        return { outcome,
            outcome == Outcome::Failed ? FileProblem::reason(fileName, frames.problem()) : QString() };
    reason = writer->finish();
    if (!reason.isEmpty())
        return { Outcome::Failed, FileProblem::reason(fileName, reason) };
    // A write that failed for want of room may show only when the last bytes go out.
    reason = FileProblem::commit(file);
    if (!reason.isEmpty())
        return { Outcome::Failed, reason };
    return {};
}
