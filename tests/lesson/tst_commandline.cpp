// SPDX-License-Identifier: GPL-3.0-or-later
#include <app/CommandLine.h>
#include <app/LessonWindows.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

CommandLine::Outcome parsed(CommandLine &commandLine, const QStringList &arguments)
{
    return commandLine.parse(QStringList { QStringLiteral("kurvix") } + arguments);
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void faultsAreNamed_data();
    void faultsAreNamed();
    void optionsAreRead();
    void moreOptionsJoinTheParser();
    void theProgramExitsWithUsageOnAFault_data();
    void theProgramExitsWithUsageOnAFault();
    void aThumbnailShowsTheFirstWindowsCurve_data();
    void aThumbnailShowsTheFirstWindowsCurve();
    void lessonsThatAreNoFilesEndTheProgram_data();
    void lessonsThatAreNoFilesEndTheProgram();
    void endlessDrawingsEndFromTheCommandLine_data();
    void endlessDrawingsEndFromTheCommandLine();
};

void CommandLineTest::faultsAreNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown option") << QStringList { "--farbe" } << "Unknown option 'farbe'.";
    QTest::newRow("zoom missing") << QStringList { "--zoom" } << "Missing value after '--zoom'.";
    QTest::newRow("zoom not a number")
        << QStringList { "--zoom", "groß" } << "--zoom: „groß“ ist keine Prozentzahl von 100 bis 300";
    QTest::newRow("zoom too large") << QStringList { "--zoom=400" }
                                    << "--zoom: „400“ ist keine Prozentzahl von 100 bis 300";
    QTest::newRow("language") << QStringList { "--language", "fr" }
                              << "--language: „fr“ ist weder de noch en";
    QTest::newRow("unknown tool") << QStringList { "--tool",
        "pendel" } << "--tool: kein Werkzeug „pendel“ (es gibt cosphi, cycloid, lissajous, parabola)";
    QTest::newRow("unknown field") << QStringList { "--tool", "cycloid", "--set", "SLEMond=3" }
                                   << "--set: cycloid hat kein Feld „SLEMond“";
    QTest::newRow("set without =") << QStringList { "--tool", "cycloid", "--set", "SLEFest" }
                                   << "--set: „SLEFest“ ist nicht FELD=WERT";
    QTest::newRow("set without tool")
        << QStringList { "--set", "SLEFest=3" } << "--set und --draw gelten dem Werkzeug von --tool";
    QTest::newRow("draw without tool")
        << QStringList { "--draw" } << "--set und --draw gelten dem Werkzeug von --tool";
    QTest::newRow("thumbnail without size") << QStringList { "--thumbnail", "a.kurvix", "a.png" }
                                            << "--thumbnail: IN OUT SIZE, SIZE von 1 bis 4096";
    QTest::newRow("thumbnail of no size") << QStringList { "--thumbnail", "a.kurvix", "a.png", "0" }
                                          << "--thumbnail: IN OUT SIZE, SIZE von 1 bis 4096";
    QTest::newRow("two lessons") << QStringList { "a.kurvix", "b.kurvix" }
                                 << "Nur ein Unterricht auf einmal: a.kurvix, b.kurvix";
    QTest::newRow("a long value, shortened") << QStringList { "--tool", "cycloid", "--set",
        QString(100000, 'x') } << "--set: „" + QString(39, 'x') + "…“ ist nicht FELD=WERT";
}

void CommandLineTest::faultsAreNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    CommandLine commandLine(LessonWindows::tools(), 100, 300);
    QCOMPARE(parsed(commandLine, arguments), CommandLine::Outcome::Fault);
    QCOMPARE(commandLine.problem(), problem);
}

void CommandLineTest::optionsAreRead()
{
    CommandLine commandLine(LessonWindows::tools(), 100, 300);
    QCOMPARE(
        parsed(commandLine,
            { "--fullscreen", "--zoom", "150", "--language=en", "--tool", "cycloid", "--set", "SLEFest=50",
                "--set", "chkRollkreis=true", "--set", "SLERoll=a=b", "--draw", "stunde.kurvix" }),
        CommandLine::Outcome::Run);
    QCOMPARE(commandLine.lessonFile(), QStringLiteral("stunde.kurvix"));
    QVERIFY(commandLine.fullScreen());
    QCOMPARE(commandLine.zoom(), 150);
    QCOMPARE(commandLine.language(), QStringLiteral("en"));
    const std::optional<LessonWindow> window = commandLine.toolWindow();
    QVERIFY(window);
    QCOMPARE(window->tool, QStringLiteral("cycloid"));
    QCOMPARE(window->settings,
        (QVariantMap { { "SLEFest", "50" }, { "chkRollkreis", "true" }, { "SLERoll", "a=b" } }));
    QVERIFY(window->drawOnOpen);

    CommandLine bare(LessonWindows::tools(), 100, 300);
    QCOMPARE(parsed(bare, {}), CommandLine::Outcome::Run);
    QVERIFY(bare.lessonFile().isEmpty() && !bare.zoom() && !bare.language() && !bare.toolWindow());
    QVERIFY(!bare.fullScreen());
    QCOMPARE(parsed(bare, { "--help" }), CommandLine::Outcome::Help);
    QVERIFY(bare.usage().contains("--set <FELD=WERT>"));
    QVERIFY(bare.usage().contains("[options] [unterricht.kurvix]"));
}

void CommandLineTest::moreOptionsJoinTheParser()
{
    CommandLine commandLine(LessonWindows::tools(), 100, 300);
    const QCommandLineOption fps(QStringLiteral("fps"), QStringLiteral("frames"), QStringLiteral("N"));
    commandLine.addOptions({ fps });
    QCOMPARE(parsed(commandLine, { "--fps", "25" }), CommandLine::Outcome::Run);
    QCOMPARE(commandLine.parser().value(fps), QStringLiteral("25"));
    QVERIFY(commandLine.usage().contains("--fps"));
}

// The real program: no window opens, the usage and the problem go to the error output, status 2.
void CommandLineTest::theProgramExitsWithUsageOnAFault_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::newRow("option") << QStringList { "--zoom", "5" }
                            << "--zoom: „5“ ist keine Prozentzahl von 100 bis 300";
    QTest::newRow("value a field cannot take") << QStringList { "--tool", "cosphi", "--set", "hslPhase=500" }
                                               << "--set hslPhase: 500 liegt nicht zwischen";
    // 2^32 + 100 would wrap to 100 in an int.
    QTest::newRow("value beyond the range by 2^32") << QStringList { "--tool", "cosphi", "--set",
        "hslPhase=4294967396" } << "--set hslPhase: 4294967396 liegt nicht zwischen";
    QTest::newRow("a value of 100,000 digits, shortened")
        << QStringList { "--tool", "cosphi", "--set", "hslPhase=" + QString(100000, QLatin1Char('1')) }
        << "--set hslPhase: „" + QString(39, QLatin1Char('1')) + "…“ ist keine ganze Zahl";
}

void CommandLineTest::theProgramExitsWithUsageOnAFault()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    // German, with settings of its own, whatever other tests chose.
    QTemporaryDir settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KURVIX_BINARY), arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 2);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(said.contains(problem) && said.contains("--tool <ID>"), qPrintable(said));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

// The cycloid ends with its curve on the canvas; the Lissajous animation wipes its last figure
// when it ends, so its thumbnail is the picture of that figure.
void CommandLineTest::aThumbnailShowsTheFirstWindowsCurve_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::newRow("cycloid") << QStringLiteral(LESSON_FIXTURES "/thumbnail.kurvix");
    QTest::newRow("lissajous") << QStringLiteral(LESSON_FIXTURES "/thumbnail-lissajous.kurvix");
}

// The program, with no display at all: the picture fits the size asked for, and the curve of the
// lesson's first window is on it.
void CommandLineTest::aThumbnailShowsTheFirstWindowsCurve()
{
    QFETCH(QString, lesson);
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("daumen.png"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KURVIX_BINARY),
        { QStringLiteral("--thumbnail"), lesson, picture, QStringLiteral("128") });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QImage image(picture);
    QCOMPARE(std::max(image.width(), image.height()), 128);
    int cycloid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Scaled smoothly, the curve's cyan is mixed with the grey around it.
            if (colour.blue() > colour.red() + 60 && colour.green() > colour.red() + 60)
                ++cycloid;
        }
    }
    QVERIFY2(cycloid > 20, qPrintable(QString::number(cycloid)));

    program.start(QStringLiteral(KURVIX_BINARY),
        { QStringLiteral("--thumbnail"), QStringLiteral(LESSON_FIXTURES "/newer.kurvix"), picture,
            QStringLiteral("64") });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(program.readAllStandardError().contains("newer.kurvix"));
}

namespace {

// The program as a file manager or a script starts it, German, with settings of its own.
QProcessEnvironment germanWithoutDisplay(const QTemporaryDir &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    return environment;
}

QStringList asked(const QString &how, const QString &lesson, const QString &folder)
{
    if (how == QLatin1String("thumbnail"))
        return { QStringLiteral("--thumbnail"), lesson, folder + QStringLiteral("/daumen.png"),
            QStringLiteral("64") };
    return { QStringLiteral("--export-animation"), folder + QStringLiteral("/film.gif"),
        QStringLiteral("--seconds"), QStringLiteral("1"), QStringLiteral("--fps"), QStringLiteral("10"),
        lesson };
}

} // namespace

void CommandLineTest::lessonsThatAreNoFilesEndTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("problem");
    for (const char *how : { "thumbnail", "export" }) {
        const int status = QByteArray(how) == "thumbnail" ? 1 : 2;
        QTest::addRow("%s of a device that never ends", how)
            << how << "/dev/zero" << status << "/dev/zero: Das ist ein Gerät, keine gewöhnliche Datei.";
        QTest::addRow("%s of a pipe", how)
            << how << "pipe" << status << "Das ist eine Pipe, keine gewöhnliche Datei.";
    }
    // Qt's own words come in the program's language too.
    QTest::newRow("thumbnail of a file that is not JSON")
        << "thumbnail" << LESSON_FIXTURES "/not_json.kurvix" << 1 << "kein JSON: Objekt fehlt nach Komma";
}

// A pipe named like a lesson would block the program before anything shows, a device of endless
// bytes would take all of the memory: both end the program at once with the reason.
void CommandLineTest::lessonsThatAreNoFilesEndTheProgram()
{
    QFETCH(QString, how);
    QFETCH(QString, lesson);
    QFETCH(int, status);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    QTemporaryDir settings;
    if (lesson == QLatin1String("pipe")) {
        lesson = folder.filePath(QStringLiteral("stunde.kurvix"));
        QCOMPARE(::mkfifo(QFile::encodeName(lesson).constData(), 0644), 0);
    }
    QProcess program;
    program.setProcessEnvironment(germanWithoutDisplay(settings));
    program.start(QStringLiteral(KURVIX_BINARY), asked(how, lesson, folder.path()));
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), status);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(said.contains(problem), qPrintable(said));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("daumen.png"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("film.gif"))));
}

void CommandLineTest::endlessDrawingsEndFromTheCommandLine_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("tool");
    for (const char *how : { "thumbnail", "export" })
        for (const char *tool : { "cycloid", "lissajous" })
            QTest::addRow("%s of endless %s", how, tool) << how << tool;
}

// A thumbnail of a drawing without end shows what was drawn by the bound; an animation of it is
// refused with the reason.
void CommandLineTest::endlessDrawingsEndFromTheCommandLine()
{
    QFETCH(QString, how);
    QFETCH(QString, tool);
    QTemporaryDir folder;
    QTemporaryDir settings;
    QProcess program;
    program.setProcessEnvironment(germanWithoutDisplay(settings));
    program.start(QStringLiteral(KURVIX_BINARY),
        asked(how, QStringLiteral(LESSON_FIXTURES "/endless/%1.kurvix").arg(tool), folder.path()));
    QVERIFY(program.waitForFinished(300000));
    const QString said = QString::fromUtf8(program.readAllStandardError());
    if (how == QLatin1String("thumbnail")) {
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QImage(folder.filePath(QStringLiteral("daumen.png"))).width(), 64);
    } else {
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(said.contains(QStringLiteral("film.gif: Diese Zeichnung hat mehr als 1.000.000 Linien")),
            qPrintable(said));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("film.gif"))));
    }
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
