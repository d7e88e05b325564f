// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SpiralePens.h"
#include "SpiraleTool.h"
#include "SurfacePixels.h"
#include "dtaSpirale.h"

#include <app/AppShell.h>
#include <app/CommandLine.h>
#include <app/LessonWindows.h>
#include <bench/DrawingCases.h>
#include <bench/ToolWindows.h>
#include <gui/PushButton.h>
#include <lesson/LessonReader.h>
#include <lesson/LessonWriter.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

// A tool that is its folder and one registry entry: the fixture tool of this folder, added to the
// registry before anything lists the tools, shows in the menu, opens, draws through the shared
// buttons, goes into a lesson and comes back, is named on the command line and is measured by the
// benchmark, with no other file knowing of it. (The random user takes it in too: tst_randomuse
// --fixture-tool.)
class NewToolTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuHoldsItsEntry();
    void opensAndDrawsFromItsButtons();
    void nestedDrawingLeavesTheLocksToTheOuter();
    void lessonRoundTrip();
    void commandLineNamesIt_data();
    void commandLineNamesIt();
    void benchmarkListsItsCases();

private:
    dtaSpirale *openFromMenu();
    QPointer<AppShell> shell;
};

void NewToolTest::initTestCase()
{
    SpiraleTool::add();
}

void NewToolTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1200, 900);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void NewToolTest::cleanup()
{
    delete shell.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

dtaSpirale *NewToolTest::openFromMenu()
{
    QAction *command = shell->findChild<QAction *>(QStringLiteral("Spirale"));
    if (!command)
        return nullptr;
    command->trigger();
    QCoreApplication::processEvents();
    return shell->ownedWindows().isEmpty() ? nullptr
                                           : dynamic_cast<dtaSpirale *>(shell->ownedWindows().last());
}

// After the shipped tools' entries, before the pop-ups, with its id and text.
void NewToolTest::menuHoldsItsEntry()
{
    const QList<QAction *> bar = shell->menuBar()->actions();
    const qsizetype position = qsizetype(ToolRegistry::all().size());
    QVERIFY(bar.size() > position + 1);
    QCOMPARE(bar.at(position)->objectName(), QStringLiteral("Spirale"));
    QCOMPARE(bar.at(position)->text(), QStringLiteral("Spirale"));
    QCOMPARE(bar.at(position)->data().toInt(), 1901);
    QVERIFY(!bar.at(position)->menu());
    QVERIFY(bar.at(position + 1)->menu());
    QCOMPARE(bar.at(position - 1)->objectName(), ToolRegistry::all().at(position - 2).command);
}

// "Zeichnen" locks what the tool names while the spiral is drawn and unlocks it after; the curve
// is on the canvas in its pen; "Löschen" wipes it; "Schliessen" closes the window.
void NewToolTest::opensAndDrawsFromItsButtons()
{
    QPointer<dtaSpirale> window = openFromMenu();
    QVERIFY(window);
    QCOMPARE(ToolRegistry::of(window), ToolRegistry::byId(QStringLiteral("spirale")));
    QCOMPARE(window->Caption(), QStringLiteral("Spirale"));
    QVERIFY(!shell->mdiArea()->subWindowList().last()->isMaximized());

    int pausesWhileLocked = 0;
    SleepRecorder noWaiting([&](int) {
        if (!window->ui.PBZeichnen->isEnabled() && !window->ui.PBSchliessen->isEnabled()
            && window->ui.PBAbbruch->isEnabled() && !window->systemMenuEnabled())
            ++pausesWhileLocked;
    });
    window->ui.PBZeichnen->click();
    QCoreApplication::processEvents();
    QCOMPARE(noWaiting.pauses().size(), 3 * 360);
    QCOMPARE(pausesWhileLocked, noWaiting.pauses().size());
    QVERIFY(window->ui.PBZeichnen->isEnabled() && window->ui.PBSchliessen->isEnabled());
    QVERIFY(window->systemMenuEnabled());
    const QColor green = SpiralePens::Curve.colour();
    QVERIFY(SurfacePixels::count(window->ui.CUS1->surface(), green) > 100);

    window->ui.PBLoeschen->click();
    QCoreApplication::processEvents();
    QCOMPARE(SurfacePixels::count(window->ui.CUS1->surface(), green), 0);

    window->ui.PBSchliessen->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

// A drawing started inside another of the same window (from the program, with its button locked)
// unlocks nothing when it ends: the outer one still runs.
void NewToolTest::nestedDrawingLeavesTheLocksToTheOuter()
{
    QPointer<dtaSpirale> window = openFromMenu();
    QVERIFY(window);
    int pauses = 0;
    int pausesWhileLocked = 0;
    SleepRecorder noWaiting([&](int) {
        ++pauses;
        if (!window->ui.PBZeichnen->isEnabled() && !window->systemMenuEnabled())
            ++pausesWhileLocked;
        if (pauses == 10)
            window->PBZeichnen();
    });
    window->ui.PBZeichnen->click();
    QCoreApplication::processEvents();
    QCOMPARE(pauses, 2 * 3 * 360);
    QCOMPARE(pausesWhileLocked, pauses);
    QVERIFY(window->ui.PBZeichnen->isEnabled() && window->systemMenuEnabled());
}

void NewToolTest::lessonRoundTrip()
{
    dtaSpirale *window = openFromMenu();
    QVERIFY(window);
    QVERIFY(window->applySettings({ { QStringLiteral("SLEWindungen"), QStringLiteral("7") } }).isEmpty());
    const Lesson saved = LessonWindows::take(*shell);
    QCOMPARE(saved.windows.size(), 1);
    QCOMPARE(saved.windows.first().tool, QStringLiteral("spirale"));

    const LessonReader::Result read = LessonReader::read(LessonWriter::write(saved), LessonWindows::tools());
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join('\n')));
    QVERIFY(read.lesson == saved);

    QPointer<AppShell> other = gui::Window::create<AppShell>();
    other->resize(1200, 900);
    other->show();
    const LessonWindows::Prepared prepared = LessonWindows::prepare(*other, read.lesson, {});
    QVERIFY2(prepared.problems.isEmpty(), qPrintable(prepared.problems.join('\n')));
    LessonWindows::replace(*other, read.lesson, prepared);
    QCoreApplication::processEvents();
    const Lesson reopened = LessonWindows::take(*other);
    QCOMPARE(reopened.windows.size(), 1);
    QCOMPARE(reopened.windows.first().tool, QStringLiteral("spirale"));
    QCOMPARE(reopened.windows.first().settings, saved.windows.first().settings);
    QCOMPARE(reopened.windows.first().settings.value(QStringLiteral("SLEWindungen")), QVariant("7"));
    delete other.data();
}

void NewToolTest::commandLineNamesIt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::newRow("tool with a setting")
        << QStringList { "--tool", "spirale", "--set", "SLEAbstand=12", "--draw" } << QString();
    QTest::newRow("a field it lacks")
        << QStringList { "--tool", "spirale", "--set", "SLEFest=3" }
        << "--set: spirale hat kein Feld „SLEFest“ (es gibt SLEWindungen, SLEAbstand, SLEPause)";
}

void NewToolTest::commandLineNamesIt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    CommandLine line(LessonWindows::tools(), 100, 300);
    const CommandLine::Outcome outcome = line.parse(QStringList { QStringLiteral("kurvix") } + arguments);
    QCOMPARE(line.problem(), problem);
    if (!problem.isEmpty()) {
        QCOMPARE(outcome, CommandLine::Outcome::Fault);
        return;
    }
    QCOMPARE(outcome, CommandLine::Outcome::Run);
    QVERIFY(line.toolWindow());
    QCOMPARE(line.toolWindow()->tool, QStringLiteral("spirale"));
    QCOMPARE(line.toolWindow()->settings.value(QStringLiteral("SLEAbstand")), QVariant("12"));
    QVERIFY(line.toolWindow()->drawOnOpen);
}

// Its drawing is among the cases, in the order of the registry (last), and opens its window; a tool
// without cases is named.
void NewToolTest::benchmarkListsItsCases()
{
    QVERIFY2(toolsWithoutCases().isEmpty(), qPrintable(toolsWithoutCases().join('\n')));
    const QList<DrawingCaseMaker> makers = drawingCaseMakers();
    QVERIFY(!makers.isEmpty());
    const DrawingCase drawing = makers.last()(shell);
    QCOMPARE(drawing.name, QStringLiteral("spiral, per segment"));
    QCOMPARE(drawing.steps.size(), 3 * 360);
    QVERIFY(dynamic_cast<dtaSpirale *>(shell->ownedWindows().last()));
    drawing.close();
    QCOMPARE(toolCases(QStringLiteral("spirale")).aborts.size(), 1);

    QVERIFY(missingCases(QStringLiteral("ohne"), false).contains(QStringLiteral("has no benchmark cases")));
    QVERIFY(missingCases(QStringLiteral("spirale"), true).isEmpty());
}

QTEST_MAIN(NewToolTest)
#include "tst_newtool.moc"
