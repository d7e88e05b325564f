// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"

#include <app/AppShell.h>
#include <canvas/ToolWindow.h>
#include <gui/DataWindow.h>
#include <gui/PushButton.h>
#include <tools/registry/ToolRegistry.h>

#include <QPointer>
#include <QTest>
#include <QTimer>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define KURVIX_LEAK_CHECK 1
#endif

namespace {

constexpr int Rounds = 500;

enum class Ending { Complete, Abbruch, Closed, NoDrawing };

// How the drawing of a round ends; most rounds stop early, so that 500 rounds stay quick.
Ending endingOf(int round)
{
    switch (round % 5) {
    case 0:
        return Ending::Complete;
    case 1:
    case 2:
        return Ending::Abbruch;
    case 3:
        return Ending::Closed;
    default:
        return Ending::NoDrawing;
    }
}

template <class T> T *control(gui::DataWindow *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no control %s", window->metaObject()->className(), name);
    return found;
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Small numbers for a drawing that is quick to the end, and varied kinds, circles and waves, so that
// every pen and context of the tool is taken and given back. Each window takes the values of the
// controls it has; the circles take 361 segments each, and a few rounds draw them.
gui::Settings quickRound(const ToolWindow *window, int round)
{
    const bool circles = round % 25 == 0;
    const gui::Settings all {
        { QStringLiteral("SLEPause"), QStringLiteral("0") },
        { QStringLiteral("SLEDurchlauf"), QStringLiteral("0") },
        { QStringLiteral("chkRollkreis"), circles },
        { QStringLiteral("chkFestkreis"), circles },
        { QStringLiteral("SLEKreise"), QStringLiteral("0") },
        { QStringLiteral("hslSpeed"), 0 },
        { QStringLiteral("chkStrom"), round % 2 == 0 },
        { QStringLiteral("chkLeistung"), round % 3 != 0 },
    };
    gui::Settings settings;
    const gui::Settings own = window->settings();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (own.contains(it.key()))
            settings.insert(it.key(), it.value());
    }
    // Where the radio button group chooses among the cycloid kinds, each round takes the next one.
    const QStringList kinds { QStringLiteral("rbPlane"), QStringLiteral("rbOutside"),
        QStringLiteral("rbInside") };
    if (kinds.contains(own.value(QStringLiteral("RBG1")).toString()))
        settings.insert(QStringLiteral("RBG1"), kinds.at(round % 3));
    return settings;
}

} // namespace

// Opening, drawing in and closing every tool window many times leaves nothing behind: no window, no
// object in the shell, and under LeakSanitizer no allocation that nothing points to any more (pens,
// device contexts, controls).
class LeaksTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openDrawAndCloseEveryTool_data();
    void openDrawAndCloseEveryTool();

private:
    ToolWindow *open(const ToolEntry &tool);
    QPointer<AppShell> shell;
};

void LeaksTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->Show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void LeaksTest::cleanup()
{
    runDeferredDeletes();
    delete shell.data();
}

ToolWindow *LeaksTest::open(const ToolEntry &tool)
{
    shell->openTool(tool);
    const QList<gui::Window *> windows = shell->ownedWindows();
    return windows.size() == 1 ? dynamic_cast<ToolWindow *>(windows.first()) : nullptr;
}

void LeaksTest::openDrawAndCloseEveryTool_data()
{
    QTest::addColumn<QString>("tool");
    for (const ToolEntry &tool : ToolRegistry::all())
        QTest::newRow(qPrintable(tool.id)) << tool.id;
}

void LeaksTest::openDrawAndCloseEveryTool()
{
    QFETCH(QString, tool);
    SleepRecorder noWaiting;
    // Counted after the first round: the shell may make some objects once, on first need.
    qsizetype objectsAfterFirstRound = 0;

    for (int round = 0; round < Rounds; ++round) {
        QPointer<ToolWindow> window = open(*ToolRegistry::byId(tool));
        QVERIFY2(window, "the command opened no window");
        const QList<gui::SettingProblem> refused = window->applySettings(quickRound(window, round));
        QVERIFY2(refused.isEmpty(), qPrintable(refused.value(0).message()));
        auto *zeichnen = control<gui::PushButton>(window, "PBZeichnen");
        auto *abbruch = window->findChild<gui::PushButton *>(QStringLiteral("PBAbbruch"));

        // The stop is handled in the first event processing of the drawing.
        const Ending ending = endingOf(round);
        if (ending == Ending::Abbruch && abbruch)
            QTimer::singleShot(0, abbruch, &QPushButton::click);
        else if (ending == Ending::Abbruch || ending == Ending::Closed)
            QTimer::singleShot(0, window, [window] { window->EndWindow(); });
        if (ending != Ending::NoDrawing)
            zeichnen->click();

        if (!window->isClosing())
            control<gui::PushButton>(window, "PBSchliessen")->click();
        QVERIFY(window->isClosing());
        runDeferredDeletes();
        QVERIFY2(window.isNull(), qPrintable(QStringLiteral("round %1 left its window").arg(round)));
        if (round == 0)
            objectsAfterFirstRound = shell->findChildren<QObject *>().size();
    }

    QVERIFY(shell->ownedWindows().isEmpty());
    QCOMPARE(shell->findChildren<QObject *>().size(), objectsAfterFirstRound);
#ifdef KURVIX_LEAK_CHECK
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif
}

QTEST_MAIN(LeaksTest)
#include "tst_leaks.moc"
