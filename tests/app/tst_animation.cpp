// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SmallDisk.h"
#include "SurfacePixels.h"

#include <app/AnimationCommandLine.h>
#include <app/AnimationExport.h>
#include <canvas/CanvasColours.h>
#include <canvas/CanvasMenu.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/DisplayProfile.h>
#include <gui/ProfileChoice.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonWriter.h>
#include <output/AnimationDialog.h>
#include <output/AnimationFile.h>
#include <output/AnimationTimeline.h>
#include <output/LightLook.h>
#include <output/PictureCommands.h>
#include <output/PictureEntries.h>
#include <output/VideoSupport.h>
#include <tools/cosphi/CosPhiCompensationGroup.h>
#include <tools/cosphi/CosPhiPanel.h>
#include <tools/cosphi/CosPhiPens.h>
#include <tools/registry/ToolRegistry.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <gif_lib.h>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

// Checks that an exported animation shows what the canvas shows, by reading the written files back
// with giflib and FFmpeg's libraries. The common path is to draw a tool's window with its pauses
// replaced by a snapshot, export the same tool and settings, and compare the file's frames with
// the snapshots the timeline assigns to them. GIF frames must match pixel for pixel, video frames
// by their signal-to-noise ratio. Other tests cover cancelling, refusals, full disks, the command
// line, the menu and the video plugin. Display profile, dialogs and plugin folders hold for the
// whole process, so tests that change them put them back.
Q_DECLARE_METATYPE(std::function<void(ToolWindow *)>)

namespace {

// An animated GIF as a viewer shows it: every image painted over the one before, each shown for its
// delay, and the clip's frames at its frame rate (an image that lasts longer shows for several).
struct GifFrames {
    // Whole pictures of the GIF's full size, even where the file stores just a changed rectangle.
    QList<QImage> images;
    // In centiseconds, the GIF's own unit, one for each entry of images.
    QList<int> delays;
    // The images repeated for as long as they last, which makes them comparable with the clip's
    // frames by index.
    QList<QImage> frames;
    // How many images carry a palette of their own instead of the file's.
    int ownPalettes = 0;
    QSize size;
    // The NETSCAPE loop count, or -1 where the GIF has none (it plays once).
    int loopCount = -1;
    // Empty when the file was read to its end; otherwise giflib's message, and the lists are
    // empty.
    QString problem;
};

// Frame k of a clip at `fps` starts at the centisecond the program's timeline gives it.
QList<QImage> framesAt(const QList<QImage> &images, const QList<int> &delays, int fps)
{
    const auto start = [fps](qint64 k) { return AnimationTimeline::frameStartCentiseconds(k, fps); };
    // The delays' sum is the clip's length; frames that would start at or after it do not exist.
    const qint64 total = std::accumulate(delays.begin(), delays.end(), qint64(0));
    QList<QImage> frames;
    qint64 imageStart = 0;
    qsizetype image = 0;
    // Delays of 4, 4 and 12 with frames starting at 0, 4, 8, 12 and 16 give images 0, 1, 2, 2, 2:
    // the total is 20, and the next start, 20, ends the loop.
    for (qint64 k = 0; start(k) < total; ++k) {
        // Moves on past images that have ended by the frame's start. An image that ends exactly
        // there is over, hence the <=. The bound on image keeps the last one standing.
        while (image + 1 < images.size() && imageStart + delays.at(image) <= start(k))
            imageStart += delays.at(image++);
        frames.append(images.at(image));
    }
    return frames;
}

// Reads the whole file first, then paints image after image into one picture and keeps its state
// after each. The fps must be the one the clip was exported with, since a GIF stores delays and no
// frame rate.
GifFrames readGif(const QString &fileName, int fps)
{
    GifFrames read;
    int error = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(fileName).constData(), &error);
    if (!gif) {
        read.problem = QString::fromLatin1(GifErrorString(error));
        return read;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        // The message is fetched before closing, because closing frees the structure that holds
        // the error.
        read.problem = QString::fromLatin1(GifErrorString(gif->Error));
        DGifCloseFile(gif, &error);
        return read;
    }
    read.size = QSize(gif->SWidth, gif->SHeight);
    // One picture for the whole file: an image that covers part of it leaves the rest as the
    // images before it made it.
    QImage shown(read.size, QImage::Format_RGB32);
    shown.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        // An image's own palette takes precedence over the file's, as the GIF format has it.
        const ColorMapObject *map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        read.ownPalettes += image.ImageDesc.ColorMap ? 1 : 0;
        for (int y = 0; y < image.ImageDesc.Height; ++y) {
            for (int x = 0; x < image.ImageDesc.Width; ++x) {
                // The indices lie row by row in the image's own width, not the screen's; the
                // offset of the rectangle is added when the pixel is set.
                const GifColorType &c = map->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
                shown.setPixel(
                    image.ImageDesc.Left + x, image.ImageDesc.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        // Keeps the state after this image, as the next one is painted into the same picture.
        read.images.append(shown.copy());
        // Zeroed first, so an image without a control block counts with a delay of 0 instead of a
        // leftover value.
        GraphicsControlBlock control {};
        DGifSavedExtensionToGCB(gif, i, &control);
        read.delays.append(control.DelayTime);
        // The loop count stands in the block after the NETSCAPE one, so the search ends one block
        // before the last.
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock &block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
                const ExtensionBlock &data = image.ExtensionBlocks[e + 1];
                // The first byte is the sub-block's number, then comes the count with its low byte
                // first: 01 05 00 means 5, and 01 00 00 means 0, which is play without end.
                read.loopCount = data.Bytes[1] | (data.Bytes[2] << 8);
            }
        }
    }
    DGifCloseFile(gif, &error);
    read.frames = framesAt(read.images, read.delays, fps);
    return read;
}

// A video's frames, decoded with FFmpeg's libraries.
struct VideoFrames {
    QList<QImage> frames;
    QSize size;
    QString codec;
    QString pixelFormat;
};

// Opens the file, picks its video stream and decodes it from start to end, converting each frame
// to a picture of 32-bit pixels. A file that cannot be opened gives no frames and an empty codec
// name, so the comparisons in the tests fail on it.
VideoFrames readVideo(const QString &fileName)
{
    VideoFrames read;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(fileName).constData(), nullptr, nullptr) < 0)
        return read;
    avformat_find_stream_info(format, nullptr);
    const AVCodec *codec = nullptr;
    // Also fills in the decoder that suits the stream, which the context below is made for.
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext *context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, format->streams[stream]->codecpar);
    avcodec_open2(context, codec, nullptr);
    read.size = QSize(context->width, context->height);
    read.codec = QString::fromLatin1(codec->name);
    read.pixelFormat = QString::fromLatin1(av_get_pix_fmt_name(context->pix_fmt));
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    SwsContext *scale = nullptr;
    // Into a buffer of FFmpeg's own, which has the room its conversion writes past a row's end.
    AVFrame *rgb = av_frame_alloc();
    // One packet may yield no frame or several, so this takes frames until the decoder has none
    // ready. It runs after each packet of the stream and once more after the flush.
    const auto receive = [&] {
        while (avcodec_receive_frame(context, frame) == 0) {
            // The buffer is allocated at the first frame, when the size is known, and used again
            // for the frames after it.
            if (!rgb->data[0]) {
                // The bytes blue, green, red, alpha are how a little-endian machine stores
                // QImage's 32-bit RGB pixel, so rows can be copied as they are.
                rgb->format = AV_PIX_FMT_BGRA;
                rgb->width = frame->width;
                rgb->height = frame->height;
                av_frame_get_buffer(rgb, 0);
            }
            // The context is made once and handed back while size and format stay the same. The
            // flags ask for exact rounding and full colour resolution, so that the conversion adds
            // little error of its own to the measured quality.
            scale = sws_getCachedContext(scale, frame->width, frame->height,
                static_cast<AVPixelFormat>(frame->format), frame->width, frame->height, AV_PIX_FMT_BGRA,
                SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
            sws_scale(scale, frame->data, frame->linesize, 0, frame->height, rgb->data, rgb->linesize);
            QImage image(frame->width, frame->height, QImage::Format_RGB32);
            // Copied row by row because FFmpeg's rows may be longer than the picture's. A QImage
            // row of 4-byte pixels has no padding, so its length is just width × 4.
            for (int y = 0; y < frame->height; ++y)
                std::memcpy(image.scanLine(y), rgb->data[0] + y * rgb->linesize[0], image.bytesPerLine());
            read.frames.append(image);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream) {
            if (avcodec_send_packet(context, packet) < 0)
                qWarning() << "packet refused";
            receive();
        }
        av_packet_unref(packet);
    }
    // A null packet tells the decoder that the stream has ended. Frames it held back for
    // reordering come out now; without this the last ones would be missing from the count.
    avcodec_send_packet(context, nullptr);
    receive();
    sws_freeContext(scale);
    av_frame_free(&rgb);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return read;
}

// The peak signal-to-noise ratio of the luma, in dB, as a video's quality is measured: yuv420p
// keeps the brightness of every pixel and the colour of each 2 × 2 block, so that a thin coloured
// line is paler by design, whatever the codec.
double psnr(const QImage &a, const QImage &b)
{
    // The weights add up to 1, so the luma stays between 0 and 255, the peak used below.
    const auto luma = [](QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); };
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const double d = luma(a.pixel(x, y)) - luma(b.pixel(x, y));
            squares += d * d;
        }
    }
    const double mean = squares / (double(a.width()) * a.height());
    // Equal pictures would divide by zero, so 99 stands for them. A mean square of 1 gives 10 ×
    // log10(65025), about 48.1 dB; one of 20.6 gives about 35 dB.
    return mean == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mean);
}

// QImage's comparison regards pictures of different formats as different, so the canvas's picture
// is brought to the format that the GIF and video readers produce.
QImage plain(const QImage &image)
{
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1);
    return copy;
}

// What the screen shows at each moment of an ordinary drawing in the tool's window: the canvas
// before it, at every pause (the drawing's sleep, replaced here), and after it.
QList<QImage> screenAtEachMoment(const ToolEntry &tool, const QVariantMap &settings)
{
    std::unique_ptr<ToolWindow> window(tool.create(nullptr));
    window->applySettings(settings);
    ccOszillograph *canvas = window->canvas();
    // The wipe and the repaint come before the first snapshot, so that moment 0 is the canvas as a
    // new drawing finds it.
    canvas->wipeForNewDrawing();
    canvas->repaintNow();
    QList<QImage> moments { plain(canvas->surface()) };
    {
        // While the recorder lives it takes the place of the sleep, so each pause takes a snapshot
        // instead of time. A drawing with 10 pauses gives 12 moments: the one before, the 10, and
        // the one after.
        SleepRecorder recorder([&](int) { moments.append(plain(canvas->surface())); });
        // The direct call runs the drawing before it returns. Events are then handled inside the
        // block, while the recorder is still in place.
        QMetaObject::invokeMethod(window.get(), "PBZeichnen", Qt::DirectConnection);
        QCoreApplication::processEvents();
    }
    // Taken after the block, because the drawing may change the canvas after its last pause.
    moments.append(plain(canvas->surface()));
    return moments;
}

// Settings are keyed by the names of the window's fields. Screen and export get the same map, so a
// difference between them comes from the export.
const QVariantMap Epicycloid { { QStringLiteral("RBG1"), QStringLiteral("rbOutside") },
    { QStringLiteral("chkRollkreis"), true }, { QStringLiteral("chkFestkreis"), true } };
const QVariantMap Lissajous { { QStringLiteral("SLEKreise"), QStringLiteral("3") } };

// The clip has seconds × fps frames, so 4.0 seconds at 10 fps are 40. What is not set here, such
// as scale, look and looping, keeps the defaults of AnimationOptions.
AnimationOptions options(AnimationOptions::Format format, double seconds, int fps)
{
    AnimationOptions chosen;
    chosen.format = format;
    chosen.seconds = seconds;
    chosen.fps = fps;
    return chosen;
}

// The program's display profile for one test, and Standard again after it.
class ProfileInUse {
public:
    // The profile is chosen for the whole process, so the object has to exist before the windows
    // it is meant for are drawn.
    explicit ProfileInUse(const QString &id, int lineWidth = 1)
    {
        gui::ProfileChoice::instance().choose(
            gui::DisplayProfile(gui::DisplayProfile::kindOf(id).value(), lineWidth));
    }
    // Runs also when a failed check returns from the test early, so the next test does not inherit
    // the profile.
    ~ProfileInUse() { gui::ProfileChoice::instance().choose(gui::DisplayProfile()); }
    // A copy would switch back to Standard at its own end, while the original is still in use.
    ProfileInUse(const ProfileInUse &) = delete;
    ProfileInUse &operator=(const ProfileInUse &) = delete;
};

// Hidden entries are listed too, so a temporary file left behind under a dotted name is found. The
// order by name makes two listings comparable.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and each test that has a
// partner ending in _data once for each of its rows. Helpers must therefore not be slots, or they
// would be run as tests.
class AnimationTest : public QObject {
    Q_OBJECT
private slots:
    void gifFrameIsTheScreenAtItsStep_data();
    void gifFrameIsTheScreenAtItsStep();
    void gifHasItsFramesDelaysLoopAndSize_data();
    void gifHasItsFramesDelaysLoopAndSize();
    void videoFrameIsTheScreenAtItsStep_data();
    void videoFrameIsTheScreenAtItsStep();
    void largerSizeIsDrawnSharp();
    void lightLookChangesTheColours_data();
    void lightLookChangesTheColours();
    void cancelLeavesNoFile();
    void endlessDrawingIsRefused_data();
    void endlessDrawingIsRefused();
    void failureLeavesNoFile_data();
    void failureLeavesNoFile();
    void windowOnScreenStaysUntouched();
    void commandLineRefusesBadValues_data();
    void commandLineRefusesBadValues();
    void commandLineExportsALessonsFirstWindow();
    void contextMenuSavesTheWindowsDrawing();
    void withoutThePluginOnlyGifIsOffered();
    void commandLineVideoNeedsThePlugin();
    void animationShowsWhatTheCanvasShows_data();
    void animationShowsWhatTheCanvasShows();

private:
    QString lessonFile(const QString &name, const Lesson &lesson);

    // Shared by the tests and removed with the object. Tests that compare a folder's whole listing
    // use a folder of their own, since this one fills up with the others' files.
    QTemporaryDir m_folder;
};

// Answers the full path. A lesson that cannot be saved ends the program at once, because the tests
// need the file as their input.
QString AnimationTest::lessonFile(const QString &name, const Lesson &lesson)
{
    const QString fileName = m_folder.filePath(name);
    if (!LessonFile::save(fileName, lesson).isEmpty())
        qFatal("cannot write %s", qPrintable(fileName));
    return fileName;
}

void AnimationTest::gifFrameIsTheScreenAtItsStep_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("lineWidth");
    // Frame counts are for 10 fps, so 40 frames are a clip of 4 seconds and 12 one of 1.2 seconds.
    QTest::newRow("epicycloid with its circles") << "cycloid" << Epicycloid << 40 << "standard" << 1;
    QTest::newRow("Lissajous figure, wiped between figures")
        << "lissajous" << Lissajous << 12 << "standard" << 1;
    QTest::newRow("epicycloid, Farbenblind-sicher")
        << "cycloid" << Epicycloid << 40 << "colour-blind-safe" << 1;
    QTest::newRow("Lissajous figure, Beamer, width 3") << "lissajous" << Lissajous << 12 << "beamer" << 3;
}

// Draws once on a window for the snapshots and once through the export, then compares each frame
// of the file with its snapshot. Equality is exact, since GIF stores palette indices without loss.
void AnimationTest::gifFrameIsTheScreenAtItsStep()
{
    QFETCH(QString, tool);
    QFETCH(QVariantMap, settings);
    QFETCH(int, frames);
    QFETCH(QString, profile);
    QFETCH(int, lineWidth);
    // Chosen before both drawings, so that the snapshots and the export are made in the same
    // profile and line width.
    const ProfileInUse inUse(profile, lineWidth);
    const ToolEntry *entry = ToolRegistry::byId(tool);
    QVERIFY(entry);
    const QList<QImage> screen = screenAtEachMoment(*entry, settings);
    const QString fileName = m_folder.filePath(tool + QStringLiteral(".gif"));
    // Divided by 10.0, not by 10: 12 frames must become 1.2 seconds, where whole numbers would
    // give 1 and a clip of 10 frames.
    const auto result = AnimationExport::run(
        *entry, settings, options(AnimationOptions::Format::Gif, frames / 10.0, 10), fileName);
    QCOMPARE(result.written.outcome, AnimationFrames::Outcome::Done);
    const GifFrames gif = readGif(fileName, 10);
    QVERIFY2(gif.problem.isEmpty(), qPrintable(gif.problem));
    QCOMPARE(gif.frames.size(), frames);
    // The clip's few colours are all in the file's palette.
    QCOMPARE(gif.ownPalettes, 0);
    // For each frame of the clip, the index of the moment it shows. The export has to pick the
    // same ones, so this also checks that it found as many moments as the screen run.
    const QList<int> shown = AnimationTimeline::spread(static_cast<int>(screen.size()), frames);
    for (int k = 0; k < frames; ++k) {
        // The loop reports the first frame that differs together with its moment, which tells a
        // shift in time from a wrong picture.
        if (gif.frames.at(k) != screen.at(shown.at(k))) {
            QFAIL(qPrintable(QStringLiteral("frame %1 differs from the screen at moment %2 of %3")
                                 .arg(k)
                                 .arg(shown.at(k))
                                 .arg(screen.size())));
        }
    }
    // The drawing has grown between the first and the last frame.
    QVERIFY(gif.frames.first() != gif.frames.at(frames / 2));
    // In the program's profile: its canvas and its colour of the first curve, half-way (the
    // Lissajous figure ends wiped).
    const gui::DisplayProfile inProfile = gui::DisplayProfile::current();
    // The middle frame is taken from the file, not from the snapshots, so the colours are checked
    // as a viewer gets them.
    const QImage &halfWay = gif.frames.at(frames / 2);
    const QColor background = inProfile.fill(CanvasColours::Background, gui::PenRole::Background);
    QVERIFY(SurfacePixels::contains(halfWay, background));
    // Works both ways: where the profile keeps the standard background, the picture must contain
    // it; where it has another, not one pixel of the standard one may be left.
    QCOMPARE(
        SurfacePixels::contains(halfWay, CanvasColours::Background), background == CanvasColours::Background);
    QVERIFY(SurfacePixels::contains(halfWay, inProfile.curveColour(entry->curveColours.first(), 0)));
}

void AnimationTest::gifHasItsFramesDelaysLoopAndSize_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("loops");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("centiseconds");
    // Frames are seconds × fps, and centiseconds are the seconds × 100, whatever the frame rate.
    QTest::newRow("25 fps, looping") << 25 << 2.0 << true << 50 << 200;
    // 100 centiseconds over 30 frames are 3⅓ each, which whole delays reach by mixing: twenty of 3
    // and ten of 4 make 100.
    QTest::newRow("30 fps, played once") << 30 << 1.0 << false << 30 << 100;
    // Here a frame lasts 1⅔ centiseconds; twenty delays of 1 and forty of 2 make 100.
    QTest::newRow("60 fps") << 60 << 1.0 << true << 60 << 100;
}

// Checks the timing in the file itself: the total length, the start of each image against the
// frames' grid, the evenness of the delays and the loop count.
void AnimationTest::gifHasItsFramesDelaysLoopAndSize()
{
    QFETCH(int, fps);
    QFETCH(double, seconds);
    QFETCH(bool, loops);
    QFETCH(int, frames);
    QFETCH(int, centiseconds);
    AnimationOptions chosen = options(AnimationOptions::Format::Gif, seconds, fps);
    chosen.loops = loops;
    const QString fileName = m_folder.filePath(QStringLiteral("timing.gif"));
    const ToolEntry *cycloid = ToolRegistry::byId(QStringLiteral("cycloid"));
    QCOMPARE(AnimationExport::run(*cycloid, Epicycloid, chosen, fileName).written.outcome,
        AnimationFrames::Outcome::Done);
    const GifFrames gif = readGif(fileName, fps);
    QCOMPARE(gif.frames.size(), frames);
    // The sum of the delays must be exact, so rounding each frame's length for itself would not
    // do: thirty delays of 3 would end at 90 instead of 100.
    QCOMPARE(std::accumulate(gif.delays.begin(), gif.delays.end(), 0), centiseconds);
    // The frames keep even time: each image starts where one of the clip's frames starts and lasts
    // as long as the frames it stands for. An image is written only where the picture changed: the
    // runs after the epicycloid's first change nothing and lengthen the image before them.
    QVERIFY2(gif.images.size() < frames, qPrintable(QString::number(gif.images.size())));
    // Adds up the delays as a viewer does, and so holds the moment at which image i appears.
    int imageStart = 0;
    for (qsizetype i = 0; i < gif.images.size(); ++i) {
        // Two equal neighbours would mean that an unchanged picture was written again instead of
        // lengthening the one before.
        if (i > 0)
            QVERIFY(gif.images.at(i) != gif.images.at(i - 1));
        int frame = 0;
        // Finds the first frame that does not start before the image; the comparison then demands
        // that it starts with it. With frames at 3, 6 and 10, an image at 7 stops the search at 10
        // and fails.
        while (AnimationTimeline::frameStartCentiseconds(frame, fps) < imageStart)
            ++frame;
        QCOMPARE(AnimationTimeline::frameStartCentiseconds(frame, fps), imageStart);
        imageStart += gif.delays.at(i);
    }
    // Whole centiseconds cannot divide every frame rate evenly, so a delay may differ from the
    // first frame's by one.
    for (int k = 1; k < frames; ++k)
        QVERIFY(std::abs(AnimationTimeline::delayCentiseconds(k, fps)
                    - AnimationTimeline::delayCentiseconds(0, fps))
            <= 1);
    // A count of 0 means repeat without end. A clip played once has no loop block at all, which
    // readGif gives as -1.
    QCOMPARE(gif.loopCount, loops ? 0 : -1);
    // A fresh window gives the size to expect; at the default scale the file has the canvas's own
    // size.
    std::unique_ptr<ToolWindow> window(cycloid->create(nullptr));
    QCOMPARE(gif.size, window->canvas()->Size());
}

void AnimationTest::videoFrameIsTheScreenAtItsStep_data()
{
    QTest::addColumn<AnimationOptions::Format>("format");
    QTest::addColumn<QString>("codec");
    // The codec column holds the names FFmpeg gives its decoders, as readVideo reports them.
    QTest::newRow("MP4") << AnimationOptions::Format::Mp4 << "h264";
    QTest::newRow("WebM") << AnimationOptions::Format::WebM << "vp9";
}

// The same comparison as for GIF, but by a measure of quality, because both codecs lose detail and
// the colours are stored at half the resolution.
void AnimationTest::videoFrameIsTheScreenAtItsStep()
{
    QFETCH(AnimationOptions::Format, format);
    QFETCH(QString, codec);
    const ToolEntry *cycloid = ToolRegistry::byId(QStringLiteral("cycloid"));
    const QList<QImage> screen = screenAtEachMoment(*cycloid, Epicycloid);
    // 30 frames at 10 fps are 3 seconds.
    const int frames = 30;
    const QString fileName = m_folder.filePath(QStringLiteral("film.") + AnimationOptions::suffix(format));
    QCOMPARE(AnimationExport::run(*cycloid, Epicycloid, options(format, frames / 10.0, 10), fileName)
                 .written.outcome,
        AnimationFrames::Outcome::Done);
    const VideoFrames video = readVideo(fileName);
    QCOMPARE(video.codec, codec);
    QCOMPARE(video.pixelFormat, QStringLiteral("yuv420p"));
    QCOMPARE(video.size, screen.first().size());
    const QList<int> shown = AnimationTimeline::spread(static_cast<int>(screen.size()), frames);
    // Counted before the loop, which takes frames by index and would otherwise read beyond a short
    // list.
    QCOMPARE(video.frames.size(), frames);
    for (int k = 0; k < frames; ++k) {
        const double quality = psnr(video.frames.at(k), screen.at(shown.at(k)));
        // 35 dB allow a mean squared error of about 20.6 in the luma, that is some 4.5 steps of
        // 255. A frame from the wrong moment has lines in other places and so a larger error.
        QVERIFY2(quality >= 35, qPrintable(QStringLiteral("frame %1: %2 dB").arg(k).arg(quality)));
    }
}

// At three times the size the drawing is made again at that size, not scaled up: its lines are as
// thin as at the zoom of 300 %, which a scaled picture's are not.
void AnimationTest::largerSizeIsDrawnSharp()
{
    const ToolEntry *cycloid = ToolRegistry::byId(QStringLiteral("cycloid"));
    std::unique_ptr<ToolWindow> zoomed(cycloid->create(nullptr));
    zoomed->applySettings(Epicycloid);
    // The zoom is multiplied by the screen's pixel ratio when the surface is made, so it is
    // divided out here: at a ratio of 2 a zoom of 1.5 gives the wanted 3 pixels for one unit.
    zoomed->canvas()->setZoom(3.0 / zoomed->canvas()->devicePixelRatioF());
    // Wiped after zooming, so the drawing starts on a canvas of the new size.
    zoomed->canvas()->wipeForNewDrawing();
    zoomed->canvas()->repaintNow();
    {
        // Without a function the recorder merely keeps the pauses from being slept; here just the
        // finished picture counts.
        SleepRecorder recorder;
        QMetaObject::invokeMethod(zoomed.get(), "PBZeichnen", Qt::DirectConnection);
        QCoreApplication::processEvents();
    }
    AnimationOptions chosen = options(AnimationOptions::Format::Gif, 1, 10);
    chosen.scale = 3;
    const QString fileName = m_folder.filePath(QStringLiteral("large.gif"));
    QCOMPARE(AnimationExport::run(*cycloid, Epicycloid, chosen, fileName).written.outcome,
        AnimationFrames::Outcome::Done);
    const GifFrames gif = readGif(fileName, 10);
    // Size() does not grow with the zoom, so it is multiplied by the scale to give the file's
    // pixels.
    QCOMPARE(gif.size, zoomed->canvas()->Size() * 3);
    // Exact equality with the zoomed canvas; a picture scaled up from the small one would have
    // wider lines and fail.
    QCOMPARE(gif.frames.last(), plain(zoomed->canvas()->surface()));
}

// The light look of a dark canvas for paper; a profile whose canvas is light already keeps its
// colours, as its pictures do.
void AnimationTest::lightLookChangesTheColours_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("changes");
    QTest::newRow("Standard") << "standard" << true;
    QTest::newRow("Beamer, light already") << "beamer" << false;
    QTest::newRow("Hoher Kontrast, light already") << "high-contrast" << false;
}

void AnimationTest::lightLookChangesTheColours()
{
    QFETCH(QString, profile);
    QFETCH(bool, changes);
    // In force for the snapshot and for the export, which takes its decision about the light look
    // from the profile.
    const ProfileInUse inUse(profile);
    const ToolEntry *cycloid = ToolRegistry::byId(QStringLiteral("cycloid"));
    const QList<QImage> screen = screenAtEachMoment(*cycloid, Epicycloid);
    AnimationOptions chosen = options(AnimationOptions::Format::Gif, 1, 10);
    chosen.light = true;
    const QString fileName = m_folder.filePath(QStringLiteral("light.gif"));
    QCOMPARE(AnimationExport::run(*cycloid, Epicycloid, chosen, fileName).written.outcome,
        AnimationFrames::Outcome::Done);
    const GifFrames gif = readGif(fileName, 10);
    // The expected picture is the finished screen, recoloured where the profile has a dark canvas.
    // The last frame is compared because the whole drawing is on it.
    QCOMPARE(gif.frames.last(), changes ? LightLook::pixels(screen.last()) : screen.last());
}

// Cancelled in the run that learns the moments (the first third of the progress), and in the one
// that writes the frames. How often the progress is told depends on the clock, so the cancel waits
// for its pass rather than for a count of calls.
void AnimationTest::cancelLeavesNoFile()
{
    // A folder of its own, so that the listing at the end shows whatever the export left,
    // temporary files included.
    QTemporaryDir folder;
    const ToolEntry *cycloid = ToolRegistry::byId(QStringLiteral("cycloid"));
    for (const bool whileWriting : { false, true }) {
        // Stays at -1 if the progress is never told, which the check after the export would
        // notice.
        double cancelledAt = -1;
        const auto result
            = AnimationExport::run(*cycloid, Epicycloid, options(AnimationOptions::Format::Gif, 10, 25),
                folder.filePath(QStringLiteral("cancelled.gif")), [&](double done) {
                    // Answering true lets the export go on. In the second round 0.2 is passed over
                    // and the first value from a third on cancels; in the first round the very
                    // first call does.
                    if (whileWriting && done < 1.0 / 3.0)
                        return true;
                    cancelledAt = done;
                    return false;
                });
        QCOMPARE(result.written.outcome, AnimationFrames::Outcome::Cancelled);
        QVERIFY(cancelledAt >= 0);
        // Makes sure that the cancel came in the intended pass: below a third in the first round,
        // from a third on in the second.
        QCOMPARE(cancelledAt >= 1.0 / 3.0, whileWriting);
        QCOMPARE(entries(folder.path()), QStringList());
    }
}

void AnimationTest::endlessDrawingIsRefused_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QVariantMap>("settings");
    // 2147483647 is the largest 32-bit signed number, so the drawing would not end in a usable
    // time without the bound.
    QTest::newRow("cycloid of endless runs")
        << "cycloid"
        << QVariantMap { { QStringLiteral("SLEDurchlauf"), QStringLiteral("2147483647") },
               { QStringLiteral("chkRollkreis"), false } };
    // 361 lines a figure: a bound of steps would let 5,000 figures pass.
    QTest::newRow("lissajous of endless figures")
        << "lissajous"
        << QVariantMap { { QStringLiteral("SLEKreise"), QStringLiteral("2147483647") },
               { QStringLiteral("SLEPhase"), QStringLiteral("1") },
               { QStringLiteral("SLEPause"), QStringLiteral("0") } };
}

// A drawing of endless runs stops at the most lines an animation takes, with a message and no file.
void AnimationTest::endlessDrawingIsRefused()
{
    QFETCH(QString, tool);
    QFETCH(QVariantMap, settings);
    QTemporaryDir folder;
    AnimationOptions endless = options(AnimationOptions::Format::Gif, 1, 10);
    // Set low, so that the bound is reached soon; the message has to name this very number.
    endless.mostLines = 5000;
    const auto result = AnimationExport::run(
        *ToolRegistry::byId(tool), settings, endless, folder.filePath(QStringLiteral("endlos.gif")));
    QCOMPARE(result.written.outcome, AnimationFrames::Outcome::Failed);
    // The number may be grouped with a point, with a comma or not at all, depending on the locale
    // the tests run in.
    QVERIFY2(result.written.reason.contains(QStringLiteral("5.000"))
            || result.written.reason.contains("5,000") || result.written.reason.contains("5000"),
        qPrintable(result.written.reason));
    // The message must speak of lines, the unit that is limited.
    QVERIFY2(result.written.reason.contains(QStringLiteral("Linien")), qPrintable(result.written.reason));
    QCOMPARE(entries(folder.path()), QStringList());
}

void AnimationTest::failureLeavesNoFile_data()
{
    QTest::addColumn<SmallDisk::Kind>("kind");
    QTest::addColumn<AnimationOptions::Format>("format");
    QTest::newRow("full disk, GIF") << SmallDisk::Kind::Small << AnimationOptions::Format::Gif;
    QTest::newRow("full disk, MP4") << SmallDisk::Kind::Small << AnimationOptions::Format::Mp4;
    QTest::newRow("read-only folder, GIF") << SmallDisk::Kind::ReadOnly << AnimationOptions::Format::Gif;
    QTest::newRow("read-only folder, WebM") << SmallDisk::Kind::ReadOnly << AnimationOptions::Format::WebM;
}

// An older file of the same name lies at the target. A failed export must leave it byte for byte
// as it was and add nothing beside it.
void AnimationTest::failureLeavesNoFile()
{
    QFETCH(SmallDisk::Kind, kind);
    QFETCH(AnimationOptions::Format, format);
    const QByteArray old("an older film");
    const QString name = QStringLiteral("film.") + AnimationOptions::suffix(format);
    SmallDisk disk(kind, 48, { { name, old } });
    // Where the disk cannot be set up on this machine, the row is skipped with the reason instead
    // of failing.
    if (!disk.usable())
        QSKIP(qPrintable(disk.whyNot()));
    // Filled after the old file was put there, so that the file exists and no room is left for the
    // new one.
    if (kind == SmallDisk::Kind::Small)
        disk.fill();
    // Listed after the filling, so that what the filling itself adds is in both listings and does
    // not count as a leftover.
    const QStringList before = entries(disk.path());
    const auto result = AnimationExport::run(*ToolRegistry::byId(QStringLiteral("cycloid")), Epicycloid,
        options(format, 2, 25), disk.filePath(name));
    QCOMPARE(result.written.outcome, AnimationFrames::Outcome::Failed);
    QVERIFY(!result.written.reason.isEmpty());
    QCOMPARE(entries(disk.path()), before);
    QFile file(disk.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The listing compares names alone; reading the content shows an old file that was cut short
    // or replaced.
    QCOMPARE(file.readAll(), old);
}

// The frames are made on a window of their own: the one on the screen keeps its picture.
void AnimationTest::windowOnScreenStaysUntouched()
{
    const ToolEntry *cycloid = ToolRegistry::byId(QStringLiteral("cycloid"));
    std::unique_ptr<ToolWindow> shown(cycloid->create(nullptr));
    shown->applySettings(Epicycloid);
    shown->show();
    // Waits until the window is really on the screen, and handles the events after it, so that the
    // picture taken next is not one from before its first painting.
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QCoreApplication::processEvents();
    const QImage before = plain(shown->canvas()->surface());
    // The twin takes its settings from the shown window, and the export then draws on the twin
    // alone.
    std::unique_ptr<ToolWindow> twin = AnimationFile::offscreenTwin(*shown, AnimationExport::windowMaker());
    QVERIFY(twin);
    QCOMPARE(twin->settings(), shown->settings());
    const auto result = AnimationFile::write(twin.get(), options(AnimationOptions::Format::Gif, 1, 10),
        m_folder.filePath(QStringLiteral("twin.gif")));
    QCOMPARE(result.outcome, AnimationFrames::Outcome::Done);
    // The twin must not have been shown by the export, or the user would see a second window flash
    // up.
    QVERIFY(!twin->isVisible());
    // A repaint of the shown window that is still waiting would happen now, before its picture is
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(plain(shown->canvas()->surface()), before);
}

void AnimationTest::commandLineRefusesBadValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    // Shared by the rows that add one wrong value to a valid command line, so the problem can come
    // from that value alone.
    const QStringList good { QStringLiteral("--export-animation"), QStringLiteral("a.gif"),
        QStringLiteral("--tool"), QStringLiteral("cycloid") };
    // An empty problem stands for a command line that is accepted.
    QTest::newRow("good") << good << QString();
    QTest::newRow("good, MP4 with settings") << QStringList { "--export-animation", "a.mp4", "--tool",
        "lissajous", "--set", "SLEKreise=3", "--fps", "60", "--seconds", "2.5" }
                                             << QString();
    QTest::newRow("unknown ending") << QStringList { "--export-animation", "a.avi", "--tool", "cycloid" }
                                    << "„a.avi“: eine Animation endet auf .gif, .mp4 oder .webm.";
    QTest::newRow("unknown tool") << QStringList { "--export-animation", "a.gif", "--tool", "pendel" }
                                  << "Ein Werkzeug „pendel“ gibt es nicht; es gibt cycloid, parabola, "
                                     "lissajous, cosphi.";
    QTest::newRow("neither tool nor lesson")
        << QStringList { "--export-animation", "a.gif" }
        << "Welches Werkzeug? --tool nennt eines von cycloid, parabola, lissajous, cosphi, oder eine "
           "Unterrichtsdatei.";
    // The lesson files are written here, before the rows run, because checking the arguments also
    // opens the lesson.
    Lesson lesson;
    lesson.windows.append(
        { QStringLiteral("cycloid"), Epicycloid, QRect(), LessonWindow::State::Normal, false });
    const QString stunde = lessonFile(QStringLiteral("stunde.kurvix"), lesson);
    QTest::newRow("lesson") << QStringList { "--export-animation", "a.gif", stunde } << QString();
    const QString both = "Entweder eine Unterrichtsdatei oder --tool mit --set, nicht beides.";
    QTest::newRow("lesson and tool") << good + QStringList { stunde } << both;
    QTest::newRow("lesson and setting")
        << QStringList { "--export-animation", "a.gif", "--set", "SLEPause=3", stunde } << both;
    QTest::newRow("two lessons") << QStringList { "--export-animation", "a.gif", stunde, stunde }
                                 << "Eine Animation zeichnet aus einer Unterrichtsdatei, nicht aus 2.";
    const QString gone = m_folder.filePath(QStringLiteral("weg.kurvix"));
    QString notThere;
    // The reason is asked of the loader itself, so the expected message follows its wording for a
    // missing file.
    LessonFile::load(gone, notThere);
    QTest::newRow("lesson not there") << QStringList { "--export-animation", "a.gif", gone }
                                      << QDir::toNativeSeparators(gone) + ": " + notThere;
    // Saving accepts a profile name that does not exist; the fault is found when the file is read
    // for the export.
    Lesson faulty;
    faulty.view.profile = QStringLiteral("bunt");
    faulty.windows = lesson.windows;
    const QString bunt = lessonFile(QStringLiteral("bunt.kurvix"), faulty);
    QTest::newRow("lesson with a fault") << QStringList { "--export-animation", "a.gif", bunt }
                                         << bunt
            + " lässt sich nicht verwenden:\nDarstellung: „bunt“ ist keine von standard, beamer, "
              "colour-blind-safe, high-contrast";
    const QString leer = lessonFile(QStringLiteral("leer.kurvix"), Lesson {});
    QTest::newRow("lesson without windows") << QStringList { "--export-animation", "a.gif", leer }
                                            << leer + " hat kein Fenster, das sich zeichnen ließe.";
    QTest::newRow("setting without value") << good + QStringList { "--set", "SLEPause" }
                                           << "„SLEPause“: eine Einstellung wird als Feld=Wert geschrieben.";
    // 9 lies just below the range; the limits in the message are 10 and 60.
    QTest::newRow("fps too low") << good + QStringList { "--fps", "9" }
                                 << "--fps „9“: erlaubt sind ganze Zahlen von 10 bis 60.";
    QTest::newRow("fps no number") << good + QStringList { "--fps", "viele" }
                                   << "--fps „viele“: erlaubt sind ganze Zahlen von 10 bis 60.";
    QTest::newRow("seconds zero") << good + QStringList { "--seconds", "0" }
                                  << "--seconds „0“: erlaubt sind 1 bis 600 Sekunden.";
    // 601 is just above the range, so the limit is tested at its edge.
    QTest::newRow("seconds too many")
        << good + QStringList { "--seconds", "601" } << "--seconds „601“: erlaubt sind 1 bis 600 Sekunden.";
}

void AnimationTest::commandLineRefusesBadValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    // A fresh parser for each row, so no option of an earlier row is still set.
    QCommandLineParser parser;
    AnimationCommandLine::addOptions(parser);
    // The parser takes the first argument as the program's name and skips it. Parsing itself has
    // to succeed, so that the problem compared next comes from the values.
    QVERIFY(parser.parse(QStringList { QStringLiteral("kurvix") } + arguments));
    QCOMPARE(AnimationCommandLine::request(parser).problem, problem);
}

// The program itself draws a lesson's first window, with its settings, in the lesson's profile: the
// frames of an export of that window's tool and settings in that profile; with a tool as well it
// refuses.
void AnimationTest::commandLineExportsALessonsFirstWindow()
{
    // The second window is there to show that it is not the one drawn; the profile and the line
    // width differ from Standard, so ignoring them would show.
    Lesson lesson;
    lesson.view.profile = QStringLiteral("colour-blind-safe");
    lesson.view.lineWidth = 2;
    lesson.windows.append(
        { QStringLiteral("cycloid"), Epicycloid, QRect(), LessonWindow::State::Normal, false });
    lesson.windows.append(
        { QStringLiteral("lissajous"), Lissajous, QRect(), LessonWindow::State::Normal, false });
    const QString stunde = lessonFile(QStringLiteral("profil.kurvix"), lesson);
    const QString fileName = m_folder.filePath(QStringLiteral("profil.gif"));
    // German, with settings of its own, whatever other tests chose.
    QTemporaryDir settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KURVIX_BINARY),
        { QStringLiteral("--export-animation"), fileName, QStringLiteral("--fps"), QStringLiteral("10"),
            QStringLiteral("--seconds"), QStringLiteral("2"), stunde });
    // Waits at most 60 seconds. The exit code is checked before the file is read, and on failure
    // the program's own error text is shown.
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    const GifFrames exported = readGif(fileName, 10);
    // 2 seconds at 10 fps.
    QCOMPARE(exported.frames.size(), 20);

    // The program ran in its own process with the lesson's profile; this process needs the same
    // one for the export it is compared with.
    const ProfileInUse inUse(QStringLiteral("colour-blind-safe"), 2);
    const QString expectedName = m_folder.filePath(QStringLiteral("erwartet.gif"));
    QCOMPARE(AnimationExport::run(*ToolRegistry::byId(QStringLiteral("cycloid")), Epicycloid,
                 options(AnimationOptions::Format::Gif, 2, 10), expectedName)
                 .written.outcome,
        AnimationFrames::Outcome::Done);
    const GifFrames expected = readGif(expectedName, 10);
    // All frames at once, exactly; both clips come from the same settings, length and frame rate.
    QVERIFY(exported.frames == expected.frames);
    QVERIFY(SurfacePixels::contains(exported.frames.last(),
        gui::DisplayProfile::current().curveColour(ToolRegistry::byId("cycloid")->curveColours.first(), 0)));

    // The same process object and environment again, this time with a tool beside the lesson. The
    // program must refuse before a file is made.
    program.start(QStringLiteral(KURVIX_BINARY),
        { QStringLiteral("--export-animation"), m_folder.filePath(QStringLiteral("beides.gif")),
            QStringLiteral("--tool"), QStringLiteral("cycloid"), stunde });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(program.readAllStandardError().contains("nicht beides"));
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("beides.gif"))));
}

// The entry of the context menu, through the dialogs' seam: the options, then the file.
void AnimationTest::contextMenuSavesTheWindowsDrawing()
{
    const ToolEntry *cycloid = ToolRegistry::byId(QStringLiteral("cycloid"));
    std::unique_ptr<ToolWindow> shown(cycloid->create(nullptr));
    shown->applySettings(Epicycloid);
    const QString fileName = m_folder.filePath(QStringLiteral("menu.gif"));
    // A set of functions stands in for the dialogs, so the command runs through without waiting
    // for a user.
    PictureDialogs dialogs;
    QList<PictureDialogs::File> asked;
    dialogs.askAnimation = [](QWidget *, const AnimationOptions &offered) {
        // Starts from the options the command offers and changes the length alone, so the offered
        // format and frame rate are tested as well.
        AnimationOptions chosen = offered;
        chosen.seconds = 2;
        return std::optional<AnimationOptions>(chosen);
    };
    dialogs.askFileName = [&](QWidget *, PictureDialogs::File kind, const QString &) {
        asked.append(kind);
        return fileName;
    };
    QStringList errors;
    dialogs.showError = [&](QWidget *, const QString &, const QString &text) { errors.append(text); };
    // In force for the whole process until the empty set below replaces it.
    PictureDialogs::use(dialogs);
    AnimationExport::offerPictures(shown.get());
    PictureEntries::of(shown->canvas())->commands().saveAnimationAs();
    // Put back before the first check, because a failing check returns from the test at once.
    PictureDialogs::use({});
    QCOMPARE(errors, QStringList());
    // Asked once, and for a GIF, the format that was offered.
    QCOMPARE(asked, QList<PictureDialogs::File> { PictureDialogs::File::Gif });
    // 2 seconds at the offered 25 fps are 50 frames.
    QCOMPARE(readGif(fileName, 25).frames.size(), 50);
}

// Without the video plugin the dialog offers GIF alone and says why, a video is refused with that
// reason before any file is made, and a GIF is written as ever; with it all three are offered.
void AnimationTest::withoutThePluginOnlyGifIsOffered()
{
    QTemporaryDir empty;
    // With an empty folder as the only place to look, the plugin cannot be found, even where it is
    // installed.
    VideoSupport::searchIn({ empty.path() });
    // The empty list stands for the usual places. The guard puts it back on each way out, also
    // after a failed check.
    const auto restore = qScopeGuard([] { VideoSupport::searchIn({}); });
    QVERIFY(!VideoSupport::available());
    // The reason names the folder that was searched, so that a user can see where the plugin is
    // expected.
    QVERIFY2(VideoSupport::problem().contains(QDir::toNativeSeparators(empty.path())),
        qPrintable(VideoSupport::problem()));
    {
        // In a block of its own: the dialog is gone before the plugin is made available again, and
        // a new one is built for that case.
        AnimationDialog dialog;
        const auto *formats = dialog.findChild<QComboBox *>(QStringLiteral("format"));
        const auto *missing = dialog.findChild<QLabel *>(QStringLiteral("videoMissing"));
        QCOMPARE(formats->count(), 1);
        QCOMPARE(formats->itemText(0), QStringLiteral("GIF"));
        // The dialog is never shown, so isVisible would be false in any case; isVisibleTo tells
        // whether the label would appear with it.
        QVERIFY(missing->isVisibleTo(&dialog));
        QCOMPARE(
            missing->text(), QStringLiteral("MP4 und WebM sind nicht verfügbar. ") + VideoSupport::problem());
        AnimationOptions video;
        video.format = AnimationOptions::Format::WebM;
        // Options kept from a time when the plugin was there may name a video format; the dialog
        // then falls back to GIF, as the format is not in its list.
        dialog.setOptions(video);
        QCOMPARE(dialog.options().format, AnimationOptions::Format::Gif);
    }
    const ToolEntry &cycloid = *ToolRegistry::byId(QStringLiteral("cycloid"));
    const QString mp4 = m_folder.filePath(QStringLiteral("ohne.mp4"));
    const auto refused
        = AnimationExport::run(cycloid, Epicycloid, options(AnimationOptions::Format::Mp4, 1, 10), mp4);
    QCOMPARE(refused.written.outcome, AnimationFrames::Outcome::Failed);
    // The export hands on the same text as the dialog's label, so both places give one reason.
    QCOMPARE(refused.written.reason, VideoSupport::problem());
    QVERIFY(!QFile::exists(mp4));
    const QString gif = m_folder.filePath(QStringLiteral("ohne.gif"));
    QCOMPARE(AnimationExport::run(cycloid, Epicycloid, options(AnimationOptions::Format::Gif, 1, 10), gif)
                 .written.outcome,
        AnimationFrames::Outcome::Done);
    QCOMPARE(readGif(gif, 10).frames.size(), 10);

    VideoSupport::searchIn({});
    // Needs the plugin in one of the usual places; if it is not found there, the message says why.
    QVERIFY2(VideoSupport::available(), qPrintable(VideoSupport::problem()));
    AnimationDialog dialog;
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("format"))->count(), 3);
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("videoMissing"))->isVisibleTo(&dialog));
}

// The program writes a lesson's video through the plugin of its build tree; pointed at a folder
// without the plugin, it says why it wrote none and leaves no file.
void AnimationTest::commandLineVideoNeedsThePlugin()
{
    Lesson lesson;
    lesson.windows.append(
        { QStringLiteral("cycloid"), Epicycloid, QRect(), LessonWindow::State::Normal, false });
    const QString stunde = lessonFile(QStringLiteral("video.kurvix"), lesson);
    QTemporaryDir settings;
    QTemporaryDir empty;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // Removed in case the tests run with it set; the first run has to find the plugin by itself.
    environment.remove(QStringLiteral("KURVIX_PLUGIN_PATH"));
    const QString fileName = m_folder.filePath(QStringLiteral("stunde.mp4"));
    QProcess program;
    program.setProcessEnvironment(environment);
    const QStringList arguments { QStringLiteral("--export-animation"), fileName, QStringLiteral("--fps"),
        QStringLiteral("10"), QStringLiteral("--seconds"), QStringLiteral("1"), stunde };
    program.start(QStringLiteral(KURVIX_BINARY), arguments);
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    // 1 second at 10 fps.
    QCOMPARE(readVideo(fileName).frames.size(), 10);
    // Removed so that the last check speaks of the second run and not of the file the first one
    // wrote.
    QVERIFY(QFile::remove(fileName));

    environment.insert(QStringLiteral("KURVIX_PLUGIN_PATH"), empty.path());
    // The process holds a copy of the environment, so the changed one must be handed over again
    // before the second start.
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KURVIX_BINARY), arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), AnimationCommandLine::NotWritten);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(
        error.contains(QStringLiteral("Video-Modul")) && error.contains(empty.path()), qPrintable(error));
    QVERIFY(!QFile::exists(fileName));
}

using Drawings = std::function<void(ToolWindow *)>;

void AnimationTest::animationShowsWhatTheCanvasShows_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<Drawings>("drawings");
    QTest::addColumn<QColor>("firstAlone"); // a colour the first drawing shows before the second starts

    // Sets the fields and draws, without waiting between the drawings. QVERIFY in here leaves just
    // this function, while the row still counts as failed.
    const auto draw = [](ToolWindow *window, const QVariantMap &settings) {
        QVERIFY(window->applySettings(settings).isEmpty());
        QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
    };
    QTest::newRow("a cubic, then a parabola") << "parabola" << Drawings([draw](ToolWindow *w) {
        draw(w,
            { { QStringLiteral("SLEA"), QStringLiteral("1") },
                { QStringLiteral("RBG1"), QStringLiteral("rbEx3") } });
        // Changes the one field and leaves the others as the first drawing had them. The canvas is
        // not wiped explicitly between the two, so both must be in the animation.
        draw(w, { { QStringLiteral("RBG1"), QStringLiteral("rbEx2") } });
    }) << QColor(30, 254, 254);
    QTest::newRow("the line current and the mean power") << "cosphi" << Drawings([draw](ToolWindow *w) {
        auto *panel = w->findChild<CosPhiPanel *>();
        // The compensation is switched on and worked through the panel's widgets, not through
        // settings. An export that copied settings alone would lack it.
        panel->setCompensationOn(true);
        draw(w, { { QStringLiteral("hslPhase"), -50 }, { QStringLiteral("chkStrom"), true } });
        panel->compensationGroup()->ui.spinTarget->setValue(0.95);
        panel->compensationGroup()->ui.PBKompensieren->click();
        panel->compensationGroup()->ui.chkNetzstrom->setChecked(true);
        panel->findChild<QCheckBox *>(QStringLiteral("chkMittelwert"))->setChecked(true);
        // An empty map changes no field: the second drawing uses what the clicks above have set.
        draw(w, {});
    }) << CosPhiPens::Voltage.colour<QColor>();
}

// The animation saved from a canvas ends with the picture the canvas shows, every drawing on it
// since its last wipe made in turn, with all the window draws with besides its settings.
void AnimationTest::animationShowsWhatTheCanvasShows()
{
    QFETCH(QString, tool);
    QFETCH(Drawings, drawings);
    QFETCH(QColor, firstAlone);
    std::unique_ptr<ToolWindow> shown(ToolRegistry::byId(tool)->create(nullptr));
    {
        // Both drawings run inside this block, so neither sleeps in its pauses.
        SleepRecorder noSleep;
        drawings(shown.get());
    }
    QCoreApplication::processEvents();
    // Taken before the export, so that it is the picture the user would be looking at when saving.
    const QImage screen = shown->canvas()->surface().convertToFormat(QImage::Format_RGB32);

    const QString fileName = m_folder.filePath(tool + QStringLiteral("-shown.gif"));
    PictureDialogs dialogs;
    dialogs.askAnimation = [](QWidget *, const AnimationOptions &offered) {
        AnimationOptions chosen = offered;
        chosen.seconds = 3;
        return std::optional<AnimationOptions>(chosen);
    };
    dialogs.askFileName = [&](QWidget *, PictureDialogs::File, const QString &) { return fileName; };
    QStringList errors;
    dialogs.showError = [&](QWidget *, const QString &, const QString &text) { errors.append(text); };
    // From here the save command gets its answers from the functions above; the real dialogs
    // return right after it, before any check can leave the test.
    PictureDialogs::use(dialogs);
    AnimationExport::offerPictures(shown.get());
    PictureEntries::of(shown->canvas())->commands().saveAnimationAs();
    PictureDialogs::use({});
    QCOMPARE(errors, QStringList());
    // The dialog's answer left the frame rate alone, so the file is read at the default one.
    const GifFrames gif = readGif(fileName, AnimationOptions().fps);
    QVERIFY2(gif.problem.isEmpty(), qPrintable(gif.problem));
    QVERIFY(gif.frames.size() > 10);
    // Compared without QCOMPARE's own output of two large pictures; the message names what went
    // wrong.
    QVERIFY2(gif.frames.last() == screen, "the last frame is not the canvas's picture");
    // The drawings come one after the other: early on, the first one is there alone.
    const QImage &early = gif.frames.at(gif.frames.size() / 4);
    // At a quarter of the clip, frame 18 of 75 for example, the first drawing's colour must be
    // there already, while the picture still differs from the finished one.
    QVERIFY(SurfacePixels::contains(early, firstAlone));
    QVERIFY(early != screen);
}

// Makes the application object that the windows need and runs the slots. The generated code
// included below belongs to the Q_OBJECT class, which is declared in a source file and not in a
// header.
QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
