// SPDX-License-Identifier: GPL-3.0-or-later
#include "VideoWriter.h"

#include <QIODevice>
#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// 64 KiB, the buffer in which FFmpeg gathers output before it calls writeToDevice().
constexpr int IoBufferSize = 1 << 16;

// A short write counts as a failure too. EIO is the code for which problem() answers with the
// device's own words.
int writeToDevice(void *device, std::uint8_t *bytes, int length)
{
    const qint64 written
        = static_cast<QIODevice *>(device)->write(reinterpret_cast<const char *>(bytes), length);
    return written == length ? length : AVERROR(EIO);
}

// Turns the offset into an absolute position and answers it: SEEK_CUR with -8 at position 100
// seeks to 92. AVSEEK_SIZE only asks for the length and moves nothing.
std::int64_t seekDevice(void *opaque, std::int64_t offset, int whence)
{
    auto *device = static_cast<QIODevice *>(opaque);
    // AVSEEK_FORCE is a flag added to the mode; left in, it would keep the cases from matching.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return device->size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += device->pos();
        break;
    case SEEK_END:
        offset += device->size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    return device->seek(offset) ? offset : AVERROR(EIO);
}

// Rounds up to an even length, since yuv420p halves the colour planes both ways: 641 gives 642 / 2
// * 2 = 642, and 640 gives 641 / 2 * 2 = 640.
int even(int length)
{
    return (length + 1) / 2 * 2;
}

} // namespace

VideoWriter::~VideoWriter()
{
    release();
}

// Works after a start that broke off halfway and when called twice, as these calls accept null and
// the pointers passed to them are null afterwards. The stream belongs to m_format and goes with
// it.
void VideoWriter::release()
{
    sws_freeContext(m_scale);
    m_scale = nullptr;
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    av_frame_free(&m_rgb);
    avcodec_free_context(&m_codec);
    if (m_io) {
        // FFmpeg may have replaced the buffer it was given, so the current one is freed through
        // the context, which does not free it itself.
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    avformat_free_context(m_format);
    m_format = nullptr;
}

// Builds the chain a picture passes through: m_rgb, converted into m_frame, encoded into m_packet,
// then written by m_format through m_io to the file. The codec must be open before its parameters
// are copied to the stream, and the stream must have them before the header is written. A failure
// returns at once and leaves what was made to release().
QString VideoWriter::start(QIODevice *file, QSize size, const AnimationOptions &options, const QList<QRgb> &)
{
    m_file = file;
    m_size = size;
    // The encoders' reports are for their developers; a failure comes back as its reason.
    av_log_set_level(AV_LOG_ERROR);
    const bool mp4 = options.format == AnimationOptions::Format::Mp4;
    int error = avformat_alloc_output_context2(&m_format, nullptr, mp4 ? "mp4" : "webm", nullptr);
    if (error < 0)
        return problem(error);
    const AVCodec *codec = avcodec_find_encoder(mp4 ? AV_CODEC_ID_H264 : AV_CODEC_ID_VP9);
    if (!codec)
        return problem(AVERROR_ENCODER_NOT_FOUND);
    m_stream = avformat_new_stream(m_format, nullptr);
    m_codec = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_stream || !m_codec || !m_frame || !m_packet)
        return problem(AVERROR(ENOMEM));
    m_codec->width = even(size.width());
    m_codec->height = even(size.height());
    // Time counts in frames, so that a frame's index serves as its time stamp: at 25 fps, index 50
    // is second 2.
    m_codec->time_base = { 1, options.fps };
    m_codec->framerate = { options.fps, 1 };
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most two seconds between key frames, 50 frames at 25 fps, which keeps seeking quick.
    m_codec->gop_size = options.fps * 2;
    m_codec->thread_count = 0;
    // Such a container keeps the codec's global headers in its own header. The encoder has to know
    // this before it is opened.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary *settings = nullptr;
    if (mp4) {
        // Without B-frames every frame is decoded in the order shown, which players and the
        // container's start both take as written.
        m_codec->max_b_frames = 0;
        av_dict_set(&settings, "preset", "veryfast", 0);
        av_dict_set(&settings, "crf", "20", 0);
    } else {
        // Constant quality; the fastest of the encoder's real-time settings.
        m_codec->bit_rate = 0;
        av_dict_set(&settings, "crf", "20", 0);
        av_dict_set(&settings, "deadline", "realtime", 0);
        av_dict_set(&settings, "cpu-used", "8", 0);
        av_dict_set(&settings, "row-mt", "1", 0);
    }
    // The dictionary comes back with the options nobody took, so it is freed whether or not the
    // codec opened.
    error = avcodec_open2(m_codec, codec, &settings);
    av_dict_free(&settings);
    if (error < 0)
        return problem(error);
    error = avcodec_parameters_from_context(m_stream->codecpar, m_codec);
    if (error < 0)
        return problem(error);
    // Only a proposal: writing the header may choose another time base, which is why encode()
    // rescales.
    m_stream->time_base = m_codec->time_base;

    auto *buffer = static_cast<unsigned char *>(av_malloc(IoBufferSize));
    m_io = avio_alloc_context(buffer, IoBufferSize, 1, file, nullptr, writeToDevice, seekDevice);
    if (!m_io)
        return problem(AVERROR(ENOMEM));
    m_format->pb = m_io;
    m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
    error = avformat_write_header(m_format, nullptr);
    if (error < 0)
        return problem(error);
    // From here on finish() has a trailer to write; without a header there must be none.
    m_headerWritten = true;

    // Format and size have to be set before av_frame_get_buffer(), which works out the planes from
    // them.
    m_frame->format = m_codec->pix_fmt;
    m_frame->width = m_codec->width;
    m_frame->height = m_codec->height;
    error = av_frame_get_buffer(m_frame, 0);
    if (error < 0)
        return problem(error);
    m_rgb = av_frame_alloc();
    if (!m_rgb)
        return problem(AVERROR(ENOMEM));
    m_rgb->format = AV_PIX_FMT_BGRA;
    m_rgb->width = m_codec->width;
    m_rgb->height = m_codec->height;
    error = av_frame_get_buffer(m_rgb, 0);
    if (error < 0)
        return problem(error);
    // Both sides have the same size, so only the pixel format changes.
    m_scale = sws_getContext(m_codec->width, m_codec->height, AV_PIX_FMT_BGRA, m_codec->width,
        m_codec->height, AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr,
        nullptr, nullptr);
    return m_scale ? QString() : problem(AVERROR(EINVAL));
}

// The index becomes the time stamp, so it has to grow from one call to the next.
QString VideoWriter::add(const QImage &frame, const QRect &, int index)
{
    // The encoder may still hold the last frame's buffer; this makes sure that writing into
    // m_frame does not change it.
    int error = av_frame_make_writable(m_frame);
    if (error < 0)
        return problem(error);
    // The rows go into a buffer of FFmpeg's own, which has the room its conversion reads past a
    // row's end; an odd width or height repeats the last pixel. RGB32 lies in memory as B, G, R, A
    // on this machine's byte order, as BGRA says.
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(image.width(), m_rgb->width);
    for (int y = 0; y < m_rgb->height; ++y) {
        // With an image of 641 x 481 in a frame of 642 x 482, row 481 reads row 480 again, and
        // pixel 641 of each row repeats pixel 640.
        const auto *from
            = reinterpret_cast<const QRgb *>(image.constScanLine(std::min(y, image.height() - 1)));
        auto *to
            = reinterpret_cast<QRgb *>(m_rgb->data[0] + static_cast<std::ptrdiff_t>(y) * m_rgb->linesize[0]);
        std::copy_n(from, width, to);
        std::fill(to + width, to + m_rgb->width, from[width - 1]);
    }
    sws_scale(m_scale, m_rgb->data, m_rgb->linesize, 0, m_rgb->height, m_frame->data, m_frame->linesize);
    m_frame->pts = index;
    return encode(m_frame);
}

// Sends one frame and writes every packet that is ready, which may be none or several. A null
// frame tells the encoder that no more will come, and draws out what it still holds.
QString VideoWriter::encode(AVFrame *frame)
{
    int error = avcodec_send_frame(m_codec, frame);
    if (error < 0)
        return problem(error);
    for (;;) {
        error = avcodec_receive_packet(m_codec, m_packet);
        // Both are ordinary ends: the encoder wants another frame first, or has been emptied.
        if (error == AVERROR(EAGAIN) || error == AVERROR_EOF)
            return {};
        if (error < 0)
            return problem(error);
        // Each frame lasts one frame's time, the last one too.
        if (m_packet->duration == 0)
            m_packet->duration = 1;
        // From frames to the stream's units: at 25 fps and a stream counting in 1/1000 s, time
        // stamp 3 becomes 120. The duration is converted too, so it has to be set before.
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        error = av_interleaved_write_frame(m_format, m_packet);
        if (error < 0)
            return problem(error);
    }
}

QString VideoWriter::finish()
{
    // The encoder's remaining packets have to be in the file before the trailer closes it.
    QString reason = encode(nullptr);
    if (reason.isEmpty() && m_headerWritten) {
        const int error = av_write_trailer(m_format);
        if (error < 0)
            reason = problem(error);
        else
            avio_flush(m_io);
        // avio_flush() returns nothing; a write that failed in it shows only in the context's
        // error.
        if (reason.isEmpty() && m_io->error < 0)
            reason = problem(m_io->error);
    }
    release();
    return reason;
}

// A write that failed has the file's own reason; FFmpeg's words otherwise.
QString VideoWriter::problem(int error) const
{
    if (error == AVERROR(EIO) && m_file)
        return m_file->errorString();
    char words[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, words, sizeof words);
    return QString::fromLocal8Bit(words);
}
