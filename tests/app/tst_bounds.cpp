// SPDX-License-Identifier: GPL-3.0-or-later
// What bounds the program's work whatever it is given: drawings off the screen end at a bound of
// lines, a thumbnail shows what it has, writers never replace what is not a file, a full disk is
// named as such, and sliders take no value outside their range.
#include "SmallDisk.h"

#include <app/AnimationExport.h>
#include <app/LessonWindows.h>
#include <app/Thumbnail.h>
#include <canvas/OffscreenDrawing.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/Slider.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonReader.h>
#include <output/CanvasPicture.h>
#include <output/PngFile.h>
#include <output/SvgFile.h>
#include <tools/registry/ToolRegistry.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(LESSON_FIXTURES "/") + name;
}

// The first window of a lesson file, as a lesson would open it.
LessonWindow firstWindowOf(const QString &fileName)
{
    QString error;
    const QByteArray bytes = LessonFile::load(fileName, error);
    const LessonReader::Result read = LessonReader::read(bytes, LessonWindows::tools());
    if (!error.isEmpty() || !read.problems.isEmpty() || read.lesson.windows.isEmpty())
        qFatal("%s: %s%s", qPrintable(fileName), qPrintable(error), qPrintable(read.problems.join(' ')));
    return read.lesson.windows.constFirst();
}

std::unique_ptr<ToolWindow> windowOf(const LessonWindow &saved)
{
    std::unique_ptr<ToolWindow> window(ToolRegistry::byId(saved.tool)->create(nullptr));
    const QList<gui::SettingProblem> problems = window->applySettings(saved.settings);
    if (!problems.isEmpty())
        qFatal("%s: %s", qPrintable(saved.tool), qPrintable(problems.first().message()));
    return window;
}

// A drawing of each tool: endless where the tool's fields allow it, else the longest they allow.
void endlessDrawings()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<bool>("endless");
    QTest::newRow("cycloid, runs without end") << fixture("endless/cycloid.kurvix") << true;
    QTest::newRow("lissajous, figures without end") << fixture("endless/lissajous.kurvix") << true;
    QTest::newRow("parabola") << fixture("endless/parabola.kurvix") << false;
    QTest::newRow("cosphi") << fixture("endless/cosphi.kurvix") << false;
}

constexpr std::uint64_t Bound = 20000;
// No step of any tool asks for more lines than this (a cycloid's segment with its rolling circle,
// a Lissajous figure).
constexpr std::uint64_t MostLinesOfAStep = 800;

// What lies at the name, without following a link.
mode_t kindAt(const QString &fileName)
{
    struct stat status { };
    if (::lstat(QFile::encodeName(fileName).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

AnimationOptions shortClip(AnimationOptions::Format format)
{
    AnimationOptions options;
    options.format = format;
    options.seconds = 2;
    options.fps = 10;
    // Twice the size: a clip larger than the room a nearly full disk leaves.
    options.scale = 2;
    return options;
}

// Ten runs with the rolling circle: a picture or clip of some kilobytes.
const QVariantMap TenCycloids { { QStringLiteral("SLEPause"), QStringLiteral("0") } };

// Each writer of the program, writing something small but whole to the name.
using Writer = std::function<QString(const QString &fileName)>;

QString exportAnimation(AnimationOptions::Format format, const QString &fileName)
{
    const AnimationExport::Result result = AnimationExport::run(
        *ToolRegistry::byId(QStringLiteral("cycloid")), TenCycloids, shortClip(format), fileName);
    if (result.written.outcome == AnimationFrames::Outcome::Done)
        return {};
    return result.written.reason.isEmpty() ? QStringLiteral("failed without a reason")
                                           : result.written.reason;
}

Writer writerNamed(const QString &name)
{
    if (name == QLatin1String("png") || name == QLatin1String("svg")) {
        return [name](const QString &fileName) {
            const std::unique_ptr<ToolWindow> window = windowOf(
                { QStringLiteral("cycloid"), TenCycloids, QRect(), LessonWindow::State::Normal, false });
            // Three times the size: a picture larger than the room a nearly full disk leaves.
            window->canvas()->setZoom(3);
            OffscreenDrawing::run(window.get(), {});
            const CanvasPicture picture = CanvasPicture::of(*window->canvas(), false);
            return name == QLatin1String("png") ? PngFile::write(picture, fileName)
                                                : SvgFile::write(picture, fileName);
        };
    }
    if (name == QLatin1String("gif"))
        return
            [](const QString &fileName) { return exportAnimation(AnimationOptions::Format::Gif, fileName); };
    if (name == QLatin1String("mp4"))
        return
            [](const QString &fileName) { return exportAnimation(AnimationOptions::Format::Mp4, fileName); };
    if (name == QLatin1String("webm"))
        return
            [](const QString &fileName) { return exportAnimation(AnimationOptions::Format::WebM, fileName); };
    if (name == QLatin1String("thumbnail"))
        return [](const QString &fileName) {
            return Thumbnail::make(fixture("thumbnail.kurvix"), fileName, 2048);
        };
    return [](const QString &fileName) { return LessonFile::save(fileName, Lesson {}); };
}

} // namespace

class BoundsTest : public QObject {
    Q_OBJECT
private slots:
    void drawingsEndAtTheBoundOfLines_data() { endlessDrawings(); }
    void drawingsEndAtTheBoundOfLines();
    void anEndlessThumbnailShowsWhatWasDrawn_data();
    void anEndlessThumbnailShowsWhatWasDrawn();
    void aThumbnailOfNoStepIsTheEmptyCanvas_data();
    void aThumbnailOfNoStepIsTheEmptyCanvas();
    void writersLeaveWhatIsNotAFile_data();
    void writersLeaveWhatIsNotAFile();
    void aFullDiskIsNamed_data();
    void aFullDiskIsNamed();
    void slidersTakeNoValueBeyondTheirRange();
};

// The bound counts the lines asked for, not figures, runs or steps: an endless drawing ends within a
// step of it, and a drawing that ends by itself is not cut.
void BoundsTest::drawingsEndAtTheBoundOfLines()
{
    QFETCH(QString, lesson);
    QFETCH(bool, endless);
    const std::unique_ptr<ToolWindow> window = windowOf(firstWindowOf(lesson));
    const OffscreenDrawing::Result drawn = OffscreenDrawing::run(window.get(), {}, Bound);
    QCOMPARE(drawn.cut, endless);
    if (endless)
        QVERIFY2(drawn.lines >= Bound && drawn.lines <= Bound + MostLinesOfAStep,
            qPrintable(QString::number(drawn.lines)));
    else
        QVERIFY2(drawn.lines > 0 && drawn.lines < Bound, qPrintable(QString::number(drawn.lines)));
    // The window can draw again afterwards: the bound held only that drawing.
    QVERIFY(window->canvas()->lWeiter());
}

void BoundsTest::anEndlessThumbnailShowsWhatWasDrawn_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::newRow("cycloid") << fixture("endless/cycloid.kurvix");
    QTest::newRow("lissajous") << fixture("endless/lissajous.kurvix");
}

// Cut at the bound, the picture holds the curve drawn so far (the Lissajous figure at its last
// pause, not the canvas its end wipes).
void BoundsTest::anEndlessThumbnailShowsWhatWasDrawn()
{
    QFETCH(QString, lesson);
    const LessonWindow saved = firstWindowOf(lesson);
    const std::unique_ptr<ToolWindow> window = windowOf(saved);
    const QImage picture = Thumbnail::draw(window.get(), Bound);
    const QRgb curve = ToolRegistry::byId(saved.tool)->curveColours.constFirst().rgb();
    int curvePixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            curvePixels += (picture.pixel(x, y) & 0xffffff) == (curve & 0xffffff) ? 1 : 0;
    QVERIFY2(curvePixels > 100, qPrintable(QString::number(curvePixels)));
}

void BoundsTest::aThumbnailOfNoStepIsTheEmptyCanvas_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::newRow("lissajous of phase step 0") << fixture("nostep-lissajous.kurvix");
    QTest::newRow("cycloid of -5 runs") << fixture("nostep-cycloid.kurvix");
}

void BoundsTest::aThumbnailOfNoStepIsTheEmptyCanvas()
{
    QFETCH(QString, lesson);
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("daumen.png"));
    QCOMPARE(Thumbnail::make(lesson, fileName, 128), QString());
    const std::unique_ptr<ToolWindow> empty(ToolRegistry::byId(firstWindowOf(lesson).tool)->create(nullptr));
    empty->canvas()->wipeForNewDrawing();
    empty->canvas()->repaintNow();
    const QImage expected = empty->canvas()
                                ->surface()
                                .scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage written = QImage(fileName).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(written.size(), expected.size());
    QVERIFY(written == expected);
}

void BoundsTest::writersLeaveWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("target");
    for (const char *writer : { "png", "svg", "gif", "thumbnail", "lesson" })
        for (const char *target : { "pipe", "link to a pipe", "device", "link to a device" })
            QTest::addRow("%s onto a %s", writer, target)
                << QString::fromLatin1(writer) << QString::fromLatin1(target);
}

// The name is taken by a pipe or a device (made in a folder of the test's own, so that a write that
// replaced it would replace nothing of the machine's): the writer says why it did not write, and the
// pipe or device is still there, with nothing beside it.
void BoundsTest::writersLeaveWhatIsNotAFile()
{
    QFETCH(QString, writer);
    QFETCH(QString, target);
    QTemporaryDir folder;
    const QString node = folder.filePath(QStringLiteral("knoten"));
    const QByteArray nodePath = QFile::encodeName(node);
    if (target.endsWith(QLatin1String("pipe"))) {
        QCOMPARE(::mkfifo(nodePath.constData(), 0644), 0);
    } else if (::mknod(nodePath.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        QSKIP("making a device needs root");
    }
    const bool link = target.startsWith(QLatin1String("link"));
    const QString name = folder.filePath(QStringLiteral("ziel.")
        + (writer == QLatin1String("lesson")           ? QStringLiteral("kurvix")
                : writer == QLatin1String("thumbnail") ? QStringLiteral("png")
                                                       : writer));
    if (link)
        QVERIFY(QFile::link(node, name));
    const QString fileName = link ? name : node;
    const QStringList before = entries(folder.path());
    const mode_t kind = kindAt(fileName);

    const QString reason = writerNamed(writer)(fileName);

    QVERIFY2(reason.contains(QStringLiteral("keine gewöhnliche Datei")), qPrintable(reason));
    QCOMPARE(kindAt(fileName), kind);
    QCOMPARE(kindAt(node), target.endsWith(QLatin1String("pipe")) ? mode_t(S_IFIFO) : mode_t(S_IFCHR));
    QCOMPARE(entries(folder.path()), before);
}

void BoundsTest::aFullDiskIsNamed_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<qint64>("left");
    for (const char *writer : { "gif", "mp4", "webm", "thumbnail", "png" }) {
        QTest::addRow("%s, full", writer) << QString::fromLatin1(writer) << qint64(0);
        QTest::addRow("%s, 8 KiB left", writer) << QString::fromLatin1(writer) << qint64(8192);
    }
    QTest::newRow("lesson, full") << QStringLiteral("lesson") << qint64(0);
}

// However the writer learns of it (the system's error, a library that only says it failed), the
// reason is the full disk, and the old file stays.
void BoundsTest::aFullDiskIsNamed()
{
    QFETCH(QString, writer);
    QFETCH(qint64, left);
    const QByteArray old("an older file");
    const QString name = QStringLiteral("alt.")
        + (writer == QLatin1String("lesson")           ? QStringLiteral("kurvix")
                : writer == QLatin1String("thumbnail") ? QStringLiteral("png")
                                                       : writer);
    SmallDisk disk(SmallDisk::Kind::Small, 64, { { name, old } });
    if (!disk.usable())
        QSKIP(qPrintable(disk.whyNot()));
    if (left == 0)
        disk.fill();
    else
        disk.fillLeaving(left);
    const QString reason = writerNamed(writer)(disk.filePath(name));
    QVERIFY2(reason.contains(QStringLiteral("Kein freier Speicherplatz")), qPrintable(reason));
    if (writer == QLatin1String("thumbnail"))
        QVERIFY2(reason.contains(disk.filePath(name)), qPrintable(reason));
    QFile file(disk.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

// Every slider of every tool, with values that lie a multiple of 2^32 beyond its range (which a
// conversion to int would wrap into it), as a lesson, `--set` or an export hands them in: as a
// number, as text, as a whole double. Each is refused and the slider stays; its own bounds are taken.
void BoundsTest::slidersTakeNoValueBeyondTheirRange()
{
    constexpr qint64 Wrap = qint64(1) << 32;
    int sliders = 0;
    for (const ToolEntry &tool : ToolRegistry::all()) {
        const std::unique_ptr<ToolWindow> window(tool.create(nullptr));
        for (const QString &field : tool.settings) {
            auto *slider = window->findChild<gui::Slider *>(field);
            if (!slider)
                continue;
            ++sliders;
            const int kept = slider->value();
            const QString where = tool.id + QLatin1Char(' ') + field;
            const QList<QVariant> beyond { QVariant(qint64(slider->maximum()) + Wrap),
                QVariant(QString::number(qint64(slider->minimum()) - Wrap)),
                QVariant(double(qint64(slider->maximum()) + Wrap)),
                QVariant(QStringLiteral("99999999999999999999")),
                QVariant(QString::number(qint64(slider->maximum()) + 1)) };
            for (const QVariant &value : beyond) {
                const QList<gui::SettingProblem> problems = window->applySettings({ { field, value } });
                QVERIFY2(
                    problems.size() == 1, qPrintable(where + QStringLiteral(" took ") + value.toString()));
                QCOMPARE(slider->value(), kept);
            }
            for (const int bound : { slider->minimum(), slider->maximum() }) {
                QVERIFY2(window->applySettings({ { field, QString::number(bound) } }).isEmpty(),
                    qPrintable(where));
                QCOMPARE(slider->value(), bound);
            }
        }
    }
    QVERIFY(sliders > 0);
}

QTEST_MAIN(BoundsTest)
#include "tst_bounds.moc"
