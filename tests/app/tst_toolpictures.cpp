// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPicture.h"
#include "ToolWindows.h"

#include <gui/DataWindow.h>
#include <gui/DrawingRecord.h>
#include <output/PictureDialogs.h>
#include <output/PictureEntries.h>

#include <QFile>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Each tool's default drawing as SVG file and on paper.
class ToolPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultDrawingAsSvgAndPdf_data();
    void defaultDrawingAsSvgAndPdf();

private:
    QTemporaryDir folder;
};

void ToolPicturesTest::init()
{
    QVERIFY(folder.isValid());
    PictureDialogs dialogs;
    dialogs.showError = [](QWidget *, const QString &, const QString &text) { QFAIL(qPrintable(text)); };
    PictureDialogs::use(dialogs);
}

void ToolPicturesTest::cleanup()
{
    PictureDialogs::use({});
}

void ToolPicturesTest::defaultDrawingAsSvgAndPdf_data()
{
    QTest::addColumn<QString>("tool");
    for (const QString &name : toolwindows::names())
        QTest::newRow(qPrintable(name)) << name;
}

namespace {

// The canvas's picture as SVG file, with every line drawn and as on the screen within a pixel, and
// printed to a PDF file.
void checkVectorPictures(ccOszillograph *canvas, const QString &folder, const QString &name)
{
    // The drawing has lines of its own over grid and cross.
    QVERIFY2(canvas->drawingRecord().lineCount() > 100,
        qPrintable(QString::number(canvas->drawingRecord().lineCount())));
    const QString svg = folder + QLatin1Char('/') + name + QStringLiteral(".svg");
    QVERIFY(PictureEntries::of(canvas)->commands().saveSvg(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList inFile = SvgPicture::strokes(file.readAll());
    const QStringList recorded = SvgPicture::strokes(canvas->drawingRecord(), canvas->Size());
    QVERIFY(recorded.size() > 100);
    // Every line drawn is in the file, and the file draws no other (a line drawn again with the
    // same pen over itself may be written once).
    const QSet<QString> written(inFile.cbegin(), inFile.cend());
    for (const QString &line : recorded)
        QVERIFY2(written.contains(line), qPrintable(line));
    const QSet<QString> drawn(recorded.cbegin(), recorded.cend());
    for (const QString &line : inFile)
        QVERIFY2(drawn.contains(line), qPrintable(line));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    QVERIFY(PictureEntries::of(canvas)->commands().print(&printer));
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    if (SvgPicture::canRender()) {
        const QString difference
            = SvgPicture::differenceBeyondAPixel(canvas->surface(), SvgPicture::render(svg, canvas->Size()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

} // namespace

// The Lissajous window wipes each figure after its pause, so its figure is looked at in the pause.
void ToolPicturesTest::defaultDrawingAsSvgAndPdf()
{
    QFETCH(QString, tool);
    gui::Window *window = toolwindows::create(tool);
    window->client()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window->client()));
    QCoreApplication::processEvents();
    ccOszillograph *canvas = toolwindows::canvasOf(window);
    QVERIFY(canvas);
    bool checked = false;
    const bool inPause = tool == QLatin1String("lissajous");
    toolwindows::drawDefault(window, [&] {
        if (inPause) {
            checkVectorPictures(canvas, folder.path(), tool);
            checked = true;
        }
    });
    if (!inPause) {
        checkVectorPictures(canvas, folder.path(), tool);
        checked = true;
    }
    QVERIFY(checked);
    delete window->client();
    if (!SvgPicture::canRender())
        QSKIP(SvgPicture::NoRenderer);
}

QTEST_MAIN(ToolPicturesTest)
#include "tst_toolpictures.moc"
