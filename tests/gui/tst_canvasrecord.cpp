// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDrawing.h"
#include "TestWindow.h"

#include <gui/DrawingRecord.h>
#include <gui/Gdi.h>

#include <QPointer>
#include <QTest>
#include <functional>

using namespace CanvasDrawing;

namespace {

// A picture with what the drawing calls can paint: lines of one, two and three pixels in every
// direction, dots of wide pens, a filled block, a part repainted through a clip, and lines far
// outside the canvas. One curve goes round twice, and once more over the curve of another colour.
void drawPicture(ccOszillograph *canvas, const std::function<void(int)> &between = {})
{
    gui::HDC dc = gui::GetDC(canvas->Handle());
    int step = 0;
    for (int width : { 1, 2, 2, 3, 2 }) {
        gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, width, width == 3 ? Blue : Cyan);
        gui::HPEN previous = gui::SelectObject(dc, pen);
        gui::MoveToEx(dc, 20 + 40 * width, 30);
        for (int a = 0; a <= 360; a += 7) {
            const double t = a / 180.0 * 3.141592653589793;
            gui::LineTo(dc, 300 + (80 + 40 * width) * std::cos(t), 200 + (50 + 30 * width) * std::sin(2 * t));
            // The same point again: a dot for a wide pen, nothing for a thin one.
            if (a % 35 == 0)
                gui::LineTo(
                    dc, 300 + (80 + 40 * width) * std::cos(t), 200 + (50 + 30 * width) * std::sin(2 * t));
            if (between)
                between(step++);
        }
        gui::MoveToEx(dc, -5000, 12);
        gui::LineTo(dc, 5000, 390);
        gui::SelectObject(dc, previous);
        gui::DeleteObject(pen);
    }
    gui::HBRUSH brush = gui::CreateSolidBrush(QColor(200, 20, 20));
    gui::FillRect(dc, QRect(500, 300, 37, 21), brush);
    gui::DeleteObject(brush);
    gui::ReleaseDC(canvas->Handle(), dc);
    // A part of the canvas repainted without erasing: grid and cross drawn again through a clip.
    const QRect part(100, 100, 250, 120);
    gui::InvalidateRect(canvas->Handle(), &part, false);
    QCoreApplication::processEvents();
    drawLine(canvas, QPointF(0, 399), QPointF(599, 0), 2, Red);
}

QImage pixelsOf(const ccOszillograph *canvas)
{
    QImage pixels = canvas->surface().convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

} // namespace

class CanvasRecordTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordsEveryLineWithEndsPenAndWidth();
    void wipingClearsTheRecord();
    void recordBeyondItsBoundKeepsThePixelsOnly();
    void zoomPaintsThePictureAgainAsDrawnAtThatSize_data();
    void zoomPaintsThePictureAgainAsDrawnAtThatSize();
    void zoomingWhileDrawingGoesOnInTheSameCoordinates();
    void zoomWithoutRecordScalesThePixels();

private:
    TestWindow *newWindow();
    QList<QPointer<TestWindow>> windows;
};

TestWindow *CanvasRecordTest::newWindow()
{
    auto *window = gui::Window::create<TestWindow>();
    window->show();
    windows.append(window);
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}

void CanvasRecordTest::init()
{
    QVERIFY(newWindow());
}

void CanvasRecordTest::cleanup()
{
    gui::DrawingRecord::setLimitForTesting(0);
    for (const auto &window : std::as_const(windows))
        delete window.data();
    windows.clear();
}

void CanvasRecordTest::recordsEveryLineWithEndsPenAndWidth()
{
    ccOszillograph *canvas = windows.first()->canvas;
    const std::size_t before = canvas->drawingRecord().lineCount();
    // Grid and cross: nine and nine lines, and the two of the cross.
    QCOMPARE(before, std::size_t(20));
    drawLine(canvas, QPointF(10.4, 20.6), QPointF(200, 150), 2, Cyan);
    drawLine(canvas, QPointF(50, 60), QPointF(50, 60), 3, Green);
    // A thin line of no length paints nothing and is not recorded.
    drawLine(canvas, QPointF(70, 80), QPointF(70, 80), 1, Cyan);
    // Not finite: nothing painted, nothing recorded.
    drawLine(canvas, QPointF(10, 10), QPointF(qQNaN(), 5), 2, Cyan);

    const gui::DrawingRecord &record = canvas->drawingRecord();
    QCOMPARE(record.lineCount(), before + 2);
    const auto &line = record[record.size() - 2];
    QCOMPARE(line.kind, gui::DrawingRecord::Entry::Line);
    QCOMPARE(QLine(line.x1, line.y1, line.x2, line.y2), QLine(10, 21, 200, 150));
    QCOMPARE(QColor::fromRgb(line.colour), Cyan);
    QCOMPARE(int(line.width), 2);
    const auto &dot = record[record.size() - 1];
    QCOMPARE(QLine(dot.x1, dot.y1, dot.x2, dot.y2), QLine(50, 60, 50, 60));
    QCOMPARE(QColor::fromRgb(dot.colour), Green);
    QCOMPARE(int(dot.width), 3);
    QVERIFY(record.complete());
}

void CanvasRecordTest::wipingClearsTheRecord()
{
    ccOszillograph *canvas = windows.first()->canvas;
    drawPicture(canvas);
    QVERIFY(canvas->drawingRecord().lineCount() > 150);
    canvas->wipeForNewDrawing();
    QCoreApplication::processEvents();
    // Only the new background, grid and cross.
    QCOMPARE(canvas->drawingRecord().lineCount(), std::size_t(20));
    QCOMPARE(canvas->drawingRecord()[0].kind, gui::DrawingRecord::Entry::Clip);
    // Repainting a part keeps what was drawn and records the repaint.
    drawLine(canvas, QPointF(1, 1), QPointF(100, 100), 2);
    const QRect part(0, 0, 50, 50);
    gui::InvalidateRect(canvas->Handle(), &part, true);
    QCoreApplication::processEvents();
    QVERIFY2(canvas->drawingRecord().lineCount() > 21,
        qPrintable(QString::number(canvas->drawingRecord().lineCount())));
}

void CanvasRecordTest::recordBeyondItsBoundKeepsThePixelsOnly()
{
    ccOszillograph *canvas = windows.first()->canvas;
    gui::DrawingRecord::setLimitForTesting(100);
    for (int i = 0; i < 79; ++i)
        drawLine(canvas, QPointF(i, 0), QPointF(i, 300), 2);
    QVERIFY(canvas->vectorPictureAvailable());
    QCOMPARE(canvas->drawingRecord().lineCount(), std::size_t(99));
    drawLine(canvas, QPointF(90, 0), QPointF(90, 300), 2);
    QCOMPARE(canvas->drawingRecord().lineCount(), std::size_t(100));
    drawLine(canvas, QPointF(95, 0), QPointF(95, 300), 2);
    QVERIFY(!canvas->vectorPictureAvailable());
    QCOMPARE(canvas->drawingRecord().size(), std::size_t(0));
    // The pixels are all there.
    QCOMPARE(canvas->surface().pixelColor(95, 150), Cyan);
    canvas->wipeForNewDrawing();
    QCoreApplication::processEvents();
    QVERIFY(canvas->vectorPictureAvailable());
}

void CanvasRecordTest::zoomPaintsThePictureAgainAsDrawnAtThatSize_data()
{
    QTest::addColumn<qreal>("factor");
    for (qreal factor : { 1.25, 1.5, 2.0, 2.5, 3.0 })
        QTest::newRow(qPrintable(QString::number(factor))) << factor;
}

// A picture drawn at 100 % and zoomed has the pixels of the same picture drawn at that zoom, and back
// at 100 % the very pixels it had.
void CanvasRecordTest::zoomPaintsThePictureAgainAsDrawnAtThatSize()
{
    QFETCH(qreal, factor);
    ccOszillograph *zoomed = windows.first()->canvas;
    drawPicture(zoomed);
    const QImage atHundred = pixelsOf(zoomed);

    TestWindow *other = newWindow();
    QVERIFY(other);
    ccOszillograph *drawnZoomed = other->canvas;
    drawnZoomed->setZoom(factor);
    QCoreApplication::processEvents();
    drawPicture(drawnZoomed);

    zoomed->setZoom(factor);
    QCOMPARE(zoomed->Size(), QSize(600, 400));
    QCOMPARE(zoomed->size(), (QSizeF(600, 400) * factor).toSize());
    QCOMPARE(zoomed->surface().size(), (QSizeF(600, 400) * factor * zoomed->devicePixelRatioF()).toSize());
    QCOMPARE(pixelsOf(zoomed), pixelsOf(drawnZoomed));

    zoomed->setZoom(1.0);
    QCOMPARE(zoomed->size(), QSize(600, 400));
    QCOMPARE(pixelsOf(zoomed), atHundred);
}

// Zoomed in the middle of a drawing (as a menu command run from the drawing's event processing
// does), the drawing goes on at the same places: the end is the picture drawn wholly at 200 %.
void CanvasRecordTest::zoomingWhileDrawingGoesOnInTheSameCoordinates()
{
    ccOszillograph *canvas = windows.first()->canvas;
    drawPicture(canvas, [canvas](int step) {
        if (step == 40)
            canvas->setZoom(2.0);
        if (step == 90)
            canvas->setZoom(1.5);
        if (step == 120)
            canvas->setZoom(2.0);
    });
    TestWindow *other = newWindow();
    QVERIFY(other);
    other->canvas->setZoom(2.0);
    QCoreApplication::processEvents();
    drawPicture(other->canvas);
    QCOMPARE(pixelsOf(canvas), pixelsOf(other->canvas));
}

void CanvasRecordTest::zoomWithoutRecordScalesThePixels()
{
    ccOszillograph *canvas = windows.first()->canvas;
    gui::DrawingRecord::setLimitForTesting(30);
    for (int i = 0; i < 40; ++i)
        drawLine(canvas, QPointF(100 + i, 50), QPointF(100 + i, 60), 2);
    QVERIFY(!canvas->vectorPictureAvailable());
    canvas->setZoom(2.0);
    const QImage pixels = pixelsOf(canvas);
    const int scale = qRound(2 * canvas->devicePixelRatioF());
    QCOMPARE(pixels.size(), QSize(600, 400) * scale);
    QCOMPARE(pixels.pixelColor(scale * 120, scale * 55), Cyan);
    QCOMPARE(pixels.pixelColor(scale * 20, scale * 55), CanvasColours::Background);
}

QTEST_MAIN(CanvasRecordTest)
#include "tst_canvasrecord.moc"
