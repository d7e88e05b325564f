// SPDX-License-Identifier: GPL-3.0-or-later
#include <app/CommandLine.h>
#include <app/LessonWindows.h>
#include <tools/registry/ToolRegistry.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Takes what a user would type after the program's name and puts "kurvix" in front, the place
// argv[0] has in a real start. The rows and calls below can then leave the name out.
CommandLine::Outcome parsed(CommandLine &commandLine, const QStringList &arguments)
{
    return commandLine.parse(QStringList { QStringLiteral("kurvix") } + arguments);
}

} // namespace

// Checks the command line on two levels. Some tests build a CommandLine in this process and
// compare its outcome, texts and values; others start the built program through QProcess and judge
// it by exit status, output streams and the files it leaves. Qt Test pairs a slot with the one of
// the same name ending in _data, calls that first and then runs the test once for each row, so the
// two names must change together. The tests share no fields: what they need they build on their
// stack.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void faultsAreNamed_data();
    void faultsAreNamed();
    void optionsAreRead();
    void moreOptionsJoinTheParser();
    void argumentsAreLookedAtBeforeParsing_data();
    void argumentsAreLookedAtBeforeParsing();
    void theProgramAnswersItsCommandLine_data();
    void theProgramAnswersItsCommandLine();
    void aThumbnailShowsTheFirstWindowsCurve_data();
    void aThumbnailShowsTheFirstWindowsCurve();
    void lessonsThatAreNoFilesEndTheProgram_data();
    void lessonsThatAreNoFilesEndTheProgram();
    void endlessDrawingsEndFromTheCommandLine_data();
    void endlessDrawingsEndFromTheCommandLine();
};

// Each row holds arguments and the whole text that problem() must return, so a changed word or
// field order breaks its row. The first two texts are QCommandLineParser's own, in English because
// the test installs no translator; the rest are the program's, in German.
void CommandLineTest::faultsAreNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown option") << QStringList { "--farbe" } << "Unknown option 'farbe'.";
    QTest::newRow("zoom missing") << QStringList { "--zoom" } << "Missing value after '--zoom'.";
    QTest::newRow("zoom not a number")
        << QStringList { "--zoom", "groß" } << "--zoom: „groß“ ist keine Prozentzahl von 100 bis 300";
    // The limits in the text are the 100 and 300 handed to the constructor in faultsAreNamed(), so
    // they change together. 400 lies above the upper one and comes joined by '=', which must give
    // the same fault as a value standing apart.
    QTest::newRow("zoom too large") << QStringList { "--zoom=400" }
                                    << "--zoom: „400“ ist keine Prozentzahl von 100 bis 300";
    QTest::newRow("language") << QStringList { "--language", "fr" }
                              << "--language: „fr“ ist weder de noch en";
    // The expected list is built from the registry, so this row survives a new tool. The fault
    // names the tools in alphabetical order, whatever order the registry keeps, hence the sort.
    // The row "fields of no tool" below spells the ids out and has to be edited when a tool is
    // added.
    QStringList ids;
    for (const ToolEntry &tool : ToolRegistry::all())
        ids.append(tool.id);
    ids.sort();
    QTest::newRow("unknown tool") << QStringList { "--tool", "pendel" }
                                  << "--tool: kein Werkzeug „pendel“ (es gibt " + ids.join(", ") + ")";
    QTest::newRow("unknown field, the fields named")
        << QStringList { "--tool", "cycloid", "--set", "SLEMond=3" }
        << "--set: cycloid hat kein Feld „SLEMond“ (es gibt SLEFest, SLERoll, SLEAbstand, SLEPause, "
           "SLEDurchlauf, chkRollkreis, chkFestkreis, RBG1)";
    QTest::newRow("set without =") << QStringList { "--tool", "cycloid", "--set", "SLEFest" }
                                   << "--set: „SLEFest“ ist nicht FELD=WERT";
    // This row and the next share one text: either option without --tool is a fault, even if the
    // field would exist in some tool.
    QTest::newRow("set without tool")
        << QStringList { "--set", "SLEFest=3" } << "--set und --draw gelten dem Werkzeug von --tool";
    QTest::newRow("draw without tool")
        << QStringList { "--draw" } << "--set und --draw gelten dem Werkzeug von --tool";
    QTest::newRow("thumbnail without size") << QStringList { "--thumbnail", "a.kurvix", "a.png" }
                                            << "--thumbnail: IN OUT SIZE, SIZE von 1 bis 4096";
    // 0 is the first value below the allowed range of 1 to 4096.
    QTest::newRow("thumbnail of no size") << QStringList { "--thumbnail", "a.kurvix", "a.png", "0" }
                                          << "--thumbnail: IN OUT SIZE, SIZE von 1 bis 4096";
    QTest::newRow("two lessons") << QStringList { "a.kurvix", "b.kurvix" }
                                 << "Nur ein Unterricht auf einmal: a.kurvix, b.kurvix";
    // The rows from here on that use --fps, --seconds, --export-animation or --export-sound rely
    // on faultsAreNamed() adding those options before it parses.
    QTest::newRow("fps without an animation")
        << QStringList { "--fps", "25" } << "--fps gilt nur zusammen mit --export-animation";
    QTest::newRow("seconds without an animation") << QStringList { "--tool", "cycloid", "--seconds=3" }
                                                  << "--seconds gilt nur zusammen mit --export-animation";
    // In these conflicts the message names the option that does not fit first and the job it
    // collides with second. The order is fixed: with --export-animation and --export-sound
    // together, the sound is the one refused.
    QTest::newRow("a thumbnail opens no tool") << QStringList { "--thumbnail", "a.kurvix", "a.png", "64",
        "--tool", "cycloid" } << "--tool geht nicht zusammen mit --thumbnail";
    QTest::newRow("a thumbnail makes no animation") << QStringList { "--thumbnail", "a.kurvix", "a.png", "64",
        "--export-animation", "a.gif" } << "--export-animation geht nicht zusammen mit --thumbnail";
    QTest::newRow("an animation is not zoomed") << QStringList { "--export-animation", "a.gif", "--tool",
        "cycloid", "--zoom", "200" } << "--zoom geht nicht zusammen mit --export-animation";
    QTest::newRow("a sound is not zoomed") << QStringList { "--export-sound", "a.wav", "--tool", "cycloid",
        "--zoom", "200" } << "--zoom geht nicht zusammen mit --export-sound";
    QTest::newRow("a sound has no frames") << QStringList { "--export-sound", "a.wav", "--fps", "25" }
                                           << "--fps gilt nur zusammen mit --export-animation";
    QTest::newRow("a sound and an animation at once") << QStringList { "--export-animation", "a.gif",
        "--export-sound", "a.wav" } << "--export-sound geht nicht zusammen mit --export-animation";
    QTest::newRow("a thumbnail makes no sound") << QStringList { "--thumbnail", "a.kurvix", "a.png", "64",
        "--export-sound", "a.wav" } << "--export-sound geht nicht zusammen mit --thumbnail";
    // A job without a window checks the fields of --set against the tool just as opening its
    // window does.
    QTest::newRow("a sound of a field the tool has not")
        << QStringList { "--export-sound", "a.wav", "--tool", "parabola", "--set", "SLEFest=3" }
        << "--set: parabola hat kein Feld „SLEFest“ (es gibt SLEA, SLEB, SLEC, vslA, vslB, vslC, chkAutomat, "
           "RBG1)";
    QTest::newRow("an animation of a field the tool has not")
        << QStringList { "--export-animation", "a.gif", "--tool", "lissajous", "--set", "SLEFest=3" }
        << "--set: lissajous hat kein Feld „SLEFest“ (es gibt SLEX, SLEY, SLEPhase, SLEKreise, SLEFreqX, "
           "SLEFreqY, SLEPause, hslPause)";
    QTest::newRow("fields of no tool") << QStringList { "--help-fields", "pendel" }
                                       << "--help-fields: kein Werkzeug „pendel“ (es gibt cosphi, cycloid, "
                                          "lissajous, parabola, rlc)";
    // The line feed and the carriage return each become a space, so "1\n2\r3" is quoted as "1 2
    // 3". A raw break would spread the problem over more lines than the one it is meant to fill.
    QTest::newRow("a value with line breaks is quoted in one line")
        << QStringList { "--zoom", "1\n2\r3" } << "--zoom: „1 2 3“ ist keine Prozentzahl von 100 bis 300";
    // 100,000 characters without '=' are quoted as the first 39 and an ellipsis, 40 characters in
    // all, which keeps the fault readable in a terminal.
    QTest::newRow("a long value, shortened") << QStringList { "--tool", "cycloid", "--set",
        QString(100000, 'x') } << "--set: „" + QString(39, 'x') + "…“ ist nicht FELD=WERT";
}

// Builds a fresh CommandLine for a row, parses, and then compares the bare problem and the full
// message made from it.
void CommandLineTest::faultsAreNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    CommandLine commandLine(LessonWindows::tools(), 100, 300);
    const QCommandLineOption fps(QStringLiteral("fps"), QStringLiteral("frames"), QStringLiteral("N"));
    const QCommandLineOption seconds(
        QStringLiteral("seconds"), QStringLiteral("length"), QStringLiteral("S"));
    const QCommandLineOption animation(
        QStringLiteral("export-animation"), QStringLiteral("file"), QStringLiteral("F"));
    const QCommandLineOption sound(
        QStringLiteral("export-sound"), QStringLiteral("file"), QStringLiteral("F"));
    // The options must join before parsing. Added later, --fps would be reported as unknown and
    // not as one that lacks its animation.
    commandLine.addOptions({ fps, seconds, animation, sound });
    QCOMPARE(parsed(commandLine, arguments), CommandLine::Outcome::Fault);
    QCOMPARE(commandLine.problem(), problem);
    // faultMessage() wraps the problem in the program's name and a pointer to --help. "--zoom=400"
    // thus ends as "kurvix: --zoom: „400“ ist keine Prozentzahl von 100 bis 300", then "Alle
    // Optionen: kurvix --help" on a line of its own.
    QCOMPARE(commandLine.faultMessage(),
        QStringLiteral("kurvix: %1\nAlle Optionen: kurvix --help\n").arg(problem));
}

// Reads one line that uses many options at once, then an empty one, then the outcomes that show
// text instead of running.
void CommandLineTest::optionsAreRead()
{
    CommandLine commandLine(LessonWindows::tools(), 100, 300);
    // Mixes values standing apart with one joined by '=', and repeats --set, whose entries must
    // add up and not replace one another. "SLERoll=a=b" is split at its first '=' into the field
    // SLERoll and the value "a=b"; parse() still answers Run, so it does not judge whether a value
    // suits its field.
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
    // toolWindow() is optional; a failed QVERIFY leaves the test here, before the lines below
    // dereference an empty one.
    QVERIFY(window);
    QCOMPARE(window->tool, QStringLiteral("cycloid"));
    // The settings stay text as typed: "50" and "true" are not turned into a number or a truth
    // value at this stage.
    QCOMPARE(window->settings,
        (QVariantMap { { "SLEFest", "50" }, { "chkRollkreis", "true" }, { "SLERoll", "a=b" } }));
    QVERIFY(window->drawOnOpen);

    // With no arguments the getters answer empty and not with a default, so a caller can tell "not
    // asked" from any real value. The same object is then parsed again for help and version, so
    // nothing of an earlier parse may stick to the next outcome.
    CommandLine bare(LessonWindows::tools(), 100, 300);
    QCOMPARE(parsed(bare, {}), CommandLine::Outcome::Run);
    QVERIFY(bare.lessonFile().isEmpty() && !bare.zoom() && !bare.language() && !bare.toolWindow());
    QVERIFY(!bare.fullScreen());
    QCOMPARE(parsed(bare, { "--help" }), CommandLine::Outcome::Help);
    QVERIFY(bare.usage().contains("--set <FELD=WERT>"));
    QVERIFY(bare.usage().contains("[options] [unterricht.kurvix]"));
    // Help comes before every other option, faulty ones too.
    QCOMPARE(parsed(bare, { "--help-all", "--zoom", "5" }), CommandLine::Outcome::HelpAll);
    QCOMPARE(parsed(bare, { "-v" }), CommandLine::Outcome::Version);

    // --help-fields has an outcome of its own, and the tool it asks about comes from
    // helpFieldsTool(), not from toolWindow().
    CommandLine fields(LessonWindows::tools(), 100, 300);
    QCOMPARE(parsed(fields, { "--help-fields", "lissajous" }), CommandLine::Outcome::HelpFields);
    QCOMPARE(fields.helpFieldsTool(), QStringLiteral("lissajous"));
}

// What the program looks for before its parser exists: the language to speak, and whether a window
// is wanted at all.
void CommandLineTest::argumentsAreLookedAtBeforeParsing_data()
{
    // An empty language stands for "none asked". The windowless column says whether the arguments
    // call for a job or a text that needs no window.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("windowless");
    QTest::newRow("nothing") << QStringList {} << QString() << false;
    QTest::newRow("a lesson") << QStringList { "stunde.kurvix" } << QString() << false;
    QTest::newRow("language apart") << QStringList { "--language", "en" } << "en" << false;
    QTest::newRow("language joined") << QStringList { "--language=de", "--zoom", "200" } << "de" << false;
    // Both ways of writing the option take part in the same order: de comes first, en last, so en
    // is the answer.
    QTest::newRow("the last language counts")
        << QStringList { "--language=de", "--language", "en" } << "en" << false;
    // A language the program does not speak counts as none asked, and it must not keep the --help
    // behind it from being seen.
    QTest::newRow("a language not spoken")
        << QStringList { "--language", "fr", "--help" } << QString() << true;
    QTest::newRow("language without value") << QStringList { "--language" } << QString() << false;
    QTest::newRow("help") << QStringList { "-h" } << QString() << true;
    QTest::newRow("help with Qt's options") << QStringList { "--help-all" } << QString() << true;
    QTest::newRow("version") << QStringList { "--version" } << QString() << true;
    // The option is recognised with its value joined on, so the name has to be compared without
    // the part from '=' on.
    QTest::newRow("fields") << QStringList { "--help-fields=cycloid" } << QString() << true;
    QTest::newRow("thumbnail") << QStringList { "--thumbnail", "a", "b", "9" } << QString() << true;
    QTest::newRow("animation") << QStringList { "--export-animation=a.gif" } << QString() << true;
    QTest::newRow("sound") << QStringList { "--export-sound", "a.wav", "--tool", "lissajous" } << QString()
                           << true;
    QTest::newRow("a short name after two dashes") << QStringList { "--h" } << QString() << true;
    // Letters after a single dash may be run together, so "-vh" counts as -v and -h. The next row
    // is the limit of that: "-reverse" contains a v but is one option of Qt's, and reading its
    // letters singly would take it for a wish for the version.
    QTest::newRow("help and version run together") << QStringList { "-vh" } << QString() << true;
    QTest::newRow("Qt's option with a v") << QStringList { "-reverse" } << QString() << false;
    // --tool takes the next argument as its value, so this --help is the name of a tool and asks
    // for nothing. In the row after it the value is joined to --tool, and the --help that follows
    // is an option again.
    QTest::newRow("a value that looks like help") << QStringList { "--tool", "--help" } << QString() << false;
    QTest::newRow("a value joined, then help")
        << QStringList { "--tool=cycloid", "--help" } << QString() << true;
    // Arguments after "--" are file names, however much they look like options: neither the help
    // nor the language may be found there.
    QTest::newRow("a file after the options' end")
        << QStringList { "--", "--help", "--language=en" } << QString() << false;
}

// Neither check calls parse(). languageAsked() is static and works on the raw list alone;
// asksForNoWindow() is asked of an object that has its options. Both get the list with the
// program's name in front, as parse() does.
void CommandLineTest::argumentsAreLookedAtBeforeParsing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(bool, windowless);
    const QStringList all = QStringList { QStringLiteral("kurvix") } + arguments;
    // value_or() folds the empty optional into an empty string, which lets the language column be
    // a plain QString.
    QCOMPARE(CommandLine::languageAsked(all).value_or(QString()), language);
    CommandLine commandLine(LessonWindows::tools(), 100, 300);
    commandLine.addOptions(
        { { QStringLiteral("export-animation"), QStringLiteral("file"), QStringLiteral("F") } });
    QCOMPARE(commandLine.asksForNoWindow(all), windowless);
}

// Options unknown to CommandLine itself are handed in by addOptions() and then act like its own:
// they change the outcome, can be read back and show up in the usage.
void CommandLineTest::moreOptionsJoinTheParser()
{
    CommandLine commandLine(LessonWindows::tools(), 100, 300);
    const QCommandLineOption fps(QStringLiteral("fps"), QStringLiteral("frames"), QStringLiteral("N"));
    const QCommandLineOption animation(
        QStringLiteral("export-animation"), QStringLiteral("file"), QStringLiteral("F"));
    commandLine.addOptions({ fps, animation });
    // --export-animation decides the outcome here: Animation, where a line without such a job
    // gives Run.
    QCOMPARE(parsed(commandLine, { "--export-animation", "a.gif", "--fps", "25" }),
        CommandLine::Outcome::Animation);
    // The value is read from the parser with the very option object that was added, so the caller
    // keeps that object.
    QCOMPARE(commandLine.parser().value(fps), QStringLiteral("25"));
    QVERIFY(commandLine.usage().contains("--fps"));
}

// The real program on the offscreen platform, as a script or a user starts it. A fault says its problem in
// one line and where to read on in a second, on the error output, with status 2; a job without a window
// ends by itself (a program that started instead would never end here).
void CommandLineTest::theProgramAnswersItsCommandLine_data()
{
    // Texts under "said" must be in the answer, those under "unsaid" must not; the latter mostly
    // catch words of the wrong language. A row needs at least one text under "said", because the
    // test reads its first entry on Windows. The name is written "kurvix" and fitted to the real
    // binary by the test.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");
    const QString de = QStringLiteral("de_DE.UTF-8");
    const QString en = QStringLiteral("en_GB.UTF-8");
    // Qt's own options are Qt's: they reach neither the parser nor its faults.
    QTest::newRow("-platform") << de << QStringList { "-platform", "offscreen", "--zoom", "5" } << 2
                               << QStringList { "kurvix: --zoom: „5“ ist keine Prozentzahl von 100 bis 300",
                                      "Alle Optionen: kurvix --help" }
                               << QStringList { "platform" };
    QTest::newRow("-style") << de << QStringList { "-style", "fusion", "--version" } << 0
                            << QStringList { "Kurvix " KURVIX_VERSION, "GPL-3.0-or-later" } << QStringList {};
    QTest::newRow("-reverse and -session")
        << de << QStringList { "-reverse", "-session", "s1", "--version" } << 0
        << QStringList { "Kurvix " KURVIX_VERSION } << QStringList { "reverse", "session" };
    QTest::newRow("--help-all") << en << QStringList { "--help-all" } << 0
                                << QStringList { "--platform", "--reverse", "--zoom <PERCENT>" }
                                << QStringList {};
    QTest::newRow("--help-all before a fault") << en << QStringList { "--zoom", "5", "--help-all" } << 0
                                               << QStringList { "--platform" } << QStringList { "kurvix:" };
    // The first three German texts are Qt's, the last is the program's. Both sets of translations
    // must be loaded, or one of the English words under "unsaid" would show through.
    QTest::newRow("--help, German") << de << QStringList { "--help" } << 0
                                    << QStringList { "Aufruf:", "Optionen:", "Zeigt Hilfe",
                                           "Alle Fenster so groß" }
                                    << QStringList { "Usage", "Options:", "Displays", "Every window" };
    QTest::newRow("--help, English locale")
        << en << QStringList { "--help" } << 0
        << QStringList { "Usage:", "Displays help", "Every window this large" }
        << QStringList { "Aufruf", "Zeigt", "Alle Fenster", "Nennt" };
    // --language outweighs the locale of the environment; this row and the next try it in both
    // directions.
    QTest::newRow("--help, --language en")
        << de << QStringList { "--language", "en", "--help" } << 0
        << QStringList { "Usage:", "Every window this large" } << QStringList { "Aufruf", "Alle Fenster" };
    QTest::newRow("--help, --language=de")
        << en << QStringList { "--language=de", "--help" } << 0
        << QStringList { "Aufruf:", "Alle Fenster so groß" } << QStringList { "Usage", "Every window" };
    QTest::newRow("Qt's fault, German")
        << de << QStringList { "--farbe" } << 2 << QStringList { "kurvix: Unbekannte Option 'farbe'." }
        << QStringList { "Unknown" };
    QTest::newRow("a fault, English locale")
        << en << QStringList { "--zoom", "5" } << 2
        << QStringList { "kurvix: --zoom: “5” is no percentage from 100 to 300",
               "All options: kurvix --help" }
        << QStringList { "Prozent", "Optionen" };
    QTest::newRow("a fault, --language en")
        << de << QStringList { "--zoom=5", "--language", "en" } << 2
        << QStringList { "kurvix: --zoom: “5” is no percentage" } << QStringList { "Prozent" };
    QTest::newRow("an animation's fault, German")
        << de << QStringList { "--export-animation", "film.avi" } << 2
        << QStringList { "kurvix: „film.avi“: eine Animation endet auf .gif, .mp4 oder .webm.",
               "Alle Optionen: kurvix --help" }
        << QStringList { "animation ends" };
    QTest::newRow("an animation's fault, English")
        << en << QStringList { "--export-animation", "film.avi" } << 2
        << QStringList { "kurvix: “film.avi”: an animation ends in .gif, .mp4 or .webm.",
               "All options: kurvix --help" }
        << QStringList { "endet" };
    QTest::newRow("a sound's fault, German")
        << de << QStringList { "--export-sound", "ton.mp3" } << 2
        << QStringList { "kurvix: „ton.mp3“: eine Tondatei endet auf .wav.", "Alle Optionen: kurvix --help" }
        << QStringList { "sound file ends" };
    QTest::newRow("a sound's fault, English")
        << en << QStringList { "--export-sound", "ton.mp3", "--tool", "lissajous" } << 2
        << QStringList { "kurvix: “ton.mp3”: a sound file ends in .wav.", "All options: kurvix --help" }
        << QStringList { "endet" };
    QTest::newRow("a sound from a tool that does not exist")
        << de << QStringList { "--export-sound", "ton.wav", "--tool", "pendel" } << 2
        << QStringList { "kurvix: --tool: kein Werkzeug „pendel“" } << QStringList {};
    QTest::newRow("--fps alone") << de << QStringList { "--fps", "25" } << 2
                                 << QStringList { "kurvix: --fps gilt nur zusammen mit --export-animation" }
                                 << QStringList {};
    // The expected text stops after "there are", so the row does not depend on which fields the
    // tool has.
    QTest::newRow("a field the tool has not")
        << en << QStringList { "--tool", "parabola", "--set", "SLEFest=3" } << 2
        << QStringList { "kurvix: --set: parabola has no field “SLEFest” (there are " } << QStringList {};
    QTest::newRow("a value a field cannot take")
        << de << QStringList { "--tool", "cosphi", "--set", "hslPhase=500" } << 2
        << QStringList { "kurvix: --set hslPhase: 500 liegt nicht zwischen", "Alle Optionen: kurvix --help" }
        << QStringList {};
    // The line breaks and the two spaces around "SLEFest=120" demand that a field stands indented
    // on a line of its own. RBG1 is matched without its value.
    QTest::newRow("--help-fields") << en << QStringList { "--help-fields", "cycloid" } << 0
                                   << QStringList { "The fields of cycloid", "\n  SLEFest=120\n",
                                          "\n  RBG1=" }
                                   << QStringList {};
    // 2^32 + 100 would wrap to 100 in an int.
    QTest::newRow("value beyond the range by 2^32")
        << de << QStringList { "--tool", "cosphi", "--set", "hslPhase=4294967396" } << 2
        << QStringList { "kurvix: --set hslPhase: 4294967396 liegt nicht zwischen" } << QStringList {};
    // The contrast to the row above is deliberate: 4294967396 is still read as a number and named
    // as out of range, while 100,000 digits fit no integer type and are reported as no whole
    // number, cut to 39 digits and an ellipsis.
    QTest::newRow("a value of 100,000 digits, shortened")
        << de << QStringList { "--tool", "cosphi", "--set", "hslPhase=" + QString(100000, QLatin1Char('1')) }
        << 2
        << QStringList { "kurvix: --set hslPhase: „" + QString(39, QLatin1Char('1'))
               + "…“ ist keine ganze Zahl" }
        << QStringList {};
}

// Starts the binary in an environment of its own, waits for it to end and compares status and both
// streams. Success speaks on the standard output, a fault on the error output, and the other
// stream has to stay empty.
void CommandLineTest::theProgramAnswersItsCommandLine()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
#ifdef Q_OS_WIN
    // The rows that need Qt's German texts are told by their expected words, so a new row with
    // other words of Qt's has to be added to this condition.
    if (said.join(QString()).contains(QLatin1String("Aufruf"))
        || said.constFirst().contains(QLatin1String("Unbekannte")))
        QSKIP("Qt's own translations lie beside the installed program, not in the build");
#endif
    // The program names itself as it was started: Kurvix.exe on Windows.
    const QString name = QFileInfo(QStringLiteral(KURVIX_BINARY)).fileName();
    // With a binary named Kurvix.exe, "kurvix: --zoom" becomes "Kurvix.exe: --zoom" and "kurvix
    // --help" becomes "Kurvix.exe --help". The replacement minds upper and lower case, so "Kurvix
    // " in front of the version stays as it is.
    for (QString &text : said)
        text.replace(QLatin1String("kurvix:"), name + QLatin1Char(':'))
            .replace(QLatin1String("kurvix --help"), name + QLatin1String(" --help"));
    // Settings of its own, whatever other tests chose, and the folders a desktop session has.
    QTemporaryDir settings;
    // Both folders are declared before the process and so outlive it; they are deleted when the
    // test returns.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), locale);
    // These three variables outrank LANG. Left over from the tester's own session, they would
    // override the locale of the row.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KURVIX_BINARY), arguments);
    // The result is kept so that a program still running is killed before the check below leaves
    // the test; otherwise it would live on with its windows open.
    const bool ended = program.waitForFinished(30000);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program started instead of answering");
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Windows ends the lines of a program's output with \r\n.
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput()).remove(QLatin1Char('\r'));
    const QString error = QString::fromLocal8Bit(program.readAllStandardError()).remove(QLatin1Char('\r'));
    QCOMPARE(program.exitCode(), status);
    const QString &answer = status == 0 ? out : error;
    for (const QString &text : said)
        QVERIFY2(answer.contains(text), qPrintable(answer));
    for (const QString &text : unsaid)
        QVERIFY2(!answer.contains(text), qPrintable(answer));
    if (status == 0) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        return;
    }
    QVERIFY2(out.isEmpty(), qPrintable(out));
    // The message ends with a line break, which would yield an empty third part. Skipping empty
    // parts leaves exactly two: the problem and the pointer to the help.
    const QStringList lines = error.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().startsWith(name + QLatin1String(": ")));
    QVERIFY(lines.last().endsWith(QLatin1Char(' ') + name + QLatin1String(" --help")));
}

// The cycloid ends with its curve on the canvas; the Lissajous animation wipes its last figure
// when it ends, so its thumbnail is the picture of that figure.
void CommandLineTest::aThumbnailShowsTheFirstWindowsCurve_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("named"); // the lesson copied under this name, and its picture beside it
    QTest::newRow("cycloid") << QStringLiteral(LESSON_FIXTURES "/thumbnail.kurvix") << QString();
    QTest::newRow("lissajous") << QStringLiteral(LESSON_FIXTURES "/thumbnail-lissajous.kurvix") << QString();
    // Letters beyond Windows's ANSI code page, which a narrow argv cannot carry.
    QTest::newRow("Greek and Cyrillic names")
        << QStringLiteral(LESSON_FIXTURES "/thumbnail.kurvix") << QStringLiteral("Übung_Ω_урок");
}

// The program, with no display at all: the picture fits the size asked for, and the curve of the
// lesson's first window is on it.
void CommandLineTest::aThumbnailShowsTheFirstWindowsCurve()
{
    QFETCH(QString, lesson);
    QFETCH(QString, named);
    QTemporaryDir folder;
    QString picture = folder.filePath(QStringLiteral("daumen.png"));
    // With a name given, lesson and picture both carry it, so the letters have to survive in the
    // path that is read and in the one that is written. Without a name the fixture is used where
    // it lies.
    if (!named.isEmpty()) {
        const QString copy = folder.filePath(named + QStringLiteral(".kurvix"));
        QVERIFY(QFile::copy(lesson, copy));
        lesson = copy;
        picture = folder.filePath(named + QStringLiteral(".png"));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the platform variable gone as well, the program has to choose by itself a platform that
    // needs no display; the variable may well be set where the tests run.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KURVIX_BINARY),
        { QStringLiteral("--thumbnail"), lesson, picture, QStringLiteral("128") });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QImage image(picture);
    // The size bounds the longer side and the other may be shorter. A picture that was not written
    // loads as an empty image with sides of 0 and fails here.
    QCOMPARE(std::max(image.width(), image.height()), 128);
    // Counts the pixels of the curve's colour, for the Lissajous figure too. Green and blue must
    // each exceed red by more than 60: pure cyan (0, 255, 255) passes, a grey such as (200, 200,
    // 200) never does, and cyan mixed half and half with that grey, about (100, 227, 227), still
    // counts.
    int cycloid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Scaled smoothly, the curve's cyan is mixed with the grey around it.
            if (colour.blue() > colour.red() + 60 && colour.green() > colour.red() + 60)
                ++cycloid;
        }
    }
    // More than 20 pixels are asked for, so that a few stray ones do not pass for a curve; a
    // failure prints the count.
    QVERIFY2(cycloid > 20, qPrintable(QString::number(cycloid)));

    // The same process object starts again with the same environment. The file from the first run
    // still lies at the picture's path, so its presence would prove nothing; status and message
    // are checked instead. A lesson that fails a thumbnail ends with 1, unlike the 2 of a faulty
    // command line.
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
    // Just the path is stored here, so the caller must keep the folder alive until the program has
    // ended.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // LANGUAGE and LC_ALL would win over the LANG set above and could turn the expected German
    // texts into another language.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    return environment;
}

// Turns the "how" of a row into arguments that write into the given folder. "thumbnail" and
// "sound" are matched by name, and whatever else comes, here "export", means the animation. The
// tests look for daumen.png, ton.wav and film.gif by these names, so a change here must be made
// there too.
QStringList asked(const QString &how, const QString &lesson, const QString &folder)
{
    if (how == QLatin1String("thumbnail"))
        return { QStringLiteral("--thumbnail"), lesson, folder + QStringLiteral("/daumen.png"),
            QStringLiteral("64") };
    if (how == QLatin1String("sound"))
        return { QStringLiteral("--export-sound"), folder + QStringLiteral("/ton.wav"), lesson };
    // One second at 10 frames a second asks for a short film, which keeps the test quick.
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
    for (const char *how : { "thumbnail", "export", "sound" }) {
        // A lesson that cannot be read ends a thumbnail with 1, but an animation or a sound with
        // 2, the status of a faulty command line.
        const int status = QByteArray(how) == "thumbnail" ? 1 : 2;
        QTest::addRow("%s of a device that never ends", how)
            << how << "/dev/zero" << status << "/dev/zero: Das ist ein Gerät, keine gewöhnliche Datei.";
        // "pipe" is no path but a mark: the test swaps it for a real pipe in its temporary folder,
        // which does not exist yet while the rows are made. That path is not known here, so the
        // expected text leaves it out.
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
#ifdef Q_OS_WIN
    // The skips look at the row's lesson and expected text, so on Windows the remaining rows would
    // still run.
    if (lesson.startsWith(QLatin1String("/dev/")))
        QSKIP("Windows keeps no devices among its files");
    if (problem.startsWith(QLatin1String("kein JSON")))
        QSKIP("Qt's own translations lie beside the installed program, not in the build");
#endif
    QTemporaryDir folder;
    QTemporaryDir settings;
    if (lesson == QLatin1String("pipe")) {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps no named pipes among its files");
#else
        lesson = folder.filePath(QStringLiteral("stunde.kurvix"));
        // Nobody ever opens this pipe for writing, so a program that simply opened it to read
        // would wait until the time below runs out. The lesson's ending .kurvix makes sure the
        // kind of file is what stops it, not its name.
        QCOMPARE(::mkfifo(QFile::encodeName(lesson).constData(), 0644), 0);
#endif
    }
    QProcess program;
    program.setProcessEnvironment(germanWithoutDisplay(settings));
    program.start(QStringLiteral(KURVIX_BINARY), asked(how, lesson, folder.path()));
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), status);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(said.contains(problem), qPrintable(said));
    // A refused job leaves no output behind, not even an empty or half-written file. Looking for
    // all three names spares a distinction by job.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("daumen.png"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("film.gif"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("ton.wav"))));
}

// Three jobs times two tools make six rows; the tool's name is also the name of its fixture in the
// folder "endless".
void CommandLineTest::endlessDrawingsEndFromTheCommandLine_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("tool");
    for (const char *how : { "thumbnail", "export", "sound" })
        for (const char *tool : { "cycloid", "lissajous" })
            QTest::addRow("%s of endless %s", how, tool) << how << tool;
}

// A thumbnail of a drawing without end shows what was drawn by the bound; an animation or a sound
// of it is refused with the reason.
void CommandLineTest::endlessDrawingsEndFromTheCommandLine()
{
    QFETCH(QString, how);
    QFETCH(QString, tool);
    QTemporaryDir folder;
    QTemporaryDir settings;
    QProcess program;
    program.setProcessEnvironment(germanWithoutDisplay(settings));
    // The tool's name fills the %1, so "cycloid" starts the program with endless/cycloid.kurvix.
    program.start(QStringLiteral(KURVIX_BINARY),
        asked(how, QStringLiteral(LESSON_FIXTURES "/endless/%1.kurvix").arg(tool), folder.path()));
    // Five minutes, far more than the other tests allow, because an endless drawing goes on until
    // it meets a bound and only then does the program end.
    QVERIFY(program.waitForFinished(300000));
    const QString said = QString::fromUtf8(program.readAllStandardError());
    if (how == QLatin1String("thumbnail")) {
        QCOMPARE(program.exitCode(), 0);
        // 64 is the size asked() passes on; a missing or unreadable picture would have a width of
        // 0.
        QCOMPARE(QImage(folder.filePath(QStringLiteral("daumen.png"))).width(), 64);
    } else if (how == QLatin1String("sound")) {
        // Heard as drawn, the cycloid's runs pass the longest sound before the bound of lines.
        QCOMPARE(program.exitCode(), 1);
        // Two parts are looked for: the file the sound was meant for, and the reason that it would
        // grow too long.
        QVERIFY2(said.contains(QStringLiteral("ton.wav: "))
                && said.contains(QStringLiteral("so lang wird keine Tondatei")),
            qPrintable(said));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("ton.wav"))));
    } else {
        // The status is 1 and not 2: command line and lesson are in order, and it is the drawing
        // itself that is refused for its number of lines.
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(said.contains(QStringLiteral("film.gif: Diese Zeichnung hat mehr als 1.000.000 Linien")),
            qPrintable(said));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("film.gif"))));
    }
}

// Supplies main(), which creates the application object and runs the slots of the class. The
// include after it brings in what moc generates for Q_OBJECT; a class declared in a .cpp file
// needs it there, or the program does not link.
QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
