// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <gui/Control.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Turns the argument list into one Outcome and the values that belong to it. parse lets Qt split
// the arguments, answers help and version first, checks which options may stand together, and then
// leaves the values to the read methods, which store what they accept or end in fault with a
// message in m_problem. languageAsked and asksForNoWindow look at the raw arguments instead,
// because their answers are needed before parse can run. Options from elsewhere have to be added
// before asksForNoWindow or parse is called, as both depend on the registered names.
const QString ExportOption = QStringLiteral("export-animation");
const QString SoundOption = QStringLiteral("export-sound");
const QString ThumbnailOption = QStringLiteral("thumbnail");
const QString HelpFieldsOption = QStringLiteral("help-fields");
const QString EndOfOptions = QStringLiteral("--");

// An option that means something only beside another one.
struct Needs {
    QString option;
    QString needed;
};

// A job without a window, and the options that have no meaning for it.
struct Excludes {
    QString job;
    QStringList options;
};

// The names here are compared with what the user typed, so an option may be listed although
// another class registers it.
const QList<Needs> &needs()
{
    static const QList<Needs> table { { QStringLiteral("fps"), ExportOption },
        { QStringLiteral("seconds"), ExportOption } };
    return table;
}

// A pair is listed once, in the row of the job that the message names last: `--export-sound`
// beside `--export-animation` is refused by the animation's row, so the sound's row does not
// repeat it. `--tool` and `--set` are missing from both export rows because an export may take its
// curve from a tool.
const QList<Excludes> &excludes()
{
    static const QList<Excludes> table {
        { ThumbnailOption,
            { ExportOption, SoundOption, QStringLiteral("tool"), QStringLiteral("set"),
                QStringLiteral("draw"), QStringLiteral("zoom"), QStringLiteral("fullscreen") } },
        { ExportOption,
            { SoundOption, QStringLiteral("draw"), QStringLiteral("zoom"), QStringLiteral("fullscreen") } },
        { SoundOption, { QStringLiteral("draw"), QStringLiteral("zoom"), QStringLiteral("fullscreen") } },
    };
    return table;
}

// A value as a message repeats it, shortened where it is long.
QString shown(const QString &value)
{
    return gui::Control::shortened(value);
}

// A problem is said in one line, whatever the values it quotes hold.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        // The two Unicode separators are tested by name because their categories are not
        // Other_Control, which covers line feed, carriage return and tab. One character replaces
        // one, so the text keeps its length.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

// The value of `--language X` or `--language=X`, the last one given.
std::optional<QString> languageValue(const QStringList &arguments)
{
    static const QString Option = QStringLiteral("--language");
    std::optional<QString> value;
    // Starts at 1 to pass over the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == EndOfOptions)
            break;
        // The `++i` consumes the value, so it is not read as an option itself. A `--language` at
        // the very end has no value and is passed over here; parse reports it later.
        if (argument == Option && i + 1 < arguments.size())
            value = arguments.at(++i);
        else if (argument.startsWith(Option + QLatin1Char('=')))
            value = argument.mid(Option.size() + 1);
    }
    return value;
}

} // namespace

// An option given a value name (the third argument, such as PROZENT) takes a value; the others are
// plain switches. `--thumbnail` is a switch, so its IN, OUT and SIZE arrive as positional
// arguments and readThumbnail picks them up there.
CommandLine::CommandLine(const LessonTools &tools, int smallestZoom, int largestZoom)
    : m_tools(tools)
    , m_smallestZoom(smallestZoom)
    , m_largestZoom(largestZoom)
    , m_fullScreenOption(QStringLiteral("fullscreen"), tr("Das Fenster füllt den ganzen Bildschirm."))
    , m_zoomOption(QStringLiteral("zoom"),
          tr("Alle Fenster so groß (%1 bis %2 %).").arg(smallestZoom).arg(largestZoom), tr("PROZENT"))
    , m_languageOption(QStringLiteral("language"), tr("Die Sprache: de oder en."), QStringLiteral("de|en"))
    , m_toolOption(QStringLiteral("tool"),
          tr("Öffnet ein Fenster des Werkzeugs (%1).").arg(tools.ids().join(QStringLiteral(", "))),
          QStringLiteral("ID"))
    , m_setOption(
          QStringLiteral("set"), tr("Setzt ein Feld des Werkzeugs; mehrmals möglich."), tr("FELD=WERT"))
    , m_drawOption(QStringLiteral("draw"), tr("Das Werkzeug zeichnet gleich."))
    , m_thumbnailOption(ThumbnailOption,
          tr("Zeichnet die Kurve des ersten Fensters der Datei IN als PNG-Bild OUT von SIZE Pixeln, ohne "
             "Fenster."))
    , m_helpFieldsOption(
          HelpFieldsOption, tr("Nennt die Felder des Werkzeugs, die --set setzt."), QStringLiteral("ID"))
{
    m_parser.setApplicationDescription(tr("Zeichnet Kurven Schritt für Schritt."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addPositionalArgument(
        tr("unterricht.kurvix"), tr("Der Unterricht, der sich öffnet."), tr("[unterricht.kurvix]"));
    // Goes through addOptions rather than straight to the parser, so that the names of options
    // with values are noted too.
    addOptions({ m_fullScreenOption, m_zoomOption, m_languageOption, m_toolOption, m_setOption, m_drawOption,
        m_thumbnailOption, m_helpFieldsOption });
}

void CommandLine::addOptions(const QList<QCommandLineOption> &options)
{
    for (const QCommandLineOption &option : options)
        addOption(option);
}

void CommandLine::addOption(const QCommandLineOption &option)
{
    m_parser.addOption(option);
    // asksForNoWindow needs these names to step over values. An option added to m_parser directly
    // would be missing here, and its value could be taken for an option.
    if (!option.valueName().isEmpty())
        m_valueOptions.append(option.names());
}

// Returns false in every case, so that a check can store its message and fail in one statement. A
// second call would replace the first message, which is why callers stop at the first problem.
bool CommandLine::fault(const QString &problem)
{
    m_problem = oneLine(problem);
    return false;
}

QString CommandLine::usage() const
{
    QString text = m_parser.helpText();
    // Qt writes this placeholder into the help while no application object exists; with one, the
    // text already holds a name and nothing is replaced.
    return text.replace(QStringLiteral("<executable_name>"), m_program);
}

QString CommandLine::faultMessage() const
{
    return faultMessage(m_program, m_problem);
}

QString CommandLine::faultMessage(const QString &program, const QString &problem)
{
    // Both values go into one arg call, so a `%1` or `%2` inside the quoted problem stays as it is
    // instead of being filled in.
    return QStringLiteral("%1: %2\n").arg(program, problem) + tr("Alle Optionen: %1 --help").arg(program)
        + QLatin1Char('\n');
}

std::optional<QString> CommandLine::languageAsked(const QStringList &arguments)
{
    const std::optional<QString> value = languageValue(arguments);
    // An empty optional equals neither code, so a missing language and an unknown one both give
    // nullopt. The unknown one is reported by readLanguage.
    if (value == QLatin1String("de") || value == QLatin1String("en"))
        return value;
    return std::nullopt;
}

// Walks the raw list up to `--`. In `--zoom --help` the second word is the zoom's value, so the
// answer is false; in `--zoom=100 --help` the value is part of the first word, nothing is skipped
// and the answer is true.
bool CommandLine::asksForNoWindow(const QStringList &arguments) const
{
    // Every name of an option counts after two dashes, the short ones too (--h, --v).
    static const QStringList Jobs { QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help"),
        QStringLiteral("help-all"), QStringLiteral("v"), QStringLiteral("version"), ThumbnailOption,
        HelpFieldsOption, ExportOption, SoundOption };
    // -h, -? and -v, also run together.
    static const QRegularExpression ShortJobs(QStringLiteral("^-[hv?]+$"));
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == EndOfOptions)
            return false;
        if (ShortJobs.match(argument).hasMatch())
            return true;
        if (!argument.startsWith(EndOfOptions))
            continue;
        // Drops the dashes and anything from the first `=`, so `--thumbnail=x` is looked up as
        // `thumbnail`.
        const QString name = argument.mid(2).section(QLatin1Char('='), 0, 0);
        if (Jobs.contains(name))
            return true;
        if (!argument.contains(QLatin1Char('=')) && m_valueOptions.contains(name))
            ++i;
    }
    return false;
}

CommandLine::Outcome CommandLine::parse(const QStringList &arguments)
{
    // With an empty list m_program keeps its default name.
    if (!arguments.isEmpty())
        m_program = QFileInfo(arguments.constFirst()).fileName();
    if (!m_parser.parse(arguments)) {
        fault(m_parser.errorText());
        return Outcome::Fault;
    }
    const QStringList given = m_parser.optionNames();
    if (given.contains(QStringLiteral("help-all")))
        return Outcome::HelpAll;
    // Help and version come before the checks below, so `--help --fps 30` shows the help rather
    // than a complaint about `--fps`. isSet also finds the short names, while optionNames lists
    // them as typed.
    if (m_parser.isSet(QStringLiteral("help")))
        return Outcome::Help;
    if (m_parser.isSet(QStringLiteral("version")))
        return Outcome::Version;
    // The `||` stops at the first failure, which keeps that problem's message.
    if (!optionsGoTogether() || !readLanguage())
        return Outcome::Fault;
    if (m_parser.isSet(m_helpFieldsOption))
        return readHelpFields() ? Outcome::HelpFields : Outcome::Fault;
    if (m_parser.isSet(m_thumbnailOption))
        return readThumbnail() ? Outcome::Thumbnail : Outcome::Fault;
    // An export's own options and its source are read by the export (AnimationCommandLine); the
    // tool's fields are checked here, as for a window.
    if (given.contains(ExportOption))
        return !m_parser.isSet(m_toolOption) || readTool() ? Outcome::Animation : Outcome::Fault;
    if (given.contains(SoundOption))
        return !m_parser.isSet(m_toolOption) || readTool() ? Outcome::Sound : Outcome::Fault;
    const QStringList files = m_parser.positionalArguments();
    if (files.size() > 1) {
        fault(tr("Nur ein Unterricht auf einmal: %1").arg(shown(files.join(QStringLiteral(", ")))));
        return Outcome::Fault;
    }
    // Empty when no file was named.
    m_lessonFile = files.value(0);
    m_fullScreen = m_parser.isSet(m_fullScreenOption);
    if (!readZoom() || !readTool())
        return Outcome::Fault;
    return Outcome::Run;
}

// Named as given, so that options another part of the program adds (the animation's) are checked
// as well, and without asking the parser of options it does not have.
bool CommandLine::optionsGoTogether()
{
    // With `--fps 30` alone, the first loop finds `fps` but not `export-animation` and refuses the
    // line.
    const QStringList given = m_parser.optionNames();
    for (const Needs &rule : needs()) {
        if (given.contains(rule.option) && !given.contains(rule.needed))
            return fault(tr("--%1 gilt nur zusammen mit --%2").arg(rule.option, rule.needed));
    }
    for (const Excludes &rule : excludes()) {
        if (!given.contains(rule.job))
            continue;
        for (const QString &option : rule.options) {
            if (given.contains(option))
                return fault(tr("--%1 geht nicht zusammen mit --%2").arg(option, rule.job));
        }
    }
    return true;
}

bool CommandLine::readLanguage()
{
    if (!m_parser.isSet(m_languageOption))
        return true;
    // The parser returns the last value given, the same one languageValue picks. The comparison is
    // exact, so `DE` is refused.
    const QString code = m_parser.value(m_languageOption);
    if (code != QLatin1String("de") && code != QLatin1String("en"))
        return fault(tr("--language: „%1“ ist weder de noch en").arg(shown(code)));
    m_language = code;
    return true;
}

bool CommandLine::readThumbnail()
{
    const QStringList files = m_parser.positionalArguments();
    bool whole = false;
    // A missing third argument reads as an empty string, which toInt rejects through `whole`, as
    // it does `64px`. The size is stored before the check, so it means something only after the
    // outcome Thumbnail: 4096 passes, 4097 does not.
    m_thumbnailSize = files.value(2).toInt(&whole);
    if (files.size() != 3 || !whole || m_thumbnailSize < 1 || m_thumbnailSize > LargestThumbnail)
        return fault(tr("--thumbnail: IN OUT SIZE, SIZE von 1 bis %1").arg(LargestThumbnail));
    m_thumbnail = files;
    return true;
}

bool CommandLine::readHelpFields()
{
    m_helpFieldsTool = m_parser.value(m_helpFieldsOption);
    if (!m_tools.knows(m_helpFieldsTool))
        return fault(tr("--help-fields: kein Werkzeug „%1“ (es gibt %2)")
                         .arg(shown(m_helpFieldsTool), m_tools.ids().join(QStringLiteral(", "))));
    return true;
}

bool CommandLine::readZoom()
{
    if (!m_parser.isSet(m_zoomOption))
        return true;
    const QString text = m_parser.value(m_zoomOption);
    bool whole = false;
    const int percent = text.toInt(&whole);
    // Both ends of the range are allowed, and whole numbers between the program's zoom steps pass
    // as well. `150%` fails because toInt accepts no trailing sign.
    if (!whole || percent < m_smallestZoom || percent > m_largestZoom)
        return fault(tr("--zoom: „%1“ ist keine Prozentzahl von %2 bis %3")
                         .arg(shown(text))
                         .arg(m_smallestZoom)
                         .arg(m_largestZoom));
    m_zoom = percent;
    return true;
}

bool CommandLine::readTool()
{
    // `--set` and `--draw` without `--tool` are refused, as there is no window they could apply
    // to.
    const QStringList sets = m_parser.values(m_setOption);
    if (!m_parser.isSet(m_toolOption)) {
        if (!sets.isEmpty() || m_parser.isSet(m_drawOption))
            return fault(tr("--set und --draw gelten dem Werkzeug von --tool"));
        return true;
    }
    LessonWindow window;
    window.tool = m_parser.value(m_toolOption);
    if (!m_tools.knows(window.tool))
        return fault(tr("--tool: kein Werkzeug „%1“ (es gibt %2)")
                         .arg(shown(window.tool), m_tools.ids().join(QStringLiteral(", "))));
    for (const QString &set : sets) {
        if (!readField(window.tool, set, window))
            return false;
    }
    window.drawOnOpen = m_parser.isSet(m_drawOption);
    // Stored last, so that a fault in one of the settings leaves m_toolWindow empty instead of
    // half filled.
    m_toolWindow = window;
    return true;
}

// One `--set FIELD=VALUE`: a field the tool has; its value is the window's to judge.
bool CommandLine::readField(const QString &tool, const QString &setting, LessonWindow &window)
{
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    // Covers both a missing `=` (-1) and an empty field name (0).
    if (equals <= 0)
        return fault(tr("--set: „%1“ ist nicht FELD=WERT").arg(shown(setting)));
    const QString field = setting.left(equals);
    if (!m_tools.hasField(tool, field))
        return fault(
            tr("--set: %1 hat kein Feld „%2“ (es gibt %3)").arg(tool, shown(field), fieldList(tool)));
    // Splits at the first `=`, so `a=b=c` sets field `a` to `b=c`, and `a=` sets it to an empty
    // text.
    window.settings.insert(field, setting.mid(equals + 1));
    return true;
}

QString CommandLine::fieldList(const QString &tool) const
{
    return m_tools.fields(tool).join(QStringLiteral(", "));
}
