// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <lesson/Lesson.h>
#include <lesson/LessonTools.h>

#include <QList>
#include <QPointer>
#include <QStringList>

class ToolWindow;

namespace gui {
class ShellWindow;
}

// Between a shell's tool windows and a lesson: what the windows are now, and windows made from a
// lesson. New windows are made hidden and get their settings first, so that every value they cannot
// take is known before any window on the screen changes; only then do they replace the old ones.
class LessonWindows {
public:
    // The tools' ids and fields from the list of the tools.
    static LessonTools tools();

    // The shell's tool windows in their stacking order, the lowest first, and its view.
    static Lesson take(const gui::ShellWindow &shell);

    struct Prepared {
        QList<QPointer<ToolWindow>> windows;
        // Each value a window could not take, named with its window (`names`, as the reader names
        // them).
        QStringList problems;
    };
    static Prepared prepare(gui::ShellWindow &shell, const Lesson &lesson, const QStringList &names);
    // Closes the shell's windows (their drawings stop as on any close), takes the lesson's view and
    // shows the prepared windows in their places, moved onto the shell's area; those to draw on open
    // start drawing once the program is back in its event loop; those with "Ton" on sound.
    static void replace(gui::ShellWindow &shell, const Lesson &lesson, const Prepared &prepared);
    // Shows the prepared windows above those the shell holds, as replace does.
    static void show(gui::ShellWindow &shell, const Lesson &lesson, const Prepared &prepared);
    // One window above those the shell holds (the one a start script asks for), where its place says,
    // or without one where its tool opens it.
    static void showAbove(gui::ShellWindow &shell, const LessonWindow &window);
    // The lesson's windows with "Ton" off, for a lesson that opens with the program: the sound is
    // never on at a start.
    static void silence(Lesson &lesson);
    // Whether the window came from a lesson that has it draw as soon as it opens.
    static bool drawsOnOpen(const ToolWindow *window);
    // Closes windows that were prepared and are not wanted.
    static void discard(const Prepared &prepared);
    static void applyView(gui::ShellWindow &shell, const LessonView &view);
    // The view's display profile and line width, where it names them, as the program's.
    static void applyProfile(const LessonView &view);

    // A shell whose area is smaller than the lesson's room (and the room its windows without a place
    // open with) grows to hold it, as far as the screen reaches, and stays on the screen; a maximised
    // or full-screen shell stays as it is.
    static void makeRoom(gui::ShellWindow &shell, const Lesson &lesson, const Prepared &prepared);

private:
    static void place(gui::ShellWindow &shell, ToolWindow *window, const LessonWindow &saved);
};
