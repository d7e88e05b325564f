// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SmallDisk.h"
#include "SurfacePixels.h"

#include <app/AppShell.h>
#include <app/LessonDialogs.h>
#include <app/LessonSession.h>
#include <app/LessonWindows.h>
#include <output/LightLook.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/DisplayProfile.h>
#include <gui/ProfileChoice.h>
#include <gui/Zoom.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonWriter.h>
#include <lesson/RecentLessons.h>
#include <tools/registry/ToolRegistry.h>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(LESSON_FIXTURES "/") + name;
}

ccOszillograph *canvasOf(const ToolWindow *window)
{
    return window->client()->findChild<ccOszillograph *>();
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the dialogs were asked and what they answer.
struct Answers {
    QString saveName;
    QString openName;
    LessonDialogs::Changes changes = LessonDialogs::Changes::Cancel;
    bool openAnyway = false;

    QStringList errors;
    QStringList openAnywayTexts;
    int changeQuestions = 0;
};

QList<ToolWindow *> visibleWindows(const AppShell &shell)
{
    QList<ToolWindow *> windows;
    for (QMdiSubWindow *frame : shell.mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
        auto *window = qobject_cast<ToolWindow *>(frame->widget());
        if (window && !window->isClosing() && !frame->isHidden())
            windows.append(window);
    }
    return windows;
}

// Runs the window's "Zeichnen" to its end, pauses not slept, and gives its canvas's picture. The
// repaint a new window waits for goes first, so that it wipes nothing of the drawing.
QImage drawn(ToolWindow *window)
{
    QCoreApplication::processEvents();
    SleepRecorder sleeps;
    QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
    QCoreApplication::processEvents();
    return canvasOf(window)->surface().copy();
}

} // namespace

class LessonTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyToolAndExampleComesBackAsSaved_data();
    void everyToolAndExampleComesBackAsSaved();
    void openingPlacesTheWindowsOnTheAreaAndDraws();
    void faultyLessonsAskBeforeAnythingChanges_data();
    void faultyLessonsAskBeforeAnythingChanges();
    void changesAreAskedAboutBeforeTheyGo_data();
    void changesAreAskedAboutBeforeTheyGo();
    void theTitleShowsTheLessonAndItsChanges();
    void aLessonBringsItsDisplayProfile_data();
    void aLessonBringsItsDisplayProfile();
    void aFailedSaveLeavesTheOldFile_data();
    void aFailedSaveLeavesTheOldFile();
    void aRecentLessonThatHasGoneLeavesTheList();
    void theLastWindowsComeBackWhenAsked();

private:
    std::unique_ptr<AppShell> newShell();

    QList<std::unique_ptr<AppShell>> shells;
    std::shared_ptr<Answers> answers;
    QTemporaryDir folder;
};

void LessonTest::init()
{
    QSettings().remove(QStringLiteral("Unterricht"));
    answers = std::make_shared<Answers>();
    LessonDialogs dialogs;
    dialogs.askSaveName = [a = answers](QWidget *, const QString &) { return a->saveName; };
    dialogs.askOpenName = [a = answers](QWidget *, const QString &) { return a->openName; };
    dialogs.askChanges = [a = answers](QWidget *, const QString &) {
        ++a->changeQuestions;
        return a->changes;
    };
    dialogs.askOpenAnyway = [a = answers](QWidget *, const QString &text) {
        a->openAnywayTexts.append(text);
        return a->openAnyway;
    };
    dialogs.showError
        = [a = answers](QWidget *, const QString &, const QString &text) { a->errors.append(text); };
    LessonDialogs::use(dialogs);
}

void LessonTest::cleanup()
{
    shells.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LessonDialogs::use({});
    gui::Zoom::instance().normal();
    LightLook::choose(false);
    gui::ProfileChoice::instance().choose(gui::DisplayProfile());
}

std::unique_ptr<AppShell> LessonTest::newShell()
{
    auto shell = std::unique_ptr<AppShell>(gui::Window::create<AppShell>());
    shell->Size(QSize(1100, 800));
    shell->Show();
    return shell;
}

// Every tool with the values it opens with and with each of its examples: saved, opened in another
// shell, the same settings, places and states, and after "Zeichnen" the same picture.
void LessonTest::everyToolAndExampleComesBackAsSaved_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("example");
    for (const ToolEntry &tool : ToolRegistry::all()) {
        QTest::addRow("%s, as it opens", qPrintable(tool.id)) << tool.id << -1;
        for (int index = 0; index < tool.examples().size(); ++index)
            QTest::addRow("%s, %s", qPrintable(tool.id), tool.examples().at(index).name) << tool.id << index;
    }
}

void LessonTest::everyToolAndExampleComesBackAsSaved()
{
    QFETCH(QString, tool);
    QFETCH(int, example);
    const ToolEntry *entry = ToolRegistry::byId(tool);
    auto saving = newShell();
    ToolWindow *window = saving->openTool(*entry);
    if (example >= 0)
        QVERIFY(window->applySettings(entry->examples().at(example).settings).isEmpty());
    if (entry->opens == ToolEntry::Opening::Centred)
        window->frame()->move(37, 21);
    answers->saveName = folder.filePath(tool + QString::number(example));
    QVERIFY(saving->lesson().saveAs());
    QVERIFY(QFile::exists(answers->saveName + QStringLiteral(".kurvix")));

    auto opening = newShell();
    QVERIFY(opening->lesson().open(answers->saveName + QStringLiteral(".kurvix")));
    QVERIFY2(answers->errors.isEmpty() && answers->openAnywayTexts.isEmpty(),
        qPrintable(answers->errors.join('\n') + answers->openAnywayTexts.join('\n')));
    QVERIFY(LessonWindows::take(*opening) == LessonWindows::take(*saving));
    QCOMPARE(visibleWindows(*opening).size(), 1);
    const QImage expected = drawn(window);
    QCOMPARE(drawn(visibleWindows(*opening).constFirst()), expected);
}

// The parabola saved far beyond a large screen's right edge opens whole in the shell's area, the
// maximised window stays maximised below the others, and the cycloid marked to draw does.
void LessonTest::openingPlacesTheWindowsOnTheAreaAndDraws()
{
    auto shell = newShell();
    SleepRecorder sleeps;
    QVERIFY(shell->lesson().open(fixture(QStringLiteral("places.kurvix"))));
    QVERIFY2(answers->openAnywayTexts.isEmpty(), qPrintable(answers->openAnywayTexts.join('\n')));
    const QList<ToolWindow *> windows = visibleWindows(*shell);
    QCOMPARE(windows.size(), 3);
    QCOMPARE(ToolRegistry::of(windows.at(0))->id, QStringLiteral("cosphi"));
    QVERIFY(windows.at(0)->frame()->isMaximized());
    const QSize area = shell->mdiArea()->viewport()->size();
    // Saved smaller than the window can be, it takes its smallest size.
    const QRect parabola = windows.at(1)->frame()->geometry();
    QCOMPARE(parabola.size(), QSize(500, 380).expandedTo(windows.at(1)->frame()->minimumSizeHint()));
    QCOMPARE(parabola.topLeft(), QPoint(area.width() - parabola.width(), 0));
    QCOMPARE(windows.at(1)->settings().value("vslA").toInt(), 5);
    QCOMPARE(windows.at(2)->frame()->geometry(), QRect(10, 20, 900, 480));
    QVERIFY(LightLook::chosen());

    ccOszillograph *canvas = canvasOf(windows.at(2));
    QVERIFY(!SurfacePixels::contains(canvas->surface(), ToolRegistry::byId("cycloid")->curveColours.first()));
    QTRY_VERIFY(
        SurfacePixels::contains(canvas->surface(), ToolRegistry::byId("cycloid")->curveColours.first()));
    QVERIFY(!SurfacePixels::contains(
        canvasOf(windows.at(1))->surface(), ToolRegistry::byId("parabola")->curveColours.first()));
}

// A file that cannot be opened says why and changes nothing; a file with values the windows cannot take
// names each of them and opens what can be used only when the user agrees.
void LessonTest::faultyLessonsAskBeforeAnythingChanges_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("windows");

    const QStringList before { "parabola" };
    QTest::newRow("not JSON") << "not_json.kurvix" << true << QStringList { "not_json.kurvix", "kein JSON" }
                              << false << before;
    QTest::newRow("newer") << "newer.kurvix" << true << QStringList { "newer.kurvix", "neueren Version" }
                           << false << before;
    QTest::newRow("not there") << "weg.kurvix" << true << QStringList { "weg.kurvix" } << false << before;
    const QStringList problems { "bad_slider.kurvix",
        "Fenster 2 (cosphi), hslPhase: 500 liegt nicht zwischen",
        "Fenster 2 (cosphi), chkStrom: „ja“ ist weder an noch aus" };
    QTest::newRow("bad values, refused") << "bad_slider.kurvix" << false << problems << true << before;
    QTest::newRow("bad values, opened anyway")
        << "bad_slider.kurvix" << true << problems << true << QStringList { "lissajous", "cosphi" };
    QTest::newRow("unknown tool, opened anyway")
        << "unknown_tool.kurvix" << true
        << QStringList { "Fenster 1 (pendulum): kein Werkzeug dieses Namens" } << true
        << QStringList { "cycloid" };
}

void LessonTest::faultyLessonsAskBeforeAnythingChanges()
{
    QFETCH(QString, file);
    QFETCH(bool, agree);
    QFETCH(QStringList, said);
    QFETCH(bool, asked);
    QFETCH(QStringList, windows);

    auto shell = newShell();
    shell->openTool(*ToolRegistry::byId("parabola"));
    answers->openAnyway = agree;
    QCOMPARE(shell->lesson().open(fixture(file)), asked && agree);
    QCOMPARE(answers->openAnywayTexts.size(), asked ? 1 : 0);
    const QString text = asked ? answers->openAnywayTexts.value(0) : answers->errors.value(0);
    for (const QString &part : said)
        QVERIFY2(text.contains(part), qPrintable(text));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList open;
    for (ToolWindow *window : visibleWindows(*shell))
        open.append(ToolRegistry::of(window)->id);
    QCOMPARE(open, windows);
    QCOMPARE(shell->mdiArea()->subWindowList().size(), windows.size());
}

// Quitting, or opening another lesson, with changes asks first: "Speichern" writes them, "Verwerfen"
// goes on without, "Abbrechen" stays.
void LessonTest::changesAreAskedAboutBeforeTheyGo_data()
{
    QTest::addColumn<bool>("quit");
    QTest::addColumn<LessonDialogs::Changes>("answer");
    for (bool quit : { true, false }) {
        const char *way = quit ? "quit" : "open another";
        QTest::addRow("%s, Speichern", way) << quit << LessonDialogs::Changes::Save;
        QTest::addRow("%s, Verwerfen", way) << quit << LessonDialogs::Changes::Discard;
        QTest::addRow("%s, Abbrechen", way) << quit << LessonDialogs::Changes::Cancel;
    }
}

void LessonTest::changesAreAskedAboutBeforeTheyGo()
{
    QFETCH(bool, quit);
    QFETCH(LessonDialogs::Changes, answer);
    auto shell = newShell();
    ToolWindow *window = shell->openTool(*ToolRegistry::byId("cycloid"));
    answers->saveName = folder.filePath(QStringLiteral("frage.kurvix"));
    QVERIFY(shell->lesson().save());
    const QByteArray saved = contents(answers->saveName);
    // Unchanged, nothing is asked.
    QVERIFY(shell->lesson().mayLeave());
    QCOMPARE(answers->changeQuestions, 0);

    window->applySettings({ { QStringLiteral("SLEFest"), QStringLiteral("77") } });
    answers->changes = answer;
    bool went = false;
    if (quit) {
        shell->close();
        went = !shell->isVisible();
    } else {
        went = shell->lesson().open(fixture(QStringLiteral("empty.kurvix")));
    }
    QCOMPARE(answers->changeQuestions, 1);
    QCOMPARE(went, answer != LessonDialogs::Changes::Cancel);
    if (answer == LessonDialogs::Changes::Save)
        QVERIFY(contents(answers->saveName).contains("\"SLEFest\": \"77\""));
    else
        QCOMPARE(contents(answers->saveName), saved);
    QCOMPARE(visibleWindows(*shell).size(), went ? 0 : 1);
}

void LessonTest::theTitleShowsTheLessonAndItsChanges()
{
    auto shell = newShell();
    QVERIFY(shell->lesson().open(fixture(QStringLiteral("unknown_field.kurvix"))) == false);
    answers->openAnyway = true;
    QVERIFY(shell->lesson().open(fixture(QStringLiteral("unknown_field.kurvix"))));
    QCOMPARE(shell->windowTitle(), QStringLiteral("Kurvix mit Custom Controls – unknown_field[*]"));
    QVERIFY(!shell->isWindowModified());
    QVERIFY(!shell->lesson().changed());
    visibleWindows(*shell).constFirst()->applySettings(
        { { QStringLiteral("SLEFest"), QStringLiteral("12") } });
    QVERIFY(shell->lesson().changed());
    QTRY_VERIFY(shell->isWindowModified());
    answers->saveName = folder.filePath(QStringLiteral("titel"));
    QVERIFY(shell->lesson().saveAs());
    QCOMPARE(shell->windowTitle(), QStringLiteral("Kurvix mit Custom Controls – titel[*]"));
    QVERIFY(!shell->isWindowModified());
    QCOMPARE(RecentLessons::all().first(), folder.filePath(QStringLiteral("titel.kurvix")));
}

// The profile and the width a lesson names are taken on opening, and what it leaves out stays as the
// program has it; saving keeps the profile in use, and a change of it counts as a change of the lesson.
void LessonTest::aLessonBringsItsDisplayProfile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("widthBefore");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("widthAfter");
    QTest::newRow("profile and width") << "beamer.kurvix"
                                       << "colour-blind-safe" << 1 << "beamer" << 3;
    QTest::newRow("width only") << "width_only.kurvix"
                                << "high-contrast" << 4 << "high-contrast" << 2;
    QTest::newRow("neither") << "empty.kurvix"
                             << "beamer" << 4 << "beamer" << 4;
}

void LessonTest::aLessonBringsItsDisplayProfile()
{
    QFETCH(QString, file);
    QFETCH(QString, before);
    QFETCH(int, widthBefore);
    QFETCH(QString, after);
    QFETCH(int, widthAfter);
    using gui::DisplayProfile;
    gui::ProfileChoice::instance().choose(DisplayProfile(*DisplayProfile::kindOf(before), widthBefore));
    auto shell = newShell();
    QVERIFY(shell->lesson().open(fixture(file)));
    QVERIFY2(answers->openAnywayTexts.isEmpty(), qPrintable(answers->openAnywayTexts.join('\n')));
    QCOMPARE(DisplayProfile::current(), DisplayProfile(*DisplayProfile::kindOf(after), widthAfter));
    QVERIFY(!shell->lesson().changed());

    gui::ProfileChoice::instance().choose(DisplayProfile(DisplayProfile::Kind::HighContrast, 1));
    QVERIFY(shell->lesson().changed());
    QTRY_VERIFY(shell->isWindowModified());
    answers->saveName = folder.filePath(QStringLiteral("darstellung.kurvix"));
    QVERIFY(shell->lesson().saveAs());
    QVERIFY(!shell->lesson().changed());
    const QByteArray saved = contents(answers->saveName);
    QVERIFY2(saved.contains("\"profile\": \"high-contrast\"") && saved.contains("\"lineWidth\": 1"),
        saved.constData());
}

// A full disk, a folder that may not be written to and a folder that has gone: the user learns why,
// and the old file stays exactly as it was.
void LessonTest::aFailedSaveLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("full disk") << "full";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("folder gone") << "gone";
}

void LessonTest::aFailedSaveLeavesTheOldFile()
{
    QFETCH(QString, where);
    const QByteArray old = LessonWriter::write(Lesson {});
    std::unique_ptr<SmallDisk> disk;
    QString fileName;
    if (where == QLatin1String("gone")) {
        fileName = folder.filePath(QStringLiteral("weg/alt.kurvix"));
    } else {
        const bool full = where == QLatin1String("full");
        disk = std::make_unique<SmallDisk>(full ? SmallDisk::Kind::Small : SmallDisk::Kind::ReadOnly, 48,
            QList<std::pair<QString, QByteArray>> { { QStringLiteral("alt.kurvix"), old } });
        if (!disk->usable())
            QSKIP(qPrintable(disk->whyNot()));
        if (full)
            disk->fill();
        fileName = disk->filePath(QStringLiteral("alt.kurvix"));
        QCOMPARE(contents(fileName), old);
    }
    auto shell = newShell();
    for (const ToolEntry &tool : ToolRegistry::all())
        shell->openTool(tool);
    answers->saveName = fileName;
    QVERIFY(!shell->lesson().saveAs());
    QCOMPARE(answers->errors.size(), 1);
    QVERIFY2(
        answers->errors.first().contains(QStringLiteral("alt.kurvix")), qPrintable(answers->errors.first()));
    if (disk)
        QCOMPARE(contents(fileName), old);
    QVERIFY(shell->lesson().fileName().isEmpty());
    QVERIFY(!shell->lesson().changed());
}

void LessonTest::aRecentLessonThatHasGoneLeavesTheList()
{
    const QString kept = folder.filePath(QStringLiteral("bleibt.kurvix"));
    const QString gone = folder.filePath(QStringLiteral("geht.kurvix"));
    QCOMPARE(LessonFile::save(kept, Lesson {}), QString());
    QCOMPARE(LessonFile::save(gone, Lesson {}), QString());
    auto shell = newShell();
    QVERIFY(shell->lesson().open(kept));
    QVERIFY(shell->lesson().open(gone));
    QCOMPARE(RecentLessons::all(), (QStringList { gone, kept }));
    QFile::remove(gone);

    auto *menu = shell->findChild<QMenu *>(QStringLiteral("_Zuletzt"));
    QVERIFY(menu);
    shell->lesson().fillRecent(menu);
    QCOMPARE(menu->actions().size(), 2);
    menu->actions().first()->trigger();
    QCOMPARE(answers->errors.size(), 1);
    QVERIFY(answers->errors.first().contains(gone));
    QCOMPARE(RecentLessons::all(), QStringList { kept });
    for (int i = 0; i < 10; ++i)
        RecentLessons::add(folder.filePath(QStringLiteral("%1.kurvix").arg(i)));
    QCOMPARE(RecentLessons::all().size(), RecentLessons::Most);
    QCOMPARE(RecentLessons::all().first(), folder.filePath(QStringLiteral("9.kurvix")));
}

// Off, nothing is kept; on, the windows and the shell's place of the last quit come back.
void LessonTest::theLastWindowsComeBackWhenAsked()
{
    auto first = newShell();
    first->openTool(*ToolRegistry::byId("lissajous"))->applySettings({ { QStringLiteral("SLEFreqX"), "4" } });
    first->close();
    auto second = newShell();
    QVERIFY(!second->lesson().restoreFromLastTime());

    auto *restore = second->findChild<QAction *>(QStringLiteral("Wiederherstellen"));
    QVERIFY(restore && restore->isCheckable() && !restore->isChecked());
    restore->trigger();
    QVERIFY(LessonSession::restoresAtStart());
    second->openTool(*ToolRegistry::byId("lissajous"))
        ->applySettings({ { QStringLiteral("SLEFreqX"), "4" } });
    second->move(60, 70);
    const Lesson left = LessonWindows::take(*second);
    second->close();

    auto third = std::unique_ptr<AppShell>(gui::Window::create<AppShell>());
    third->Show();
    QVERIFY(third->lesson().restoreFromLastTime());
    QVERIFY(LessonWindows::take(*third) == left);
    QCOMPARE(third->size(), second->size());
    QVERIFY(!third->lesson().changed());
}

QTEST_MAIN(LessonTest)
#include "tst_lesson.moc"
