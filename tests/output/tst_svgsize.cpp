// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SvgPicture.h"

#include <gui/DrawingRecord.h>
#include <gui/Gdi.h>
#include <output/CanvasPicture.h>
#include <output/SvgFile.h>
#include <tools/cycloid/CycloidGeometry.h>
#include <tools/cycloid/ccCycloide.h>
#include <tools/cycloid/dtaCycloide.h>

#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The epicycloid of the cycloid window's start values over 200 runs: 72,001 segments on top of grid
// and cross. Its file took 6,520,288 bytes while every segment was an element of its own.
constexpr qint64 BytesWithAnElementPerSegment = 6'520'288;

// The same picture with each recorded line and dot an element of its own, as files were written
// before: the reference for how the file renders.
class ElementPerLine : public gui::DrawingRecord::Visitor {
public:
    explicit ElementPerLine(QPainter *painter)
        : m_painter(painter)
    {
    }
    void clip(const QRegion *) override { }
    void line(const QLine &line, const gui::Pen &pen) override
    {
        QPen vector(pen.color);
        vector.setWidth(pen.width <= 1 ? 1 : pen.width);
        vector.setCapStyle(pen.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
        vector.setJoinStyle(Qt::RoundJoin);
        const QPointF offset = vector.width() % 2 ? QPointF(0.5, 0.5) : QPointF();
        if (line.p1() == line.p2()) {
            m_painter->setPen(Qt::NoPen);
            m_painter->setBrush(pen.color);
            m_painter->drawEllipse(QPointF(line.p1()) + offset, pen.width / 2.0, pen.width / 2.0);
            m_painter->setBrush(Qt::NoBrush);
            return;
        }
        m_painter->setPen(vector);
        m_painter->drawLine(QPointF(line.p1()) + offset, QPointF(line.p2()) + offset);
    }
    void fill(const QRect &rect, const gui::Brush &brush) override { m_painter->fillRect(rect, brush.color); }

private:
    QPainter *m_painter;
};

bool writeElementPerLine(const gui::DrawingRecord &record, QSize size, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&generator);
    ElementPerLine lines(&painter);
    record.replay(lines);
    painter.end();
    return file.commit();
}

// How many fine pixels of two renderings differ by more than `by` in a channel.
qsizetype pixelsApart(const QImage &a, const QImage &b, int by)
{
    qsizetype apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            apart += std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                         std::abs(qBlue(p) - qBlue(q)) })
                > by;
        }
    }
    return apart;
}

} // namespace

class SvgSizeTest : public QObject {
    Q_OBJECT
private slots:
    void longCurveIsOnePathAndRendersAsBefore();
    void repeatedRunsAreWrittenOnce_data();
    void repeatedRunsAreWrittenOnce();
    void runRepeatedOverAnotherPenIsKept();

private:
    // The cycloid window's canvas, shown, with no pauses.
    struct Drawing {
        QPointer<dtaCycloide> window;
        ccCycloide *canvas = nullptr;
        ~Drawing() { delete window.data(); }
    };
    static void open(Drawing &drawing);
    static void wipe(Drawing &drawing);
    QTemporaryDir m_folder;
};

void SvgSizeTest::open(Drawing &drawing)
{
    drawing.window = gui::Window::create<dtaCycloide>(nullptr);
    drawing.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(drawing.window));
    drawing.canvas = drawing.window->findChild<ccCycloide *>(QStringLiteral("CUS1"));
    QVERIFY(drawing.canvas);
    QCoreApplication::processEvents();
}

void SvgSizeTest::wipe(Drawing &drawing)
{
    gui::InvalidateRect(drawing.canvas->Handle(), nullptr, true);
    drawing.canvas->repaintNow();
}

void SvgSizeTest::repeatedRunsAreWrittenOnce_data()
{
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("circles");
    QTest::newRow("the start values' 10 runs") << 10 << false;
    QTest::newRow("10 runs over both circles") << 10 << true;
    QTest::newRow("1000 runs") << 1000 << false;
}

// A drawing that goes round its curve again and again is written as the same drawing made once: a
// file barely larger, which renders the same.
void SvgSizeTest::repeatedRunsAreWrittenOnce()
{
    QFETCH(int, runs);
    QFETCH(bool, circles);
    Drawing drawing;
    open(drawing);
    const auto svgOf = [&](int n, const QString &name) {
        wipe(drawing);
        SleepRecorder noPauses;
        if (circles) {
            drawing.canvas->DrawRollkreis(20, 120, 20, n, 0, CycloidOutside);
            drawing.canvas->DrawFestkreis(20, 120, 20, n, 0, CycloidOutside);
        }
        drawing.canvas->DrawCycloide(20, 120, 20, n, 0, CycloidOutside);
        const QString fileName = m_folder.filePath(name);
        if (!SvgFile::write(CanvasPicture::of(*drawing.canvas, false), fileName).isEmpty())
            return QString();
        return fileName;
    };
    const QString once = svgOf(1, QStringLiteral("einmal.svg"));
    const QImage renderedOnce = SvgPicture::render(once, drawing.canvas->Size());
    const QString repeated = svgOf(runs, QStringLiteral("oft.svg"));
    QVERIFY(!once.isEmpty() && !repeated.isEmpty());
    QVERIFY2(drawing.canvas->drawingRecord().lineCount() > std::size_t(runs) * 360,
        qPrintable(QString::number(drawing.canvas->drawingRecord().lineCount())));
    const qint64 onceSize = QFileInfo(once).size();
    const qint64 repeatedSize = QFileInfo(repeated).size();
    QVERIFY2(repeatedSize * 10 <= onceSize * 11,
        qPrintable(QStringLiteral("%1 bytes, drawn once %2").arg(repeatedSize).arg(onceSize)));
    const QImage rendered = SvgPicture::render(repeated, drawing.canvas->Size());
    QVERIFY(!rendered.isNull());
    QCOMPARE(pixelsApart(rendered, renderedOnce, 8), 0);
    const QString difference = SvgPicture::differenceBeyondAPixel(drawing.canvas->surface(), rendered);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A run drawn again after another pen has painted across it lies on top of that pen's lines: it
// is written again, and the file renders as every line drawn in its order.
void SvgSizeTest::runRepeatedOverAnotherPenIsKept()
{
    Drawing drawing;
    open(drawing);
    {
        SleepRecorder noPauses;
        drawing.canvas->DrawCycloide(20, 120, 20, 1, 0, CycloidOutside);
        drawing.canvas->DrawFestkreis(20, 120, 20, 1, 0, CycloidOutside);
        drawing.canvas->DrawCycloide(20, 120, 20, 1, 0, CycloidOutside);
    }
    const QString svg = m_folder.filePath(QStringLiteral("darueber.svg"));
    QVERIFY(SvgFile::write(CanvasPicture::of(*drawing.canvas, false), svg).isEmpty());
    const QString every = m_folder.filePath(QStringLiteral("jede.svg"));
    QVERIFY(writeElementPerLine(drawing.canvas->drawingRecord(), drawing.canvas->Size(), every));
    const QImage rendered = SvgPicture::render(svg, drawing.canvas->Size());
    QCOMPARE(pixelsApart(rendered, SvgPicture::render(every, drawing.canvas->Size()), 128), 0);
    const QString difference = SvgPicture::differenceBeyondAPixel(drawing.canvas->surface(), rendered);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void SvgSizeTest::longCurveIsOnePathAndRendersAsBefore()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QPointer<dtaCycloide> window = gui::Window::create<dtaCycloide>(nullptr);
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *canvas = window->findChild<ccCycloide *>(QStringLiteral("CUS1"));
    QVERIFY(canvas);
    QCoreApplication::processEvents();
    {
        SleepRecorder noPauses;
        canvas->DrawCycloide(20, 120, 20, 200, 0, CycloidOutside);
    }
    QCoreApplication::processEvents();
    QCOMPARE(canvas->drawingRecord().lineCount(), std::size_t(72'001 + 20));

    const QString svg = folder.filePath(QStringLiteral("neu.svg"));
    QVERIFY(SvgFile::write(CanvasPicture::of(*canvas, false), svg).isEmpty());
    const QString before = folder.filePath(QStringLiteral("vorher.svg"));
    QVERIFY(writeElementPerLine(canvas->drawingRecord(), canvas->Size(), before));
    const qint64 size = QFileInfo(svg).size();
    qInfo("%lld bytes, with an element per line %lld", size, QFileInfo(before).size());
    QVERIFY2(size * 4 <= BytesWithAnElementPerSegment, qPrintable(QString::number(size)));
    QVERIFY2(size * 4 <= QFileInfo(before).size(), qPrintable(QString::number(size)));

    const QImage rendered = SvgPicture::render(svg, canvas->Size());
    QVERIFY(!rendered.isNull());
    const QString difference = SvgPicture::differenceBeyondAPixel(canvas->surface(), rendered);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The same picture as the curve's one run with an element per line (the runs after the first
    // lie on it and are written once): only the smoothing of some edges differs where the curve
    // runs over itself (one path is smoothed once, lines on top of each other each time), by less
    // than half a colour's range, and at few pixels.
    gui::InvalidateRect(canvas->Handle(), nullptr, true);
    canvas->repaintNow();
    {
        SleepRecorder noPauses;
        canvas->DrawCycloide(20, 120, 20, 1, 0, CycloidOutside);
    }
    const QString once = folder.filePath(QStringLiteral("einmal.svg"));
    QVERIFY(writeElementPerLine(canvas->drawingRecord(), canvas->Size(), once));
    const QImage renderedBefore = SvgPicture::render(once, canvas->Size());
    QCOMPARE(pixelsApart(rendered, renderedBefore, 128), 0);
    const qsizetype smoothed = pixelsApart(rendered, renderedBefore, 8);
    QVERIFY2(smoothed * 1000 < qsizetype(rendered.width()) * rendered.height(),
        qPrintable(QString::number(smoothed)));
    delete window.data();
}

QTEST_MAIN(SvgSizeTest)
#include "tst_svgsize.moc"
