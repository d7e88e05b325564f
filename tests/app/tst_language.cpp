// SPDX-License-Identifier: GPL-3.0-or-later
#include <app/AppShell.h>
#include <app/HelpWindow.h>
#include <app/Language.h>
#include <app/MachineFigures.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/Sleep.h>
#include <gui/VerticalSpinner.h>
#include <tools/registry/ToolRegistry.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

// Which language the program speaks, switching it while windows are open, the numbers that follow it,
// and the manual behind F1.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before everything else, while init and cleanup surround every test function and
    // every data row.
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
    void manualClosesByKey_data();
    void manualClosesByKey();
    void everyTopMenuHasAMnemonicOfItsOwn_data();
    void everyTopMenuHasAMnemonicOfItsOwn();

private:
    // For a change of language while windows are open. It also leaves a remembered choice behind,
    // which cleanup removes.
    void switchTo(const QString &code);
    // The texts of the whole menu tree in one flat list, so that two languages can be compared at
    // once.
    QStringList menuTexts() const;

    QPointer<AppShell> shell;
};

void LanguageTest::initTestCase()
{
    // These names decide where QSettings keeps its values. They must be set before the first
    // QSettings object, so that clearing the store doesn't touch the settings of the real program.
    QCoreApplication::setOrganizationName(QStringLiteral("KurvixTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_language"));
    // Drawings pause through this function. With an empty one they run through at once, for all
    // tests of the program.
    gui::setSleepFunction([](int) {});
}

void LanguageTest::init()
{
    // A language remembered by an earlier run would otherwise decide what the tests see.
    QSettings().clear();
    // Set before the shell is built, so it starts in German on any machine. Unlike choose(), this
    // must not store the language: rememberedChoiceWinsAtStart expects an empty store.
    Language::apply(QStringLiteral("de"));
    shell = gui::Window::create<AppShell>();
    shell->Caption(AppShell::title());
    shell->resize(1200, 800);
    shell->Show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void LanguageTest::cleanup()
{
    // The shell goes first, so that no window is left to be translated when the language is set
    // back.
    delete shell.data();
    Language::apply(QStringLiteral("de"));
    QSettings().clear();
}

// The language change reaches the windows through posted events.
void LanguageTest::switchTo(const QString &code)
{
    // Remembers the language as well as switching to it.
    Language::choose(code);
    // Without this the windows would still show the old texts when the caller reads them.
    // processEvents then handles what the change itself set off.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QStringList LanguageTest::menuTexts() const
{
    QStringList texts;
    // The lambda calls itself for submenus, which takes a variable with a named type, captured by
    // reference. A submenu's entries follow directly after their parent's text, so the order is
    // that of the menu as it reads.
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
    // The country doesn't matter for German. Every other language, and the "C" locale too, falls
    // back to English.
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
    // The machine's own language isn't known beforehand, so the expectation is worked out from it:
    // a French system gives "en", and the other language is then "de".
    const QString system = Language::fromLocale(QLocale::system());
    QCOMPARE(Language::atStart(), system);
    const QString other = system == "de" ? "en" : "de";
    // The opposite of the system's language is chosen, because choosing the same one would pass
    // even if nothing were remembered.
    Language::choose(other);
    QCOMPARE(Language::atStart(), other);
    // A code that isn't a language the program has must be ignored. The other language was stored
    // just before, so getting the system's one back shows that this key is read and its value
    // rejected.
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("xx"));
    QCOMPARE(Language::atStart(), system);
}

namespace {

// Texts of controls that some tool window has, in both languages.
struct ControlText {
    // The object name, kept as a plain C string because it also serves as the message when no
    // window has the control.
    const char *control;
    QString german;
    QString english;
};

// Relies on the up button being the spinner's first tool button. first() needs a list that isn't
// empty, so the spinner must have one.
QString upButtonName(const QWidget *spinner)
{
    return spinner->findChildren<QToolButton *>().first()->accessibleName();
}

} // namespace

// Every tool window is open with its first example drawn; the switch changes every text of the menu
// and the windows and keeps what is set in the windows and what the drawings left.
void LanguageTest::switchingRetranslatesOpenWindowsAndKeepsTheirPicture()
{
    // Kept from before the first switch, to be compared after the way back.
    const QStringList germanMenu = menuTexts();
    // What a window showed and had set before the switch, taken once its example was drawn.
    struct Open {
        const ToolEntry *tool;
        ToolWindow *window;
        QString caption;
        gui::Settings settings;
        QImage picture;
        QString runDisplay;
    };
    QList<Open> opened;
    for (const ToolEntry &tool : ToolRegistry::all()) {
        ToolWindow *window = shell->openTool(tool);
        QVERIFY(window->applyExample(tool.examples().first()).isEmpty());
        QCoreApplication::processEvents();
        // Only some windows show the run. For the others the pointer is null and an empty text is
        // stored.
        const auto *run = window->findChild<QLabel *>(QStringLiteral("txtDurchlauf"));
        // copy() makes an image with pixels of its own, so drawing on the canvas later can't
        // change what is kept here.
        opened.append({ &tool, window, window->Caption(), window->settings(),
            window->findChild<ccOszillograph *>()->surface().copy(), run ? run->text() : QString() });
        // Where there is a run display it must hold something by now; two empty texts would make
        // the later comparison say nothing.
        QVERIFY(!run || !run->text().isEmpty());
    }
    const QList<ControlText> texts {
        { "PBAbbruch", QStringLiteral("Abbruch"), QStringLiteral("Stop") },
        { "txtFest", QStringLiteral("Festkreis"), QStringLiteral("Fixed circle") },
        { "chkMittelwert", QStringLiteral("Mittelwert P"), QStringLiteral("Mean P") },
    };
    // The pointer to member picks the German or the English text of each entry, so one check
    // serves both directions.
    const auto checkTexts = [&](QString ControlText::*language, const QString &fixedCircleUp) {
        for (const ControlText &text : texts) {
            // Counts the controls found, so that a renamed control fails the test instead of
            // quietly dropping out of it. A name may appear in several windows, and each one is
            // checked.
            int found = 0;
            for (const Open &open : opened) {
                // Check boxes are abstract buttons too, so "chkMittelwert" is found here, while
                // "txtFest" is found as a label.
                if (const auto *button
                    = open.window->findChild<QAbstractButton *>(QLatin1String(text.control))) {
                    QCOMPARE(button->text(), text.*language);
                    ++found;
                } else if (const auto *label
                    = open.window->findChild<QLabel *>(QLatin1String(text.control))) {
                    QCOMPARE(label->text(), text.*language);
                    ++found;
                }
            }
            QVERIFY2(found > 0, text.control);
        }
        // Exactly one window has this spinner. The name of its button contains the label of the
        // field, so both the verb and the label have to be translated.
        int spinners = 0;
        for (const Open &open : opened) {
            if (const auto *spinner
                = open.window->findChild<gui::VerticalSpinner *>(QStringLiteral("vspFest"))) {
                QCOMPARE(upButtonName(spinner), fixedCircleUp);
                ++spinners;
            }
        }
        QCOMPARE(spinners, 1);
    };

    switchTo(QStringLiteral("en"));
    QVERIFY(shell->Caption().startsWith(QStringLiteral("Kurvix with Custom Controls")));
    // The entry carries its key after a tab inside the text, and the mnemonic's ampersand is part
    // of it as well.
    QCOMPARE(menuTexts().first(), QStringLiteral("E&xit\tALT+F4"));
    QVERIFY(menuTexts().contains(QStringLiteral("Manual\tF1")));
    checkTexts(&ControlText::english, QStringLiteral("Increase Fixed circle"));
    for (const Open &open : opened) {
        // Compared with the German caption as well as with the registry: if the registry's texts
        // didn't follow the language, the second comparison alone would still pass.
        QVERIFY(open.window->Caption() != open.caption);
        QCOMPARE(open.window->Caption(), open.tool->caption());
        QCOMPARE(open.window->accessibleName(), open.tool->caption());
        const auto *canvas = open.window->findChild<ccOszillograph *>();
        // The canvas has its own list of example titles, which must be renewed with the rest.
        QCOMPARE(canvas->examples().first(), open.tool->examples().first().title());
        // What the user set and what the drawing left stay.
        QCOMPARE(open.window->settings(), open.settings);
        // Compares the images pixel by pixel, so a window that wiped its canvas on the change of
        // language would be caught.
        QCOMPARE(canvas->surface(), open.picture);
        if (const auto *run = open.window->findChild<QLabel *>(QStringLiteral("txtDurchlauf")))
            QCOMPARE(run->text(), open.runDisplay);
    }
    // The frame in the MDI area has a title of its own, which must follow the caption. The list is
    // in order of creation, so its last entry belongs to the tool opened last.
    QCOMPARE(shell->mdiArea()->subWindowList().last()->windowTitle(), opened.last().tool->caption());
    // A fixed word, so that at least one title is checked against real English and not only
    // against the registry.
    QCOMPARE(
        opened.first().window->findChild<ccOszillograph *>()->examples().first(), QStringLiteral("Cardioid"));

    switchTo(QStringLiteral("de"));
    // The lists must agree in their texts, their order and their length, so an entry added or lost
    // while switching shows too.
    QCOMPARE(menuTexts(), germanMenu);
    checkTexts(&ControlText::german, QStringLiteral("Festkreis erhöhen"));
    for (const Open &open : opened) {
        QCOMPARE(open.window->Caption(), open.caption);
        QCOMPARE(open.window->findChild<ccOszillograph *>()->examples().first(),
            open.tool->examples().first().title());
        // After two switches the picture is still the one from the first drawing.
        QCOMPARE(open.window->findChild<ccOszillograph *>()->surface(), open.picture);
    }
    QCOMPARE(opened.first().window->findChild<ccOszillograph *>()->examples().first(),
        QStringLiteral("Kardioide"));
}

void LanguageTest::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("memory");
    QTest::addColumn<QString>("resources");
    // The leading space belongs to the expected text. German groups the digits with points,
    // English with commas, and a number of seven digits has two such places.
    QTest::newRow("German") << "de" << QStringLiteral("1.572.864 KB frei") << QStringLiteral(" 85 % frei");
    QTest::newRow("English") << "en" << QStringLiteral("1,572,864 KB free") << QStringLiteral(" 85 % free");
}

void LanguageTest::numbersFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, memory);
    QFETCH(QString, resources);
    // Both functions get only the number, so the language must be set before they are called.
    switchTo(language);
    QCOMPARE(freeMemoryText(1'572'864), memory);
    // The percentage has no digits to group; here only the word changes with the language.
    QCOMPARE(freeResourcesText(85), resources);
}

void LanguageTest::everyManualPageExistsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // One row for each language and page. The language is part of the row's name, so a failure
    // says which translation lacks the page.
    for (const char *language : { "de", "en" }) {
        QTest::addRow("%s/index", language) << language << QStringLiteral("index");
        for (const ToolEntry &tool : ToolRegistry::all())
            QTest::addRow("%s/%s", language, qPrintable(tool.manualPage)) << language << tool.manualPage;
    }
}

// Each page is there, has a title, and every page it links to is there too; a tool's page shows the
// tool as `make screenshots` draws it, and every picture a page shows is there.
void LanguageTest::everyManualPageExistsInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    switchTo(language);
    const QString path = HelpWindow::pageUrl(page).toString().mid(3); // "qrc:/…" → ":/…"
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString html = QString::fromUtf8(file.readAll());
    // Without the closing bracket, so that a heading with attributes counts too.
    QVERIFY(html.contains(QLatin1String("<h1")));
    // Matches links to pages with names in small letters and without a folder or an anchor. Links
    // of another form are not followed.
    const QRegularExpression link(QStringLiteral("href=\"([a-z]+)\\.html\""));
    for (const auto &match : link.globalMatch(html)) {
        const QString target = HelpWindow::pageUrl(match.captured(1)).toString().mid(3);
        QVERIFY2(QFile::exists(target), qPrintable(target));
    }
    // A window of its own, since its browser gives the address from which the page's relative
    // picture paths are resolved.
    HelpWindow help;
    help.showPage(page);
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (const auto &match : image.globalMatch(html)) {
        const QUrl url = help.browser()->source().resolved(QUrl(match.captured(1)));
        // Read directly from the resources. A missing file gives a null image of width 0, so the
        // size check below covers missing pictures as well as ones that are too small.
        const QImage picture = QImage(url.toString().mid(3));
        QVERIFY2(picture.width() >= 400 && picture.height() >= 300, qPrintable(url.toString()));
        // The browser must be able to load it too, because that is the way the picture reaches the
        // reader.
        QVERIFY(!help.browser()->loadResource(QTextDocument::ImageResource, url).isNull());
        ++pictures;
    }
    // The index may do without a picture, but a tool's page needs at least one; otherwise the loop
    // above would pass with nothing to check.
    QVERIFY(page == QLatin1String("index") || pictures > 0);
}

void LanguageTest::manualClosesByKey_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void LanguageTest::manualClosesByKey()
{
    QFETCH(QKeySequence, keys);
    shell->Anleitung();
    auto *help = shell->findChild<HelpWindow *>();
    QVERIFY(help && help->isVisible());
    // Shortcuts work only in the active window, so the key has to wait until the manual has become
    // it.
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Wherever the focus is in the window, the page too.
    help->browser()->setFocus();
    // Sent to the native window and not to one widget, so the keys take the route of real ones,
    // past the browser that has the focus.
    QTest::keySequence(help->windowHandle(), keys);
    // Closing only hides the manual. The pointer stays valid, and the same window is expected to
    // show again below.
    QVERIFY(!help->isVisible());
    QVERIFY(shell->isVisible());
    // It opens again on F1's command.
    shell->Anleitung();
    QVERIFY(help->isVisible());
}

// Alt and a letter, or F10 and a letter, reach every menu of the bar, in both languages, and no
// letter stands for two.
void LanguageTest::everyTopMenuHasAMnemonicOfItsOwn_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("English") << "en";
}

void LanguageTest::everyTopMenuHasAMnemonicOfItsOwn()
{
    QFETCH(QString, language);
    switchTo(language);
    // The letters already taken by earlier menus of the bar.
    QSet<QChar> letters;
    const QList<QAction *> bar = shell->menuBar()->actions();
    // With an empty bar the loop would have nothing to check and the test would pass.
    QVERIFY(!bar.isEmpty());
    for (const QAction *action : bar) {
        // Gives Alt and the letter for a text such as "&Datei", and an empty sequence when the
        // text has no ampersand.
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(action->text()));
        // Takes the character after the ampersand in small letters, so "&Datei" gives d, and a
        // capital and a small letter count as the same key.
        const QChar letter = action->text().at(action->text().indexOf(QLatin1Char('&')) + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
        letters.insert(letter);
    }
}

void LanguageTest::manualOpensAtTheActiveToolsPage()
{
    shell->Anleitung();
    auto *help = shell->findChild<HelpWindow *>();
    QVERIFY(help && help->isVisible());
    // No tool is open yet, so the manual begins with its index.
    QCOMPARE(help->page(), QStringLiteral("index"));
    QVERIFY(!help->browser()->toPlainText().isEmpty());

    for (const ToolEntry &tool : ToolRegistry::all()) {
        // The tool just opened is the active one, so the command must turn the manual, already
        // open, to that tool's page.
        shell->openTool(tool);
        shell->Anleitung();
        QCOMPARE(help->page(), tool.manualPage);
    }
    // The page of the last tool in German, to be compared with the English one.
    const QString german = help->browser()->toPlainText();

    switchTo(QStringLiteral("en"));
    // The open manual must stay at its page and load it in the new language by itself; the command
    // isn't given again.
    QCOMPARE(help->page(), ToolRegistry::all().last().manualPage);
    QCOMPARE(help->windowTitle(), QStringLiteral("Kurvix – Manual"));
    QVERIFY(help->browser()->toPlainText() != german);
}

// Makes the QApplication that the windows need and runs the slots in the order of their
// declaration.
QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
