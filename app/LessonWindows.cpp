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
#include <tools/registry/ToolRegistry.h>

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

static_assert(LessonView::MinLineWidth == gui::DisplayProfile::MinLineWidth
    && LessonView::MaxLineWidth == gui::DisplayProfile::MaxLineWidth);

// Marks a window that draws when its lesson opens, so that saving keeps the mark.
const char *const DrawOnOpen = "drawOnOpen";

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

} // namespace

LessonTools LessonWindows::tools()
{
    LessonTools tools;
    for (const ToolEntry &tool : ToolRegistry::all())
        tools.add(tool.id, tool.settings);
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
        LessonWindow saved { tool->id, window->settings(), QRect(), stateOf(frame),
            window->property(DrawOnOpen).toBool() };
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
            = index < names.size() ? names.at(index) : LessonReader::windowName(index, saved.tool);
        for (const gui::SettingProblem &problem : window->applySettings(saved.settings))
            prepared.problems.append(name + QStringLiteral(", ") + problem.message());
        window->setProperty(DrawOnOpen, saved.drawOnOpen);
        prepared.windows.append(window);
    }
    return prepared;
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
    show(shell, lesson, prepared);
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
        if (saved.drawOnOpen)
            drawLater(window);
    }
    if (top)
        area->setActiveSubWindow(top);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, keptNormal);
}

// A saved place is moved onto the shell's area as far as the window fits, so that a lesson saved on a
// wide screen opens whole on a small one; a window without a place opens as its tool opens it.
void LessonWindows::place(gui::ShellWindow &shell, ToolWindow *window, const LessonWindow &saved)
{
    QWidget *frame = window->frame();
    if (saved.state == LessonWindow::State::Maximised) {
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
