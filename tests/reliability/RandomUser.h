// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <app/LessonDialogs.h>
#include <canvas/ToolWindow.h>
#include <output/PictureDialogs.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class AppShell;
class SmallDisk;
class ccOszillograph;
struct ToolEntry;
class QAbstractButton;
class QAction;
class QMenu;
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
// closing windows by close box, "Schliessen", Ctrl+F4 and Alt+F4; zoom and full screen, the
// language, the manual and its links, halting and single steps by key and by the canvas's menu, the
// examples of every canvas, the measuring under the mouse with Ctrl+C, the panels' own controls, and
// the pictures: saved as PNG and SVG, copied, printed to PDF, in the light look, into good folders
// and bad ones (missing, a file, a full disk, a read-only one); lessons saved ("Speichern",
// "Speichern unter …") and opened (its own files and broken ones, opened anyway or not, the changes
// saved, discarded or kept), the display profiles and line widths, short animations saved and
// cancelled from their progress, and the sound: "Ton" switched on and off, "Ton zum Oszilloskop",
// "Als Ton speichern …" into good folders and bad ones — also while drawings run, halted or not, and
// from inside drawings
// nested in other drawings. Each shell starts with the splash screen,
// whose timer fires at a random moment. The kinds of action are one table (`kinds()`), each with its
// weight; the summary counts how often each was done.
//
// It acts from a posted event that re-posts itself, so it gets a turn in every pass of event
// processing: the top-level event loop, each pass of a running drawing, the about dialog's loop.
// In every turn it first checks what must always hold:
// - each window's buttons, system menu and pointer match its state, idle or drawing. The tools come
//   from the registry, and their buttons are known by role (ToolWindow::button: draw, stop, wipe,
//   close) and by what the tool says a drawing locks, so a new tool is used as the others are;
// - a drawing stops at its next look at the continue flag once "Abbruch" or a close asked it to;
// - a closed window is gone once its last handler has returned;
// - "Löschen" in a window that draws nothing leaves no curve on its canvas;
// - the program handles its events at least every 100 ms of its (fake) clock;
// - every tool window is a window of the shell's area and reachable in it;
// - every picture, lesson, animation and sound written is whole (a lesson reads back without a
//   problem, a GIF ends with its trailer, a WAV's sizes are its file's), and a write that failed
//   said so, naming the file, and left the old file as it was and nothing of its own; a cancelled
//   animation or sound left nothing either;
// - "Ton" plays where a sound server answers, and else goes back off with the reason in the status
//   bar; off, or in a window that closes, no player is left.
// On the first breach it prints the seed, the breach and the last actions, and ends the process.
//
// Quitting the shell ends one run of the event loop; a new shell then takes over until the
// actions are used up.
class RandomUser : public QObject {
    Q_OBJECT
public:
    // `soundPlays`: a sound server answers (one of the tests' own), so that "Ton" plays.
    RandomUser(quint64 seed, int actions, bool verbose, bool soundPlays = false);
    ~RandomUser() override;

    void run();

    int actionsDone() const { return m_actionsDone; }
    int shells() const { return m_shells; }
    int windowsOpened() const { return m_windowsOpened; }
    int drawingsStarted() const { return m_drawingsStarted; }
    int drawingsFinished() const { return m_drawingsFinished; }
    int deepestNesting() const { return m_deepestNesting; }
    qint64 passes() const { return m_passes; }
    // How often each kind of action was done, by its name.
    const QMap<QString, int> &kindsDone() const { return m_kindsDone; }
    // How many drawings ran in the windows of each tool, by the tool's id.
    const QMap<QString, int> &drawingsByTool() const { return m_drawingsByTool; }
    // The name of every kind of action, in the order of the table; each run does every kind once
    // before it acts at random.
    static QStringList kindNames();

private:
    // A tool window the user opened, of a tool of the registry (ToolRegistry).
    struct ToolWindow {
        QPointer<gui::DataWindow> window;
        const ToolEntry *entry = nullptr;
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
        // The events it handles are no drawing's: a modal dialog, a context menu, a key or a mouse
        // move on its way; the user answers the dialog or the menu and stops nothing.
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

    // One kind of action: its name in the summary, its weight, and what it does, on a tool window
    // or on the shell. It answers whether it could act.
    struct Kind {
        const char *name;
        int weight;
        bool (RandomUser::*onShell)() = nullptr;
        bool (RandomUser::*onWindow)(ToolWindow &) = nullptr;
    };
    static const std::vector<Kind> &kinds();

    // Where a picture is to be written, and what was there before.
    struct PlannedFile {
        QString path;
        bool good = false;
        bool existed = false;
        QByteArray before;
        QString folder;
        QStringList folderBefore;
    };

    void startShell();
    void startTimer(QObject *context, int milliseconds, const std::function<void()> &fire);
    void fireDescriptionTimers();
    void passTime();
    void armTurn();
    void turn();
    void act();
    void onWait(std::int64_t deadline);

    // Checks.
    void checkInvariants();
    void checkClosedHidden(const QString &when);
    void checkWindowState(const ToolWindow &tool);
    void checkWiped(const ToolWindow &tool);
    void checkStopBound(const Frame &frame, const QString &when);
    void checkLeaving();
    void leave(QWidget *widget, const QString &name);
    std::vector<int> frameIds() const;
    void noteClosedWindows();
    void checkShellRunEnded();
    void checkAnswerTime();
    void checkWindowsReachable();
    void checkWritten(const PlannedFile &file, const QString &kind, bool vectors, const QString &who);
    [[noreturn]] void fail(const QString &message);

    // Performing one action as a frame on the stack.
    void perform(const QString &what, gui::DataWindow *window, const std::function<void()> &action);
    void log(const QString &line);

    // The kinds of action.
    bool openSomeWindow();
    void openWindow(const ToolEntry &entry);
    ToolWindow &adopt(gui::DataWindow *window, const ToolEntry &entry);
    bool openInfo();
    bool quitShell();
    void answerModal(QWidget *modal);
    bool resizeShell();
    bool zoom();
    bool fullScreen();
    bool switchLanguage();
    bool useManual();
    bool restoreMinimised(ToolWindow &tool);
    bool changeSomeWindowState(ToolWindow &tool);
    bool clickSomePushButton(ToolWindow &tool);
    bool clickCheckableKind(ToolWindow &tool);
    bool moveSliderKind(ToolWindow &tool);
    bool stepSpinnerKind(ToolWindow &tool);
    bool typeTextKind(ToolWindow &tool);
    bool closeSomeWindow(ToolWindow &tool);
    bool clickAbbruch(ToolWindow &tool);
    bool haltOrGoOn(ToolWindow &tool);
    bool singleStep(ToolWindow &tool);
    bool chooseExample(ToolWindow &tool);
    bool measureAndCopy(ToolWindow &tool);
    bool clickPanelControl(ToolWindow &tool);
    // The cos-phi panel's compensation and covered values, as the user reaches them.
    ToolWindow *cosPhiWindow(ToolWindow &given);
    bool toggleCompensation(ToolWindow &tool);
    bool compensate(ToolWindow &tool);
    void prepareCompensation(gui::DataWindow *window);
    bool toggleLineCurrent(ToolWindow &tool);
    bool coverOrUncoverValues(ToolWindow &tool);
    bool savePng(ToolWindow &tool);
    bool saveSvg(ToolWindow &tool);
    bool printToPdf(ToolWindow &tool);
    bool savePicture(ToolWindow &tool, const QString &kind);
    bool copyPicture(ToolWindow &tool);
    bool chooseLightLook(ToolWindow &tool);
    bool saveLesson();
    bool saveLessonAs();
    bool openLesson();
    bool openDrawingLesson();
    bool openRecentLesson();
    bool toggleRestoreAtStart();
    // Lets the windows that a lesson has draw on opening draw, each as a handler of its own.
    void drawWhatOpens();
    void restoreAtStart();
    bool chooseDisplayProfile();
    bool chooseLineWidth();
    bool exportAnimation(ToolWindow &tool);
    void exportTurn();
    bool toggleSound(ToolWindow &tool);
    bool toggleSoundForOscilloscope(ToolWindow &tool);
    bool exportSound(ToolWindow &tool);
    // The canvas menu's entry that saves the drawing as a file of that suffix.
    bool exportFromMenu(ToolWindow &tool, const QString &suffix, const char *entry, const QString &what);
    // Whether the written or refused file, or the cancel, is as it should be.
    void checkExported(const PlannedFile &file, const QString &kind, const QString &who);
    void checkSoundEnded(const ToolWindow &tool);
    // The program's keys, a dropped file, the real dialogs, tool windows moved and resized by the
    // mouse, and the command line.
    void tourTurn();
    bool zoomBy(bool keys);
    bool zoomByKeys();
    void trigger(QAction *command, bool keys);
    bool saveLessonBy(bool keys);
    bool saveLessonAsBy(bool keys);
    bool saveLessonByKeys();
    bool saveLessonAsByKeys();
    enum class Opening { Menu, Keys, Drop };
    bool openLessonBy(Opening how, int which = -1);
    bool openLessonByKeys();
    bool dropLesson();
    bool canvasMenuByKeys(ToolWindow &tool);
    bool moveOrResizeWindow(ToolWindow &tool);
    bool followCommandLine();
    bool realFileDialog(ToolWindow &tool);
    bool realMessageBox(ToolWindow &tool);
    bool realOpenAnyway();
    void changeWindowState(ToolWindow &tool, Qt::WindowState state);
    void clickPushButton(ToolWindow &tool, gui::PushButton *button);
    void clickCheckable(ToolWindow &tool);
    void moveSlider(ToolWindow &tool);
    void stepSpinner(ToolWindow &tool);
    void typeText(ToolWindow &tool);
    void closeWindow(ToolWindow &tool, int how);
    void stopInnermost();
    void askStop(gui::DataWindow *window, bool byClose);
    // The key as the user presses it in the tool window: the shell active, the window the active
    // one in its area, the focus on one of its controls.
    void pressInWindow(gui::DataWindow *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens the canvas's context menu with a right click; once it is up, `choose` picks the entry
    // (none: Escape). `after` runs in the same action once the menu has closed.
    void useCanvasMenu(ToolWindow &tool, const QString &what, const std::function<QAction *(QMenu *)> &choose,
        const std::function<void()> &after = {});
    void workMenu(QMenu *menu);
    PlannedFile planFile(const QString &suffix);
    PlannedFile planFileAt(const QString &path, bool good = true);
    QString writeLessonToOpen(int which);
    void checkLessonSaved(const QString &who);
    void checkUnchanged(const PlannedFile &file, const QString &who);
    void adoptNewWindows();
    void makeFolders();

    // Questions about the program's state.
    QList<ToolWindow *> openWindows();
    ToolWindow *find(const gui::DataWindow *window);
    static ccOszillograph *canvasOf(const ToolWindow &tool);
    bool alone(int first) const;
    bool isDrawing(const gui::DataWindow *window) const;
    bool mayNest() const;
    bool mayDraw(const ToolWindow &tool, const QWidget *control) const;
    QString nameOf(const ToolWindow &tool) const;
    // A tool of the registry, any of them.
    const ToolEntry &someTool();
    // The window's button of that role (ToolWindow::ButtonRole), if it has one.
    static gui::PushButton *buttonOf(const ToolWindow &tool, ::ToolWindow::ButtonRole role);
    static const ::ToolWindow *formOf(const ToolWindow &tool);
    // The cycloid's circles pause between their segments without handling events.
    static bool pausesWithoutEvents(const gui::DataWindow *window);

    int random(int low, int high);
    bool chance(double probability);
    template <class T> T pick(const QList<T> &items) { return items.at(random(0, int(items.size()) - 1)); }

    const quint64 m_seed;
    const int m_budget;
    const bool m_verbose;
    const bool m_soundPlays;
    std::mt19937_64 m_random;

    // The fake clock of the pauses, in nanoseconds, and its time at the last event pass; the time
    // the cycloid's circles took since then (drawn with short pauses and no event processing).
    std::int64_t m_now;
    std::int64_t m_nowAtPass;
    std::int64_t m_circleTime = 0;

    // The files the pictures go to: a folder with a file and a folder in it to write into by
    // mistake, and, where the system lets the test mount them, a full disk and a read-only one
    // with old files on them.
    QTemporaryDir m_files;
    std::unique_ptr<SmallDisk> m_fullDisk;
    std::unique_ptr<SmallDisk> m_readOnlyDisk;
    int m_filesPlanned = 0;
    // What the dialogs answer next: the file to save in or print to, empty for "cancel".
    QString m_dialogAnswer;
    // The answering functions of the dialogs; a kind of action may leave one out for a while, so that
    // the real dialog opens, and answers it through `m_realAnswer`.
    PictureDialogs m_pictureDialogs;
    LessonDialogs m_lessonDialogs;
    std::function<void(QWidget *modal)> m_realAnswer;
    // The next kind of the tour every run makes through the table first, and its tries.
    std::size_t m_tourNext = 0;
    int m_tourTries = 0;
    // The kind of file the next animation is saved as.
    QString m_exportSuffix = QStringLiteral("gif");
    QStringList m_messages;
    // The entry to choose in the context menu that is about to open.
    std::function<QAction *(QMenu *)> m_menuChoice;
    bool m_menuSeen = false;
    QString m_languageAtStart;
    // The lesson file a save is about to write, planned when the save's target became known.
    std::optional<PlannedFile> m_lessonWrite;
    // What the lesson dialogs answer: the file to open; whether the user was asked to open a faulty
    // lesson anyway or about the changes, and whether the shell may be left after that answer.
    QString m_lessonOpenAnswer;
    bool m_openAnywayAsked = false;
    bool m_openAnywayAnswer = false;
    bool m_changesAsked = false;
    bool m_mayLeave = true;
    // Lesson files the program wrote, which open again.
    QStringList m_lessonsSaved;
    // The windows of lessons that draw on opening whose drawing was let run.
    QList<QPointer<gui::DataWindow>> m_drewOnOpening;
    // Set when a shell starts while "Beim Start wiederherstellen" is on: its first turn restores.
    bool m_restorePending = false;
    // An animation is being written: the progress calls back with the events, and the user may
    // cancel it.
    bool m_exporting = false;
    bool m_exportCancelled = false;
    // The turns of the animation's progress before the user cancels it, or -1 for never.
    int m_cancelAfter = -1;
    int m_exportTurns = 0;

    QPointer<AppShell> m_shell;
    // The splash screen of each start and its timer, which fires when the driver lets two seconds
    // pass.
    QPointer<QWidget> m_splash;
    qint64 m_splashDue = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_timers;
    struct DescriptionTimer {
        QPointer<QObject> context;
        std::int64_t due;
        std::function<void()> fire;
    };
    std::vector<DescriptionTimer> m_descriptionTimers;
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
    QMap<QString, int> m_kindsDone;
    QMap<QString, int> m_drawingsByTool;
};
