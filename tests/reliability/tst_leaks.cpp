#include "SleepRecorder.h"

#include <app/AppShell.h>
#include <gui/CheckBox.h>
#include <gui/DataWindow.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>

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
enum Tool { Cycloid, Parabola, Lissajous, CosPhi };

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

// Small numbers for a drawing that is quick to the end, and varied kinds and circles, so that every
// pen and context of the tool is taken and given back.
void prepareCycloid(gui::DataWindow *window, int round)
{
    control<gui::SingleLineEdit>(window, "SLEPause")->TextValue(QStringLiteral("0"));
    control<gui::SingleLineEdit>(window, "SLEDurchlauf")->TextValue(QStringLiteral("0"));
    const char *kinds[] = { "rbPlane", "rbOutside", "rbInside" };
    control<gui::RadioButton>(window, kinds[round % 3])->click();
    // The circles take 361 segments each; a few rounds draw them.
    const bool circles = round % 25 == 0;
    control<gui::CheckBox>(window, "chkRollkreis")->Checked(circles);
    control<gui::CheckBox>(window, "chkFestkreis")->Checked(circles);
}

void prepareLissajous(gui::DataWindow *window, int)
{
    control<gui::SingleLineEdit>(window, "SLEKreise")->TextValue(QStringLiteral("0"));
}

void prepareCosPhi(gui::DataWindow *window, int round)
{
    control<gui::Slider>(window, "hslSpeed")->ThumbPosition(0);
    control<gui::CheckBox>(window, "chkStrom")->Checked(round % 2 == 0);
    control<gui::CheckBox>(window, "chkLeistung")->Checked(round % 3 != 0);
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
    gui::DataWindow *open(Tool tool);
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

gui::DataWindow *LeaksTest::open(Tool tool)
{
    switch (tool) {
    case Cycloid:
        shell->Cycloide();
        break;
    case Parabola:
        shell->Parabel();
        break;
    case Lissajous:
        shell->Lissajous();
        break;
    case CosPhi:
        shell->CosPhi();
        break;
    }
    const QList<gui::Window *> windows = shell->ownedWindows();
    return windows.size() == 1 ? dynamic_cast<gui::DataWindow *>(windows.first()) : nullptr;
}

void LeaksTest::openDrawAndCloseEveryTool_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("cycloid") << int(Cycloid);
    QTest::newRow("parabola") << int(Parabola);
    QTest::newRow("Lissajous") << int(Lissajous);
    QTest::newRow("cos-phi") << int(CosPhi);
}

void LeaksTest::openDrawAndCloseEveryTool()
{
    QFETCH(int, tool);
    SleepRecorder noWaiting;
    // Counted after the first round: the shell may make some objects once, on first need.
    qsizetype objectsAfterFirstRound = 0;

    for (int round = 0; round < Rounds; ++round) {
        QPointer<gui::DataWindow> window = open(Tool(tool));
        QVERIFY2(window, "the command opened no window");
        if (tool == Cycloid)
            prepareCycloid(window, round);
        else if (tool == Lissajous)
            prepareLissajous(window, round);
        else if (tool == CosPhi)
            prepareCosPhi(window, round);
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
