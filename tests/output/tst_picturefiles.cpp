// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDrawing.h"
#include "SmallDisk.h"
#include "TestWindow.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <output/PictureDialogs.h>
#include <output/PictureEntries.h>

#include <cerrno>
#include <cstring>

namespace {

struct Message {
    QString title;
    QString text;
};

// What the file in each row was before the save: not a picture of any kind.
const QByteArray OldContents("die alte Datei, die bleiben soll\n");

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(SmallDisk::Kind)

// Pictures written where they cannot be: onto a full disk, into a read-only folder, into a folder
// that has gone. Each kind of file (PNG, SVG, PDF by the printer) goes through the canvas's menu
// commands and their dialogs as the user's does. It must fail with one message that names the file
// and the reason, leave no file of its own behind and the old file as it was.
class PictureFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void failedWriteLeavesTheOldFile_data();
    void failedWriteLeavesTheOldFile();
    void writeIntoAFolderThatHasGoneSaysSo_data();
    void writeIntoAFolderThatHasGoneSaysSo();
    void pdfIsWhole();

private:
    // Saves or prints through the menu's command, the dialog answering with the file; the dialog
    // that comes back after a failure is cancelled.
    void writeThroughTheMenu(const QString &kind, const QString &fileName);
    PictureCommands &pictures() { return PictureEntries::of(window->canvas)->commands(); }

    QPointer<TestWindow> window;
    QList<Message> messages;
    QString answer;
    // The folder to remove while the dialog is open, if any.
    QString goneWhileAsking;
};

void PictureFilesTest::init()
{
    QCoreApplication::setApplicationName(QStringLiteral("Kurvix"));
    messages.clear();
    goneWhileAsking.clear();
    PictureDialogs dialogs;
    auto answerOnce = [this] {
        if (!goneWhileAsking.isEmpty())
            QDir(goneWhileAsking).removeRecursively();
        return std::exchange(answer, QString());
    };
    dialogs.askFileName
        = [answerOnce](QWidget *, PictureDialogs::File, const QString &) { return answerOnce(); };
    dialogs.askPrinter = [answerOnce](QWidget *, QPrinter *printer) {
        const QString fileName = answerOnce();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(fileName);
        return !fileName.isEmpty();
    };
    dialogs.showError = [this](QWidget *, const QString &title, const QString &text) {
        messages.append({ title, text });
    };
    PictureDialogs::use(dialogs);
    window = gui::Window::create<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    CanvasDrawing::drawLine(window->canvas, QPointF(13, 17), QPointF(411, 283), 2);
    CanvasDrawing::drawLine(window->canvas, QPointF(500, 30), QPointF(20, 390), 1, CanvasDrawing::Red);
}

void PictureFilesTest::cleanup()
{
    delete window.data();
    PictureDialogs::use({});
}

void PictureFilesTest::writeThroughTheMenu(const QString &kind, const QString &fileName)
{
    answer = fileName;
    if (kind == QLatin1String("png"))
        pictures().savePngAs();
    else if (kind == QLatin1String("svg"))
        pictures().saveSvgAs();
    else
        pictures().printWithDialog();
}

void PictureFilesTest::failedWriteLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<SmallDisk::Kind>("disk");
    QTest::addColumn<QString>("title");
    const QList<std::pair<QString, QString>> kinds { { QStringLiteral("png"),
                                                         QStringLiteral("Bild speichern") },
        { QStringLiteral("svg"), QStringLiteral("Als SVG speichern") },
        { QStringLiteral("pdf"), QStringLiteral("Drucken") } };
    for (const auto &[kind, title] : kinds) {
        QTest::addRow("%s, full disk", qPrintable(kind)) << kind << SmallDisk::Kind::Small << title;
        QTest::addRow("%s, read-only folder", qPrintable(kind)) << kind << SmallDisk::Kind::ReadOnly << title;
    }
}

void PictureFilesTest::failedWriteLeavesTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(SmallDisk::Kind, disk);
    QFETCH(QString, title);
    const QString name = QStringLiteral("bild.") + kind;
    SmallDisk place(disk, 64, { { name, OldContents } });
    if (!place.usable())
        QSKIP(qPrintable(place.whyNot()));
    if (disk == SmallDisk::Kind::Small)
        place.fill();
    const QStringList before = entries(place.path());
    const QString fileName = place.filePath(name);

    writeThroughTheMenu(kind, fileName);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, title);
    const QString text = messages.first().text;
    QVERIFY2(text.contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(fileName))), qPrintable(text));
    const QString reason = disk == SmallDisk::Kind::Small
        ? QStringLiteral("Kein freier Speicherplatz.")
        : QStringLiteral("In den Ordner „%1“ darf nicht geschrieben werden.")
              .arg(QDir::toNativeSeparators(place.path()));
    QCOMPARE(text.section(QStringLiteral("\n\n"), 1), reason);
    QCOMPARE(entries(place.path()), before);
    QCOMPARE(contents(fileName), OldContents);
}

void PictureFilesTest::writeIntoAFolderThatHasGoneSaysSo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("png") << QStringLiteral("png");
    QTest::newRow("svg") << QStringLiteral("svg");
    QTest::newRow("pdf") << QStringLiteral("pdf");
}

// The folder was there when the dialog opened and is gone when the picture is written.
void PictureFilesTest::writeIntoAFolderThatHasGoneSaysSo()
{
    QFETCH(QString, kind);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString folder = top.filePath(QStringLiteral("weg"));
    QVERIFY(QDir().mkpath(folder));
    goneWhileAsking = folder;

    writeThroughTheMenu(kind, QDir(folder).filePath(QStringLiteral("bild.") + kind));

    QCOMPARE(messages.size(), 1);
    const QString text = messages.first().text;
    QVERIFY2(
        text.contains(QDir::toNativeSeparators(folder + QStringLiteral("/bild.") + kind)), qPrintable(text));
    QCOMPARE(text.section(QStringLiteral("\n\n"), 1),
        QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(folder)));
    QVERIFY(entries(top.path()).isEmpty());
}

// A printed file that was written is a whole PDF, over an old file of that name.
void PictureFilesTest::pdfIsWhole()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("bild.pdf"));
    QFile old(fileName);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(OldContents);
    old.close();

    writeThroughTheMenu(QStringLiteral("pdf"), fileName);

    QVERIFY(messages.isEmpty());
    const QByteArray pdf = contents(fileName);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(entries(folder.path()), QStringList { QStringLiteral("bild.pdf") });
}

QTEST_MAIN(PictureFilesTest)
#include "tst_picturefiles.moc"
