// SPDX-License-Identifier: GPL-3.0-or-later
#include <app/HelpWindow.h>
#include <app/ManualBrowser.h>
#include <app/ManualIndex.h>
#include <tools/registry/ToolRegistry.h>

#include <QFile>
#include <QTest>
#include <QTextBrowser>

// The manual's start page lists the tools from the registry, each entry and menu row taken from the
// tool's own page.
class ManualIndexTest : public QObject {
    Q_OBJECT
private slots:
    void compose_data();
    void compose();
    void startPageListsEveryTool_data();
    void startPageListsEveryTool();
    void helpWindowShowsTheList();
};

using Pages = QList<QPair<QString, QString>>;

// Each row holds a start page, the tool pages as pairs of file name and HTML, and the exact
// result, so a line break too many or too few fails as well.
void ManualIndexTest::compose_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<QString>("composed");

    // One marker carries a remark in brackets and the other does not, and both have to be
    // recognised. Beenden and Hilfe stand around the menu marker so that a row put in the wrong
    // place shows.
    const QString start = "<ul>\n<!-- tools: index (from the pages) -->\n</ul>\n<table>\n"
                          "<tr>Beenden</tr>\n<!-- tools: menu -->\n<tr>Hilfe</tr>\n</table>";
    const QString a = "<title>A</title>\n<!-- index:\n<li>A – eins</li>\n-->\n<!-- menu:\n<tr>A</tr>\n-->\n";
    const QString b = "<title>B</title>\n<!-- index:\n<li>B – zwei</li>\n-->\n<!-- menu:\n<tr>B</tr>\n-->\n";
    // Page b comes before page a on purpose: sorting by name or title would swap them and fail.
    QTest::newRow("in the order given")
        << start << Pages { { "b.html", b }, { "a.html", a } }
        << "<ul>\n<li>B – zwei</li>\n<li>A – eins</li>\n</ul>\n<table>\n"
           "<tr>Beenden</tr>\n<tr>B</tr>\n<tr>A</tr>\n<tr>Hilfe</tr>\n</table>";
    // With nothing to insert, the whole marker line goes, its line break included, and no blank
    // line is left behind.
    QTest::newRow("no tools") << start << Pages {}
                              << "<ul>\n</ul>\n<table>\n<tr>Beenden</tr>\n<tr>Hilfe</tr>\n</table>";
    QTest::newRow("a page without its blocks is linked by its title")
        << start << Pages { { "c.html", "<title> C &amp; D </title><body>x</body>" } }
        << "<ul>\n<li><a href=\"c.html\">C &amp;amp; D</a></li>\n</ul>\n<table>\n"
           "<tr>Beenden</tr>\n<tr>Hilfe</tr>\n</table>";
    QTest::newRow("a start page without markers stays")
        << "<p>nur Text</p>" << Pages { { "a.html", a } } << "<p>nur Text</p>";
}

void ManualIndexTest::compose()
{
    QFETCH(QString, start);
    QFETCH(Pages, pages);
    QFETCH(QString, composed);
    QCOMPARE(ManualIndex::compose(start, pages), composed);
}

void ManualIndexTest::startPageListsEveryTool_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
}

// Every tool's page gives its entry and its row, and the start page shows them in the registry's
// order, with no marker left.
void ManualIndexTest::startPageListsEveryTool()
{
    QFETCH(QString, language);
    const QString start = ManualBrowser::startPage(language);
    QVERIFY(!start.contains(QStringLiteral("<!-- tools:")));
    // Starting at -1 lets a first entry at position 0 pass.
    qsizetype entryAt = -1;
    qsizetype rowAt = -1;
    for (const ToolEntry &tool : ToolRegistry::all()) {
        QFile file(QStringLiteral(":/manual/%1/%2.html").arg(language, tool.manualPage));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString page = QString::fromUtf8(file.readAll());
        const QString entry = ManualIndex::block(page, QStringLiteral("index"));
        const QString row = ManualIndex::block(page, QStringLiteral("menu"));
        QVERIFY2(
            entry.contains(QStringLiteral("href=\"%1.html\"").arg(tool.manualPage)), qPrintable(tool.id));
        // An empty row has to be caught here, because indexOf finds an empty string at 0 and the
        // order check below would pass for the first tool.
        QVERIFY2(!row.isEmpty(), qPrintable(tool.id));
        // One comparison catches both faults. A missing entry gives -1, which is never greater
        // than entryAt, and an entry at 80 after one at 120 is out of order.
        QVERIFY2(start.indexOf(entry) > entryAt, qPrintable(tool.id));
        QVERIFY2(start.indexOf(row) > rowAt, qPrintable(tool.id));
        entryAt = start.indexOf(entry);
        rowAt = start.indexOf(row);
    }
}

// What the reader sees: the manual's window at its start page links every tool's page.
void ManualIndexTest::helpWindowShowsTheList()
{
    HelpWindow help;
    help.showPage(QStringLiteral("index"));
    // QTextBrowser writes its own HTML from the loaded document, so the test looks for the link
    // targets and not for the pages' literal blocks.
    const QString shown = help.browser()->toHtml();
    for (const ToolEntry &tool : ToolRegistry::all())
        QVERIFY2(shown.contains(QStringLiteral("%1.html").arg(tool.manualPage)), qPrintable(tool.id));
    // Plain text has no markup, so this proves that an entry's wording is visible and not just its
    // link.
    QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("öffnet ein Zykloiden-Fenster.")));
}

QTEST_MAIN(ManualIndexTest)
#include "tst_manualindex.moc"
