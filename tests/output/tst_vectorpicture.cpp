// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDrawing.h"
#include "ContextMenu.h"
#include "SvgPicture.h"
#include "TestWindow.h"

#include <gui/DrawingRecord.h>
#include <gui/Gdi.h>
#include <output/CanvasPicture.h>
#include <output/LightLook.h>
#include <output/PictureDialogs.h>
#include <output/PictureEntries.h>
#include <output/PngFile.h>
#include <output/PrintedPicture.h>
#include <output/SvgFile.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <utility>

using namespace CanvasDrawing;

namespace {

// Draws a known picture on a test window's canvas and checks what comes out as SVG, PDF, PNG,
// clipboard image and menu entries against the canvas's drawing record, its surface or fixed
// pixels. The dialogs are replaced by functions that note what they were asked and answer from
// fields of the test class, so a test sets its answers first, then runs a command, then looks at
// the messages and the folder. The dialogs, the light look and the record's limit are shared by
// the whole process, which is why they are put back after a test.
struct Message {
    QString title;
    QString text;
};

// Lines of each width the tools use, a dot, a block and a repainted part, over grid and cross.
void drawPicture(ccOszillograph *canvas)
{
    // The middle of this line, ((13 + 411) / 2, (17 + 283) / 2) = (212, 150), is the pixel where
    // later tests look for its colour; moving an end moves that pixel too.
    drawLine(canvas, QPointF(13, 17), QPointF(411, 283), 2, Cyan);
    drawLine(canvas, QPointF(411, 283), QPointF(590, 20), 2, Lemon);
    drawLine(canvas, QPointF(40, 350), QPointF(250, 330), 3, Blue);
    // Start and end are the same point, which makes this the dot of the picture.
    drawLine(canvas, QPointF(250, 330), QPointF(250, 330), 3, Red);
    drawLine(canvas, QPointF(100, 380), QPointF(500, 381), 1, Green);
    gui::HDC dc = gui::GetDC(canvas->Handle());
    gui::HBRUSH brush = gui::CreateSolidBrush(QColor(200, 20, 20));
    // Covers columns 500 to 536 and rows 300 to 320, so the pixel (510, 310) read by
    // outputsNeedNoWindow lies inside.
    gui::FillRect(dc, QRect(500, 300, 37, 21), brush);
    gui::DeleteObject(brush);
    gui::ReleaseDC(canvas->Handle(), dc);
}

// Works on its own copy, so the caller's list keeps its order. Two sorted lists are equal when
// they hold the same strokes equally often, in whatever order they were written.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Hidden entries are listed as well, so a leftover file with a dot in front of its name also
// counts as something written.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and for a function with data
// around each of its rows. The object itself lives on, so whatever a test leaves in the fields has
// to be reset there.
class VectorPictureTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void svgHasEveryRecordedLine();
    void svgRendersAsTheScreenWithinAPixel();
    void printingToPdfGivesAFile();
    void withoutAPrinterWindowsSaysSo();
    void printingSuggestsAFileNameAndMargins_data();
    void printingSuggestsAFileNameAndMargins();
    void printedPictureEndsAtTheCanvasEdges();
    void connectedLinesOfOnePenAreOnePolyline();
    void outputsNeedNoWindow();
    void unwritableFileGivesMessageAndNoFile_data();
    void unwritableFileGivesMessageAndNoFile();
    void drawingBeyondTheRecordHasNoVectorPicture();
    void lightPictureIsForPaperOnly();
    void contextMenuSavesSvgPrintsAndSwitchesLight();
    void cancelledDialogsWriteNothing();

private:
    // Looked up anew at each call through the current window's canvas, so it may be used only
    // between init() and cleanup().
    PictureCommands &pictures() { return PictureEntries::of(window->canvas)->commands(); }

    QPointer<TestWindow> window;
    // One folder for the whole run; cleanup() empties it, and the checks that nothing was written
    // rely on that.
    QTemporaryDir folder;
    QList<Message> messages;
    // The SVG dialog answers once, then cancels.
    QString svgAnswer;
    // The names suggested to the SVG dialog, in the order of asking: index 0 is the first opening,
    // index 1 the one after a failed save.
    QStringList svgAsked;
    // Unlike the SVG answer it is not used up, so a test can open the file by this name after
    // printing.
    QString pdfAnswer;
    // What the print dialog returns; false stands for a cancelled one.
    bool printerAccepted = true;
    // The printer as it came to the print dialog.
    QString printerDocName;
    QMarginsF printerMargins;
};

// The order matters: the dialogs are replaced before a command can open one, and the picture is
// drawn last, on a canvas that has finished its first painting.
void VectorPictureTest::init()
{
    // The program's name, which a picture without a window's title is named after.
    QCoreApplication::setApplicationName(QStringLiteral("Kurvix"));
    QVERIFY(folder.isValid());
    messages.clear();
    svgAnswer.clear();
    pdfAnswer.clear();
    printerAccepted = true;
    svgAsked.clear();
    PictureDialogs dialogs;
    dialogs.showError = [this](QWidget *, const QString &title, const QString &text) {
        messages.append({ title, text });
    };
    // An empty name means the user cancelled, which is also the answer for the other kinds of
    // file.
    dialogs.askFileName = [this](QWidget *, PictureDialogs::File kind, const QString &suggestion) {
        if (kind != PictureDialogs::File::Svg)
            return QString();
        svgAsked.append(suggestion);
        // Hands out the answer and empties the field in one step. After a failed save the dialog
        // is asked again; a name that stayed would fail again and the asking would never end.
        return std::exchange(svgAnswer, QString());
    };
    dialogs.askPrinter = [this](QWidget *, QPrinter *printer) {
        // Name and margins are noted before the printer is changed below, so they are those the
        // program had set.
        printerDocName = printer->docName();
        printerMargins = printer->pageLayout().margins(QPageLayout::Millimeter);
        // With the PDF format Qt writes the file itself and needs no printer on the machine.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfAnswer);
        return printerAccepted;
    };
    PictureDialogs::use(dialogs);
    window = gui::Window::create<TestWindow>();
    window->show();
    // A repaint starts the drawing afresh, as connectedLinesOfOnePenAreOnePolyline makes use of.
    // One still pending after this point would wipe the picture, so the window is waited for and
    // its events are processed before drawing.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    drawPicture(window->canvas);
}

// Also runs after a failed or skipped test, so the shared settings are put back here and not at
// the end of the tests that change them.
void VectorPictureTest::cleanup()
{
    delete window.data();
    PictureDialogs::use({});
    LightLook::choose(false);
    // Ends the limit of 30 that drawingBeyondTheRecordHasNoVectorPicture sets; the next test's
    // picture needs more room.
    gui::DrawingRecord::setLimitForTesting(0);
    // The names are collected before the first removal. Folders need a call of their own, as
    // QFile::remove() takes only files.
    for (const QString &name : entries(folder.path()))
        QFileInfo(folder.filePath(name)).isDir() ? QDir(folder.filePath(name)).removeRecursively()
                                                 : QFile::remove(folder.filePath(name));
}

void VectorPictureTest::svgHasEveryRecordedLine()
{
    const QString fileName = folder.filePath(QStringLiteral("bild.svg"));
    QVERIFY(pictures().saveSvg(fileName));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList fills;
    const QStringList inFile = SvgPicture::strokes(file.readAll(), &fills);
    // The strokes read back from the file must be those of the record, written in the same text
    // form: ends, colour, width.
    QCOMPARE(
        sorted(inFile), sorted(SvgPicture::strokes(window->canvas->drawingRecord(), window->canvas->Size())));
    // Nine grid lines each way and the cross, and the five of the picture (one a dot).
    QCOMPARE(inFile.size(), 25);
    // The width-2 line keeps its whole coordinates, while strokes of width 1 and 3 lie half a
    // pixel further on: the dot at (250, 330) is found at 250.5,330.5 and the grid line of row 40
    // at 40.5.
    QVERIFY(inFile.contains(QStringLiteral("13.0,17.0 411.0,283.0 #1efefe 2.0")));
    QVERIFY(inFile.contains(QStringLiteral("dot 250.5,330.5 #ff0000 3.0")));
    QVERIFY(inFile.contains(QStringLiteral("0.5,40.5 600.5,40.5 #f0f0f0 1.0")));
    // The background comes first and the block after it; (200, 20, 20) is c8, 14, 14 in
    // hexadecimal.
    QCOMPARE(fills, QStringList({ QStringLiteral("#828282"), QStringLiteral("#c81414") }));
    QVERIFY(messages.isEmpty());
}

// Windows's own print dialog, asked without a printer set up, neither opens nor says why; the program
// says it in its place.
void VectorPictureTest::withoutAPrinterWindowsSaysSo()
{
#ifndef Q_OS_WIN
    QSKIP("Qt's own print dialog opens without a printer too, to print into a file");
#else
    // With a printer set up the real dialog would open and wait for someone to close it.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this Windows has a printer set up");
    PictureDialogs dialogs;
    dialogs.showError = [this](QWidget *, const QString &title, const QString &text) {
        messages.append({ title, text });
    };
    // Only the message is replaced this time, so the print dialog asked is the program's own.
    PictureDialogs::use(dialogs);
    pictures().printWithDialog();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Drucken"));
    QCOMPARE(messages.first().text, PictureDialogs::noPrinterReason());
#endif
}

void VectorPictureTest::svgRendersAsTheScreenWithinAPixel()
{
    if (!SvgPicture::canRender())
        QSKIP(SvgPicture::NoRenderer);
    const QString fileName = folder.filePath(QStringLiteral("bild.svg"));
    QVERIFY(pictures().saveSvg(fileName));
    // Rendered at the canvas's own size, so that pixels of file and screen can be compared place
    // by place.
    const QImage rendered = SvgPicture::render(fileName, QSize(600, 400));
    QVERIFY(!rendered.isNull());
    const QString difference = SvgPicture::differenceBeyondAPixel(window->canvas->surface(), rendered);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void VectorPictureTest::printingToPdfGivesAFile()
{
    pdfAnswer = folder.filePath(QStringLiteral("bild.pdf"));
    pictures().printWithDialog();
    QVERIFY(messages.isEmpty());
    QFile file(pdfAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 1000);
}

void VectorPictureTest::unwritableFileGivesMessageAndNoFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("name");
    // What the message gives as the reason ("%1": the test folder).
    QTest::addColumn<QString>("reason");
    const QString missing = QStringLiteral("Den Ordner „%1/fehlt“ gibt es nicht.");
    const QString isFolder = QStringLiteral("„%1/ordner“ ist ein Ordner.");
    QTest::newRow("svg in a missing folder") << "svg"
                                             << "fehlt/bild.svg" << missing;
    QTest::newRow("svg onto a folder") << "svg"
                                       << "ordner" << isFolder;
    QTest::newRow("pdf in a missing folder") << "pdf"
                                             << "fehlt/bild.pdf" << missing;
    QTest::newRow("pdf onto a folder") << "pdf"
                                       << "ordner" << isFolder;
}

void VectorPictureTest::unwritableFileGivesMessageAndNoFile()
{
    QFETCH(QString, what);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Made for the rows with a missing folder too, so the check of what is left in the test folder
    // is the same for every row.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ordner")));
    const QString fileName = folder.filePath(name);
    if (what == QLatin1String("svg")) {
        // Used for the first asking only: the save fails, the message comes, the dialog opens
        // again and is cancelled. That is why a single message is expected below.
        svgAnswer = fileName;
        pictures().saveSvgAs();
    } else {
        pdfAnswer = fileName;
        pictures().printWithDialog();
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().text.contains(QDir::toNativeSeparators(fileName)),
        qPrintable(messages.first().text));
    // Everything after the first blank line of the message is the reason. The separators are
    // converted after the folder's path has been put in, so both parts get the system's form.
    QCOMPARE(messages.first().text.section(QStringLiteral("\n\n"), 1),
        QDir::toNativeSeparators(reason.arg(folder.path())));
    // The SVG dialog comes back with the name typed in.
    if (what == QLatin1String("svg"))
        QCOMPARE(svgAsked.value(1), fileName);
    // Only the folder made above may be left, with no half-written or temporary file beside it.
    QCOMPARE(entries(folder.path()), QStringList({ QStringLiteral("ordner") }));
    QVERIFY(entries(folder.filePath(QStringLiteral("ordner"))).isEmpty());
}

void VectorPictureTest::printingSuggestsAFileNameAndMargins_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("docName");
    QTest::newRow("plain") << QStringLiteral("Cycloiden") << QStringLiteral("Cycloiden");
    // A slash would separate folders in a file name, so a hyphen takes its place and the spaces
    // around it stay.
    QTest::newRow("slash") << QStringLiteral("Demo Blindleistung / Phasenwinkel")
                           << QStringLiteral("Demo Blindleistung - Phasenwinkel");
    QTest::newRow("no caption") << QString() << QStringLiteral("Kurvix");
}

// The print dialog makes the name of its PDF file from the document's name, so that name is one a
// file can have; the page has margins of 10 mm unless the user sets others.
void VectorPictureTest::printingSuggestsAFileNameAndMargins()
{
    QFETCH(QString, caption);
    QFETCH(QString, docName);
    window->Caption(caption);
    // Nothing needs printing here: the replaced dialog notes name and margins before it refuses.
    printerAccepted = false;
    pictures().printWithDialog();
    QCOMPARE(printerDocName, docName);
    QCOMPARE(printerMargins, QMarginsF(10, 10, 10, 10));
}

// A curve may run a few pixels past the canvas, where the screen cuts it off; so does the page. The
// page here is a picture twice the canvas's size with room around it.
void VectorPictureTest::printedPictureEndsAtTheCanvasEdges()
{
    // The canvas is 600 x 400, so this line runs 300 pixels past the right edge and the next one
    // 500 past the top.
    drawLine(window->canvas, QPointF(300, 100), QPointF(900, 100), 2, Green);
    drawLine(window->canvas, QPointF(300, 100), QPointF(300, -500), 2, Green);
    // Twice 600 x 400 is 1200 x 800, with 100 pixels of white on each side to show anything that
    // spills over.
    QImage page(1400, 1000, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // From here on the canvas point (x, y) lands on the page at (100 + 2x, 100 + 2y).
    painter.translate(100, 100);
    PrintedPicture::paint(&painter, CanvasPicture::of(*window->canvas, false), QRectF(0, 0, 1200, 800));
    painter.end();
    const QRect canvasOnPage(100, 100, 1200, 800);
    int inside = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Limits instead of the exact colour, so green pixels slightly blended at a line's
            // border are looked at as well.
            if (qGreen(page.pixel(x, y)) > 200 && qRed(page.pixel(x, y)) < 60
                && qBlue(page.pixel(x, y)) < 60) {
                QVERIFY2(canvasOnPage.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++inside;
            }
        }
    }
    // Both lines are there up to the edges.
    QVERIFY(inside > 2 * 600 * 2);
    // Column 1298 is canvas column 599, the last one, and row 300 is canvas row 100. Below, (700,
    // 101) lies in canvas column 300 and the topmost canvas row.
    QCOMPARE(page.pixel(1298, 300), QColor(Green).rgb());
    QCOMPARE(page.pixel(700, 101), QColor(Green).rgb());
}

// A curve drawn segment after segment with one pen is one element of the file; a new pen, a jump or a
// dot begins another.
void VectorPictureTest::connectedLinesOfOnePenAreOnePolyline()
{
    // Wipes the picture drawn by init(), so that only grid and cross are in the record before the
    // two curves.
    gui::InvalidateRect(window->canvas->Handle(), nullptr, true);
    window->canvas->repaintNow();
    gui::HDC dc = gui::GetDC(window->canvas->Handle());
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, 2, Cyan);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, 100, 100);
    // The rows alternate: x = 110 gives 100 + 10 = 110, x = 120 gives 100 + 0 = 100. Ten segments
    // thus join eleven points.
    for (int x = 110; x <= 200; x += 10)
        gui::LineTo(dc, x, 100 + (x % 20));
    // The pen stays the same; the jump alone has to begin the second element.
    gui::MoveToEx(dc, 300, 300);
    gui::LineTo(dc, 310, 320);
    gui::LineTo(dc, 320, 300);
    // The earlier pen goes back first, as a GDI pen must not be deleted while it is selected.
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    gui::ReleaseDC(window->canvas->Handle(), dc);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // An empty result means success; otherwise it holds the reason.
    QVERIFY(SvgFile::write(CanvasPicture::of(*window->canvas, false), &buffer).isEmpty());
    const QByteArray svg = buffer.data();
    // Nine grid lines each way, the two of the cross, and the two curves.
    QCOMPARE(svg.count("<polyline"), 22);
    QVERIFY(svg.contains(
        R"(points="100,100 110,110 120,100 130,110 140,100 150,110 160,100 170,110 180,100 190,110 200,100 ")"));
    QVERIFY(svg.contains(R"(points="300,300 310,320 320,300 ")"));
    // Grid and cross: one line each, as none goes on from where another ended.
    QCOMPARE(SvgPicture::strokes(svg),
        SvgPicture::strokes(window->canvas->drawingRecord(), window->canvas->Size()));
}

// A picture made from a record and a size alone, as a small picture of a canvas or a frame of its
// drawing is, goes to every file without a window.
void VectorPictureTest::outputsNeedNoWindow()
{
    // The last argument asks for the light look directly, without LightLook being switched on.
    const CanvasPicture picture(window->canvas->drawingRecord(), window->canvas->Size(), true);
    const QString png = folder.filePath(QStringLiteral("ohne.png"));
    QVERIFY(PngFile::write(picture, png).isEmpty());
    const QImage saved(png);
    QCOMPARE(saved.size(), QSize(600, 400));
    // (5, 5) lies between the grid lines, (5, 40) on the first horizontal one.
    QCOMPARE(saved.pixelColor(5, 5), CanvasColours::PaperBackground);
    QCOMPARE(saved.pixelColor(5, 40), CanvasColours::PaperGrid);
    QCOMPARE(saved.pixel(212, 150), Cyan.darker(CanvasColours::PaperDarkening).rgb());
    QCOMPARE(saved.pixel(510, 310), QColor(200, 20, 20).darker(CanvasColours::PaperDarkening).rgb());

    const QString svg = folder.filePath(QStringLiteral("ohne.svg"));
    QVERIFY(SvgFile::write(picture, svg).isEmpty());
    // Checked before the possible skip, which ends the test at once.
    QVERIFY(messages.isEmpty());
    if (!SvgPicture::canRender())
        QSKIP(SvgPicture::NoRenderer);
    const QString difference
        = SvgPicture::differenceBeyondAPixel(saved, SvgPicture::render(svg, QSize(600, 400)));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(messages.isEmpty());
}

void VectorPictureTest::drawingBeyondTheRecordHasNoVectorPicture()
{
    // The canvas already holds the 25 lines counted in svgHasEveryRecordedLine; the twenty below
    // take the drawing past the limit.
    gui::DrawingRecord::setLimitForTesting(30);
    for (int i = 0; i < 20; ++i)
        drawLine(window->canvas, QPointF(i, 0), QPointF(i, 100), 2);
    // Both dialogs get usable answers, so an empty folder at the end cannot come from a cancelled
    // dialog.
    svgAnswer = folder.filePath(QStringLiteral("bild.svg"));
    pdfAnswer = folder.filePath(QStringLiteral("bild.pdf"));
    pictures().saveSvgAs();
    pictures().printWithDialog();
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages.first().text.contains(QStringLiteral("Vektorgrafik")));
    QVERIFY(entries(folder.path()).isEmpty());
    // The PNG picture is still there to be had.
    QVERIFY(pictures().savePng(folder.filePath(QStringLiteral("bild.png"))));
}

void VectorPictureTest::lightPictureIsForPaperOnly()
{
    ccOszillograph *canvas = window->canvas;
    // A deep copy, independent of the surface, to compare with after the light pictures have been
    // made.
    const QImage screen = canvas->surface().copy();
    LightLook::choose(true);

    const QString png = folder.filePath(QStringLiteral("hell.png"));
    QVERIFY(PictureEntries::of(window->canvas)->commands().savePng(png));
    const QImage saved(png);
    QCOMPARE(saved.pixelColor(5, 5), CanvasColours::PaperBackground);
    QCOMPARE(saved.pixelColor(5, 40), CanvasColours::PaperGrid);
    QCOMPARE(saved.pixel(212, 150), Cyan.darker(CanvasColours::PaperDarkening).rgb());
    PictureEntries::of(window->canvas)->commands().copy();
    QCOMPARE(QApplication::clipboard()->image().pixelColor(5, 5), CanvasColours::PaperBackground);

    const QString svg = folder.filePath(QStringLiteral("hell.svg"));
    QVERIFY(PictureEntries::of(window->canvas)->commands().saveSvg(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList fills;
    const QStringList strokes = SvgPicture::strokes(file.readAll(), &fills);
    QCOMPARE(fills.first(), CanvasColours::PaperBackground.name());
    QVERIFY(
        strokes.contains(QStringLiteral("0.5,40.5 600.5,40.5 %1 1.0").arg(CanvasColours::PaperGrid.name())));
    // The screen keeps its look.
    QCOMPARE(canvas->surface(), screen);

    if (!SvgPicture::canRender())
        QSKIP(SvgPicture::NoRenderer);
    const QImage rendered = SvgPicture::render(svg, QSize(600, 400));
    // Compared with the saved PNG and not with the screen, which keeps its dark look.
    const QString difference = SvgPicture::differenceBeyondAPixel(saved, rendered);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void VectorPictureTest::contextMenuSavesSvgPrintsAndSwitchesLight()
{
    // The texts returned show the menu as it was before the choice took effect, so the entry has
    // no mark yet.
    const QStringList texts = ContextMenu::choose(window->canvas, QStringLiteral("Helles Bild"));
    // The picture's entries come first; the canvas's own (halting) follow.
    QCOMPARE(texts.mid(0, 7),
        QStringList({ QStringLiteral("Bild speichern …"), QStringLiteral("Bild kopieren"),
            QStringLiteral("Als SVG speichern …"), QStringLiteral("Als Animation speichern …"),
            QStringLiteral("Als Ton speichern …"), QStringLiteral("Drucken …"),
            QStringLiteral("Helles Bild") }));
    QVERIFY(LightLook::chosen());
    // An empty text chooses nothing and only reads the menu; the [x] stands for the check mark.
    QVERIFY(ContextMenu::choose(window->canvas, QString()).contains(QStringLiteral("Helles Bild  [x]")));

    const QString svg = folder.filePath(QStringLiteral("menu.svg"));
    svgAnswer = svg;
    ContextMenu::choose(window->canvas, QStringLiteral("Als SVG speichern …"));
    QVERIFY(QFile::exists(svg));
    pdfAnswer = folder.filePath(QStringLiteral("menu.pdf"));
    ContextMenu::choose(window->canvas, QStringLiteral("Drucken …"));
    QVERIFY(QFile::exists(pdfAnswer));
    QVERIFY(messages.isEmpty());

    // Choosing the entry a second time switches the light look off again.
    ContextMenu::choose(window->canvas, QStringLiteral("Helles Bild"));
    QVERIFY(!LightLook::chosen());
}

void VectorPictureTest::cancelledDialogsWriteNothing()
{
    svgAnswer.clear();
    pictures().saveSvgAs();
    // A valid file name is given on purpose, so only the refused dialog can keep the PDF from
    // being written.
    pdfAnswer = folder.filePath(QStringLiteral("bild.pdf"));
    printerAccepted = false;
    pictures().printWithDialog();
    QVERIFY(entries(folder.path()).isEmpty());
    QVERIFY(messages.isEmpty());
}

// Creates the QApplication that windows and clipboard need. The moc file has to be included after
// it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(VectorPictureTest)
#include "tst_vectorpicture.moc"
