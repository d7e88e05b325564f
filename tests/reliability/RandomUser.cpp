#include "RandomUser.h"

#include "UserInput.h"

#include <app/AppShell.h>
#include <app/SplashScreen.h>
#include <gui/CheckBox.h>
#include <gui/Clock.h>
#include <gui/DataWindow.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Sleep.h>
#include <gui/Slider.h>
#include <gui/VerticalSpinner.h>
#include <tools/registry/ToolRegistry.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Enough windows to nest drawings of every kind in each other, few enough to keep a run quick.
constexpr int MostWindows = 6;
// Drawings running at once, one inside the other.
constexpr int DeepestNesting = 4;
// A drawing stops at its next look at the continue flag. The event pass in which the stop was
// asked may deliver one more turn of ours once drawings nested in it have returned.
constexpr int PassesAfterStop = 1;
// The cycloid's two circles are drawn without handling events: 361 segments each.
constexpr int CircleSegments = 722;
constexpr int LinesKept = 60;

const int CommandAppende = 975;
const int CommandInfo = 981;

// What a careless or hostile user types: no number, signs alone, the ends of the 32-bit range and
// beyond, what other number formats accept, a very long text, letters outside ASCII, and some
// ordinary numbers so that ordinary drawings happen too.
const QStringList &hostileTexts()
{
    static const QStringList texts {
        QString(),
        QStringLiteral("abc"),
        QStringLiteral("-0"),
        QStringLiteral("2147483647"),
        QStringLiteral("-2147483648"),
        QStringLiteral("99999999999"),
        QStringLiteral("1e309"),
        QStringLiteral("nan"),
        QStringLiteral("0x1F"),
        QStringLiteral("1234567890").repeated(1000),
        QStringLiteral("Größe ÄÖÜ ß"),
        QStringLiteral("曲線 😀"),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("3"),
        QStringLiteral("-7"),
        QStringLiteral("25"),
        QStringLiteral("150"),
        QStringLiteral(" 12 "),
        QStringLiteral("+5"),
        QStringLiteral("1.9"),
    };
    return texts;
}

template <class T> QList<T *> controlsOf(gui::DataWindow *window)
{
    QList<T *> found;
    for (T *control : window->findChildren<T *>()) {
        if (control->Owner() == window)
            found.append(control);
    }
    return found;
}

template <class T> QList<T *> enabledOnly(const QList<T *> &controls)
{
    QList<T *> enabled;
    for (T *control : controls) {
        if (control->isEnabled())
            enabled.append(control);
    }
    return enabled;
}

gui::PushButton *buttonNamed(gui::DataWindow *window, const QString &name)
{
    for (gui::PushButton *button : controlsOf<gui::PushButton>(window)) {
        if (button->NameSym() == name)
            return button;
    }
    return nullptr;
}

QAction *commandAction(AppShell *shell, int id)
{
    for (QAction *action : shell->findChildren<QAction *>()) {
        if (action->data().toInt() == id && !action->text().isEmpty())
            return action;
    }
    return nullptr;
}

QString shortened(const QString &text)
{
    return text.size() > 24 ? text.left(12) + QStringLiteral("…(%1 characters)").arg(text.size()) : text;
}

} // namespace

RandomUser::RandomUser(quint64 seed, int actions, bool verbose)
    : m_seed(seed)
    , m_budget(actions)
    , m_verbose(verbose)
    , m_random(seed)
{
}

RandomUser::~RandomUser() = default;

void RandomUser::run()
{
    gui::setSleepFunction([this](int milliseconds) { onSleep(milliseconds); });
    gui::setTimerStarter(
        [this](QObject *context, int, bool, std::function<void()> fire) { startTimer(context, fire); });
    while (m_actionsDone < m_budget) {
        startShell();
        armTurn();
        const int code = QApplication::exec();
        if (code != 0)
            fail(QStringLiteral("the event loop ended with %1").arg(code));
        checkShellRunEnded();
    }
    gui::setTimerStarter({});
    gui::setSleepFunction({});
}

// A user may have enlarged the shell, or left it small so that the tool windows overhang it.
void RandomUser::startShell()
{
    m_shell = gui::Window::create<AppShell>();
    m_shell->Caption(QStringLiteral("Kurvix mit Custom Controls"));
    if (chance(0.5))
        m_shell->Size(QSize(1280, 1000));
    m_shell->Show();
    // As at the program's start: the splash screen over the shell, gone when its timer fires.
    auto *splash = gui::Window::create<SplashScreen>(nullptr);
    m_splash = splash;
    splash->Show();
    m_splashDue = m_passes + random(0, 400);
    m_quitting = false;
    m_passesSinceQuit = 0;
    ++m_shells;
    log(QStringLiteral("shell %1 opened").arg(m_shells));
}

// Timers fire when the driver lets their time pass; each is known by the object it belongs to.
void RandomUser::startTimer(QObject *context, const std::function<void()> &fire)
{
    if (context != m_splash)
        fail(QStringLiteral("a timer was started for a %1").arg(context->metaObject()->className()));
    m_timers.emplace_back(context, fire);
}

void RandomUser::passTime()
{
    auto timers = std::move(m_timers);
    m_timers.clear();
    for (auto &[context, fire] : timers) {
        if (!context)
            continue;
        log(QStringLiteral("two seconds have passed: the splash screen's timer fires"));
        fire();
        if (m_splash && m_splash->isVisible())
            fail(QStringLiteral("the splash screen stays after its timer"));
        if (m_splash)
            leave(m_splash, QStringLiteral("the splash screen"));
    }
}

void RandomUser::armTurn()
{
    if (m_turnPosted)
        return;
    m_turnPosted = true;
    QMetaObject::invokeMethod(this, &RandomUser::turn, Qt::QueuedConnection);
}

void RandomUser::turn()
{
    m_turnPosted = false;
    armTurn();
    ++m_passes;
    if (!m_frames.empty()) {
        Frame &inner = m_frames.back();
        ++inner.ownPasses;
        inner.sleepsSincePass = 0;
    }
    m_deepestNesting = std::max(m_deepestNesting, int(m_frames.size()));
    checkInvariants();
    if (m_passes >= m_splashDue)
        passTime();

    if (m_quitting || !m_shell)
        return;
    // A stop that was asked for is waited for: the drawing must end at its next look at the flag.
    if (!m_frames.empty() && m_frames.back().stopAsked)
        return;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        answerModal(modal);
        return;
    }
    if (m_rest > 0) {
        --m_rest;
        return;
    }
    act();
    // Between two actions the program handles its events a few times, a drawing draws on.
    m_rest = m_frames.empty() ? random(0, 2) : random(0, 5);
}

void RandomUser::act()
{
    if (!m_frames.empty()) {
        const Frame &inner = m_frames.back();
        if (!inner.modal && inner.ownPasses >= inner.patience) {
            stopInnermost();
            return;
        }
    }
    if (m_actionsDone >= m_budget) {
        quitShell();
        return;
    }
    const QList<ToolWindow *> open = openWindows();
    if (open.isEmpty() || (open.size() < 2 && chance(0.3)) || chance(0.04)) {
        shellAction();
        return;
    }
    windowAction(*pick(open));
}

void RandomUser::onSleep(int milliseconds)
{
    if (milliseconds < 0)
        fail(QStringLiteral("a negative pause reached the sleep: %1").arg(milliseconds));
    if (m_frames.empty())
        fail(QStringLiteral("a drawing sleeps outside every handler"));
    Frame &inner = m_frames.back();
    ++inner.ownSleeps;
    if (++inner.sleepsSincePass > CircleSegments + 1)
        fail(QStringLiteral("\"%1\" drew more than %2 segments without handling events")
                 .arg(inner.what)
                 .arg(CircleSegments + 1));
    checkStopBound(inner, QStringLiteral("while it runs"));
}

// ---- checks ----

void RandomUser::checkInvariants()
{
    for (const Frame &frame : m_frames)
        checkStopBound(frame, QStringLiteral("while it runs"));
    checkClosedHidden(QStringLiteral("in an event pass"));
    for (const ToolWindow *tool : openWindows())
        checkWindowState(*tool);
    checkLeaving();
    if (m_quitting && m_frames.empty() && ++m_passesSinceQuit > 3)
        fail(QStringLiteral("the event loop goes on after the shell has quit"));
}

// Closing hides a window at once, and nothing shows it again.
void RandomUser::checkClosedHidden(const QString &when)
{
    for (const ToolWindow &tool : m_windows) {
        if (tool.window && tool.window->isClosing() && tool.window->frame()->isVisible())
            fail(QStringLiteral("%1 is closed but visible again (%2)").arg(nameOf(tool), when));
    }
}

// Cycloid and Lissajous windows disable "Zeichnen", "Schliessen" (the cycloid also "Löschen") and
// the system menu while they draw and show the drawing pointer; parabola and cos-phi windows
// disable nothing. Idle windows have everything enabled and the idle pointer.
void RandomUser::checkWindowState(const ToolWindow &tool)
{
    gui::DataWindow *window = tool.window;
    const bool drawing = isDrawing(window);
    const bool locks = tool.tool == Tool::Cycloid || tool.tool == Tool::Lissajous;
    QStringList locked;
    if (drawing && tool.tool == Tool::Cycloid)
        locked = { QStringLiteral("PBZeichnen"), QStringLiteral("PBClear"), QStringLiteral("PBSchliessen") };
    else if (drawing && tool.tool == Tool::Lissajous)
        locked = { QStringLiteral("PBZeichnen"), QStringLiteral("PBSchliessen") };

    const QString state = drawing ? QStringLiteral("drawing") : QStringLiteral("idle");
    for (gui::PushButton *button : tool.buttons) {
        const bool expected = !locked.contains(button->NameSym());
        if (button->isEnabled() != expected)
            fail(QStringLiteral("%1 (%2): %3 is %4")
                     .arg(nameOf(tool), state, button->NameSym(),
                         button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    }
    const bool systemMenu = !(drawing && locks);
    if (window->systemMenuEnabled() != systemMenu)
        fail(QStringLiteral("%1 (%2): the system menu is %3")
                 .arg(nameOf(tool), state,
                     window->systemMenuEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")));

    // The pointer: cos-phi runs nested in each other show the idle pointer once the inner one ends.
    const bool pointerKnown = !drawing || locks;
    const Qt::CursorShape pointer = drawing && locks ? Qt::BusyCursor : Qt::ArrowCursor;
    if (pointerKnown && window->cursor().shape() != pointer)
        fail(QStringLiteral("%1 (%2) shows the wrong pointer").arg(nameOf(tool), state));
}

void RandomUser::checkStopBound(const Frame &frame, const QString &when)
{
    if (!frame.stopAsked)
        return;
    const int passes = frame.ownPasses - frame.passesAtStop;
    const int sleeps = frame.ownSleeps - frame.sleepsAtStop;
    const bool cycloid = frame.window && ToolRegistry::of(frame.window.data()) == &entryOf(Tool::Cycloid);
    const int allowedSleeps = (cycloid ? CircleSegments : 0) + PassesAfterStop;
    if (passes > PassesAfterStop || sleeps > allowedSleeps)
        fail(QStringLiteral("\"%1\" goes on %2 event passes and %3 pauses after %4 asked it to stop (%5)")
                 .arg(frame.what)
                 .arg(passes)
                 .arg(sleeps)
                 .arg(frame.stopIsClose ? QStringLiteral("a close") : QStringLiteral("\"Abbruch\""), when));
}

// A closed window goes once its last handler has returned, when the events of the actions around
// that handler are next processed.
void RandomUser::checkLeaving()
{
    const std::vector<int> now = frameIds();
    for (auto it = m_leaving.begin(); it != m_leaving.end();) {
        if (it->widget.isNull()) {
            it = m_leaving.erase(it);
            continue;
        }
        const bool outside
            = now.size() <= it->context.size() && std::equal(now.begin(), now.end(), it->context.begin());
        if (outside && ++it->passes > 3)
            fail(QStringLiteral("%1 was closed, its handlers have returned, and it is still there")
                     .arg(it->name));
        ++it;
    }
}

void RandomUser::leave(QWidget *widget, const QString &name)
{
    m_leaving.push_back({ widget, name, frameIds() });
}

std::vector<int> RandomUser::frameIds() const
{
    std::vector<int> ids;
    for (const Frame &frame : m_frames)
        ids.push_back(frame.id);
    return ids;
}

// Windows that closed (by the user, by their program, by the shell) leave the list of open ones;
// once no handler of theirs runs any more they must be hidden and on their way out.
void RandomUser::noteClosedWindows()
{
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        gui::DataWindow *window = it->window;
        if (!window) {
            it = m_windows.erase(it);
            continue;
        }
        if (!window->isClosing() || isDrawing(window)) {
            ++it;
            continue;
        }
        if (window->frame()->isVisible())
            fail(QStringLiteral("%1 is closed but still visible").arg(nameOf(*it)));
        if (window->handlerDepth() != 0)
            fail(QStringLiteral("%1 is closed and a handler of it runs unseen").arg(nameOf(*it)));
        leave(it->window.data(), nameOf(*it));
        it = m_windows.erase(it);
    }
}

void RandomUser::checkShellRunEnded()
{
    if (!m_frames.empty())
        fail(QStringLiteral("the event loop ended while \"%1\" still ran").arg(m_frames.back().what));
    passTime();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const ToolWindow &tool : m_windows) {
        if (tool.window)
            fail(QStringLiteral("%1 outlived the shell's quitting").arg(nameOf(tool)));
    }
    for (const Leaving &leaving : m_leaving) {
        if (leaving.widget)
            fail(QStringLiteral("%1 outlived the shell's quitting").arg(leaving.name));
    }
    m_windows.clear();
    m_leaving.clear();
    if (!m_shell)
        fail(QStringLiteral("the shell deleted itself"));
    if (m_shell->isVisible())
        fail(QStringLiteral("the event loop ended with the shell still on the screen"));
    delete m_shell.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        left.append(QString::fromLatin1(widget->metaObject()->className()));
    if (!left.isEmpty())
        fail(QStringLiteral("widgets outlived their shell: %1").arg(left.join(QStringLiteral(", "))));
}

void RandomUser::fail(const QString &message)
{
    std::fprintf(stderr,
        "\nrandom use FAILED, seed %llu, action %d of %d, shell %d, %d actions running: %s\n",
        static_cast<unsigned long long>(m_seed), m_actionsDone, m_budget, m_shells, int(m_frames.size()),
        qPrintable(message));
    std::fprintf(stderr, "the last actions:\n");
    for (const QString &line : std::as_const(m_log))
        std::fprintf(stderr, "  %s\n", qPrintable(line));
    std::fprintf(stderr, "replay: tst_randomuse --seed %llu --actions %d --verbose\n",
        static_cast<unsigned long long>(m_seed), m_budget);
    std::fflush(stderr);
    std::_Exit(1);
}

// ---- performing actions ----

void RandomUser::perform(const QString &what, gui::DataWindow *window, const std::function<void()> &action)
{
    ++m_actionsDone;
    Frame frame;
    frame.id = ++m_framesMade;
    frame.what = what;
    frame.window = window;
    frame.modal = false;
    // Most drawings are stopped soon, some run a while, a few run long or to their end.
    const int kind = random(0, 99);
    frame.patience = kind < 50 ? random(1, 30) : kind < 85 ? random(30, 300) : random(300, 3000);
    log(what);
    QList<QPair<QPointer<gui::DataWindow>, QString>> openBefore;
    for (const ToolWindow *tool : openWindows())
        openBefore.append({ tool->window, nameOf(*tool) });
    m_frames.push_back(frame);
    action();
    const Frame done = m_frames.back();
    m_frames.pop_back();
    checkStopBound(done, QStringLiteral("when it returned"));
    checkClosedHidden(QStringLiteral("after \"") + what + QStringLiteral("\""));
    // An action on one window that ran no events closes no other window.
    if (done.window && done.ownPasses == 0) {
        for (const auto &[other, name] : openBefore) {
            if (other != done.window && (!other || other->isClosing()))
                fail(QStringLiteral("\"%1\" closed %2").arg(what, name));
        }
    }
    if (done.ownPasses > 0 && !done.modal) {
        ++m_drawingsStarted;
        if (!done.stopAsked)
            ++m_drawingsFinished;
    }
    noteClosedWindows();
}

void RandomUser::log(const QString &line)
{
    const QString entry = QStringLiteral("#%1 [%2] %3").arg(m_actionsDone).arg(m_frames.size()).arg(line);
    if (m_verbose)
        std::fprintf(stderr, "%s\n", qPrintable(entry));
    m_log.append(entry);
    if (m_log.size() > LinesKept)
        m_log.removeFirst();
}

void RandomUser::shellAction()
{
    const QList<ToolWindow *> open = openWindows();
    const int roll = random(0, 99);
    if (roll < 3) {
        quitShell();
    } else if (roll < 15) {
        if (mayNest())
            openInfo();
    } else if (roll < 20) {
        resizeShell();
    } else if (open.size() < MostWindows) {
        openWindow(static_cast<Tool>(random(0, 3)));
    } else {
        closeWindow(*pick(open), random(0, 2));
    }
}

void RandomUser::openWindow(Tool tool)
{
    const ToolEntry &entry = entryOf(tool);
    QList<gui::Window *> before = m_shell->ownedWindows();
    QAction *command = m_shell->findChild<QAction *>(entry.command);
    perform(QStringLiteral("menu %1").arg(command->text()), nullptr, [command] { command->trigger(); });

    QList<gui::Window *> added;
    for (gui::Window *window : m_shell->ownedWindows()) {
        if (!before.contains(window))
            added.append(window);
    }
    if (added.size() != 1)
        fail(QStringLiteral("menu %1 opened %2 windows").arg(command->text()).arg(added.size()));
    auto *window = dynamic_cast<gui::DataWindow *>(added.first());
    if (ToolRegistry::of(window) != &entry)
        fail(QStringLiteral("menu %1 opened the wrong window").arg(command->text()));
    if (!window->frame()->isVisible())
        fail(QStringLiteral("menu %1 opened a window that is not shown").arg(command->text()));

    ToolWindow opened;
    opened.window = window;
    opened.tool = tool;
    opened.number = ++m_windowsOpened;
    opened.buttons = controlsOf<gui::PushButton>(window);
    for (gui::CheckBox *box : controlsOf<gui::CheckBox>(window))
        opened.checkables.append(box);
    for (gui::RadioButton *radio : controlsOf<gui::RadioButton>(window))
        opened.checkables.append(radio);
    opened.sliders = controlsOf<gui::Slider>(window);
    opened.spinners = controlsOf<gui::VerticalSpinner>(window);
    opened.fields = controlsOf<gui::SingleLineEdit>(window);
    m_windows.push_back(opened);
    log(QStringLiteral("  is %1").arg(nameOf(opened)));
}

void RandomUser::openInfo()
{
    QAction *command = commandAction(m_shell, CommandInfo);
    m_modalSeen = nullptr;
    m_modalOpening = true;
    perform(QStringLiteral("menu Info"), nullptr, [command] { command->trigger(); });
    m_modalOpening = false;
    if (!m_modalSeen)
        fail(QStringLiteral("\"Info\" showed no modal dialog"));
    leave(m_modalSeen.data(), QStringLiteral("the about dialog"));
}

// The about dialog is modal: the user can do nothing but close it, by "SCHLIESSEN" or its close box.
void RandomUser::answerModal(QWidget *modal)
{
    if (m_frames.empty() || !m_modalOpening)
        fail(
            QStringLiteral("a modal %1 is open that nobody asked for").arg(modal->metaObject()->className()));
    Frame &inner = m_frames.back();
    if (!inner.modal) {
        if (!modal->inherits("Info"))
            fail(QStringLiteral("\"Info\" opened a %1").arg(modal->metaObject()->className()));
        inner.modal = true;
        inner.patience = random(0, 3);
        m_modalSeen = modal;
    }
    if (inner.ownPasses < inner.patience)
        return;
    if (chance(0.7)) {
        auto *close = modal->findChild<gui::PushButton *>(QStringLiteral("PBSchliessen"));
        if (!close)
            fail(QStringLiteral("the about dialog has no \"SCHLIESSEN\""));
        perform(QStringLiteral("click SCHLIESSEN of the about dialog"), nullptr,
            [close] { userinput::click(close); });
    } else {
        perform(QStringLiteral("close box of the about dialog"), nullptr, [modal] { modal->close(); });
    }
    if (modal->isVisible())
        fail(QStringLiteral("the about dialog stays after it was answered"));
}

// "Beenden" in the menu, Alt+F4 anywhere, or the shell's close box: the shell closes its windows,
// which stop their drawings, and the event loop ends once the handlers have returned.
void RandomUser::quitShell()
{
    const int how = random(0, 2);
    if (how == 0) {
        QAction *command = commandAction(m_shell, CommandAppende);
        perform(QStringLiteral("menu Beenden"), nullptr, [command] { command->trigger(); });
    } else if (how == 1) {
        QWidget *target = m_shell;
        const QList<ToolWindow *> open = openWindows();
        if (!open.isEmpty() && chance(0.5))
            target = pick(open)->window;
        perform(QStringLiteral("Alt+F4"), nullptr, [this, target] {
            userinput::activate(m_shell);
            userinput::key(target, Qt::Key_F4, Qt::AltModifier);
        });
    } else {
        perform(QStringLiteral("close box of the shell"), nullptr, [this] { m_shell->close(); });
    }
    if (m_shell->isVisible())
        fail(QStringLiteral("the shell did not quit"));
    m_quitting = true;
    for (Frame &frame : m_frames) {
        if (frame.window)
            askStop(frame.window, true);
    }
    for (ToolWindow &tool : m_windows) {
        if (tool.window && !tool.window->isClosing())
            fail(QStringLiteral("%1 stays open after the shell quit").arg(nameOf(tool)));
    }
    noteClosedWindows();
}

// A user may make the shell small, so that the windows in it overhang and scroll, or large.
void RandomUser::resizeShell()
{
    const QSize size(random(200, 1400), random(150, 1100));
    perform(QStringLiteral("shell resized to %1 x %2").arg(size.width()).arg(size.height()), nullptr,
        [this, size] { m_shell->resize(size); });
}

void RandomUser::windowAction(ToolWindow &tool)
{
    // A minimised window shows only its title bar: restore, maximise or close it.
    if (tool.window->frame()->isMinimized()) {
        const int roll = random(0, 9);
        if (roll < 8)
            changeWindowState(tool, roll < 6 ? Qt::WindowNoState : Qt::WindowMaximized);
        else
            closeWindow(tool, 0);
        return;
    }
    const int roll = random(0, 99);
    if (roll < 3) {
        const Qt::WindowState states[] = { Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized };
        changeWindowState(tool, states[random(0, 2)]);
    } else if (roll < 30) {
        // "Schliessen" is left out here: closing is an action of its own.
        QList<gui::PushButton *> buttons;
        for (gui::PushButton *button : enabledOnly(tool.buttons)) {
            if (button->NameSym() != QLatin1String("PBSchliessen"))
                buttons.append(button);
        }
        if (!buttons.isEmpty())
            clickPushButton(tool, pick(buttons));
    } else if (roll < 42) {
        clickCheckable(tool);
    } else if (roll < 56) {
        moveSlider(tool);
    } else if (roll < 70) {
        stepSpinner(tool);
    } else if (roll < 93) {
        typeText(tool);
    } else if (roll < 96) {
        closeWindow(tool, random(0, 2));
    } else if (gui::PushButton *abbruch = buttonNamed(tool.window, QStringLiteral("PBAbbruch"))) {
        clickPushButton(tool, abbruch);
    }
}

void RandomUser::clickPushButton(ToolWindow &tool, gui::PushButton *button)
{
    if (mayDraw(tool, button) && !mayNest())
        return;
    QPointer<gui::DataWindow> window = tool.window;
    const QString name = button->NameSym();
    const bool enabled = button->isEnabled();
    const QString who = nameOf(tool);
    // A run in the cos-phi window raises the continue flag before it starts, also for the runs it
    // is nested in.
    if (enabled && tool.tool == Tool::CosPhi && name == QLatin1String("PBZeichnen")) {
        for (Frame &frame : m_frames) {
            if (frame.window == window && !frame.stopIsClose)
                frame.stopAsked = false;
        }
    }
    if (chance(0.2))
        perform(QStringLiteral("%1: space bar on %2").arg(who, name), window,
            [button] { userinput::press(button); });
    else
        perform(
            QStringLiteral("%1: click %2").arg(who, name), window, [button] { userinput::click(button); });
    if (!enabled)
        return;
    if (name == QLatin1String("PBAbbruch") && window)
        askStop(window, false);
    if (name == QLatin1String("PBSchliessen")) {
        if (window && !window->isClosing())
            fail(QStringLiteral("%1: \"Schliessen\" left the window open").arg(who));
        if (window)
            askStop(window, true);
    }
}

void RandomUser::clickCheckable(ToolWindow &tool)
{
    const QList<QAbstractButton *> buttons = enabledOnly(tool.checkables);
    if (buttons.isEmpty())
        return;
    QAbstractButton *button = pick(buttons);
    if (mayDraw(tool, button) && !mayNest())
        return;
    if (chance(0.2))
        perform(QStringLiteral("%1: space bar on %2").arg(nameOf(tool), button->objectName()), tool.window,
            [button] { userinput::press(button); });
    else
        perform(QStringLiteral("%1: click %2").arg(nameOf(tool), button->objectName()), tool.window,
            [button] { userinput::click(button); });
}

// The buttons of the title bar.
void RandomUser::changeWindowState(ToolWindow &tool, Qt::WindowState state)
{
    QWidget *frame = tool.window->frame();
    const char *names[] = { "restore", "minimise", "maximise" };
    const int which = state == Qt::WindowMinimized ? 1 : state == Qt::WindowMaximized ? 2 : 0;
    perform(QStringLiteral("%1: %2").arg(nameOf(tool), names[which]), tool.window, [frame, state] {
        if (state == Qt::WindowMinimized)
            frame->showMinimized();
        else if (state == Qt::WindowMaximized)
            frame->showMaximized();
        else
            frame->showNormal();
    });
}

// Keys, a drag of the thumb, or a click into the track.
void RandomUser::moveSlider(ToolWindow &tool)
{
    const QList<gui::Slider *> sliders = enabledOnly(tool.sliders);
    if (sliders.isEmpty())
        return;
    gui::Slider *slider = pick(sliders);
    if (mayDraw(tool, slider) && !mayNest())
        return;
    const QString who = nameOf(tool);
    const int way = random(0, 11);
    if (way >= 10) {
        const int notches = random(-3, 3);
        perform(QStringLiteral("%1: wheel %2 on %3").arg(who).arg(notches).arg(slider->NameSym()),
            tool.window, [slider, notches] { userinput::wheel(slider, notches); });
    } else if (way < 5) {
        const int keys[] = { Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,
            Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End };
        const int key = keys[random(0, 7)];
        perform(QStringLiteral("%1: key %2 on %3").arg(who).arg(key, 0, 16).arg(slider->NameSym()),
            tool.window, [slider, key] { userinput::key(slider, key); });
    } else if (way < 8) {
        const int position = random(slider->minimum() - 2, slider->maximum() + 2);
        perform(QStringLiteral("%1: drag %2 to %3").arg(who, slider->NameSym()).arg(position), tool.window,
            [slider, position] { userinput::drag(slider, position); });
    } else {
        const QPoint where(random(0, slider->width() - 1), random(0, slider->height() - 1));
        perform(QStringLiteral("%1: click into %2").arg(who, slider->NameSym()), tool.window,
            [slider, where] { QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, where); });
    }
}

// The arrows of a spinner, or the arrow keys in its field.
void RandomUser::stepSpinner(ToolWindow &tool)
{
    const QList<gui::VerticalSpinner *> spinners = enabledOnly(tool.spinners);
    if (spinners.isEmpty())
        return;
    gui::VerticalSpinner *spinner = pick(spinners);
    const QString who = nameOf(tool);
    const bool up = chance(0.5);
    gui::SingleLineEdit *client = spinner->Client();
    if (client && client->isEnabled() && chance(0.4)) {
        perform(QStringLiteral("%1: key %2 in %3").arg(who, up ? "Up" : "Down", client->NameSym()),
            tool.window, [client, up] { userinput::key(client, up ? Qt::Key_Up : Qt::Key_Down); });
        return;
    }
    QToolButton *arrow = nullptr;
    for (QToolButton *button : spinner->findChildren<QToolButton *>()) {
        if (button->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow))
            arrow = button;
    }
    if (!arrow)
        fail(QStringLiteral("%1: %2 has no arrow buttons").arg(who, spinner->NameSym()));
    perform(QStringLiteral("%1: %2 %3").arg(who, spinner->NameSym(), up ? "up" : "down"), tool.window,
        [arrow] { userinput::click(arrow); });
}

void RandomUser::typeText(ToolWindow &tool)
{
    const QList<gui::SingleLineEdit *> fields = enabledOnly(tool.fields);
    if (fields.isEmpty())
        return;
    gui::SingleLineEdit *field = pick(fields);
    const QString text = pick(hostileTexts());
    const QString who = nameOf(tool);
    // A plain field takes whatever is typed; read-only fields and the cos-phi display do not.
    const bool plain = !field->isReadOnly() && tool.tool != Tool::CosPhi;
    perform(QStringLiteral("%1: type \"%2\" into %3").arg(who, shortened(text), field->NameSym()),
        tool.window, [field, text] { userinput::replaceText(field, text); });
    if (plain && field->text() != text)
        fail(QStringLiteral("%1: %2 shows \"%3\" after \"%4\" was typed")
                 .arg(who, field->NameSym(), shortened(field->text()), shortened(text)));
}

// The close box (the sub-window's close), Ctrl+F4, or "Schliessen". While a cycloid or Lissajous
// window draws, its system menu is off and the close is refused; "Schliessen" is disabled then.
void RandomUser::closeWindow(ToolWindow &tool, int how)
{
    if (how == 2) {
        if (gui::PushButton *schliessen = buttonNamed(tool.window, QStringLiteral("PBSchliessen")))
            clickPushButton(tool, schliessen);
        return;
    }
    QPointer<gui::DataWindow> window = tool.window;
    const QString who = nameOf(tool);
    const bool refused = isDrawing(window) && (tool.tool == Tool::Cycloid || tool.tool == Tool::Lissajous);
    if (how == 0) {
        perform(QStringLiteral("%1: close box").arg(who), window, [window] { window->frame()->close(); });
    } else {
        // The key closes the active window: the user clicks into it first.
        QWidget *target = window;
        const QList<gui::SingleLineEdit *> fields = enabledOnly(tool.fields);
        if (!fields.isEmpty() && chance(0.5))
            target = pick(fields);
        auto *sub = qobject_cast<QMdiSubWindow *>(window->frame());
        perform(QStringLiteral("%1: Ctrl+F4").arg(who), window, [this, sub, target] {
            userinput::activate(m_shell);
            m_shell->mdiArea()->setActiveSubWindow(sub);
            target->setFocus();
            userinput::key(target, Qt::Key_F4, Qt::ControlModifier);
        });
    }
    const bool closed = !window || window->isClosing();
    if (closed == refused)
        fail(QStringLiteral("%1: the close was %2").arg(who, closed ? "accepted" : "refused"));
    if (closed && window) {
        if (window->frame()->isVisible())
            fail(QStringLiteral("%1: closed, but still visible").arg(who));
        askStop(window, true);
    }
}

// The user loses patience with the innermost drawing: "Abbruch" where there is one, else closing.
void RandomUser::stopInnermost()
{
    ToolWindow *tool = find(m_frames.back().window);
    if (!tool)
        fail(QStringLiteral("\"%1\" runs on in a window that is gone").arg(m_frames.back().what));
    if (tool->window->frame()->isMinimized())
        changeWindowState(*tool, Qt::WindowNoState);
    gui::PushButton *abbruch = buttonNamed(tool->window, QStringLiteral("PBAbbruch"));
    if (abbruch && (tool->tool != Tool::CosPhi || chance(0.6)))
        clickPushButton(*tool, abbruch);
    else
        closeWindow(*tool, random(0, 2));
    if (!m_frames.back().stopAsked)
        fail(QStringLiteral("\"%1\" could not be stopped").arg(m_frames.back().what));
}

void RandomUser::askStop(gui::DataWindow *window, bool byClose)
{
    for (Frame &frame : m_frames) {
        if (frame.window != window || frame.modal)
            continue;
        if (frame.stopAsked && (frame.stopIsClose || !byClose))
            continue;
        if (!frame.stopAsked) {
            frame.passesAtStop = frame.ownPasses;
            frame.sleepsAtStop = frame.ownSleeps;
        }
        frame.stopAsked = true;
        frame.stopIsClose = byClose;
    }
}

// ---- questions ----

QList<RandomUser::ToolWindow *> RandomUser::openWindows()
{
    QList<ToolWindow *> open;
    for (ToolWindow &tool : m_windows) {
        if (tool.window && !tool.window->isClosing())
            open.append(&tool);
    }
    return open;
}

RandomUser::ToolWindow *RandomUser::find(const gui::DataWindow *window)
{
    for (ToolWindow &tool : m_windows) {
        if (tool.window == window)
            return &tool;
    }
    return nullptr;
}

// Every action on the stack has seen a pass of event processing, or there would be no turn now:
// a handler of its window is drawing.
bool RandomUser::isDrawing(const gui::DataWindow *window) const
{
    return std::any_of(
        m_frames.begin(), m_frames.end(), [window](const Frame &frame) { return frame.window == window; });
}

bool RandomUser::mayNest() const
{
    return int(m_frames.size()) < DeepestNesting;
}

// Which controls start a drawing: "Zeichnen" everywhere; in the parabola window also the exponent
// buttons, and the sliders when "Automatisch Zeichnen" is ticked.
bool RandomUser::mayDraw(const ToolWindow &tool, const QWidget *control) const
{
    if (control->objectName() == QLatin1String("PBZeichnen"))
        return true;
    if (tool.tool != Tool::Parabola)
        return false;
    if (qobject_cast<const gui::RadioButton *>(control))
        return true;
    if (qobject_cast<const gui::Slider *>(control)) {
        const auto *automat = tool.window->findChild<gui::CheckBox *>(QStringLiteral("chkAutomat"));
        return automat && automat->isChecked();
    }
    return false;
}

QString RandomUser::nameOf(const ToolWindow &tool) const
{
    return QStringLiteral("%1 #%2").arg(toolName(tool.tool)).arg(tool.number);
}

// The tools are in the order of the registry.
const ToolEntry &RandomUser::entryOf(Tool tool)
{
    return ToolRegistry::all().at(int(tool));
}

QString RandomUser::toolName(Tool tool)
{
    return entryOf(tool).id;
}

int RandomUser::random(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool RandomUser::chance(double probability)
{
    return std::bernoulli_distribution(probability)(m_random);
}
