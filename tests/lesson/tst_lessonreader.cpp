// SPDX-License-Identifier: GPL-3.0-or-later
#include <lesson/LessonFile.h>
#include <lesson/LessonReader.h>
#include <lesson/LessonWriter.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sys/stat.h>
#include <tuple>

namespace {

// Two tools as the list of the tools would hand them in.
LessonTools tools()
{
    LessonTools known;
    // The fixtures' expected problems rest on these lists: "SLEMond" is reported as no field
    // because cycloid lacks it here, and "pendulum" as no tool because it was never added. A field
    // taken out here turns a good fixture into one with problems.
    known.add(QStringLiteral("cycloid"),
        { QStringLiteral("SLEFest"), QStringLiteral("SLERoll"), QStringLiteral("chkRollkreis"),
            QStringLiteral("hslPause") });
    known.add(QStringLiteral("cosphi"), { QStringLiteral("hslPhase") });
    // The first function gives a tool's caption, the second a field's label; an empty answer means
    // there is none. SLEFest therefore appears in a problem as "Festkreis", while SLERoll appears
    // by its own name. The caption ends in a space, yet the problems expected below say "Fenster 1
    // (Cycloiden)", so that space must not reach the text.
    known.setNames(
        [](const QString &id) {
            return id == QLatin1String("cycloid") ? QStringLiteral("Cycloiden ") : QString();
        },
        [](const QString &, const QString &field) {
            return field == QLatin1String("SLEFest") ? QStringLiteral("Festkreis") : QString();
        });
    // The problem for an unknown profile lists the profiles in this order, "standard,
    // colour-blind-safe", so swapping the two lines breaks that expectation.
    known.addProfile(QStringLiteral("standard"));
    known.addProfile(QStringLiteral("colour-blind-safe"));
    return known;
}

// A fixture that cannot be loaded ends the whole run through qFatal, so a missing file is not
// taken for a problem the reader found. LESSON_FIXTURES must be a string literal, because it is
// joined with "/" at compile time.
LessonReader::Result readFixture(const QString &name)
{
    QString error;
    const QByteArray bytes = LessonFile::load(QStringLiteral(LESSON_FIXTURES "/") + name, error);
    if (!error.isEmpty())
        qFatal("fixture %s: %s", qPrintable(name), qPrintable(error));
    return LessonReader::read(bytes, tools());
}

// A lesson file in one line, of that many windows like `entry`, with the head's fields first.
QByteArray lessonBytes(const QByteArray &head, const QByteArray &entry, int windows)
{
    QByteArray list;
    for (int i = 0; i < windows; ++i)
        list += (i == 0 ? "" : ",") + entry;
    return "{" + head + ",\"windows\":[" + list + "]}";
}

// The head has neither outer braces nor a trailing comma, since lessonBytes adds both. Its view is
// valid and adds no problem of its own to the rows that use it.
const QByteArray LessonHead = R"("format":"kurvix-lesson","version":1,"view":{"zoom":100})";
const QByteArray Entry = R"({"tool":"cycloid","settings":{"SLERoll":"20"}})";

// The number is written in the default locale, so its group separator depends on where the test
// runs: 5000 may become "5.000" or "5,000". The expected text has to be built the same way and
// cannot be a fixed string.
QString tooMany(int windows)
{
    return QStringLiteral("%1 Fenster, mehr als die 64, die ein Unterricht haben kann")
        .arg(QLocale().toString(windows));
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name without that ending, which
// then runs once per row; rename the two together. The class has no members, so the tests pass
// nothing on to one another.
class LessonReaderTest : public QObject {
    Q_OBJECT
private slots:
    void badInputIsNamed_data();
    void badInputIsNamed();
    void aFullLessonIsReadAsWritten();
    void writingAndReadingGiveTheSameLesson();
    void savingOverAnOldFileReplacesIt();
    void aFileThatIsNotThereSaysSo();
    void onlyRegularFilesOfALessonsSizeAreRead_data();
    void onlyRegularFilesOfALessonsSizeAreRead();
    void aLessonOfTooManyWindowsIsRefused_data();
    void aLessonOfTooManyWindowsIsRefused();
    void aLargeFileIsReportedAsAWholeFileIs_data();
    void aLargeFileIsReportedAsAWholeFileIs();
};

// Each file gives its problems, one line each, and keeps what can still be used.
void LessonReaderTest::badInputIsNamed_data()
{
    // Usable and problems are separate answers: a file may have problems and still give a lesson,
    // as the unknown tool does, which keeps its window. In the rows that are not usable the lesson
    // has no windows.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("windows");
    QTest::addColumn<QStringList>("problems");

    // The column counts characters, not bytes, up to where the parser stopped.
    QTest::newRow("not JSON") << "not_json.kurvix" << false << 0
                              << QStringList {
                                     "kein JSON: object is missing after a comma in Zeile 4, Spalte 19"
                                 };
    QTest::newRow("not JSON after umlauts")
        << "not_json_umlauts.kurvix" << false << 0
        << QStringList { "kein JSON: unterminated object in Zeile 1, Spalte 16" };
    QTest::newRow("another format") << "other_format.kurvix" << false << 0
                                    << QStringList { "keine Unterrichtsdatei von Kurvix" };
    QTest::newRow("JSON, not an object")
        << "not_an_object.kurvix" << false << 0 << QStringList { "keine Unterrichtsdatei von Kurvix" };
    // A version of the wrong type makes the file no lesson at all; it is not taken for a newer
    // version, which has a message of its own.
    QTest::newRow("version as text") << "version_as_text.kurvix" << false << 0
                                     << QStringList { "keine Unterrichtsdatei von Kurvix" };
    QTest::newRow("newer version")
        << "newer.kurvix" << false << 0
        << QStringList { "aus einer neueren Version von Kurvix (Format 2, dieses Programm liest bis 1)" };
    // A window by its caption, a field by its label (the name where it has none), a value as the user
    // would type it.
    QTest::newRow("unknown tool") << "unknown_tool.kurvix" << true << 1
                                  << QStringList { "Fenster 1: kein Werkzeug „pendulum“" };
    QTest::newRow("unknown field") << "unknown_field.kurvix" << true << 1
                                   << QStringList { "Fenster 1 (Cycloiden): kein Feld „SLEMond“" };
    // The list is compared in order: first the view, then the window's place, state and sound,
    // then its settings. A bad value costs that value and not the window, so one window is still
    // expected after eight problems.
    QTest::newRow("values no field can hold")
        << "bad_values.kurvix" << true << 1
        << QStringList { "Zoom: „gross“ ist keine Prozentzahl", "Vollbild: „1“ ist weder an noch aus",
               "Fenster 1 (Cycloiden): der Platz ist kein Rechteck aus ganzen Bildpunkten; das Fenster "
               "öffnet sich, wo sein Werkzeug es öffnet",
               "Fenster 1 (Cycloiden): Zustand „gross“ ist keiner von normal, maximised, minimised",
               "Fenster 1 (Cycloiden), Ton: „laut“ ist weder an noch aus",
               "Fenster 1 (Cycloiden), Ton zum Oszilloskop: „1“ ist weder an noch aus",
               "Fenster 1 (Cycloiden), Festkreis: eine Liste kann kein Feld halten",
               "Fenster 1 (Cycloiden), SLERoll: ein leerer Wert kann kein Feld halten" };
    QTest::newRow("unknown profile, width out of range")
        << "bad_profile.kurvix" << true << 1
        << QStringList { "Darstellung: „bunt“ ist keine von standard, colour-blind-safe",
               "Linienstärke: „7“ liegt nicht zwischen 1 und 4" };
    // No windows is a valid lesson, not a fault: usable, with nothing to report.
    QTest::newRow("empty lesson") << "empty.kurvix" << true << 0 << QStringList {};
}

void LessonReaderTest::badInputIsNamed()
{
    QFETCH(QString, file);
    QFETCH(bool, usable);
    QFETCH(int, windows);
    QFETCH(QStringList, problems);
    const LessonReader::Result result = readFixture(file);
    // QCOMPARE leaves the test at the first mismatch, so with the problems compared first a
    // failing row shows the reader's own words.
    QCOMPARE(result.problems, problems);
    QCOMPARE(result.usable, usable);
    QCOMPARE(result.lesson.windows.size(), windows);
    // Whatever the view could not take leaves the program's own.
    if (usable && !problems.isEmpty())
        QVERIFY(result.lesson.view.profile.isEmpty() && result.lesson.view.lineWidth == 0);
}

void LessonReaderTest::aFullLessonIsReadAsWritten()
{
    const LessonReader::Result result = readFixture(QStringLiteral("full.kurvix"));
    QVERIFY2(result.problems.isEmpty(), qPrintable(result.problems.join('\n')));
    const Lesson &lesson = result.lesson;
    // The extra parentheses are needed: without them the preprocessor would split the macro's
    // arguments at the commas inside the braces.
    QCOMPARE(lesson.view, (LessonView { 150, true, false, QStringLiteral("colour-blind-safe"), 4 }));
    QCOMPARE(lesson.windows.size(), 2);
    const LessonWindow &cycloid = lesson.windows.at(0);
    QCOMPARE(cycloid.tool, QStringLiteral("cycloid"));
    // The place comes back exactly as the file has it, even with a negative x and a y of 2000; the
    // reader does not fit it to a screen.
    QCOMPARE(cycloid.place, QRect(-40, 2000, 600, 400));
    QCOMPARE(cycloid.state, LessonWindow::State::Normal);
    QVERIFY(cycloid.drawOnOpen);
    // Values keep the type they have in the file: SLEFest is text although it holds a number,
    // chkRollkreis a bool and hslPause a number.
    QCOMPARE(cycloid.settings.value("SLEFest"), QVariant(QStringLiteral("50")));
    QCOMPARE(cycloid.settings.value("chkRollkreis"), QVariant(true));
    QCOMPARE(cycloid.settings.value("hslPause"), QVariant(3));
    const LessonWindow &cosphi = lesson.windows.at(1);
    QCOMPARE(cosphi.state, LessonWindow::State::Maximised);
    QVERIFY(!cosphi.drawOnOpen);
    // A null rectangle stands for a window whose place the lesson leaves open.
    QVERIFY(cosphi.place.isNull());
}

void LessonReaderTest::writingAndReadingGiveTheSameLesson()
{
    Lesson lesson;
    lesson.view = { 200, false, true, QStringLiteral("standard"), 2 };
    lesson.windows.append({ QStringLiteral("cosphi"), { { QStringLiteral("hslPhase"), 90 } },
        QRect(0, 0, 300, 200), LessonWindow::State::Minimised, false });
    // The last two flags are the window's sound settings. The cosphi window above leaves them at
    // their defaults, so one window with sound and one without make the round trip, along with a
    // letter beyond ASCII and a negative position.
    lesson.windows.append({ QStringLiteral("cycloid"),
        { { QStringLiteral("SLEFest"), QStringLiteral("Ä 1,5") }, { QStringLiteral("chkRollkreis"), false } },
        QRect(-3, 7, 640, 480), LessonWindow::State::Normal, true, true, true });
    const LessonReader::Result result = LessonReader::read(LessonWriter::write(lesson), tools());
    QVERIFY(result.problems.isEmpty());
    QVERIFY(result.lesson == lesson);
    // A lesson without a profile says nothing of it, and reads back so.
    lesson.view = {};
    // The windows stay as they were and only the view goes back to its defaults, so a difference
    // in the text comes from the view alone.
    const QByteArray plain = LessonWriter::write(lesson);
    QVERIFY(!plain.contains("profile") && !plain.contains("lineWidth"));
    // Nor does a window without sound say anything of it.
    QCOMPARE(plain.count("\"sound"), 2);
    // The bytes go straight from writer to reader, so this equality does not depend on LessonFile.
    QVERIFY(LessonReader::read(plain, tools()).lesson == lesson);
}

void LessonReaderTest::savingOverAnOldFileReplacesIt()
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("stunde.kurvix"));
    Lesson first;
    first.windows.append(
        { QStringLiteral("cosphi"), {}, QRect(1, 2, 3, 4), LessonWindow::State::Normal, false });
    QCOMPARE(LessonFile::save(name, first), QString());
    // The second lesson has no windows and so gives a shorter file than the first. Bytes left over
    // from the first would show up in the comparison with the writer's output below.
    QCOMPARE(LessonFile::save(name, Lesson {}), QString());
    QString error;
    QCOMPARE(LessonFile::load(name, error), LessonWriter::write(Lesson {}));
    QVERIFY(error.isEmpty());
    // The suffix is added where it is missing and not doubled where it is present: "a" becomes
    // "a.kurvix", while "stunde.kurvix" stays as it is.
    QCOMPARE(LessonFile::withSuffix(folder.filePath("a")), folder.filePath("a.kurvix"));
    QCOMPARE(LessonFile::withSuffix(name), name);
    QCOMPARE(LessonFile::displayName(name), QStringLiteral("stunde"));
}

void LessonReaderTest::aFileThatIsNotThereSaysSo()
{
    QTemporaryDir folder;
    QString error;
    // The two directions report failure differently: load returns empty bytes and fills its error
    // argument, while save returns the message itself, empty on success.
    QVERIFY(LessonFile::load(folder.filePath(QStringLiteral("weg.kurvix")), error).isEmpty());
    QVERIFY(!error.isEmpty());
    // The folder "weg" was never made; save must fail here and not create it.
    QVERIFY(!LessonFile::save(folder.filePath(QStringLiteral("weg/neu.kurvix")), Lesson {}).isEmpty());
}

void LessonReaderTest::onlyRegularFilesOfALessonsSizeAreRead_data()
{
    // A value beginning with a slash is used as the path itself; the others are keywords telling
    // the test what to create. "missing" matches no branch there, so nothing is created and load
    // meets an absent file.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a device that never ends") << "/dev/zero"
                                              << "Das ist ein Gerät, keine gewöhnliche Datei.";
    QTest::newRow("a pipe, which would wait for a writer") << "pipe"
                                                           << "Das ist eine Pipe, keine gewöhnliche Datei.";
    // The link is followed: the message names the pipe behind it, not the link.
    QTest::newRow("a link to a pipe") << "link to a pipe"
                                      << "Das ist eine Pipe, keine gewöhnliche Datei.";
    QTest::newRow("a folder") << "folder"
                              << "Das ist ein Ordner, keine gewöhnliche Datei.";
    QTest::newRow("a file larger than any lesson") << "large"
                                                   << "Die Datei ist größer als 16 MiB.";
    QTest::newRow("nothing") << "missing"
                             << "Diese Datei gibt es nicht.";
}

// The kind of file is known before it is opened: a pipe would block the program before its first
// picture, a device of endless bytes would take all of the memory.
void LessonReaderTest::onlyRegularFilesOfALessonsSizeAreRead()
{
    QFETCH(QString, what);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    QString fileName = folder.filePath(QStringLiteral("stunde.kurvix"));
    // mkfifo takes the name as bytes in the file system's encoding, not as a QString. On Windows
    // the branch using it is compiled out, hence the attribute.
    [[maybe_unused]] const QByteArray path = QFile::encodeName(fileName);
    if (what.startsWith(QLatin1Char('/'))) {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps no devices among its files");
#endif
        fileName = what;
#ifdef Q_OS_WIN
    } else if (what.contains(QLatin1String("pipe"))) {
        QSKIP("Windows keeps no named pipes among its files");
#else
    } else if (what == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    } else if (what == QLatin1String("link to a pipe")) {
        const QString pipe = folder.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        QVERIFY(QFile::link(pipe, fileName));
#endif
    } else if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(fileName));
    } else if (what == QLatin1String("large")) {
        QFile large(fileName);
        QVERIFY(large.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused. The file is
        // lengthened without writing its contents, and it is closed at the end of this branch,
        // before load looks at it.
        QVERIFY(large.resize(LessonFile::LargestFile + 1));
    }
    QString error;
    QVERIFY(LessonFile::load(fileName, error).isEmpty());
    QCOMPARE(error, problem);
}

void LessonReaderTest::aLessonOfTooManyWindowsIsRefused_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("usable");
    // 64 and 65 sit on either side of the limit, so an off-by-one in the comparison fails one of
    // the two rows.
    QTest::newRow("64") << 64 << true;
    QTest::newRow("65") << 65 << false;
    QTest::newRow("10,000") << 10000 << false;
}

// A small file of many windows is refused as a whole, before any window would be made.
void LessonReaderTest::aLessonOfTooManyWindowsIsRefused()
{
    QFETCH(int, windows);
    QFETCH(bool, usable);
    Lesson lesson;
    for (int i = 0; i < windows; ++i)
        lesson.windows.append({ QStringLiteral("cycloid"), {}, QRect(), LessonWindow::State::Normal, false });
    // The writer writes any number of windows; the limit is kept by the reader and, separately, by
    // save. Both are checked here with the same lesson.
    const LessonReader::Result read = LessonReader::read(LessonWriter::write(lesson), tools());
    QCOMPARE(read.usable, usable);
    // Nor is such a lesson saved, where the program would not open it again.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("viele.kurvix"));
    QCOMPARE(LessonFile::save(fileName, lesson).isEmpty(), usable);
    // A refused save must leave no file behind, not even an empty one.
    QCOMPARE(QFile::exists(fileName), usable);
    if (usable) {
        QCOMPARE(read.lesson.windows.size(), windows);
        QVERIFY(read.problems.isEmpty());
    } else {
        QVERIFY(read.lesson.windows.isEmpty());
        QCOMPARE(read.problems,
            QStringList { QStringLiteral("%1 Fenster, mehr als die 64, die ein Unterricht haben kann")
                              .arg(QLocale().toString(windows)) });
    }
}

void LessonReaderTest::aLargeFileIsReportedAsAWholeFileIs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("windows");
    QTest::addColumn<QStringList>("problems");

    // An entry with its comma takes 47 bytes, so this file has about 9.4 million, still below the
    // 16 MiB that load accepts. Size alone would not keep such a file from the reader.
    QTest::newRow("200,000 windows") << lessonBytes(LessonHead, Entry, 200000) << false << 0
                                     << QStringList { tooMany(200000) };
    // With 1200 digits in the field an entry has 1244 bytes, so 65 of them make about 81,000. The
    // next row has entries just as long but one fewer, and is accepted: the count decides, not the
    // size.
    QTest::newRow("65 long windows") << lessonBytes(
        LessonHead, R"({"tool":"cycloid","settings":{"SLERoll":")" + QByteArray(1200, '7') + R"("}})", 65)
                                     << false << 0 << QStringList { tooMany(65) };
    QTest::newRow("64 long windows") << lessonBytes(
        LessonHead, R"({"tool":"cycloid","settings":{"SLERoll":")" + QByteArray(1200, '7') + R"("}})", 64)
                                     << true << 64 << QStringList {};
    // A problem in the view is still reported, ahead of the window count. A newer version or
    // another format, in the rows below, is reported alone, without the count.
    QTest::newRow("a zoom it cannot take")
        << lessonBytes(R"("format":"kurvix-lesson","version":1,"view":{"zoom":"groß"})", Entry, 5000) << false
        << 0 << QStringList { QStringLiteral("Zoom: „groß“ ist keine Prozentzahl"), tooMany(5000) };
    QTest::newRow("from a newer version")
        << lessonBytes(R"("format":"kurvix-lesson","version":2,"view":{})", Entry, 5000) << false << 0
        << QStringList { QStringLiteral(
               "aus einer neueren Version von Kurvix (Format 2, dieses Programm liest bis 1)") };
    QTest::newRow("no lesson") << lessonBytes(R"("format":"etwas anderes","version":1)", Entry, 5000) << false
                               << 0 << QStringList { QStringLiteral("keine Unterrichtsdatei von Kurvix") };
    QTest::newRow("text beyond ASCII in the list")
        << lessonBytes(LessonHead, R"({"tool":"cycloid","settings":{"SLERoll":"zwanzig Männer"}})", 5000)
        << false << 0 << QStringList { tooMany(5000) };
    // In a raw string the backslashes reach the JSON unchanged, so the reader meets real escapes
    // inside the list it has to count.
    QTest::newRow("escapes in the list")
        << lessonBytes(LessonHead, R"({"tool":"cycloid","settings":{"SLERoll":"\u0032\n0"}})", 5000) << false
        << 0 << QStringList { tooMany(5000) };
    // An element counts as one window whatever it is; the objects inside the inner lists must not
    // be counted in its place.
    QTest::newRow("a list in a list") << lessonBytes(LessonHead, R"([{"tool":"cycloid"}])", 5000) << false
                                      << 0 << QStringList { tooMany(5000) };
    // Where the file is no JSON, the fault is named where Qt's parser finds it in the whole file.
    for (const auto &[name, from, to] : { std::tuple { "a semicolon between two windows", "},{", "};{" },
             std::tuple { "a number cut short", "\"20\"", "2." },
             std::tuple { "a list left open", "]}", "}" } }) {
        QByteArray bytes = lessonBytes(LessonHead, Entry, 5000);
        // The last match is changed, so the fault lies behind thousands of good windows. A reader
        // that stopped counting at the 65th would report too many windows and miss it.
        const qsizetype at = bytes.lastIndexOf(from);
        bytes.replace(at, qsizetype(std::strlen(from)), to);
        QJsonParseError error;
        // The expected text is taken from Qt's parser at run time, so it follows the wording and
        // offset of the Qt in use. The column is the offset plus one, offset 99 giving "Spalte
        // 100"; that holds because these bytes are plain ASCII in a single line.
        QJsonDocument::fromJson(bytes, &error);
        // Qt's parser takes "2." for a number: then the file is refused by its windows as a whole.
        const QString said = error.error == QJsonParseError::NoError
            ? tooMany(5000)
            : QStringLiteral("kein JSON: %1 in Zeile 1, Spalte %2")
                  .arg(error.errorString())
                  .arg(error.offset + 1);
        QTest::newRow(name) << bytes << false << 0 << QStringList { said };
    }
}

// A file of very many windows is refused by counting them (without the document Qt's parser would
// build of them); what the reader says of a large file is what it says of the whole file.
void LessonReaderTest::aLargeFileIsReportedAsAWholeFileIs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, usable);
    QFETCH(int, windows);
    QFETCH(QStringList, problems);
    // The bytes go to the reader directly, without LessonFile and its size limit, so the reader
    // has to cope with large input by itself.
    const LessonReader::Result read = LessonReader::read(bytes, tools());
    QCOMPARE(read.problems, problems);
    QCOMPARE(read.usable, usable);
    QCOMPARE(read.lesson.windows.size(), windows);
}

// The reader needs no window or display, so a QCoreApplication is enough to run these tests.
QTEST_GUILESS_MAIN(LessonReaderTest)
#include "tst_lessonreader.moc"
