// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/FrameWriter.h>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

// A video through FFmpeg's libraries: H.264 in MP4 or VP9 in WebM, in yuv420p, which every player
// and presentation program plays. The file is written through the open device (seeking where the
// container asks, as MP4 does at its end). A size that is odd is padded by one pixel of the edge.
class VideoWriter : public FrameWriter {
public:
    ~VideoWriter() override;

    QString start(
        QIODevice *file, QSize size, const AnimationOptions &options, const QList<QRgb> &colours) override;
    QString add(const QImage &frame, const QRect &changed, int index) override;
    QString finish() override;

private:
    QString encode(AVFrame *frame);
    QString problem(int error) const;
    void release();

    QIODevice *m_file = nullptr;
    AVFormatContext *m_format = nullptr;
    AVIOContext *m_io = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVStream *m_stream = nullptr;
    AVFrame *m_frame = nullptr;
    AVFrame *m_rgb = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_scale = nullptr;
    QSize m_size;
    bool m_headerWritten = false;
};
