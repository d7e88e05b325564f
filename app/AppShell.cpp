// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppShell.h"

#include "AnimationExport.h"
#include "AppMenu.h"
#include "Info.h"
#include "Language.h"
#include "LessonSession.h"
#include "funApp.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <canvas/ToolWindow.h>
#include <gui/App.h>
#include <gui/ProfileChoice.h>
#include <gui/Zoom.h>
#include <lesson/Lesson.h>
#include <resources/KURVIX.h>
#include <tools/registry/ToolRegistry.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

// Carries out the menu's commands, opens the tools and keeps menu, status bar and settings in step
// with zoom and display profile. Those two live in shared objects: a command changes the object,
// whose signal comes back to followZoom or showProfile to update what is seen. The stored values
// can be restored before a shell exists, and the constructor then picks them up. Lesson files are
// left to LessonSession, which is also asked before the shell closes; m_leaving keeps that
// question from coming twice.
AppShell::AppShell(gui::Window *owner)
    : gui::ShellWindow(owner)
{
    // "Info" has no method here: the command creates the dialog class of that name.
    qRegisterMetaType<Info *>();
    Caption(QString());
    Icon(KURVIX());
    IconSm(KURVIX());
    Menu(new AppMenu);
    // The size first, so that the origin places the lower-left corner of the final window.
    Size(QSize(400, 300));
    Origin(QPoint(15, 690));
    connect(&gui::Zoom::instance(), &gui::Zoom::changed, this, &AppShell::followZoom);
    connect(&gui::ProfileChoice::instance(), &gui::ProfileChoice::changed, this, &AppShell::showProfile);
    // Needs the menu set above, because the entries are looked up by name among the shell's
    // children.
    groupProfileEntries();
    showProfile();
    createLessonMenu();
    // A start at another zoom (the one remembered, or the command line's) finds the zoom set already.
    if (gui::Zoom::instance().percent() != 100)
        followZoom();
}

void AppShell::createLessonMenu()
{
    m_lesson = new LessonSession(*this);
    setAcceptDrops(true);
    if (auto *restore = findChild<QAction *>(QStringLiteral("Wiederherstellen")))
        restore->setChecked(LessonSession::restoresAtStart());
    if (auto *recent = findChild<QMenu *>(QStringLiteral("_Zuletzt"))) {
        m_lesson->fillRecent(recent);
        // Filled again at each opening, so that the list is current whenever it is seen.
        connect(recent, &QMenu::aboutToShow, this, [this, recent] { m_lesson->fillRecent(recent); });
    }
}

void AppShell::Appende()
{
    if (!m_leaving && !m_lesson->mayLeave())
        return;
    // Set before close(), whose closeEvent would otherwise ask the user a second time.
    m_leaving = true;
    gui::App::Quit();
    close();
}

void AppShell::closeEvent(QCloseEvent *event)
{
    // Closing by the window frame arrives here without Appende, so the question is asked here as
    // well; ignore() keeps the shell open.
    if (!m_leaving && !m_lesson->mayLeave()) {
        event->ignore();
        return;
    }
    m_leaving = true;
    // Done before the base class handles the close, while the shell still stands as the user left
    // it.
    m_lesson->keepForNextStart();
    gui::ShellWindow::closeEvent(event);
}

void AppShell::Oeffnen()
{
    m_lesson->openChosen();
}

void AppShell::Speichern()
{
    m_lesson->save();
}

void AppShell::SpeichernUnter()
{
    m_lesson->saveAs();
}

void AppShell::Wiederherstellen()
{
    // The entry has already changed its check mark when the command runs, so the new state is read
    // from it and not inverted here.
    if (auto *restore = findChild<QAction *>(QStringLiteral("Wiederherstellen")))
        LessonSession::setRestoresAtStart(restore->isChecked());
}

// Answers a path for exactly one local file with the lesson suffix, and an empty string for
// anything else; both drag handlers take empty as a refusal.
QString AppShell::droppedLesson(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    const QString file = data->urls().constFirst().toLocalFile();
    // suffix() is the part after the last dot, so a.old.kurvix counts as kurvix. The comparison
    // minds upper and lower case.
    return QFileInfo(file).suffix() == Lesson::Suffix ? file : QString();
}

void AppShell::dragEnterEvent(QDragEnterEvent *event)
{
    // Without this acceptance Qt delivers no drop event to the shell.
    if (!droppedLesson(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Opened once the drop is over, so that the questions the opening may ask do not hold the dragging
// program.
void AppShell::dropEvent(QDropEvent *event)
{
    const QString file = droppedLesson(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, file] { m_lesson->open(file); }, Qt::QueuedConnection);
}

// False tells the caller that the name belongs to no tool.
bool AppShell::runOwnCommand(const QString &name)
{
    const ToolEntry *tool = ToolRegistry::byCommand(name);
    if (tool)
        openTool(*tool);
    return tool != nullptr;
}

ToolWindow *AppShell::openTool(const ToolEntry &tool)
{
    ToolWindow *window = tool.create(this);
    AnimationExport::offerPictures(window);
    if (tool.opens == ToolEntry::Opening::Maximised) {
        window->Show(gui::ShowMaximized);
    } else {
        // Placed before it is shown, so that it does not appear elsewhere first and then jump.
        MyCenter(window, this);
        window->Show(gui::ShowNormal);
    }
    return window;
}

void AppShell::Anleitung()
{
    // Made at the first request and reused afterwards; only the page changes with the active tool.
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->showPage(activeToolPage());
}

QString AppShell::activeToolPage() const
{
    const QMdiSubWindow *active = mdiArea()->activeSubWindow();
    // With no active window the registry is asked with null; wherever it finds no tool, the manual
    // opens at its index.
    const ToolEntry *tool = ToolRegistry::of(active ? active->widget() : nullptr);
    return tool ? tool->manualPage : QStringLiteral("index");
}

void AppShell::Deutsch()
{
    Language::choose(QStringLiteral("de"));
}

void AppShell::English()
{
    Language::choose(QStringLiteral("en"));
}

QString AppShell::title()
{
    return tr("Kurvix mit Custom Controls");
}

void AppShell::retranslate()
{
    // An empty caption means that the start has not set the title yet, so it stays empty.
    if (!Caption().isEmpty())
        Caption(title());
    if (m_lesson)
        m_lesson->showTitle();
    if (m_zoomLevel)
        showZoomLevel();
}

namespace {
// The keys are shared by the methods that store and those that restore; changing one loses the
// user's stored choice.
const QString ZoomKey = QStringLiteral("Ansicht/Zoom");
const QString ProfileKey = QStringLiteral("Ansicht/Darstellung");
const QString LineWidthKey = QStringLiteral("Ansicht/Linienstaerke");

// The command of each profile in the menu.
QString profileCommand(gui::DisplayProfile::Kind kind)
{
    // There is no default label, so a compiler can warn when a kind is added without a command.
    // The empty name after the switch matches no menu entry.
    switch (kind) {
    case gui::DisplayProfile::Kind::Standard:
        return QStringLiteral("DarstellungStandard");
    case gui::DisplayProfile::Kind::Beamer:
        return QStringLiteral("DarstellungBeamer");
    case gui::DisplayProfile::Kind::ColourBlindSafe:
        return QStringLiteral("DarstellungFarbenblindSicher");
    case gui::DisplayProfile::Kind::HighContrast:
        return QStringLiteral("DarstellungHoherKontrast");
    }
    return {};
}

// A profile holds kind and line width together, so the current width is carried over;
// withLineWidth does the reverse.
gui::DisplayProfile withKind(gui::DisplayProfile::Kind kind)
{
    return gui::DisplayProfile(kind, gui::DisplayProfile::current().lineWidth());
}

gui::DisplayProfile withLineWidth(int width)
{
    return gui::DisplayProfile(gui::DisplayProfile::current().kind(), width);
}
} // namespace

void AppShell::DarstellungStandard()
{
    chooseProfile(withKind(gui::DisplayProfile::Kind::Standard));
}

void AppShell::DarstellungBeamer()
{
    chooseProfile(withKind(gui::DisplayProfile::Kind::Beamer));
}

void AppShell::DarstellungFarbenblindSicher()
{
    chooseProfile(withKind(gui::DisplayProfile::Kind::ColourBlindSafe));
}

void AppShell::DarstellungHoherKontrast()
{
    chooseProfile(withKind(gui::DisplayProfile::Kind::HighContrast));
}

void AppShell::Linienstaerke1()
{
    chooseProfile(withLineWidth(1));
}

void AppShell::Linienstaerke2()
{
    chooseProfile(withLineWidth(2));
}

void AppShell::Linienstaerke3()
{
    chooseProfile(withLineWidth(3));
}

void AppShell::Linienstaerke4()
{
    chooseProfile(withLineWidth(4));
}

void AppShell::chooseProfile(const gui::DisplayProfile &profile)
{
    gui::ProfileChoice::instance().choose(profile);
    QSettings settings;
    // Stored as the profile's id, which restoreProfile turns back into a kind through kindOf.
    settings.setValue(ProfileKey, profile.id());
    settings.setValue(LineWidthKey, profile.lineWidth());
    // A menu entry chosen again keeps its check mark.
    showProfile();
}

void AppShell::restoreProfile()
{
    QSettings settings;
    const auto kind = gui::DisplayProfile::kindOf(settings.value(ProfileKey).toString());
    bool ok = false;
    const int width = settings.value(LineWidthKey).toInt(&ok);
    // Each value falls back by itself: a stored Beamer without a readable width gives Beamer at
    // MinLineWidth, and an unknown kind becomes Standard while the width is kept.
    gui::ProfileChoice::instance().choose(gui::DisplayProfile(
        kind.value_or(gui::DisplayProfile::Kind::Standard), ok ? width : gui::DisplayProfile::MinLineWidth));
}

// One profile and one width at a time: the entries of each pop-up show as a choice of one.
void AppShell::groupProfileEntries()
{
    // A QActionGroup is exclusive by default, so checking one entry unchecks the others.
    auto *profiles = new QActionGroup(this);
    for (gui::DisplayProfile::Kind kind : gui::DisplayProfile::kinds()) {
        if (auto *action = findChild<QAction *>(profileCommand(kind)))
            profiles->addAction(action);
    }
    auto *widths = new QActionGroup(this);
    for (int width = gui::DisplayProfile::MinLineWidth; width <= gui::DisplayProfile::MaxLineWidth; ++width) {
        if (auto *action = findChild<QAction *>(QStringLiteral("Linienstaerke%1").arg(width)))
            widths->addAction(action);
    }
}

void AppShell::showProfile()
{
    // Read from the current state instead of being passed in, so that the constructor, the change
    // signal and chooseProfile can all call this.
    const gui::DisplayProfile profile = gui::DisplayProfile::current();
    for (gui::DisplayProfile::Kind kind : gui::DisplayProfile::kinds()) {
        if (auto *action = findChild<QAction *>(profileCommand(kind)))
            action->setChecked(kind == profile.kind());
    }
    for (int width = gui::DisplayProfile::MinLineWidth; width <= gui::DisplayProfile::MaxLineWidth; ++width) {
        if (auto *action = findChild<QAction *>(QStringLiteral("Linienstaerke%1").arg(width)))
            action->setChecked(width == profile.lineWidth());
    }
}

void AppShell::Groesser()
{
    gui::Zoom::instance().larger();
    rememberZoom();
}

void AppShell::Kleiner()
{
    gui::Zoom::instance().smaller();
    rememberZoom();
}

void AppShell::Normalgroesse()
{
    gui::Zoom::instance().normal();
    rememberZoom();
}

// Called from the zoom commands and not from followZoom, so a zoom given on the command line is
// not stored as the user's choice. The percentage is read after the change.
void AppShell::rememberZoom()
{
    QSettings().setValue(ZoomKey, gui::Zoom::instance().percent());
}

void AppShell::restoreZoom()
{
    bool ok = false;
    const int percent = QSettings().value(ZoomKey).toInt(&ok);
    // With nothing stored, or no number, the zoom stays as it is.
    if (ok)
        gui::Zoom::instance().setPercent(percent);
}

void AppShell::Vollbild()
{
    // Flips the full screen bit alone, so a maximised shell is still maximised when it leaves full
    // screen.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

// The check mark of "Vollbild" shows the state, whichever way the shell got there (the menu, F11).
void AppShell::changeEvent(QEvent *event)
{
    gui::ShellWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (auto *action = findChild<QAction *>(QStringLiteral("Vollbild")))
        action->setChecked(isFullScreen());
}

// The menu bar's font grows with the windows, so that the menu can be read from afar too; the
// status bar says how large the windows are shown.
void AppShell::followZoom()
{
    showZoomLevel();
    QMenuBar *bar = menuBar();
    // The unscaled font is saved once, and each size is computed from it. A font of 10 points
    // becomes 15 at 150 % and 20 at 200 %; scaling the bar's present font would give 30.
    if (!m_menuFont) {
        m_menuFont = bar->font();
        m_menuFontOwn = bar->testAttribute(Qt::WA_SetFont);
    }
    const qreal factor = gui::Zoom::instance().factor();
    // A font that was only inherited is given back at normal size: setting an empty QFont makes
    // the bar follow the inherited font again. A font set on the bar itself is restored below with
    // factor 1.
    if (factor == 1.0 && !m_menuFontOwn) {
        bar->setFont(QFont());
        return;
    }
    QFont font = *m_menuFont;
    // A font sized in pixels reports -1 points, so its pixel size is scaled and rounded instead:
    // 13 pixels at 150 % give 20.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    bar->setFont(font);
}

void AppShell::showZoomLevel()
{
    const int percent = gui::Zoom::instance().percent();
    // The label is made at the first zoom other than 100 %, so until then the status bar is left
    // untouched. Later it is hidden at 100 %, not deleted.
    if (!m_zoomLevel) {
        if (percent == 100)
            return;
        m_zoomLevel = new QLabel(statusBar());
        m_zoomLevel->setObjectName(QStringLiteral("zoomLevel"));
        statusBar()->addPermanentWidget(m_zoomLevel);
    }
    m_zoomLevel->setText(tr("%1 %").arg(percent));
    m_zoomLevel->setVisible(percent != 100);
}
