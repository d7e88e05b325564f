// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SmallDisk.h"
#include "SurfacePixels.h"

#include <app/AppShell.h>
#include <app/CommandLine.h>
#include <app/Language.h>
#include <app/LessonDialogs.h>
#include <app/LessonSession.h>
#include <app/LessonWindows.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/DisplayProfile.h>
#include <gui/ProfileChoice.h>
#include <gui/ValueLabel.h>
#include <gui/Zoom.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonWriter.h>
#include <lesson/RecentLessons.h>
#include <output/LightLook.h>
#include <output/SoundEntries.h>
#include <output/SoundOutput.h>
#include <output/SoundSupport.h>
#include <tools/cosphi/CosPhiCompensationGroup.h>
#include <tools/cosphi/CosPhiPanel.h>
#include <tools/cosphi/dtaCosPhi.h>
#include <tools/registry/ToolRegistry.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// LESSON_FIXTURES has to be a string literal supplied by the build, because it is joined to the
// "/" by literal concatenation before the name is added.
QString fixture(const QString &name)
{
    return QStringLiteral(LESSON_FIXTURES "/") + name;
}

// Searches all descendants of the client and takes the first oscillograph found. The result is
// null if a tool has none, and the callers here use it without asking, so a tool needs a canvas to
// be tested this way.
ccOszillograph *canvasOf(const ToolWindow *window)
{
    return window->client()->findChild<ccOszillograph *>();
}

// A file that cannot be opened and an empty file both give an empty array. Comparing with bytes
// known not to be empty therefore also proves that the file is still there.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the dialogs were asked and what they answer.
struct Answers {
    // Empty until a test sets it. Some tests give a name without ".kurvix" and expect the saved
    // file to carry that ending.
    QString saveName;
    QString openName;
    // A question the test did not prepare for is answered with Cancel, so the shell stays open and
    // its windows stay, and the test notices.
    LessonDialogs::Changes changes = LessonDialogs::Changes::Cancel;
    bool openAnyway = false;

    // Collects the texts passed to showError in the order they came. The title of the message is
    // not kept.
    QStringList errors;
    QStringList openAnywayTexts;
    // What the file dialogs were offered.
    QString suggestedName;
    // The start value handed to the open dialog, which the folder test compares with the documents
    // or home folder.
    QString offeredFolder;
    int changeQuestions = 0;
};

// Players that play nothing and say so.
class SilentPlayback : public SoundPlayback {
public:
    // The source is looked at but not kept, so nothing is ever pulled from it. With a null source
    // the player reports no problem and yet does not count as playing.
    Problem start(std::shared_ptr<SoundSource> source) override
    {
        m_playing = source != nullptr;
        return Problem::None;
    }
    void stop() override { m_playing = false; }
    bool playing() const override { return m_playing; }
    int underruns() const override { return 0; }
    qint64 framesWritten() const override { return 0; }

private:
    bool m_playing = false;
};

class SilentOutput : public SoundOutput {
public:
    // Hands out a new player on each call, owned by the caller, so two windows with sound do not
    // share their playing state.
    std::unique_ptr<SoundPlayback> playback() const override { return std::make_unique<SilentPlayback>(); }
};

// Stacking order runs from the lowest window to the topmost, so at(0) is the one furthest down.
// Tests that compare lists of tools or use an index rely on this.
QList<ToolWindow *> visibleWindows(const AppShell &shell)
{
    QList<ToolWindow *> windows;
    for (QMdiSubWindow *frame : shell.mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
        auto *window = qobject_cast<ToolWindow *>(frame->widget());
        // A closed window stays in the area's list until its deferred deletion has run, so those
        // on their way out are left out here. The cast also gives null for a frame that holds no
        // tool window.
        if (window && !window->isClosing() && !frame->isHidden())
            windows.append(window);
    }
    return windows;
}

// Runs the window's "Zeichnen" to its end, pauses not slept, and gives its canvas's picture. The
// repaint a new window waits for goes first, so that it wipes nothing of the drawing.
QImage drawn(ToolWindow *window)
{
    // Any repaint still posted is delivered here, before the drawing starts.
    QCoreApplication::processEvents();
    SleepRecorder sleeps;
    // Invoked by name, so the same helper serves every tool without knowing its class. The direct
    // connection makes the drawing finish before the call returns.
    QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
    QCoreApplication::processEvents();
    // A deep copy, so the picture handed back does not change if the canvas is drawn on again or
    // its window goes away.
    return canvasOf(window)->surface().copy();
}

} // namespace

// QtTest calls init() before and cleanup() after each data row, not just once per test. A function
// ending in _data fills the rows for the test of the same name.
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
    void problemsSpeakTheUsersTerms_data();
    void problemsSpeakTheUsersTerms();
    void changesAreAskedAboutBeforeTheyGo_data();
    void changesAreAskedAboutBeforeTheyGo();
    void theTitleShowsTheLessonAndItsChanges();
    void aLessonBringsItsDisplayProfile_data();
    void aLessonBringsItsDisplayProfile();
    void aFailedSaveLeavesTheOldFile_data();
    void aFailedSaveLeavesTheOldFile();
    void aRecentLessonThatHasGoneLeavesTheList();
    void theLastWindowsComeBackWhenAsked();
    void tonComesBackOnlyWhereTheUserOpensTheLesson_data();
    void tonComesBackOnlyWhereTheUserOpensTheLesson();
    void savingKeepsWhatCouldNotBeRead_data();
    void savingKeepsWhatCouldNotBeRead();
    void theCosPhiPanelComesBackAsSaved_data();
    void theCosPhiPanelComesBackAsSaved();
    void aToolAskedForOpensAsTheMenuOpensIt_data();
    void aToolAskedForOpensAsTheMenuOpensIt();
    void aLessonAtTheFirstStartTakesItsRoom_data();
    void aLessonAtTheFirstStartTakesItsRoom();
    void aMaximisedWindowFitsTheShellAsItGrows();
    void theDialogsStartInAFolderThatExists_data();
    void theDialogsStartInAFolderThatExists();

private:
    std::unique_ptr<AppShell> newShell();

    QList<std::unique_ptr<AppShell>> shells;
    // Replaced for every row. The dialog functions hold their own reference to the same object, so
    // what a test sets here is seen by the next dialog.
    std::shared_ptr<Answers> answers;
    // One folder for the whole run, removed with the test object. Files of earlier rows are still
    // in it, so a test needs names of its own or has to remove what it finds.
    QTemporaryDir folder;
};

// Gives every row the same start: no lesson settings from before, fresh answers, and dialogs that
// reply at once instead of waiting for a user.
void LessonTest::init()
{
    // Removes the key together with everything stored below it. The tests of the recent list and
    // of the last windows count on starting without such entries.
    QSettings().remove(QStringLiteral("Unterricht"));
    answers = std::make_shared<Answers>();
    LessonDialogs dialogs;
    // The lambdas capture the shared pointer by value rather than the test object, so the answers
    // live for as long as a dialog function that uses them is installed.
    dialogs.askSaveName = [a = answers](QWidget *, const QString &suggestion) {
        a->suggestedName = suggestion;
        return a->saveName;
    };
    dialogs.askOpenName = [a = answers](QWidget *, const QString &start) {
        a->offeredFolder = start;
        return a->openName;
    };
    // Counts the questions as well as answering them, so that a test can also prove that nothing
    // was asked.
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
    // The replacement is global: shells made before or after this call use the same dialogs, until
    // cleanup() puts the default set back.
    LessonDialogs::use(dialogs);
}

// Undoes what a row may have left in state shared by the whole process. The shells a test holds in
// local variables are already gone by now, since they end with the test function.
void LessonTest::cleanup()
{
    shells.clear();
    // Deferred deletions are asked for by type, because they are otherwise left to an event loop,
    // and none runs between two rows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LessonDialogs::use({});
    // Zoom, look and display profile belong to the program, not to a shell. A lesson can bring a
    // look and a profile, and without this reset the next row's windows and pictures would start
    // from them.
    gui::Zoom::instance().normal();
    LightLook::choose(false);
    gui::ProfileChoice::instance().choose(gui::DisplayProfile());
}

// Gives a shell of a known size, large enough for several tool windows, owned by the caller. Tests
// about the size of a first start or a restored one create the shell directly instead, as the
// fixed size would hide what they check.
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
        // An example of -1 means that no example is applied and the window keeps the values it
        // opened with. A tool with three examples thus gets four rows: -1, 0, 1 and 2.
        QTest::addRow("%s, as it opens", qPrintable(tool.id)) << tool.id << -1;
        for (int index = 0; index < tool.examples().size(); ++index)
            QTest::addRow("%s, %s", qPrintable(tool.id), tool.examples().at(index).name) << tool.id << index;
    }
}

void LessonTest::everyToolAndExampleComesBackAsSaved()
{
    QFETCH(QString, tool);
    QFETCH(int, example);
    // The lookup works from the id because the row carries just a string and a number. The id
    // comes from the registry itself, so the entry is there.
    const ToolEntry *entry = ToolRegistry::byId(tool);
    auto saving = newShell();
    ToolWindow *window = saving->openTool(*entry);
    // applySettings() answers with the list of values it could not take. An empty list is
    // required, or the comparison below would be about something other than the example.
    if (example >= 0)
        QVERIFY(window->applySettings(entry->examples().at(example).settings).isEmpty());
    // Moved off the spot where it opens, so that the second shell can match only by reading the
    // place from the file. A maximised window fills the area and has no such place to prove.
    if (entry->opens == ToolEntry::Opening::Centred)
        window->frame()->move(37, 21);
    // Tool and example number together make the name, for instance "parabola-1" or "parabola0", so
    // rows do not overwrite each other. The ending is left off to see that saving adds it.
    answers->saveName = folder.filePath(tool + QString::number(example));
    QVERIFY(saving->lesson().saveAs());
    QVERIFY(QFile::exists(answers->saveName + QStringLiteral(".kurvix")));

    auto opening = newShell();
    QVERIFY(opening->lesson().open(answers->saveName + QStringLiteral(".kurvix")));
    QVERIFY2(answers->errors.isEmpty() && answers->openAnywayTexts.isEmpty(),
        qPrintable(answers->errors.join('\n') + answers->openAnywayTexts.join('\n')));
    // Compares everything the lesson records of both shells at once. It comes before the drawing,
    // so the states compared are those straight after opening.
    QVERIFY(LessonWindows::take(*opening) == LessonWindows::take(*saving));
    QCOMPARE(visibleWindows(*opening).size(), 1);
    // Both pictures come from a full run of the drawing in their own shell, so a setting that was
    // lost or rounded on the way through the file shows up as a different image.
    const QImage expected = drawn(window);
    QCOMPARE(drawn(visibleWindows(*opening).constFirst()), expected);
}

// The parabola saved far beyond a large screen's right edge opens whole in the shell's area, the
// maximised window stays maximised below the others, and the cycloid marked to draw does.
void LessonTest::openingPlacesTheWindowsOnTheAreaAndDraws()
{
    auto shell = newShell();
    // Stays in scope for the whole test, since the marked window draws from the event loop later
    // on and its pauses would otherwise be slept.
    SleepRecorder sleeps;
    QVERIFY(shell->lesson().open(fixture(QStringLiteral("places.kurvix"))));
    QVERIFY2(answers->openAnywayTexts.isEmpty(), qPrintable(answers->openAnywayTexts.join('\n')));
    // From the lowest to the topmost: the maximised window first, then the parabola, then the
    // cycloid. The indices below depend on that order.
    const QList<ToolWindow *> windows = visibleWindows(*shell);
    QCOMPARE(windows.size(), 3);
    QCOMPARE(ToolRegistry::of(windows.at(0))->id, QStringLiteral("cosphi"));
    QVERIFY(windows.at(0)->frame()->isMaximized());
    const QSize area = shell->mdiArea()->viewport()->size();
    // Saved smaller than the window can be, it takes its smallest size.
    const QRect parabola = windows.at(1)->frame()->geometry();
    // expandedTo() takes the larger value for width and height separately. With a smallest size of
    // 520 x 300, for example, the window would be 520 x 380.
    QCOMPARE(parabola.size(), QSize(500, 380).expandedTo(windows.at(1)->frame()->minimumSizeHint()));
    // A window too far right is pushed back until its right edge meets the area's. In an area 1000
    // wide, a window 500 wide would stand at x = 500.
    QCOMPARE(parabola.topLeft(), QPoint(area.width() - parabola.width(), 0));
    QCOMPARE(windows.at(1)->settings().value("vslA").toInt(), 5);
    QCOMPARE(windows.at(2)->frame()->geometry(), QRect(10, 20, 900, 480));
    // The light look is part of the lesson too, and opening it switches the whole program over.
    // cleanup() switches it back.
    QVERIFY(LightLook::chosen());

    ccOszillograph *canvas = canvasOf(windows.at(2));
    // Opening returns before anything is drawn, so the curve's colour must still be missing here.
    // Otherwise the wait that follows would prove nothing.
    QVERIFY(!SurfacePixels::contains(canvas->surface(), ToolRegistry::byId("cycloid")->curveColours.first()));
    QTRY_VERIFY(
        SurfacePixels::contains(canvas->surface(), ToolRegistry::byId("cycloid")->curveColours.first()));
    // Asked only after the cycloid has appeared, when the lesson's drawing has demonstrably
    // started. Earlier, an empty parabola canvas would say nothing.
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

    // The window open before the attempt. It has to be the one left whenever the lesson is not
    // opened.
    const QStringList before { "parabola" };
    // The files that cannot be opened have "agree" set to true on purpose: the user's consent must
    // not matter where no question is asked.
    QTest::newRow("not JSON") << "not_json.kurvix" << true << QStringList { "not_json.kurvix", "kein JSON" }
                              << false << before;
    QTest::newRow("newer") << "newer.kurvix" << true << QStringList { "newer.kurvix", "neueren Version" }
                           << false << before;
    QTest::newRow("not there") << "weg.kurvix" << true << QStringList { "weg.kurvix" } << false << before;
    // Fragments that must all occur in the one text shown. Two problems in the same file are both
    // listed, so the check of the values may not stop at the first.
    const QStringList problems { "bad_slider.kurvix",
        "Fenster 2 (Demo Blindleistung / Phasenwinkel), Phasenwinkel Cos-Phi: 500 liegt nicht zwischen",
        "Fenster 2 (Demo Blindleistung / Phasenwinkel), Strom: „ja“ ist weder an noch aus" };
    QTest::newRow("bad values, refused") << "bad_slider.kurvix" << false << problems << true << before;
    // The expected windows stand in stacking order, lowest first, and the parabola is not among
    // them because an opened lesson replaces what was there.
    QTest::newRow("bad values, opened anyway")
        << "bad_slider.kurvix" << true << problems << true << QStringList { "lissajous", "cosphi" };
    QTest::newRow("unknown tool, opened anyway")
        << "unknown_tool.kurvix" << true << QStringList { "Fenster 1: kein Werkzeug „pendulum“" } << true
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
    // open() gives true only in the case where the question was asked and answered with yes. A
    // refusal and an unreadable file both give false.
    QCOMPARE(shell->lesson().open(fixture(file)), asked && agree);
    QCOMPARE(answers->openAnywayTexts.size(), asked ? 1 : 0);
    // value(0) yields an empty string when the list is empty, so a missing message fails the check
    // below instead of ending the program.
    const QString text = asked ? answers->openAnywayTexts.value(0) : answers->errors.value(0);
    for (const QString &part : said)
        QVERIFY2(text.contains(part), qPrintable(text));
    // The windows that were replaced are deleted later. Unless those deletions are carried out
    // now, the count of the area's windows at the end would still include them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList open;
    for (ToolWindow *window : visibleWindows(*shell))
        open.append(ToolRegistry::of(window)->id);
    QCOMPARE(open, windows);
    // Counts the raw list, without the filter of visibleWindows(), so that a hidden or half-closed
    // frame left behind is found as well.
    QCOMPARE(shell->mdiArea()->subWindowList().size(), windows.size());
}

void LessonTest::problemsSpeakTheUsersTerms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("problem");
    QTest::newRow("German") << "de"
                            << "Fenster 2 (Parabeln), a: 1000 liegt nicht zwischen -10 und 10";
    QTest::newRow("English") << "en"
                             << "Window 2 (Parabolas), a: 1000 is not between -10 and 10";
}

// The question before opening names the window by its caption and the field by its label, in the
// program's language; a number for a field that holds the text of a number is taken as that text.
void LessonTest::problemsSpeakTheUsersTerms()
{
    QFETCH(QString, language);
    QFETCH(QString, problem);
    // Set before the shell exists, so that its windows are built with captions and labels in this
    // language.
    Language::apply(language);
    auto shell = newShell();
    answers->openAnyway = true;
    const bool opened = shell->lesson().open(fixture(QStringLiteral("numbers.kurvix")));
    // Put back before the first check, because a failing check leaves the function at once and the
    // following tests would then run in the wrong language.
    Language::apply(QStringLiteral("de"));
    QVERIFY(opened);
    const QString text = answers->openAnywayTexts.value(0);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The first line is the introduction, the others are one problem each. Exactly one may remain,
    // which also shows that the numbers given for text fields were not reported.
    QCOMPARE(lines.mid(1), QStringList { problem });
    const QList<ToolWindow *> windows = visibleWindows(*shell);
    QCOMPARE(windows.size(), 2);
    // The stored number has become the text the field holds. The same goes for 2.5 in the other
    // window, which keeps its decimal point.
    QCOMPARE(windows.at(0)->settings().value("SLEFest"), QVariant(QStringLiteral("50")));
    QCOMPARE(windows.at(0)->settings().value("SLEPause"), QVariant(QStringLiteral("0")));
    QCOMPARE(windows.at(1)->settings().value("SLEB"), QVariant(QStringLiteral("2.5")));
}

// Quitting, or opening another lesson, with changes asks first: "Speichern" writes them, "Verwerfen"
// goes on without, "Abbrechen" stays.
void LessonTest::changesAreAskedAboutBeforeTheyGo_data()
{
    QTest::addColumn<bool>("quit");
    QTest::addColumn<LessonDialogs::Changes>("answer");
    // Two ways of leaving times three answers gives six rows.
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
    // The lesson has no file yet, so save() gets its name from the dialog. From here on there is a
    // saved state that a change can be measured against.
    QVERIFY(shell->lesson().save());
    const QByteArray saved = contents(answers->saveName);
    // Unchanged, nothing is asked.
    QVERIFY(shell->lesson().mayLeave());
    QCOMPARE(answers->changeQuestions, 0);

    // One changed field is enough to make the lesson differ from its file, and the value 77 is
    // what is looked for in the file later.
    window->applySettings({ { QStringLiteral("SLEFest"), QStringLiteral("77") } });
    answers->changes = answer;
    bool went = false;
    // close() is refused by leaving the shell visible, so visibility tells whether it went.
    // Opening another lesson reports the same through its return value.
    if (quit) {
        shell->close();
        went = !shell->isVisible();
    } else {
        went = shell->lesson().open(fixture(QStringLiteral("empty.kurvix")));
    }
    // Exactly one question, so neither way of leaving may ask a second time while it closes the
    // windows.
    QCOMPARE(answers->changeQuestions, 1);
    QCOMPARE(went, answer != LessonDialogs::Changes::Cancel);
    if (answer == LessonDialogs::Changes::Save)
        QVERIFY(contents(answers->saveName).contains("\"SLEFest\": \"77\""));
    else
        QCOMPARE(contents(answers->saveName), saved);
    // Both ways end without a window: the quit closes it, and the other lesson is empty. After
    // Cancel the cycloid is still open.
    QCOMPARE(visibleWindows(*shell).size(), went ? 0 : 1);
}

void LessonTest::theTitleShowsTheLessonAndItsChanges()
{
    auto shell = newShell();
    // The default answer is to refuse, so the first attempt must fail. The same file then opens
    // once the answer is changed.
    QVERIFY(shell->lesson().open(fixture(QStringLiteral("unknown_field.kurvix"))) == false);
    answers->openAnyway = true;
    QVERIFY(shell->lesson().open(fixture(QStringLiteral("unknown_field.kurvix"))));
    // windowTitle() gives the text with Qt's [*] placeholder still in it. Qt shows an asterisk
    // there, or nothing, depending on the modified flag.
    QCOMPARE(shell->windowTitle(), QStringLiteral("Kurvix mit Custom Controls – unknown_field[*]"));
    // A field that could not be taken does not make the lesson a changed one, although what is on
    // screen no longer covers the whole file.
    QVERIFY(!shell->isWindowModified());
    QVERIFY(!shell->lesson().changed());
    visibleWindows(*shell).constFirst()->applySettings(
        { { QStringLiteral("SLEFest"), QStringLiteral("12") } });
    QVERIFY(shell->lesson().changed());
    // changed() is right at once, whereas the window's mark follows with the event loop and has to
    // be waited for.
    QTRY_VERIFY(shell->isWindowModified());
    answers->saveName = folder.filePath(QStringLiteral("titel"));
    QVERIFY(shell->lesson().saveAs());
    QCOMPARE(shell->windowTitle(), QStringLiteral("Kurvix mit Custom Controls – titel[*]"));
    QVERIFY(!shell->isWindowModified());
    // Saving under a new name also puts the file at the head of the recent list, with the ending
    // that was added.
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
    // The file names just the width: the profile stays high-contrast while the width goes from 4
    // to 2.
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
    // Chosen before the shell is made, as the program's own state. The names in the rows must be
    // ones kindOf() knows, since its result is used without a check.
    gui::ProfileChoice::instance().choose(DisplayProfile(*DisplayProfile::kindOf(before), widthBefore));
    auto shell = newShell();
    QVERIFY(shell->lesson().open(fixture(file)));
    QVERIFY2(answers->openAnywayTexts.isEmpty(), qPrintable(answers->openAnywayTexts.join('\n')));
    QCOMPARE(DisplayProfile::current(), DisplayProfile(*DisplayProfile::kindOf(after), widthAfter));
    // Taking over the lesson's own profile is no change, nor is keeping the program's where the
    // lesson names none.
    QVERIFY(!shell->lesson().changed());

    // High contrast with width 1 differs from what every row ends with (beamer 3, high-contrast 2,
    // beamer 4), so it is a real change each time.
    gui::ProfileChoice::instance().choose(DisplayProfile(DisplayProfile::Kind::HighContrast, 1));
    QVERIFY(shell->lesson().changed());
    QTRY_VERIFY(shell->isWindowModified());
    answers->saveName = folder.filePath(QStringLiteral("darstellung.kurvix"));
    QVERIFY(shell->lesson().saveAs());
    QVERIFY(!shell->lesson().changed());
    const QByteArray saved = contents(answers->saveName);
    // Looks at the raw text, so it also depends on the writer putting one space after the colon.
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
    // The bytes of an empty lesson serve as the old file. They are kept here to compare with after
    // the failed save.
    const QByteArray old = LessonWriter::write(Lesson {});
    std::unique_ptr<SmallDisk> disk;
    QString fileName;
    if (where == QLatin1String("gone")) {
        // The subfolder is not created, so there is no place to write to and no old file either.
        fileName = folder.filePath(QStringLiteral("weg/alt.kurvix"));
    } else {
        const bool full = where == QLatin1String("full");
        // The old file is handed over when the disk is made, since afterwards the read-only one
        // takes no more files.
        disk = std::make_unique<SmallDisk>(full ? SmallDisk::Kind::Small : SmallDisk::Kind::ReadOnly, 48,
            QList<std::pair<QString, QByteArray>> { { QStringLiteral("alt.kurvix"), old } });
        // Where such a disk cannot be provided, the row is skipped with the reason instead of
        // failing.
        if (!disk->usable())
            QSKIP(qPrintable(disk->whyNot()));
        // Filled after the old file is in place, so that the file is whole and just the new one
        // lacks room.
        if (full)
            disk->fill();
        fileName = disk->filePath(QStringLiteral("alt.kurvix"));
        // Makes sure the old file really is there first, or the comparison at the end would mean
        // nothing.
        QCOMPARE(contents(fileName), old);
    }
    auto shell = newShell();
    // With a window of every tool, the new lesson is longer than the empty one it is meant to
    // replace.
    for (const ToolEntry &tool : ToolRegistry::all())
        shell->openTool(tool);
    answers->saveName = fileName;
    QVERIFY(!shell->lesson().saveAs());
    // One message for one failure, and it has to name the file so that the user knows which save
    // went wrong.
    QCOMPARE(answers->errors.size(), 1);
    QVERIFY2(
        answers->errors.first().contains(QStringLiteral("alt.kurvix")), qPrintable(answers->errors.first()));
    if (disk)
        QCOMPARE(contents(fileName), old);
    // A failed save must not adopt the name: otherwise the next "Speichern" would take the lesson
    // as belonging to a file that was not written.
    QVERIFY(shell->lesson().fileName().isEmpty());
    QVERIFY(!shell->lesson().changed());
}

void LessonTest::aRecentLessonThatHasGoneLeavesTheList()
{
    const QString kept = folder.filePath(QStringLiteral("bleibt.kurvix"));
    const QString gone = folder.filePath(QStringLiteral("geht.kurvix"));
    // LessonFile::save() returns the error text, so an empty string means success.
    QCOMPARE(LessonFile::save(kept, Lesson {}), QString());
    QCOMPARE(LessonFile::save(gone, Lesson {}), QString());
    auto shell = newShell();
    QVERIFY(shell->lesson().open(kept));
    QVERIFY(shell->lesson().open(gone));
    // The lesson opened last stands first, which is why the first menu entry below is the one
    // whose file has gone.
    QCOMPARE(RecentLessons::all(), (QStringList { gone, kept }));
    QFile::remove(gone);

    auto *menu = shell->findChild<QMenu *>(QStringLiteral("_Zuletzt"));
    QVERIFY(menu);
    // The menu is filled from the current list. The removed file is still in it, as its absence
    // shows only on opening.
    shell->lesson().fillRecent(menu);
    QCOMPARE(menu->actions().size(), 2);
    menu->actions().first()->trigger();
    QCOMPARE(answers->errors.size(), 1);
    QVERIFY(answers->errors.first().contains(gone));
    QCOMPARE(RecentLessons::all(), QStringList { kept });
    // With the entry still there, ten more make eleven, which is more than the list may hold. The
    // files do not exist, so adding a path does not look for them.
    for (int i = 0; i < 10; ++i)
        RecentLessons::add(folder.filePath(QStringLiteral("%1.kurvix").arg(i)));
    QCOMPARE(RecentLessons::all().size(), RecentLessons::Most);
    QCOMPARE(RecentLessons::all().first(), folder.filePath(QStringLiteral("9.kurvix")));
}

// Off, nothing is kept; on, the windows and the shell's place of the last quit come back.
void LessonTest::theLastWindowsComeBackWhenAsked()
{
    // This shell closes with restoring switched off, so its window must not turn up in the next
    // one.
    auto first = newShell();
    first->openTool(*ToolRegistry::byId("lissajous"))->applySettings({ { QStringLiteral("SLEFreqX"), "4" } });
    first->close();
    auto second = newShell();
    QVERIFY(!second->lesson().restoreFromLastTime());

    auto *restore = second->findChild<QAction *>(QStringLiteral("Wiederherstellen"));
    // Restoring is off by default. The trigger that follows flips the checkable action, just as a
    // click in the menu does.
    QVERIFY(restore && restore->isCheckable() && !restore->isChecked());
    restore->trigger();
    QVERIFY(LessonSession::restoresAtStart());
    second->openTool(*ToolRegistry::byId("lissajous"))
        ->applySettings({ { QStringLiteral("SLEFreqX"), "4" } });
    second->move(60, 70);
    // Taken before close(), as the shell's windows go with it and there would be nothing left to
    // compare with.
    const Lesson left = LessonWindows::take(*second);
    second->close();

    // Not made with newShell(), which would set the size itself. The size compared below can then
    // only come from what the second shell left.
    auto third = std::unique_ptr<AppShell>(gui::Window::create<AppShell>());
    third->Show();
    QVERIFY(third->lesson().restoreFromLastTime());
    QVERIFY(LessonWindows::take(*third) == left);
    QCOMPARE(third->size(), second->size());
    // Windows brought back from the last time belong to no changed lesson, so quitting again
    // straight away need not ask.
    QVERIFY(!third->lesson().changed());
}

// "Ton" and "Ton zum Oszilloskop" are saved with the window; a lesson the user opens puts them back,
// one that opens with the program (its command line, the windows of the last time) leaves "Ton" off.
void LessonTest::tonComesBackOnlyWhereTheUserOpensTheLesson_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("opened by the user") << "user" << true;
    QTest::newRow("named on the command line") << "start" << false;
    QTest::newRow("the windows of the last time") << "restore" << false;
}

void LessonTest::tonComesBackOnlyWhereTheUserOpensTheLesson()
{
    QFETCH(QString, opening);
    QFETCH(bool, soundOn);
    // Declared before the shells and the guard, and therefore destroyed last: first the shells go,
    // then the guard takes the output out of use, then the object itself ends.
    SilentOutput output;
    SoundSupport::replaceWith(&output);
    // Runs on every way out, including a failed check. Without it the next test would find a
    // pointer to an output that no longer exists, or restoring still switched on.
    const auto restore = qScopeGuard([] {
        SoundSupport::replaceWith(nullptr);
        LessonSession::setRestoresAtStart(false);
    });
    // Has to be set before the first shell closes, because closing is when the windows are kept
    // for the next start.
    LessonSession::setRestoresAtStart(opening == QLatin1String("restore"));

    auto saving = newShell();
    ToolWindow *window = saving->openTool(*ToolRegistry::byId("lissajous"));
    SoundEntries *sound = SoundEntries::of(canvasOf(window));
    // Switching on can fail and says so, which is why the result is checked before anything is
    // saved.
    QVERIFY(sound && sound->setSoundOn(true));
    sound->setToOscilloscope(true);
    answers->saveName = folder.filePath(QStringLiteral("ton"));
    QVERIFY(saving->lesson().saveAs());
    const QString file = answers->saveName + QStringLiteral(".kurvix");
    // Reads the file itself instead of opening it as a lesson, so the two entries are proved to be
    // saved even in the rows where the sound stays off afterwards.
    const QJsonObject saved
        = QJsonDocument::fromJson(contents(file)).object().value("windows").toArray().first().toObject();
    QCOMPARE(saved.value("sound"), QJsonValue(true));
    QCOMPARE(saved.value("soundToOscilloscope"), QJsonValue(true));
    // For the "restore" row this is the step that matters: the windows of this quit are what the
    // next shell brings back.
    saving->close();

    auto opened = newShell();
    if (opening == QLatin1String("user"))
        QVERIFY(opened->lesson().open(file));
    else if (opening == QLatin1String("start"))
        QVERIFY(opened->lesson().open(file, LessonSession::Opening::AtStart));
    else
        QVERIFY(opened->lesson().restoreFromLastTime());
    QCOMPARE(visibleWindows(*opened).size(), 1);
    const SoundEntries *back = SoundEntries::of(canvasOf(visibleWindows(*opened).constFirst()));
    QVERIFY(back);
    // The menu entry and the canvas are checked separately, since a tick without sound, or sound
    // without a tick, would be wrong as well.
    QCOMPARE(back->soundOn(), soundOn);
    QCOMPARE(canvasOf(visibleWindows(*opened).constFirst())->soundOn(), soundOn);
    // The oscilloscope's choice comes back as saved; it only counts while "Ton" is on.
    QVERIFY(back->toOscilloscope());
}

void LessonTest::savingKeepsWhatCouldNotBeRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("a window of an unknown tool") << "unknown_tool.kurvix";
    QTest::newRow("a field its tool does not have") << "unknown_field.kurvix";
}

// Opened anyway, a lesson with windows or fields this program does not know says they stay; "Speichern"
// then writes them back unchanged, each window at its place, beside the changes made.
void LessonTest::savingKeepsWhatCouldNotBeRead()
{
    QFETCH(QString, file);
    // "Speichern" writes to the file that was opened, so the test works on a copy and the fixture
    // stays as it is.
    const QString copy = folder.filePath(file);
    // QFile::copy() does not overwrite, and a copy left from before would make it fail.
    QFile::remove(copy);
    QVERIFY(QFile::copy(fixture(file), copy));
    const QJsonArray before = QJsonDocument::fromJson(contents(copy)).object().value("windows").toArray();
    auto shell = newShell();
    answers->openAnyway = true;
    QVERIFY(shell->lesson().open(copy));
    QVERIFY2(answers->openAnywayTexts.value(0).contains(QStringLiteral("bleiben beim Speichern unverändert")),
        qPrintable(answers->openAnywayTexts.value(0)));
    // One window is shown in both rows. In the lesson with the unknown tool, that window is the
    // one of the other tool.
    QCOMPARE(visibleWindows(*shell).size(), 1);
    visibleWindows(*shell).constFirst()->applySettings(
        { { QStringLiteral("SLERoll"), QStringLiteral("7") } });
    QVERIFY(shell->lesson().changed());
    shell->Speichern();
    QVERIFY(answers->errors.isEmpty());
    QVERIFY(!shell->lesson().changed());

    const QJsonArray after = QJsonDocument::fromJson(contents(copy)).object().value("windows").toArray();
    // The file keeps as many windows as before, although the shell may show fewer of them.
    QCOMPARE(after.size(), before.size());
    for (qsizetype index = 0; index < before.size(); ++index) {
        const QJsonObject was = before.at(index).toObject();
        const QJsonObject is = after.at(index).toObject();
        // A window of an unknown tool must come back as the same object at the same index, with no
        // field added or lost.
        if (!ToolRegistry::byId(was.value("tool").toString())) {
            QCOMPARE(is, was);
            continue;
        }
        const QJsonObject settings = is.value("settings").toObject();
        QCOMPARE(settings.value("SLERoll").toString(), QStringLiteral("7"));
        const QJsonObject wasSettings = was.value("settings").toObject();
        // Walks the old settings, so new ones may have been added but none dropped or altered. A
        // fixture may therefore not hold SLERoll with a value other than 7, as the change made
        // above would break this comparison.
        for (auto it = wasSettings.begin(); it != wasSettings.end(); ++it)
            QCOMPARE(settings.value(it.key()), it.value());
    }
}

void LessonTest::theCosPhiPanelComesBackAsSaved_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("element");
    // The sign of the phase decides which element compensates: -50 needs the capacitor, 50 the
    // coil.
    QTest::newRow("inductive, a capacitor") << -50 << "Kondensator C";
    QTest::newRow("capacitive, a coil") << 50 << "Spule L";
}

// Each of the panel's own settings, changed as the user changes it, makes the lesson a changed one;
// saved and opened again, the panel is as it was, and covered values stay covered.
void LessonTest::theCosPhiPanelComesBackAsSaved()
{
    QFETCH(int, phase);
    QFETCH(QString, element);
    auto shell = newShell();
    auto *window = qobject_cast<dtaCosPhi *>(shell->openTool(*ToolRegistry::byId("cosphi")));
    QVERIFY(window->applySettings({ { QStringLiteral("hslPhase"), phase } }).isEmpty());
    // The phase is part of the name, giving "panel-50.kurvix" and "panel50.kurvix", so the two
    // rows use different files.
    answers->saveName = folder.filePath(QStringLiteral("panel%1.kurvix").arg(phase));
    // Saved before the first change, so that changed() has a file to compare with.
    QVERIFY(shell->lesson().saveAs());
    CosPhiPanel *panel = window->panel();
    // A reference into the live window, not a copy. It is read again after the second shell has
    // opened, so the first shell must stay open until the end.
    Ui::CosPhiCompensationGroup &group = panel->compensationGroup()->ui;
    // Entries are found by position: 0 switches the compensation, 1 covers the values. Reordering
    // the context menu means adapting these numbers.
    const auto menuEntry = [panel](int index) { return panel->contextMenu()->actions().at(index); };
    // The order counts: the compensation is switched on before its group is used, and the target
    // is set before the button works with it. The lambdas refer to local variables, so the list
    // may not outlive this function.
    const QList<std::pair<const char *, std::function<void()>>> changes {
        { "Kompensation", [&] { menuEntry(0)->trigger(); } },
        { "Ziel-cos φ", [&] { group.spinTarget->setValue(0.9); } },
        { "Kompensieren", [&] { group.PBKompensieren->click(); } },
        { "Netzstrom", [&] { group.chkNetzstrom->click(); } },
        { "Werte verdecken", [&] { menuEntry(1)->trigger(); } },
        { "Mittelwert P", [&] { panel->findChild<QCheckBox *>(QStringLiteral("chkMittelwert"))->click(); } },
    };
    // Saving after each change brings the lesson back to unchanged, so each setting has to be
    // noticed by itself and cannot hide behind the one before. The name is passed on to tell which
    // one failed.
    for (const auto &[what, change] : changes) {
        change();
        QVERIFY2(shell->lesson().changed(), what);
        QVERIFY(shell->lesson().save());
        QVERIFY2(!shell->lesson().changed(), what);
    }
    QCOMPARE(group.elementLabel->text(), element);
    // A value above zero shows that the button really computed an element, so comparing it after
    // reopening means something.
    QVERIFY(group.spinElement->value() > 0.0);

    auto opening = newShell();
    QVERIFY(opening->lesson().open(answers->saveName));
    QVERIFY2(answers->openAnywayTexts.isEmpty(), qPrintable(answers->openAnywayTexts.join('\n')));
    QVERIFY(LessonWindows::take(*opening) == LessonWindows::take(*shell));
    auto *again = qobject_cast<dtaCosPhi *>(visibleWindows(*opening).constFirst());
    CosPhiPanel *reopened = again->panel();
    const Ui::CosPhiCompensationGroup &shown = reopened->compensationGroup()->ui;
    // isVisibleTo() asks whether the group would be shown within its window, whatever the state of
    // the shell around it.
    QVERIFY(reopened->compensationOn() && reopened->compensationGroup()->isVisibleTo(again));
    QCOMPARE(shown.elementLabel->text(), element);
    QCOMPARE(shown.spinElement->value(), group.spinElement->value());
    QCOMPARE(shown.spinTarget->value(), 0.9);
    QVERIFY(reopened->compensationGroup()->lineCurrentShown());
    QVERIFY(reopened->meanPowerShown());
    QVERIFY(reopened->valuesCovered());
    const QList<gui::ValueLabel *> values = reopened->findChildren<gui::ValueLabel *>();
    // Guards the loop below, which would pass without checking anything if no labels were found.
    QVERIFY(values.size() > 7);
    // Labels whose name starts with "scale" are exempt from covering. For the others, the covered
    // text must be what the reopened panel shows.
    for (const gui::ValueLabel *value : values) {
        if (!value->objectName().startsWith(QLatin1String("scale")))
            QVERIFY2(value->text() == gui::ValueLabel::coveredText(), qPrintable(value->objectName()));
    }
}

void LessonTest::aToolAskedForOpensAsTheMenuOpensIt_data()
{
    QTest::addColumn<QString>("tool");
    // One row for each tool in the registry, so a new tool is tested without a change here.
    for (const ToolEntry &tool : ToolRegistry::all())
        QTest::newRow(qPrintable(tool.id)) << tool.id;
}

// `--tool` names no place: the window opens where the tool's menu command opens it, maximised or
// centred.
void LessonTest::aToolAskedForOpensAsTheMenuOpensIt()
{
    QFETCH(QString, tool);
    const ToolEntry *entry = ToolRegistry::byId(tool);
    auto byMenu = newShell();
    // The reference place comes from a shell made by the same helper. Both shells have the same
    // size, so centred and maximised windows must end up with equal geometry.
    const QRect menuPlace = byMenu->openTool(*entry)->frame()->geometry();
    auto shell = newShell();
    CommandLine commandLine(LessonWindows::tools(), 100, 300);
    // As in the arguments of main(), the program's name comes first and is not taken for an
    // option.
    QCOMPARE(commandLine.parse({ QStringLiteral("kurvix"), QStringLiteral("--tool"), tool }),
        CommandLine::Outcome::Run);
    LessonWindows::showAbove(*shell, *commandLine.toolWindow());
    const QList<ToolWindow *> windows = visibleWindows(*shell);
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->frame()->isMaximized(), entry->opens == ToolEntry::Opening::Maximised);
    QCOMPARE(windows.first()->frame()->geometry(), menuPlace);
}

void LessonTest::aLessonAtTheFirstStartTakesItsRoom_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("fits"); // on the screen
    // The first place needs 30 + 500 = 530 by 40 + 380 = 420, more than the 400 x 300 of a first
    // start but within the screen. The second reaches 300 + 878 = 1178 across, so its row expects
    // a test screen narrower than that.
    QTest::newRow("room on the screen") << "parabola" << QRect(30, 40, 500, 380) << true;
    QTest::newRow("more room than the screen has") << "cycloid" << QRect(300, 200, 878, 470) << false;
}

// The shell of a first start is small. A lesson opened in it makes it grow to hold the lesson's
// windows at their places, as far as the screen reaches, and it stays on the screen.
void LessonTest::aLessonAtTheFirstStartTakesItsRoom()
{
    QFETCH(QString, tool);
    QFETCH(QRect, place);
    QFETCH(bool, fits);
    // Made without newShell(), because the size a first start gives is what the test begins from.
    auto shell = std::unique_ptr<AppShell>(gui::Window::create<AppShell>());
    shell->Show();
    // The shell has to be on the screen before its size and screen are used.
    QVERIFY(QTest::qWaitForWindowExposed(shell.get()));
    QCOMPARE(shell->size(), QSize(400, 300));
    Lesson lesson;
    // No settings are given, so the tool keeps the values it opens with and only the place
    // matters.
    lesson.windows.append({ tool, {}, place, LessonWindow::State::Normal, false });
    const QString file = folder.filePath(tool + QStringLiteral("-room.kurvix"));
    QCOMPARE(LessonFile::save(file, lesson), QString());
    QVERIFY(shell->lesson().open(file));
    QCoreApplication::processEvents();

    const QWidget *frame = visibleWindows(*shell).constFirst()->frame();
    // The window takes its smallest size where the place in the lesson is smaller, so the expected
    // size is raised the same way.
    const QSize size = place.size().expandedTo(frame->minimumSizeHint());
    const QRect area = shell->mdiArea()->viewport()->rect();
    const QRect screen = shell->screen()->availableGeometry();
    // frameGeometry() includes the title bar and borders, so these must be on the screen too and
    // not just the contents.
    QVERIFY2(screen.contains(shell->frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2").arg(shell->width()).arg(shell->height())));
    QCOMPARE(frame->size(), size);
    QVERIFY(area.contains(frame->geometry()) || !fits);
    if (fits) {
        QCOMPARE(frame->pos(), place.topLeft());
    } else {
        // Where the lesson asks for more than there is, the shell takes the full width of the
        // screen and no more.
        QCOMPARE(shell->frameGeometry().width(), screen.width());
        // Wider than the area: at its left edge, and at its place in height, above the scroll bar.
        QCOMPARE(frame->pos(), QPoint(0, place.y()));
        // In height there is room: from y = 200, a window 470 high ends at 669, and the area must
        // reach at least that far.
        QVERIFY(frame->geometry().bottom() <= area.bottom());
    }
}

// A maximised window from a lesson, in a shell too narrow for its panel beside the canvas: the panel
// lies below and the window is taller than the area. The shell made wide, the panel goes beside the
// canvas and the window fills the area again instead of keeping its height and leaving it to scroll.
void LessonTest::aMaximisedWindowFitsTheShellAsItGrows()
{
    auto shell = std::unique_ptr<AppShell>(gui::Window::create<AppShell>());
    shell->Show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.get()));
    Lesson lesson;
    // A maximised window needs no place, so it is left empty.
    lesson.windows.append({ QStringLiteral("rlc"), {}, {}, LessonWindow::State::Maximised, false });
    const QString file = folder.filePath(QStringLiteral("rlc-maximised.kurvix"));
    QCOMPARE(LessonFile::save(file, lesson), QString());
    QVERIFY(shell->lesson().open(file));
    QCoreApplication::processEvents();
    const QWidget *frame = visibleWindows(*shell).constFirst()->frame();
    QVERIFY(frame->isMaximized());

    // The window takes its size in steps: the area's, the panel's place, the fit that follows.
    const auto settle = [] {
        for (int step = 0; step < 3; ++step)
            QCoreApplication::processEvents();
    };
    // Wide enough for the window, not yet for its panel beside the canvas; then wide.
    shell->resize(894, 1000);
    settle();
    shell->resize(1280, 1000);
    settle();
    // The height is what goes wrong if the window keeps its tall shape. Both sizes are put into
    // the message, since the numbers tell which step did not happen.
    QVERIFY2(frame->height() <= shell->mdiArea()->height(),
        qPrintable(QStringLiteral("the window is %1 x %2 in an area of %3 x %4")
                       .arg(frame->width())
                       .arg(frame->height())
                       .arg(shell->mdiArea()->width())
                       .arg(shell->mdiArea()->height())));
    QVERIFY(frame->isMaximized());
    // The width is compared with the viewport, so a scroll bar taking room beside it would be
    // noticed too.
    QCOMPARE(frame->width(), shell->mdiArea()->viewport()->width());
}

void LessonTest::theDialogsStartInAFolderThatExists_data()
{
    QTest::addColumn<bool>("documents");
    QTest::newRow("with a documents folder") << true;
    QTest::newRow("without one") << false;
}

// A new lesson is offered in the documents folder, or where there is none in the home folder, as a
// whole path, never one the dialog would read relative to where it starts.
void LessonTest::theDialogsStartInAFolderThatExists()
{
    QFETCH(bool, documents);
#ifdef Q_OS_WIN
    // A skip leaves the function, so on Windows nothing below changes the environment.
    QSKIP("Windows names the user's folders itself, whatever HOME says");
#endif
    // Declared before the shell, so the folder is still there for as long as the shell may look at
    // it.
    const QTemporaryDir home;
    const QByteArray keptHome = qgetenv("HOME");
    const QByteArray keptConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // The documents folder can also be named in a configuration file of the desktop. Pointing to
    // an empty place keeps the settings of whoever runs the test out of it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    if (documents)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString expected = documents ? home.filePath(QStringLiteral("Documents")) : home.path();
    auto shell = newShell();
    // Both dialogs answer with an empty name, so nothing is saved or opened. All that counts is
    // what they were offered.
    shell->lesson().saveAs();
    shell->lesson().openChosen();
    // The environment is put back before the comparisons, since a failing one returns at once and
    // later tests would run with a home folder that has been removed.
    qputenv("HOME", keptHome);
    // qgetenv() gives an empty value for a variable that was not set, so in that case it is
    // removed again instead of being left set to nothing.
    if (keptConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", keptConfig);
    // With a documents folder this is the home path plus "/Documents/Unterricht.kurvix", otherwise
    // the home path plus "/Unterricht.kurvix".
    QCOMPARE(answers->suggestedName, expected + QStringLiteral("/Unterricht.kurvix"));
    QCOMPARE(answers->offeredFolder, expected);
}

// Provides main() with the application object the windows need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(LessonTest)
#include "tst_lesson.moc"
