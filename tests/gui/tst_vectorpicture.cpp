/*
 * Tests how a canvas picture leaves the program: as SVG, PDF, PNG and clipboard image. Before a
 * test, a new window is shown, a known picture is drawn on its canvas, and the dialogs are
 * replaced by stubs that answer from fields and collect error messages. A test sets those answers,
 * triggers a save or print, then checks the written file against the drawing record, the screen
 * surface or the expected messages. The dialogs, the light switch and the record limit are set on
 * classes rather than on the window, so they are reset after each test.
 */
#include "CanvasDrawing.h"
#include "ContextMenu.h"
#include "SvgPicture.h"
#include "TestWindow.h"

#include <gui/DrawingRecord.h>
#include <gui/Gdi.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace CanvasDrawing;

namespace {

struct Message {
    QString title;
    QString text;
};

// Lines of each width the tools use, a dot, a block and a repainted part, over grid and cross.
void drawPicture(ccOszillograph *canvas)
{
    drawLine(canvas, QPointF(13, 17), QPointF(411, 283), 2, Cyan);
    drawLine(canvas, QPointF(411, 283), QPointF(590, 20), 2, CanvasColours::Circle);
    drawLine(canvas, QPointF(40, 350), QPointF(250, 330), 3, CanvasColours::Voltage);
    // Equal end points make this the dot, which the SVG test expects as a "dot" entry of its own.
    drawLine(canvas, QPointF(250, 330), QPointF(250, 330), 3, CanvasColours::Current);
    drawLine(canvas, QPointF(100, 380), QPointF(500, 381), 1, CanvasColours::Power);
    gui::HDC dc = gui::GetDC(canvas->Handle());
    gui::HBRUSH brush = gui::CreateSolidBrush(QColor(200, 20, 20));
    gui::FillRect(dc, QRect(500, 300, 37, 21), brush);
    gui::DeleteObject(brush);
    gui::ReleaseDC(canvas->Handle(), dc);
}

// Works on its own copy, so two stroke lists can be compared regardless of order while duplicates
// still count.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Hidden entries are listed too, so a leftover dot file also fails the checks for an empty folder.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each row of a
// data-driven one.
class VectorPictureTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void svgHasEveryRecordedLine();
    void svgRendersAsTheScreenWithinAPixel();
    void printingToPdfGivesAFile();
    void unwritableFileGivesMessageAndNoFile_data();
    void unwritableFileGivesMessageAndNoFile();
    void drawingBeyondTheRecordHasNoVectorPicture();
    void lightPictureIsForPaperOnly();
    void contextMenuSavesSvgPrintsAndSwitchesLight();
    void cancelledDialogsWriteNothing();

private:
    // Created in init() and deleted in cleanup(); the pointer turns null by itself if the window
    // goes earlier, and deleting null does nothing.
    QPointer<TestWindow> window;
    // One folder serves the whole test object, so cleanup() has to empty it between tests.
    QTemporaryDir folder;
    QList<Message> messages;
    // Read only when the stub is called, so a test sets it before saving; an empty name stands for
    // a cancelled dialog.
    QString svgAnswer;
    QString pdfAnswer;
    // False stands for a cancelled print dialog.
    bool printerAccepted = true;
};

void VectorPictureTest::init()
{
    QVERIFY(folder.isValid());
    messages.clear();
    svgAnswer.clear();
    pdfAnswer.clear();
    printerAccepted = true;
    gui::CustomControl::PictureDialogs dialogs;
    dialogs.showError = [this](QWidget *, const QString &title, const QString &text) {
        messages.append({ title, text });
    };
    gui::CustomControl::setPictureDialogs(dialogs);
    gui::CustomControl::VectorPictureDialogs vectorDialogs;
    vectorDialogs.askSvgFileName = [this](QWidget *, const QString &) { return svgAnswer; };
    vectorDialogs.askPrinter = [this](QWidget *, QPrinter *printer) {
        // The format is set outright because a target such as "ordner" has no .pdf suffix from
        // which QPrinter could choose it.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfAnswer);
        return printerAccepted;
    };
    gui::CustomControl::setVectorPictureDialogs(vectorDialogs);
    window = gui::Window::create<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Pending events are handled first, so the picture is drawn on a canvas that is already on
    // show.
    QCoreApplication::processEvents();
    drawPicture(window->canvas);
}

void VectorPictureTest::cleanup()
{
    delete window.data();
    gui::CustomControl::setPictureDialogs({});
    gui::CustomControl::setVectorPictureDialogs({});
    gui::CustomControl::setLightPictures(false);
    gui::DrawingRecord::setLimitForTesting(0);
    // The names are a list taken beforehand, so removing entries does not disturb the loop.
    // Without this, the mkdir() of "ordner" would fail from the second data row on, as the folder
    // would still exist.
    for (const QString &name : entries(folder.path()))
        QFileInfo(folder.filePath(name)).isDir() ? QDir(folder.filePath(name)).removeRecursively()
                                                 : QFile::remove(folder.filePath(name));
}

void VectorPictureTest::svgHasEveryRecordedLine()
{
    const QString fileName = folder.filePath(QStringLiteral("bild.svg"));
    QVERIFY(window->canvas->saveSvg(fileName));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList fills;
    const QStringList inFile = SvgPicture::strokes(file.readAll(), &fills);
    QCOMPARE(
        sorted(inFile), sorted(SvgPicture::strokes(window->canvas->drawingRecord(), window->canvas->Size())));
    // Nine grid lines each way and the cross, and the five of the picture (one a dot).
    QCOMPARE(inFile.size(), 25);
    // Even widths keep whole coordinates, while odd ones lie on pixel centres: the width 2 line
    // starts at 13.0,17.0 as drawn, but the width 3 dot at 250,330 becomes 250.5,330.5 and the
    // grid line at y = 40 becomes 40.5.
    QVERIFY(inFile.contains(QStringLiteral("13.0,17.0 411.0,283.0 #1efefe 2.0")));
    QVERIFY(inFile.contains(QStringLiteral("dot 250.5,330.5 #ff0000 3.0")));
    QVERIFY(inFile.contains(QStringLiteral("0.5,40.5 600.5,40.5 #f0f0f0 1.0")));
    // The background comes first, then the block: QColor(200, 20, 20) is #c81414 in hexadecimal.
    QCOMPARE(fills, QStringList({ QStringLiteral("#828282"), QStringLiteral("#c81414") }));
    QVERIFY(messages.isEmpty());
}

void VectorPictureTest::svgRendersAsTheScreenWithinAPixel()
{
    const QString fileName = folder.filePath(QStringLiteral("bild.svg"));
    QVERIFY(window->canvas->saveSvg(fileName));
    const QImage rendered = SvgPicture::render(fileName, QSize(600, 400));
    QVERIFY(!rendered.isNull());
    // Two different renderers draw the lines, so the comparison allows a pixel of difference
    // instead of asking for equal images.
    const QString difference = SvgPicture::differenceBeyondAPixel(window->canvas->surface(), rendered);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void VectorPictureTest::printingToPdfGivesAFile()
{
    pdfAnswer = folder.filePath(QStringLiteral("bild.pdf"));
    window->canvas->printPictureWithDialog();
    QVERIFY(messages.isEmpty());
    QFile file(pdfAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PDF signature and a minimum size show that a document was written, not just an empty
    // file created.
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 1000);
}

void VectorPictureTest::unwritableFileGivesMessageAndNoFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("name");
    // "fehlt" is never created, so the parent folder is missing; "ordner" is created by the test,
    // so there the target itself is a folder.
    QTest::newRow("svg in a missing folder") << "svg"
                                             << "fehlt/bild.svg";
    QTest::newRow("svg onto a folder") << "svg"
                                       << "ordner";
    QTest::newRow("pdf in a missing folder") << "pdf"
                                             << "fehlt/bild.pdf";
    QTest::newRow("pdf onto a folder") << "pdf"
                                       << "ordner";
}

void VectorPictureTest::unwritableFileGivesMessageAndNoFile()
{
    QFETCH(QString, what);
    QFETCH(QString, name);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ordner")));
    const QString fileName = folder.filePath(name);
    if (what == QLatin1String("svg")) {
        svgAnswer = fileName;
        window->canvas->saveSvgAs();
    } else {
        pdfAnswer = fileName;
        window->canvas->printPictureWithDialog();
    }
    QCOMPARE(messages.size(), 1);
    // The message is expected to show the path in the platform's form, with backslashes on
    // Windows.
    QVERIFY2(messages.first().text.contains(QDir::toNativeSeparators(fileName)),
        qPrintable(messages.first().text));
    // Neither the missing folder nor a partial file may appear, and the existing folder must stay
    // empty.
    QCOMPARE(entries(folder.path()), QStringList({ QStringLiteral("ordner") }));
    QVERIFY(entries(folder.filePath(QStringLiteral("ordner"))).isEmpty());
}

void VectorPictureTest::drawingBeyondTheRecordHasNoVectorPicture()
{
    // The limit is lowered after init() has drawn: 25 strokes are there already, and the 20 added
    // here make 45, beyond 30.
    gui::DrawingRecord::setLimitForTesting(30);
    for (int i = 0; i < 20; ++i)
        drawLine(window->canvas, QPointF(i, 0), QPointF(i, 100), 2);
    svgAnswer = folder.filePath(QStringLiteral("bild.svg"));
    pdfAnswer = folder.filePath(QStringLiteral("bild.pdf"));
    // Both targets are writable, so the two messages come from the incomplete record and not from
    // the file.
    window->canvas->saveSvgAs();
    window->canvas->printPictureWithDialog();
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages.first().text.contains(QStringLiteral("Vektorgrafik")));
    QVERIFY(entries(folder.path()).isEmpty());
    // The PNG picture is still there to be had.
    QVERIFY(window->canvas->savePicture(folder.filePath(QStringLiteral("bild.png"))));
}

void VectorPictureTest::lightPictureIsForPaperOnly()
{
    ccOszillograph *canvas = window->canvas;
    // A deep copy, so later painting on the surface cannot alter the reference compared at the
    // end.
    const QImage screen = canvas->surface().copy();
    gui::CustomControl::setLightPictures(true);

    const QString png = folder.filePath(QStringLiteral("hell.png"));
    QVERIFY(canvas->savePicture(png));
    const QImage saved(png);
    // The points are chosen from the drawing: 5,5 is bare background, 5,40 lies on the grid line
    // at y = 40, and 212,150 is the middle of the cyan line, (13 + 411) / 2 and (17 + 283) / 2.
    // The last is compared as 8-bit rgb because darker() can leave finer steps in a QColor than a
    // pixel holds.
    QCOMPARE(saved.pixelColor(5, 5), CanvasColours::PaperBackground);
    QCOMPARE(saved.pixelColor(5, 40), CanvasColours::PaperGrid);
    QCOMPARE(saved.pixel(212, 150), Cyan.darker(CanvasColours::PaperDarkening).rgb());
    canvas->copyPicture();
    QCOMPARE(QApplication::clipboard()->image().pixelColor(5, 5), CanvasColours::PaperBackground);

    const QString svg = folder.filePath(QStringLiteral("hell.svg"));
    QVERIFY(canvas->saveSvg(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList fills;
    const QStringList strokes = SvgPicture::strokes(file.readAll(), &fills);
    QCOMPARE(fills.first(), CanvasColours::PaperBackground.name());
    QVERIFY(
        strokes.contains(QStringLiteral("0.5,40.5 600.5,40.5 %1 1.0").arg(CanvasColours::PaperGrid.name())));
    const QImage rendered = SvgPicture::render(svg, QSize(600, 400));
    // The reference is the light PNG, not the screen, so both light outputs must agree with each
    // other.
    const QString difference = SvgPicture::differenceBeyondAPixel(saved, rendered);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The screen keeps its look.
    QCOMPARE(canvas->surface(), screen);
}

void VectorPictureTest::contextMenuSavesSvgPrintsAndSwitchesLight()
{
    const QStringList texts = ContextMenu::choose(window->canvas, QStringLiteral("Helles Bild"));
    // The picture's entries come first; the canvas's own (halting) follow.
    QCOMPARE(texts.mid(0, 5),
        QStringList({ QStringLiteral("Bild speichern …"), QStringLiteral("Bild kopieren"),
            QStringLiteral("Als SVG speichern …"), QStringLiteral("Drucken …"),
            QStringLiteral("Helles Bild") }));
    QVERIFY(gui::CustomControl::lightPictures());
    // The empty text picks no entry; the menu is opened again only to read the check mark.
    QVERIFY(ContextMenu::choose(window->canvas, QString()).contains(QStringLiteral("Helles Bild  [x]")));

    svgAnswer = folder.filePath(QStringLiteral("menu.svg"));
    ContextMenu::choose(window->canvas, QStringLiteral("Als SVG speichern …"));
    QVERIFY(QFile::exists(svgAnswer));
    pdfAnswer = folder.filePath(QStringLiteral("menu.pdf"));
    ContextMenu::choose(window->canvas, QStringLiteral("Drucken …"));
    QVERIFY(QFile::exists(pdfAnswer));
    QVERIFY(messages.isEmpty());

    // The same entry switches back, so it is a toggle.
    ContextMenu::choose(window->canvas, QStringLiteral("Helles Bild"));
    QVERIFY(!gui::CustomControl::lightPictures());
}

void VectorPictureTest::cancelledDialogsWriteNothing()
{
    svgAnswer.clear();
    window->canvas->saveSvgAs();
    // The printer gets a valid file name even though the dialog is refused, so only the refusal
    // can keep the file from being written.
    pdfAnswer = folder.filePath(QStringLiteral("bild.pdf"));
    printerAccepted = false;
    window->canvas->printPictureWithDialog();
    QVERIFY(entries(folder.path()).isEmpty());
    QVERIFY(messages.isEmpty());
}

QTEST_MAIN(VectorPictureTest)
#include "tst_vectorpicture.moc"
