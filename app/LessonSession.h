// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <lesson/Lesson.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QMenu;

namespace gui {
class ShellWindow;
}

// The lesson the shell holds: the file it was opened from or saved to, and the windows as they were
// then, to tell whether they changed. Opens, saves, asks about changes, keeps the list of recent
// lessons in its menu and the shell's title, and keeps the windows for the next start when the user
// wants them back ("Beim Start wiederherstellen").
class LessonSession : public QObject {
    Q_OBJECT
public:
    explicit LessonSession(gui::ShellWindow &shell);

    // Opens the lesson file in place of the shell's windows; false when it did not (a file that cannot
    // be read, the user's no to its problems or to leaving the changes). A lesson the user opens
    // switches the sound on where it was saved on; one opened as the program starts never does.
    enum class Opening { ByUser, AtStart };
    bool open(const QString &fileName, Opening opening = Opening::ByUser);
    // "Öffnen …", "Speichern", "Speichern unter …"; false when nothing was saved.
    bool openChosen();
    bool save();
    bool saveAs();

    // Whether the shell may leave the lesson: no lesson, no changes, or the user saved or discarded
    // them. False when the user cancels or the save failed.
    bool mayLeave();

    QString fileName() const { return m_fileName; }
    // Whether the windows differ from the lesson's file. Only once a lesson was opened or saved.
    bool changed() const;
    // The title shows the lesson's name and, while it changed, a "*".
    void showTitle();

    // The recent lessons in that pop-up, made anew each time it opens.
    void fillRecent(QMenu *menu);

    // "Beim Start wiederherstellen": on or off, kept in the settings.
    static bool restoresAtStart();
    static void setRestoresAtStart(bool on);
    // At the end of the program (when restoring is on): the windows, the view and the shell's place.
    void keepForNextStart();
    // At the start: what keepForNextStart kept, if restoring is on. False when there was nothing.
    bool restoreFromLastTime();

private:
    bool openBytes(const QByteArray &bytes, const QString &shownName, Opening opening);
    // The title as showTitle shows it, where it is known whether the windows changed.
    void showTitle(bool windowsChanged);
    bool saveTo(const QString &fileName);
    void openRecent(const QString &fileName);

    gui::ShellWindow &m_shell;
    QString m_fileName;
    // The windows as the file has them, as this screen shows them.
    Lesson m_saved;
    // The windows of the file that this program could not read, written back with every save.
    QList<std::pair<qsizetype, QJsonValue>> m_unreadWindows;
    bool m_known = false;
    QTimer m_watch;
};
