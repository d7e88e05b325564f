// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonWindows.h"

#include "AnimationExport.h"
#include "funApp.h"

#include <canvas/ToolWindow.h>
#include <gui/DisplayProfile.h>
#include <gui/ProfileChoice.h>
#include <gui/ShellWindow.h>
#include <gui/Zoom.h>
#include <lesson/LessonReader.h>
#include <output/LightLook.h>
#include <output/SoundEntries.h>
#include <tools/registry/ToolRegistry.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

static_assert(LessonView::MinLineWidth == gui::DisplayProfile::MinLineWidth
    && LessonView::MaxLineWidth == gui::DisplayProfile::MaxLineWidth);

// Marks a window that draws when its lesson opens, so that saving keeps the mark.
const char *const DrawOnOpen = "drawOnOpen";
// The fields of the lesson's window that its tool does not have, to be saved again.
const char *const UnreadSettings = "unreadSettings";

LessonWindow::State stateOf(const QMdiSubWindow *frame)
{
    if (frame->isMinimized())
        return LessonWindow::State::Minimised;
    if (frame->isMaximized())
        return LessonWindow::State::Maximised;
    return LessonWindow::State::Normal;
}

// As the button does it, so that the drawing runs as a handler of its window.
void drawLater(ToolWindow *window)
{
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("PBZeichnen"));
    if (button)
        QTimer::singleShot(0, button, &QAbstractButton::click);
}

QString caption(const QString &id)
{
    const ToolEntry *tool = ToolRegistry::byId(id);
    return tool ? tool->caption() : QString();
}

// A field's label is its window's: asked of a window of the tool made for the purpose, where the
// program has its widgets (not while it reads its command line).
QString label(const QString &id, const QString &field)
{
    const ToolEntry *tool = ToolRegistry::byId(id);
    if (!tool || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {};
    const std::unique_ptr<ToolWindow> window(tool->create(nullptr));
    return window->fieldLabel(field);
}

} // namespace

LessonTools LessonWindows::tools()
{
    LessonTools tools;
    for (const ToolEntry &tool : ToolRegistry::all())
        tools.add(tool.id, tool.settings);
    tools.setNames(&caption, &label);
    for (gui::DisplayProfile::Kind kind : gui::DisplayProfile::kinds())
        tools.addProfile(gui::DisplayProfile::id(kind));
    return tools;
}

Lesson LessonWindows::take(const gui::ShellWindow &shell)
{
    Lesson lesson;
    for (QMdiSubWindow *frame : shell.mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
        auto *window = qobject_cast<ToolWindow *>(frame->widget());
        const ToolEntry *tool = ToolRegistry::of(window);
        if (!tool || window->isClosing() || frame->isHidden())
            continue;
        const SoundEntries *sound = SoundEntries::of(window->canvas());
        LessonWindow saved { tool->id, window->settings(), QRect(), stateOf(frame),
            window->property(DrawOnOpen).toBool(), sound && sound->soundOn(),
            sound && sound->toOscilloscope(), window->property(UnreadSettings).toJsonObject() };
        if (saved.state == LessonWindow::State::Normal)
            saved.place = frame->geometry();
        lesson.windows.append(saved);
    }
    const gui::DisplayProfile profile = gui::DisplayProfile::current();
    lesson.view = { gui::Zoom::instance().percent(), LightLook::chosen(), shell.isFullScreen(), profile.id(),
        profile.lineWidth() };
    return lesson;
}

LessonWindows::Prepared LessonWindows::prepare(
    gui::ShellWindow &shell, const Lesson &lesson, const QStringList &names)
{
    Prepared prepared;
    for (qsizetype index = 0; index < lesson.windows.size(); ++index) {
        const LessonWindow &saved = lesson.windows.at(index);
        const ToolEntry *tool = ToolRegistry::byId(saved.tool);
        if (!tool)
            continue;
        ToolWindow *window = tool->create(&shell);
        AnimationExport::offerPictures(window);
        const QString name
            = index < names.size() ? names.at(index) : LessonReader::windowName(index, tool->caption());
        for (const gui::SettingProblem &problem : window->applySettings(saved.settings))
            prepared.problems.append(name + QStringLiteral(", ") + window->fieldLabel(problem.field)
                + QStringLiteral(": ") + problem.reason);
        window->setProperty(DrawOnOpen, saved.drawOnOpen);
        if (!saved.unreadSettings.isEmpty())
            window->setProperty(UnreadSettings, saved.unreadSettings);
        prepared.windows.append(window);
    }
    return prepared;
}

void LessonWindows::silence(Lesson &lesson)
{
    for (LessonWindow &window : lesson.windows)
        window.sound = false;
}

bool LessonWindows::drawsOnOpen(const ToolWindow *window)
{
    return window && window->property(DrawOnOpen).toBool();
}

void LessonWindows::discard(const Prepared &prepared)
{
    for (const QPointer<ToolWindow> &window : prepared.windows) {
        if (window)
            window->EndWindow();
    }
}

void LessonWindows::applyView(gui::ShellWindow &shell, const LessonView &view)
{
    gui::Zoom::instance().setPercent(view.zoomPercent);
    LightLook::choose(view.lightPicture);
    applyProfile(view);
    if (view.fullScreen != shell.isFullScreen())
        shell.setWindowState(shell.windowState() ^ Qt::WindowFullScreen);
}

// What the lesson leaves out stays as the program has it; the user's own choice in the settings stays
// too, as with the zoom.
void LessonWindows::applyProfile(const LessonView &view)
{
    const gui::DisplayProfile current = gui::DisplayProfile::current();
    gui::ProfileChoice::instance().choose(
        gui::DisplayProfile(gui::DisplayProfile::kindOf(view.profile).value_or(current.kind()),
            view.lineWidth != 0 ? view.lineWidth : current.lineWidth()));
}

void LessonWindows::replace(gui::ShellWindow &shell, const Lesson &lesson, const Prepared &prepared)
{
    for (gui::Window *old : shell.ownedWindows()) {
        if (!prepared.windows.contains(dynamic_cast<ToolWindow *>(old)))
            old->closeFromOutside();
    }
    applyView(shell, lesson.view);
    makeRoom(shell, lesson, prepared);
    show(shell, lesson, prepared);
}

// The shell's frame and its area differ by its menu bar, status bar and borders, which stay.
void LessonWindows::makeRoom(gui::ShellWindow &shell, const Lesson &lesson, const Prepared &prepared)
{
    if (shell.isMaximized() || shell.isFullScreen())
        return;
    const QSize area = shell.mdiArea()->viewport()->size();
    // Up to the farthest right and bottom edge of the saved places, each window at least as large as
    // it can be; a window without a place of its own wants the room its tool opens it with.
    QSize wanted(0, 0);
    qsizetype index = 0;
    for (const LessonWindow &saved : lesson.windows) {
        if (!ToolRegistry::byId(saved.tool))
            continue;
        const ToolWindow *window = prepared.windows.value(index++);
        if (!window || saved.state == LessonWindow::State::Minimised)
            continue;
        const QWidget *frame = window->frame();
        if (saved.state == LessonWindow::State::Normal && saved.place.isValid()) {
            const QSize size = saved.place.size().expandedTo(frame->minimumSizeHint());
            wanted
                = wanted.expandedTo(QSize(saved.place.x() + size.width(), saved.place.y() + size.height()));
        } else {
            wanted = wanted.expandedTo(frame->sizeHint());
        }
    }
    if (wanted.width() <= area.width() && wanted.height() <= area.height())
        return;
    const QScreen *screen = shell.screen() ? shell.screen() : QGuiApplication::primaryScreen();
    const QRect reach = screen ? screen->availableGeometry() : QRect();
    const QRect frame = shell.frameGeometry();
    const QSize decoration = frame.size() - shell.size();
    QSize size = shell.size() + (wanted - area).expandedTo(QSize(0, 0));
    if (reach.isValid()) {
        // Where the screen is too narrow or too low, the area shows a scroll bar, which takes room
        // of the other side.
        const QSize most = reach.size() - decoration;
        const int bar = shell.mdiArea()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (size.width() > most.width())
            size.rheight() += bar;
        if (size.height() > most.height())
            size.rwidth() += bar;
        size = size.boundedTo(most);
    }
    size = size.expandedTo(shell.size());
    shell.resize(size);
    if (!reach.isValid())
        return;
    const QSize outer = size + decoration;
    QPoint corner = frame.topLeft();
    corner.setX(std::max(reach.left(), std::min(corner.x(), reach.right() + 1 - outer.width())));
    corner.setY(std::max(reach.top(), std::min(corner.y(), reach.bottom() + 1 - outer.height())));
    shell.move(corner);
    // The area takes its new size now, so that the windows are placed on it as it is.
    if (QLayout *layout = shell.layout())
        layout->activate();
}

// The topmost window is made the active one while the area leaves the others as they are: an area
// not yet active (at the program's start) would otherwise, once it is, activate a window of its own
// choice and maximise it beside a maximised one.
void LessonWindows::show(gui::ShellWindow &shell, const Lesson &lesson, const Prepared &prepared)
{
    QMdiArea *area = shell.mdiArea();
    const bool keptNormal = area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    QMdiSubWindow *top = nullptr;
    qsizetype index = 0;
    for (const LessonWindow &saved : lesson.windows) {
        if (!ToolRegistry::byId(saved.tool))
            continue;
        ToolWindow *window = prepared.windows.value(index++);
        if (!window)
            continue;
        place(shell, window, saved);
        top = qobject_cast<QMdiSubWindow *>(window->frame());
        if (SoundEntries *sound = SoundEntries::of(window->canvas())) {
            sound->setToOscilloscope(saved.soundToOscilloscope);
            if (saved.sound)
                sound->setSoundOn(true);
        }
        if (saved.drawOnOpen)
            drawLater(window);
    }
    if (top)
        area->setActiveSubWindow(top);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, keptNormal);
}

void LessonWindows::showAbove(gui::ShellWindow &shell, const LessonWindow &window)
{
    Lesson lesson;
    lesson.windows.append(window);
    show(shell, lesson, prepare(shell, lesson, {}));
}

// A saved place is moved onto the shell's area as far as the window fits, so that a lesson saved on a
// wide screen opens whole on a small one; a window without a place opens as its tool opens it:
// centred, or maximised as the menu opens it.
void LessonWindows::place(gui::ShellWindow &shell, ToolWindow *window, const LessonWindow &saved)
{
    QWidget *frame = window->frame();
    const ToolEntry *tool = ToolRegistry::of(window);
    const bool opensMaximised = saved.state == LessonWindow::State::Normal && !saved.place.isValid() && tool
        && tool->opens == ToolEntry::Opening::Maximised;
    if (saved.state == LessonWindow::State::Maximised || opensMaximised) {
        window->Show(gui::ShowMaximized);
        return;
    }
    if (saved.place.isValid()) {
        const QSize size = saved.place.size().expandedTo(frame->minimumSizeHint());
        const QSize area = shell.mdiArea()->viewport()->size();
        frame->setGeometry(QRect(gui::Zoom::placeInside(QRect(saved.place.topLeft(), size), area), size));
    } else {
        MyCenter(window, &shell);
    }
    window->Show(gui::ShowNormal);
    if (saved.state == LessonWindow::State::Minimised)
        frame->showMinimized();
}
