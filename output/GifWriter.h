// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FrameWriter.h"

#include <QHash>
#include <QVector>

struct ColorMapObject;
struct GifFileType;

// An animated GIF through giflib. The palette is the program's own colours, those of the frames
// (the drawing's pens, the canvas's grey, grid and cross): the curves keep their exact colours and
// nothing is dithered. The file's palette holds the colours known at the start (all of the clip's,
// where the drawing's record tells them); a frame that brings others carries the palette grown by
// them as its own, and only beyond 256 colours does a colour take the nearest one. Each frame holds
// only the rectangle that changed; a frame that changes nothing lengthens the one before instead.
// A GIF that loops says so with the NETSCAPE block (played without end).
class GifWriter : public FrameWriter {
public:
    ~GifWriter() override;

    QString start(
        QIODevice *file, QSize size, const AnimationOptions &options, const QList<QRgb> &colours) override;
    QString add(const QImage &frame, const QRect &changed, int index) override;
    QString finish() override;

private:
    // A frame whose time is known only once the next one shows whether it changes anything.
    struct Pending {
        QRect part;
        QVector<quint8> indexed;
        int highest = 0;
        int centiseconds = 0;
    };
    QString put(const Pending &frame);
    QString problem(int gifError) const;
    quint8 index(QRgb colour);
    QString putLoop();
    ColorMapObject *colourMap(int colours) const;

    GifFileType *m_gif = nullptr;
    QIODevice *m_file = nullptr;
    int m_fps = 25;
    QVector<QRgb> m_palette;
    QHash<QRgb, quint8> m_indices;
    int m_fileColours = 0;
    Pending m_pending;
    bool m_hasPending = false;
};
