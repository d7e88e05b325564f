#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <list>
#include <random>
#include <vector>

class AppShell;
struct ToolEntry;
class QAbstractButton;
class QWidget;

namespace gui {
class DataWindow;
class PushButton;
class SingleLineEdit;
class Slider;
class VerticalSpinner;
} // namespace gui

// Uses Kurvix as a careless user might, at random but replayable from its seed: the shell's menu
// commands (the about dialog answered), every push button, check box and radio button of every
// open tool window by mouse or space bar, slider moves by key, drag, click and wheel, spinner steps,
// hostile texts typed or pasted into every field, the title-bar buttons, resizing the shell, and
// closing windows by close box, "Schliessen", Ctrl+F4 and Alt+F4 — also while drawings run, and
// from inside drawings nested in other drawings. Each shell starts with the splash screen, whose
// timer fires at a random moment.
//
// It acts from a posted event that re-posts itself, so it gets a turn in every pass of event
// processing: the top-level event loop, each pass of a running drawing, the about dialog's loop.
// In every turn it first checks what must always hold:
// - each window's buttons, system menu and pointer match its state, idle or drawing;
// - a drawing stops at its next look at the continue flag once "Abbruch" or a close asked it to;
// - a closed window is gone once its last handler has returned.
// On the first breach it prints the seed, the breach and the last actions, and ends the process.
//
// Quitting the shell ends one run of the event loop; a new shell then takes over until the
// actions are used up.
class RandomUser : public QObject {
    Q_OBJECT
public:
    RandomUser(quint64 seed, int actions, bool verbose);
    ~RandomUser() override;

    void run();

    int actionsDone() const { return m_actionsDone; }
    int shells() const { return m_shells; }
    int windowsOpened() const { return m_windowsOpened; }
    int drawingsStarted() const { return m_drawingsStarted; }
    int drawingsFinished() const { return m_drawingsFinished; }
    int deepestNesting() const { return m_deepestNesting; }
    qint64 passes() const { return m_passes; }

private:
    // The tools in the order of the registry (ToolRegistry).
    enum class Tool { Cycloid, Parabola, Lissajous, CosPhi };

    struct ToolWindow {
        QPointer<gui::DataWindow> window;
        Tool tool = Tool::Cycloid;
        int number = 0;
        // The window's controls, found once; they live as long as the window.
        QList<gui::PushButton *> buttons;
        QList<QAbstractButton *> checkables;
        QList<gui::Slider *> sliders;
        QList<gui::VerticalSpinner *> spinners;
        QList<gui::SingleLineEdit *> fields;
    };

    // One action in progress. An action whose handler processes events (a drawing, the modal about
    // dialog) stays on the stack while the actions nested in it run.
    struct Frame {
        int id = 0;
        QString what;
        QPointer<gui::DataWindow> window; // the tool window whose handler runs, if any
        bool modal = false;
        int patience = 0; // own passes before the user loses patience and stops it
        int ownPasses = 0; // passes while this frame was the innermost
        int ownSleeps = 0;
        int sleepsSincePass = 0;
        bool stopAsked = false;
        bool stopIsClose = false;
        int passesAtStop = 0;
        int sleepsAtStop = 0;
    };

    // A window or dialog that was closed: it must be gone soon after its handlers have returned.
    // Its deletion waits for the event processing of the actions that were running then (its
    // context) or of outer ones; a modal dialog or a drawing started meanwhile does not count.
    struct Leaving {
        QPointer<QWidget> widget;
        QString name;
        std::vector<int> context;
        int passes = 0;
    };

    void startShell();
    void startTimer(QObject *context, const std::function<void()> &fire);
    void passTime();
    void armTurn();
    void turn();
    void act();
    void onSleep(int milliseconds);

    // Checks.
    void checkInvariants();
    void checkClosedHidden(const QString &when);
    void checkWindowState(const ToolWindow &tool);
    void checkStopBound(const Frame &frame, const QString &when);
    void checkLeaving();
    void leave(QWidget *widget, const QString &name);
    std::vector<int> frameIds() const;
    void noteClosedWindows();
    void checkShellRunEnded();
    [[noreturn]] void fail(const QString &message);

    // Performing one action as a frame on the stack.
    void perform(const QString &what, gui::DataWindow *window, const std::function<void()> &action);
    void log(const QString &line);

    // The kinds of action.
    void shellAction();
    void openWindow(Tool tool);
    void openInfo();
    void quitShell();
    void answerModal(QWidget *modal);
    void resizeShell();
    void windowAction(ToolWindow &tool);
    void changeWindowState(ToolWindow &tool, Qt::WindowState state);
    void clickPushButton(ToolWindow &tool, gui::PushButton *button);
    void clickCheckable(ToolWindow &tool);
    void moveSlider(ToolWindow &tool);
    void stepSpinner(ToolWindow &tool);
    void typeText(ToolWindow &tool);
    void closeWindow(ToolWindow &tool, int how);
    void stopInnermost();
    void askStop(gui::DataWindow *window, bool byClose);

    // Questions about the program's state.
    QList<ToolWindow *> openWindows();
    ToolWindow *find(const gui::DataWindow *window);
    bool isDrawing(const gui::DataWindow *window) const;
    bool mayNest() const;
    bool mayDraw(const ToolWindow &tool, const QWidget *control) const;
    QString nameOf(const ToolWindow &tool) const;
    static QString toolName(Tool tool);
    static const ToolEntry &entryOf(Tool tool);

    int random(int low, int high);
    bool chance(double probability);
    template <class T> T pick(const QList<T> &items) { return items.at(random(0, int(items.size()) - 1)); }

    const quint64 m_seed;
    const int m_budget;
    const bool m_verbose;
    std::mt19937_64 m_random;

    QPointer<AppShell> m_shell;
    // The splash screen of each start and its timer, which fires when the driver lets two seconds
    // pass.
    QPointer<QWidget> m_splash;
    qint64 m_splashDue = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_timers;
    bool m_quitting = false;
    int m_passesSinceQuit = 0;
    bool m_modalOpening = false;
    QPointer<QWidget> m_modalSeen;
    bool m_turnPosted = false;
    int m_rest = 0;
    int m_framesMade = 0;
    std::vector<Frame> m_frames;
    // A list, so that an action running nested drawings may open and forget windows while the
    // actions around it keep theirs.
    std::list<ToolWindow> m_windows;
    std::vector<Leaving> m_leaving;
    QStringList m_log;

    int m_actionsDone = 0;
    int m_shells = 0;
    int m_windowsOpened = 0;
    int m_drawingsStarted = 0;
    int m_drawingsFinished = 0;
    int m_deepestNesting = 0;
    qint64 m_passes = 0;
};
