// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <gui/Control.h>

#include <QFileInfo>

namespace {

// A value as a message repeats it, shortened where it is long.
QString shown(const QString &value)
{
    return gui::Control::shortened(value);
}

} // namespace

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
    , m_thumbnailOption(QStringLiteral("thumbnail"),
          tr("Zeichnet die Kurve des ersten Fensters der Datei IN als PNG-Bild OUT von SIZE Pixeln, ohne "
             "Fenster."))
{
    m_parser.setApplicationDescription(tr("Zeichnet Kurven Schritt für Schritt."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addPositionalArgument(
        tr("unterricht.kurvix"), tr("Der Unterricht, der sich öffnet."), tr("[unterricht.kurvix]"));
    m_parser.addOptions({ m_fullScreenOption, m_zoomOption, m_languageOption, m_toolOption, m_setOption,
        m_drawOption, m_thumbnailOption });
}

void CommandLine::addOptions(const QList<QCommandLineOption> &options)
{
    m_parser.addOptions(options);
}

bool CommandLine::fault(const QString &problem)
{
    m_problem = problem;
    return false;
}

// Read before the application object exists, Qt's text does not know the program's name.
QString CommandLine::usage() const
{
    QString text = m_parser.helpText();
    return text.replace(QStringLiteral("<executable_name>"), m_program);
}

CommandLine::Outcome CommandLine::parse(const QStringList &arguments)
{
    if (!arguments.isEmpty())
        m_program = QFileInfo(arguments.constFirst()).fileName();
    if (!m_parser.parse(arguments)) {
        m_problem = m_parser.errorText();
        return Outcome::Fault;
    }
    if (m_parser.isSet(QStringLiteral("help")))
        return Outcome::Help;
    if (m_parser.isSet(QStringLiteral("version")))
        return Outcome::Version;
    const QStringList files = m_parser.positionalArguments();
    if (m_parser.isSet(m_thumbnailOption)) {
        bool whole = false;
        m_thumbnailSize = files.value(2).toInt(&whole);
        if (files.size() != 3 || !whole || m_thumbnailSize < 1 || m_thumbnailSize > LargestThumbnail) {
            fault(tr("--thumbnail: IN OUT SIZE, SIZE von 1 bis %1").arg(LargestThumbnail));
            return Outcome::Fault;
        }
        m_thumbnail = files;
        return Outcome::Thumbnail;
    }
    if (files.size() > 1) {
        fault(tr("Nur ein Unterricht auf einmal: %1").arg(shown(files.join(QStringLiteral(", ")))));
        return Outcome::Fault;
    }
    m_lessonFile = files.value(0);
    m_fullScreen = m_parser.isSet(m_fullScreenOption);
    if (m_parser.isSet(m_languageOption)) {
        const QString code = m_parser.value(m_languageOption);
        if (code != QLatin1String("de") && code != QLatin1String("en")) {
            fault(tr("--language: „%1“ ist weder de noch en").arg(shown(code)));
            return Outcome::Fault;
        }
        m_language = code;
    }
    if (!readZoom() || !readTool())
        return Outcome::Fault;
    return Outcome::Run;
}

bool CommandLine::readZoom()
{
    if (!m_parser.isSet(m_zoomOption))
        return true;
    const QString text = m_parser.value(m_zoomOption);
    bool whole = false;
    const int percent = text.toInt(&whole);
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
        const qsizetype equals = set.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return fault(tr("--set: „%1“ ist nicht FELD=WERT").arg(shown(set)));
        const QString field = set.left(equals);
        if (!m_tools.hasField(window.tool, field))
            return fault(tr("--set: %1 hat kein Feld „%2“").arg(window.tool, shown(field)));
        window.settings.insert(field, set.mid(equals + 1));
    }
    window.drawOnOpen = m_parser.isSet(m_drawOption);
    m_toolWindow = window;
    return true;
}
