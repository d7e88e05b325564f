// SPDX-License-Identifier: GPL-3.0-or-later
// "Ton" and "Ton zum Oszilloskop" in a canvas's context menu: off at first, a player of the canvas's
// sound while "Ton" is checked and none after, back off with the reason in the shell's status bar
// where nothing can play, and the sound's end when its window closes.
#include "ContextMenu.h"
#include "TestWindow.h"

#include <canvas/ccOszillograph.h>
#include <gui/ShellWindow.h>
#include <output/SoundEntries.h>
#include <output/SoundOutput.h>
#include <output/SoundSupport.h>
#include <tools/sound/LiveSound.h>

#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the players did, in order: "start", "stop".
struct Log {
    QStringList events;
    std::shared_ptr<SoundSource> played;
    // The output went away under the players.
    bool lost = false;
};

class FakePlayback : public SoundPlayback {
public:
    FakePlayback(Log &log, Problem answer)
        : m_log(log)
        , m_answer(answer)
    {
    }
    ~FakePlayback() override { stop(); }
    Problem start(std::shared_ptr<SoundSource> source) override
    {
        m_log.events.append(QStringLiteral("start"));
        if (m_answer == Problem::None) {
            m_log.played = std::move(source);
            m_playing = true;
        }
        return m_answer;
    }
    void stop() override
    {
        if (!m_playing)
            return;
        m_playing = false;
        m_log.played.reset();
        m_log.events.append(QStringLiteral("stop"));
    }
    bool playing() const override { return m_playing && !m_log.lost; }
    int underruns() const override { return 0; }
    qint64 framesWritten() const override { return 0; }

private:
    Log &m_log;
    Problem m_answer;
    bool m_playing = false;
};

class FakeOutput : public SoundOutput {
public:
    std::unique_ptr<SoundPlayback> playback() const override
    {
        return std::make_unique<FakePlayback>(log, answer);
    }
    mutable Log log;
    SoundPlayback::Problem answer = SoundPlayback::Problem::None;
};

} // namespace

Q_DECLARE_METATYPE(SoundPlayback::Problem)

class SoundEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tonPlaysTheCanvasSoundWhileChecked();
    void whereNothingPlaysTonGoesBackOffAndSaysWhy_data();
    void whereNothingPlaysTonGoesBackOffAndSaysWhy();
    void theOscilloscopeEntryIsUsableWhileTonIsOn();
    void closingTheWindowEndsItsSound_data();
    void closingTheWindowEndsItsSound();
    void anOutputThatGoesAwayTurnsTonOffAndSaysSo();

private:
    QPointer<gui::ShellWindow> shell;
    QPointer<TestWindow> window;
    FakeOutput output;
};

void SoundEntriesTest::init()
{
    output.log = {};
    output.answer = SoundPlayback::Problem::None;
    SoundSupport::replaceWith(&output);
    shell = gui::Window::create<gui::ShellWindow>();
    shell->resize(800, 600);
    shell->show();
    window = gui::Window::create<TestWindow>(shell.data());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void SoundEntriesTest::cleanup()
{
    SoundSupport::replaceWith(nullptr);
    SoundSupport::searchIn({});
    delete window;
    delete shell;
}

void SoundEntriesTest::tonPlaysTheCanvasSoundWhileChecked()
{
    SoundEntries *entries = SoundEntries::offer(window->canvas);
    QCOMPARE(SoundEntries::offer(window->canvas), entries);
    QVERIFY(!window->canvas->soundOn());

    const QStringList before = ContextMenu::choose(window->canvas, QStringLiteral("Ton"));
    QCOMPARE(before.mid(0, 2), QStringList({ QStringLiteral("Ton"), QString() }));
    QCOMPARE(output.log.events, QStringList { QStringLiteral("start") });
    QCOMPARE(output.log.played, std::static_pointer_cast<SoundSource>(window->canvas->liveSound()));
    const std::shared_ptr<SoundSource> first = output.log.played;
    QVERIFY(entries->soundOn());
    // The drawings tell the sound what they draw while it is on, and only then.
    QVERIFY(window->canvas->soundOn());

    const QStringList playing = ContextMenu::choose(window->canvas, QStringLiteral("Ton"));
    QCOMPARE(playing.first(), QStringLiteral("Ton  [x]"));
    QCOMPARE(output.log.events, QStringList({ QStringLiteral("start"), QStringLiteral("stop") }));
    QVERIFY(!output.log.played);
    QVERIFY(!entries->soundOn());
    QVERIFY(!window->canvas->soundOn());
    QCOMPARE(ContextMenu::choose(window->canvas, QString()).first(), QStringLiteral("Ton"));

    // A stopped player may still render its sound while it fades out on its thread: "Ton" on again
    // hands the next player a sound of its own, and the drawings tell that one.
    ContextMenu::choose(window->canvas, QStringLiteral("Ton"));
    QVERIFY(output.log.played);
    QVERIFY(output.log.played != first);
    QCOMPARE(output.log.played, std::static_pointer_cast<SoundSource>(window->canvas->liveSound()));
    QCOMPARE(window->canvas->soundTrace(), window->canvas->liveSound().get());
}

void SoundEntriesTest::whereNothingPlaysTonGoesBackOffAndSaysWhy_data()
{
    QTest::addColumn<bool>("moduleThere");
    QTest::addColumn<SoundPlayback::Problem>("answer");
    QTest::addColumn<QString>("said");
    QTest::newRow("no sound output") << true << SoundPlayback::Problem::NoDevice
                                     << "Kein Ton: Es ist kein Tonausgabegerät da.";
    QTest::newRow("an output that does not play")
        << true << SoundPlayback::Problem::DeviceFailed << "Kein Ton: Das Tonausgabegerät spielt nicht.";
    // Where the build has the module, the folder searched is the test's empty one.
#ifdef KURVIX_SOUND
    QTest::newRow("no sound module")
        << false << SoundPlayback::Problem::None
        << "Kein Ton: Das Ton-Modul „kurvix_sound“ ist nicht installiert (gesucht in: ";
#else
    QTest::newRow("a build without sound")
        << false << SoundPlayback::Problem::None << "Kein Ton: Dieses Kurvix wurde ohne Ton gebaut.";
#endif
}

void SoundEntriesTest::whereNothingPlaysTonGoesBackOffAndSaysWhy()
{
    QFETCH(bool, moduleThere);
    QFETCH(SoundPlayback::Problem, answer);
    QFETCH(QString, said);
    output.answer = answer;
    QTemporaryDir empty;
    if (!moduleThere) {
        SoundSupport::replaceWith(nullptr);
        SoundSupport::searchIn({ empty.path() });
    }
    SoundEntries *entries = SoundEntries::offer(window->canvas);
    QSignalSpy problems(entries, &SoundEntries::problem);

    ContextMenu::choose(window->canvas, QStringLiteral("Ton"));
    QVERIFY(!entries->soundOn());
    QVERIFY(!window->canvas->soundOn());
    QCOMPARE(problems.size(), 1);
    const QString text = problems.constFirst().constFirst().toString();
    QVERIFY2(text.startsWith(said), qPrintable(text));
    QCOMPARE(shell->statusBar()->currentMessage(), text);
    QCOMPARE(ContextMenu::choose(window->canvas, QString()).first(), QStringLiteral("Ton"));
#ifndef KURVIX_SOUND
    // Such a build says why at the entry too.
    if (!moduleThere)
        QCOMPARE(entries->findChildren<QAction *>().constFirst()->toolTip(),
            QStringLiteral("Dieses Kurvix wurde ohne Ton gebaut."));
#endif
    // No player holds the sound.
    QVERIFY(!output.log.played);
}

void SoundEntriesTest::theOscilloscopeEntryIsUsableWhileTonIsOn()
{
    window->canvas->setOffersSoundForOscilloscope(true);
    SoundEntries *entries = SoundEntries::offer(window->canvas);
    QVERIFY(entries->offersOscilloscope());
    // Greyed out while "Ton" is off: choosing it does nothing.
    const QStringList off = ContextMenu::choose(window->canvas, QStringLiteral("Ton zum Oszilloskop"));
    QCOMPARE(off.mid(0, 3),
        QStringList({ QStringLiteral("Ton"), QStringLiteral("Ton zum Oszilloskop"), QString() }));
    QVERIFY(!window->canvas->soundForOscilloscope());

    QVERIFY(entries->setSoundOn(true));
    ContextMenu::choose(window->canvas, QStringLiteral("Ton zum Oszilloskop"));
    QVERIFY(window->canvas->soundForOscilloscope());
    QVERIFY(entries->toOscilloscope());
    const QStringList on = ContextMenu::choose(window->canvas, QStringLiteral("Ton zum Oszilloskop"));
    QCOMPARE(on.mid(0, 2),
        QStringList({ QStringLiteral("Ton  [x]"), QStringLiteral("Ton zum Oszilloskop  [x]") }));
    QVERIFY(!window->canvas->soundForOscilloscope());
}

void SoundEntriesTest::closingTheWindowEndsItsSound_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::newRow("shown") << false;
    // Its canvas was hidden before the close.
    QTest::newRow("minimised") << true;
}

void SoundEntriesTest::closingTheWindowEndsItsSound()
{
    QFETCH(bool, minimised);
    SoundEntries *entries = SoundEntries::offer(window->canvas);
    QVERIFY(entries->setSoundOn(true));
    if (minimised) {
        window->frame()->showMinimized();
        QVERIFY(!window->canvas->isVisible());
        QCOMPARE(output.log.events, QStringList { QStringLiteral("start") });
    }
    window->closeFromOutside();
    QCOMPARE(output.log.events, QStringList({ QStringLiteral("start"), QStringLiteral("stop") }));
    QVERIFY(!output.log.played);
}

// The sound server ends while "Ton" plays: the next look at the menu finds "Ton" off, the status bar
// says why, and "Ton" chosen again tries afresh.
void SoundEntriesTest::anOutputThatGoesAwayTurnsTonOffAndSaysSo()
{
    SoundEntries *entries = SoundEntries::offer(window->canvas);
    QVERIFY(entries->setSoundOn(true));
    output.log.lost = true;
    QCOMPARE(ContextMenu::choose(window->canvas, QString()).first(), QStringLiteral("Ton"));
    QCOMPARE(
        shell->statusBar()->currentMessage(), QStringLiteral("Kein Ton: Das Tonausgabegerät spielt nicht."));
    QVERIFY(!window->canvas->soundOn());
    QVERIFY(!output.log.played);

    output.log.lost = false;
    ContextMenu::choose(window->canvas, QStringLiteral("Ton"));
    QVERIFY(entries->soundOn());
    QCOMPARE(output.log.events.count(QStringLiteral("start")), 2);
}

QTEST_MAIN(SoundEntriesTest)
#include "tst_soundentries.moc"
