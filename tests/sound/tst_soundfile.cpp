// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenu.h"
#include "SmallDisk.h"
#include "SoundMeasure.h"

#include <app/AnimationExport.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <output/PictureDialogs.h>
#include <output/PictureEntries.h>
#include <output/SoundFile.h>
#include <tools/registry/ToolRegistry.h>
#include <tools/sound/SoundLevel.h>
#include <tools/sound/WavFormat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

using namespace SoundMeasure;

namespace {

// Saves a tool's drawing as a sound file, through AnimationExport::runSound or the canvas's menu,
// and measures what reached the disk. readWav splits the file into head and samples; frequency,
// phase and loudness are then taken from the samples with SoundMeasure. Failures are judged by the
// folder's content too, not just by the reported outcome. The menu test replaces the dialogs with
// lambdas that answer and record, and takes them out again once the menu has done its work.
constexpr int Rate = SoundSource::SampleRate;

// The samples lie interleaved, left then right, so two of them make a frame: 200 samples are 100
// frames.
struct Wav {
    QByteArray head;
    Samples samples;
    std::int64_t frames() const { return std::int64_t(samples.size() / 2); }
};

// A file that cannot be opened gives an empty head and no samples, so the caller's comparison of
// head or length fails.
Wav readWav(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    Wav wav { bytes.left(WavFormat::HeaderBytes), {} };
    const QByteArray data = bytes.mid(WavFormat::HeaderBytes);
    wav.samples.resize(std::size_t(data.size() / 2));
    // The file holds little-endian 16-bit values whatever the machine's byte order; the count is
    // in samples, not bytes, and an odd last byte is dropped.
    qFromLittleEndian<std::int16_t>(data.constData(), qsizetype(wav.samples.size()), wav.samples.data());
    return wav;
}

// Hidden entries count too, so a temporary file left under a dotted name is noticed. QDir sorts by
// name, which lets two listings be compared directly.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The result of byId is dereferenced at once, so the id must be one the registry knows.
const ToolEntry &tool(const char *id)
{
    return *ToolRegistry::byId(QString::fromLatin1(id));
}

} // namespace

class SoundFileTest : public QObject {
    Q_OBJECT
private slots:
    void lissajousFileIsTheFigure_data();
    void lissajousFileIsTheFigure();
    void traceFileFollowsTheCurve();
    void failureLeavesNoFile_data();
    void failureLeavesNoFile();
    void endlessDrawingIsRefused();
    void menuSavesTheSoundAndSaysWhyNot();
};

void SoundFileTest::lissajousFileIsTheFigure_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<std::int64_t>("frames");
    QTest::addColumn<double>("leftHz");
    QTest::addColumn<double>("rightHz");
    // 145 figures of 100 ms, then the fade.
    QTest::newRow("the window's start values")
        << QVariantMap() << SoundLevel::framesOf(14'500) + SoundLevel::FadeFrames << 220.0 << 220.0;
    // One circle: 73 figures of 100 ms. The turning phase moves the right sine by 3 × 5° a figure,
    // 0.4 Hz.
    QTest::newRow("2 : 3, a fifth") << QVariantMap { { "SLEFreqX", "2" }, { "SLEFreqY", "3" },
        { "SLEKreise", "1" } } << SoundLevel::framesOf(7300) + SoundLevel::FadeFrames
                                    << 220.0 << 330.0;
}

// Rate, channels and length from the file's head, the frequencies and the phase from its samples:
// at phase 0 of 1 : 1 the figure is the falling diagonal, so the channels are opposite.
void SoundFileTest::lissajousFileIsTheFigure()
{
    QFETCH(QVariantMap, settings);
    QFETCH(std::int64_t, frames);
    QFETCH(double, leftHz);
    QFETCH(double, rightHz);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("figur.wav"));
    const AnimationExport::SoundResult result = AnimationExport::runSound(tool("lissajous"), settings, name);
    QVERIFY(result.badSettings.isEmpty());
    QCOMPARE(result.written.outcome, AnimationFrames::Outcome::Done);
    const Wav wav = readWav(name);
    QCOMPARE(wav.head, WavFormat::header(frames));
    QCOMPARE(wav.frames(), frames);
    // The phase is measured from 10 ms to 50 ms, within the first figure of 100 ms, before the
    // turning phase has moved the right channel.
    const std::int64_t from = Rate / 100;
    const std::int64_t to = Rate / 20;
    // Half a percent of 220 Hz is 1.1 Hz, which leaves room for the 0.4 Hz that the turning phase
    // adds on the right.
    QCOMPARE_LE(std::abs(frequency(wav.samples, 0, from, frames - Rate / 100) / leftHz - 1.0), 0.005);
    QCOMPARE_LE(std::abs(frequency(wav.samples, 1, from, frames - Rate / 100) / rightHz - 1.0), 0.005);
    // A phase difference only has a fixed value between equal frequencies, so the 2 : 3 row skips
    // this check.
    if (leftHz == rightHz)
        QCOMPARE_GE(
            angleApart(phase(wav.samples, 0, leftHz, from, to), phase(wav.samples, 1, rightHz, from, to)),
            179.0);
    QCOMPARE_LE(
        std::max(peak(wav.samples, 0, 0, frames), peak(wav.samples, 1, 0, frames)), int(SoundLevel::Peak));
    // The fade must reach exact zero by the last frame, or the sound would end with a click.
    QCOMPARE(sample(wav.samples, 0, frames - 1), 0.0);
}

// The epicycloid's trace: its height and place heard as pitch and balance, between the lowest and
// the highest pitch, with both speakers in turn louder.
void SoundFileTest::traceFileFollowsTheCurve()
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("epi.wav"));
    const QVariantMap epicycloid { { "RBG1", "rbOutside" }, { "SLEDurchlauf", "1" }, { "SLEPause", "5" },
        { "chkRollkreis", false }, { "chkFestkreis", false } };
    const AnimationExport::SoundResult result = AnimationExport::runSound(tool("cycloid"), epicycloid, name);
    QVERIFY2(result.badSettings.isEmpty(), qPrintable(result.badSettings.join("; ")));
    QCOMPARE(result.written.outcome, AnimationFrames::Outcome::Done);
    const Wav wav = readWav(name);
    // More than a second of sound makes sure that the loop below measures at least eight windows
    // of 100 ms.
    QVERIFY(wav.frames() > Rate);
    double lowest = 1e9;
    double highest = 0.0;
    bool leftLouder = false;
    bool rightLouder = false;
    const std::int64_t window = Rate / 10;
    // The first window is left out, and the last one measured ends more than a window before the
    // file does, so start and fade do not count.
    for (std::int64_t from = window; from + 2 * window < wav.frames(); from += window) {
        // The sum of both channels' frequencies; halved below, it is the window's mean pitch.
        const double hz
            = frequency(wav.samples, 0, from, from + window) + frequency(wav.samples, 1, from, from + window);
        lowest = std::min(lowest, hz / 2.0);
        highest = std::max(highest, hz / 2.0);
        const int left = peak(wav.samples, 0, from, from + window);
        const int right = peak(wav.samples, 1, from, from + window);
        // One side counts as louder from one and a half times the other: 3100 against 2000 gives
        // 6200 > 6000. Written without a division, it also holds for a silent channel. Once set, a
        // flag stays set.
        leftLouder = leftLouder || 2 * left > 3 * right;
        rightLouder = rightLouder || 2 * right > 3 * left;
    }
    // The bounds leave a little room around the pitch range of 220 to 880 Hz.
    QCOMPARE_GE(lowest, 215.0);
    QCOMPARE_LE(highest, 900.0);
    // A ratio of 1.5 is a fifth: a tone that stays nearly level would keep within the bounds above
    // but fail here.
    QCOMPARE_GE(highest / lowest, 1.5);
    QVERIFY(leftLouder);
    QVERIFY(rightLouder);
}

void SoundFileTest::failureLeavesNoFile_data()
{
    QTest::addColumn<SmallDisk::Kind>("kind");
    QTest::newRow("full disk") << SmallDisk::Kind::Small;
    QTest::newRow("read-only folder") << SmallDisk::Kind::ReadOnly;
}

void SoundFileTest::failureLeavesNoFile()
{
    QFETCH(SmallDisk::Kind, kind);
    const QByteArray old("an older sound");
    SmallDisk disk(kind, 48, { { QStringLiteral("ton.wav"), old } });
    if (!disk.usable())
        QSKIP(qPrintable(disk.whyNot()));
    if (kind == SmallDisk::Kind::Small)
        disk.fill();
    // Listed after the disk is filled, so that whatever fill() leaves there belongs to the state
    // before the export.
    const QStringList before = entries(disk.path());
    const auto result
        = AnimationExport::runSound(tool("lissajous"), {}, disk.filePath(QStringLiteral("ton.wav")));
    QCOMPARE(result.written.outcome, AnimationFrames::Outcome::Failed);
    QVERIFY(!result.written.reason.isEmpty());
    QCOMPARE(entries(disk.path()), before);
    // The listing shows names only; a damaged or replaced file of the same name is found only by
    // reading its content.
    QFile file(disk.filePath(QStringLiteral("ton.wav")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

// A drawing of endless figures stops at the bound of lines, with the reason and no file.
void SoundFileTest::endlessDrawingIsRefused()
{
    QTemporaryDir folder;
    // It takes both zeros to make the drawing endless: with SLEKreise alone at 0, as in the menu
    // test, it ends after one figure.
    const QVariantMap endless { { "SLEKreise", "0" }, { "SLEPhase", "0" } };
    const auto result = AnimationExport::runSound(tool("lissajous"), endless, folder.filePath("endlos.wav"));
    QCOMPARE(result.written.outcome, AnimationFrames::Outcome::Failed);
    QVERIFY2(result.written.reason.contains(QStringLiteral("Linien")), qPrintable(result.written.reason));
    QCOMPARE(entries(folder.path()), QStringList());
}

// "Als Ton speichern …" in the canvas's menu: a folder that is missing gets the message with the
// reason and the dialog again with the typed name; then the sound is saved where the user says.
void SoundFileTest::menuSavesTheSoundAndSaysWhyNot()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("fehlt/ton.wav"));
    const QString good = folder.filePath(QStringLiteral("ton.wav"));
    QStringList answers { missing, good };
    QStringList asked;
    QList<QStringList> messages;
    PictureDialogs dialogs;
    dialogs.askFileName = [&](QWidget *, PictureDialogs::File kind, const QString &suggestion) {
        // Only the question for a sound file is answered and recorded; one for another kind gets
        // an empty name.
        if (kind != PictureDialogs::File::Wav)
            return QString();
        asked.append(suggestion);
        // takeFirst() needs a list that is not empty, so a third question gets an empty name and
        // shows up in the count of questions below.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    };
    dialogs.showError = [&](QWidget *, const QString &title, const QString &text) {
        messages.append({ title, text });
    };
    PictureDialogs::use(dialogs);

    std::unique_ptr<ToolWindow> window(tool("lissajous").create(nullptr));
    // One circle is 72 steps of 5° and the first figure, 73 in all; no circle leaves just the
    // first, which keeps the saved file short.
    window->applySettings({ { "SLEKreise", "0" } });
    AnimationExport::offerPictures(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ContextMenu::choose(window->canvas(), QStringLiteral("Als Ton speichern …"));
    // The lambdas refer to this function's locals. They are taken out before the checks below,
    // each of which returns from the function when it fails.
    PictureDialogs::use({});

    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1), missing);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(0), QStringLiteral("Als Ton speichern"));
    // Only the start is compared, because the reason follows it; the path appears with the
    // platform's separators.
    QVERIFY2(messages.at(0).at(1).startsWith(
                 QStringLiteral("Der Ton konnte nicht in der Datei „%1“ gespeichert werden.")
                     .arg(QDir::toNativeSeparators(missing))),
        qPrintable(messages.at(0).at(1)));
    QVERIFY(!QFile::exists(missing));
    // One figure of 100 ms.
    const Wav wav = readWav(good);
    QCOMPARE(wav.frames(), SoundLevel::framesOf(100) + SoundLevel::FadeFrames);
    // The figure lasts just 22 periods of 220 Hz and the fade is measured with it, so the
    // tolerance is twice that of the long files.
    QCOMPARE_LE(std::abs(frequency(wav.samples, 0, 0, wav.frames()) / 220.0 - 1.0), 0.01);
}

// The menu test shows a window, so this needs the main function with a QApplication, not the one
// without a GUI.
QTEST_MAIN(SoundFileTest)
#include "tst_soundfile.moc"
