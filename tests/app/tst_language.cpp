#include <app/AppShell.h>
#include <app/HelpWindow.h>
#include <app/Language.h>
#include <app/MachineFigures.h>
#include <gui/Sleep.h>
#include <gui/VerticalSpinner.h>
#include <tools/cosphi/dtaCosPhi.h>
#include <tools/cycloid/dtaCycloide.h>

#include <QCheckBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

// Which language the program speaks, switching it while windows are open, the numbers that follow it,
// and the manual behind F1.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void languageFromLocale_data();
    void languageFromLocale();
    void rememberedChoiceWinsAtStart();
    void switchingRetranslatesOpenWindowsAndKeepsTheirPicture();
    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();
    void everyManualPageExistsInBothLanguages_data();
    void everyManualPageExistsInBothLanguages();
    void manualOpensAtTheActiveToolsPage();

private:
    void switchTo(const QString &code);
    QStringList menuTexts() const;

    QPointer<AppShell> shell;
};

void LanguageTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("KurvixTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_language"));
    gui::setSleepFunction([](int) {});
}

void LanguageTest::init()
{
    QSettings().clear();
    Language::apply(QStringLiteral("de"));
    shell = gui::Window::create<AppShell>();
    shell->Caption(AppShell::title());
    shell->resize(1200, 800);
    shell->Show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void LanguageTest::cleanup()
{
    delete shell.data();
    Language::apply(QStringLiteral("de"));
    QSettings().clear();
}

// The language change reaches the windows through posted events.
void LanguageTest::switchTo(const QString &code)
{
    Language::choose(code);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QStringList LanguageTest::menuTexts() const
{
    QStringList texts;
    const std::function<void(const QList<QAction *> &)> collect = [&](const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            texts.append(action->text());
            if (action->menu())
                collect(action->menu()->actions());
        }
    };
    collect(shell->menuBar()->actions());
    return texts;
}

void LanguageTest::languageFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("Germany") << "de_DE"
                             << "de";
    QTest::newRow("Austria") << "de_AT"
                             << "de";
    QTest::newRow("Switzerland") << "de_CH"
                                 << "de";
    QTest::newRow("United States") << "en_US"
                                   << "en";
    QTest::newRow("France") << "fr_FR"
                            << "en";
    QTest::newRow("C") << "C"
                       << "en";
}

void LanguageTest::languageFromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(Language::fromLocale(QLocale(locale)), language);
}

void LanguageTest::rememberedChoiceWinsAtStart()
{
    const QString system = Language::fromLocale(QLocale::system());
    QCOMPARE(Language::atStart(), system);
    const QString other = system == "de" ? "en" : "de";
    Language::choose(other);
    QCOMPARE(Language::atStart(), other);
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("xx"));
    QCOMPARE(Language::atStart(), system);
}

void LanguageTest::switchingRetranslatesOpenWindowsAndKeepsTheirPicture()
{
    const QStringList germanMenu = menuTexts();
    shell->CosPhi();
    auto *cosPhi = qobject_cast<dtaCosPhi *>(shell->mdiArea()->subWindowList().last()->widget());
    QVERIFY(cosPhi);
    shell->Cycloide();
    auto *cycloid = qobject_cast<dtaCycloide *>(shell->mdiArea()->subWindowList().last()->widget());
    QVERIFY(cycloid);
    cycloid->ui.SLEDurchlauf->setText(QStringLiteral("1"));
    cycloid->ui.SLEFest->setText(QStringLiteral("90"));
    cycloid->PBZeichnen();
    QCoreApplication::processEvents();
    const QImage picture = cycloid->ui.CUS1->surface().copy();
    const QString runDisplay = cycloid->ui.txtDurchlauf->text();
    QVERIFY(!runDisplay.isEmpty());

    switchTo(QStringLiteral("en"));
    QVERIFY(shell->Caption().startsWith(QStringLiteral("Kurvix with Custom Controls")));
    QCOMPARE(cycloid->Caption(), QStringLiteral("Cycloids"));
    QCOMPARE(shell->mdiArea()->subWindowList().last()->windowTitle(), QStringLiteral("Cycloids"));
    QCOMPARE(cycloid->ui.PBZeichnen->text(), QStringLiteral("Draw"));
    QCOMPARE(cycloid->ui.PBAbbruch->text(), QStringLiteral("Stop"));
    QCOMPARE(cycloid->ui.txtFest->text(), QStringLiteral("Fixed circle"));
    QCOMPARE(menuTexts().first(), QStringLiteral("E&xit\tALT+F4"));
    QVERIFY(menuTexts().contains(QStringLiteral("Manual\tF1")));
    const auto *up = cycloid->ui.vspFest->findChildren<QToolButton *>().first();
    QCOMPARE(up->accessibleName(), QStringLiteral("Increase Fixed circle"));
    QCOMPARE(cycloid->ui.CUS1->examples().first(), QStringLiteral("Cardioid"));
    QCOMPARE(
        cosPhi->findChild<QCheckBox *>(QStringLiteral("chkMittelwert"))->text(), QStringLiteral("Mean P"));
    // What the user typed and what the drawing left stay.
    QCOMPARE(cycloid->ui.SLEFest->text(), QStringLiteral("90"));
    QCOMPARE(cycloid->ui.txtDurchlauf->text(), runDisplay);
    QCOMPARE(cycloid->ui.CUS1->surface(), picture);

    switchTo(QStringLiteral("de"));
    QCOMPARE(menuTexts(), germanMenu);
    QCOMPARE(cycloid->Caption(), QStringLiteral("Cycloiden"));
    QCOMPARE(cycloid->ui.PBZeichnen->text(), QStringLiteral("Zeichnen"));
    QCOMPARE(up->accessibleName(), QStringLiteral("Festkreis erhöhen"));
    QCOMPARE(cycloid->ui.CUS1->examples().first(), QStringLiteral("Kardioide"));
    QCOMPARE(cycloid->ui.CUS1->surface(), picture);
}

void LanguageTest::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("memory");
    QTest::addColumn<QString>("resources");
    QTest::newRow("German") << "de" << QStringLiteral("1.572.864 KB frei") << QStringLiteral(" 85 % frei");
    QTest::newRow("English") << "en" << QStringLiteral("1,572,864 KB free") << QStringLiteral(" 85 % free");
}

void LanguageTest::numbersFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, memory);
    QFETCH(QString, resources);
    switchTo(language);
    QCOMPARE(freeMemoryText(1'572'864), memory);
    QCOMPARE(freeResourcesText(85), resources);
}

void LanguageTest::everyManualPageExistsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const char *language : { "de", "en" }) {
        for (const char *page : { "index", "cycloid", "parabola", "lissajous", "cosphi" })
            QTest::addRow("%s/%s", language, page) << language << page;
    }
}

// Each page is there, has a title, and every page it links to is there too.
void LanguageTest::everyManualPageExistsInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    switchTo(language);
    const QString path = HelpWindow::pageUrl(page).toString().mid(3); // "qrc:/…" → ":/…"
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains(QLatin1String("<h1")));
    const QRegularExpression link(QStringLiteral("href=\"([a-z]+)\\.html\""));
    for (const auto &match : link.globalMatch(html)) {
        const QString target = HelpWindow::pageUrl(match.captured(1)).toString().mid(3);
        QVERIFY2(QFile::exists(target), qPrintable(target));
    }
}

void LanguageTest::manualOpensAtTheActiveToolsPage()
{
    shell->Anleitung();
    auto *help = shell->findChild<HelpWindow *>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->page(), QStringLiteral("index"));
    QVERIFY(!help->browser()->toPlainText().isEmpty());

    shell->CosPhi();
    shell->Anleitung();
    QCOMPARE(help->page(), QStringLiteral("cosphi"));
    const QString german = help->browser()->toPlainText();

    switchTo(QStringLiteral("en"));
    QCOMPARE(help->page(), QStringLiteral("cosphi"));
    QCOMPARE(help->windowTitle(), QStringLiteral("Kurvix – Manual"));
    QVERIFY(help->browser()->toPlainText() != german);
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
