// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonSession.h"

#include "LessonDialogs.h"
#include "LessonWindows.h"

#include <gui/ShellWindow.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonReader.h>
#include <lesson/LessonWriter.h>
#include <lesson/RecentLessons.h>
#include <output/FileProblem.h>

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <algorithm>

namespace {
// Ties the shell's windows to a lesson file and tells whether they differ by comparing a fresh
// LessonWindows::take with the copy kept in m_saved. Opening reads the bytes, prepares new windows
// beside the old ones, asks its questions, and only then replaces the old windows. Opening and
// saving both end by renewing m_saved and starting the timer that keeps the title's mark current.
// The windows kept for the next start go through the settings instead and do not become a lesson
// with a file.
const QString RestoreKey = QStringLiteral("Unterricht/Wiederherstellen");
const QString LastWindowsKey = QStringLiteral("Unterricht/LetzteFenster");
const QString LastShellKey = QStringLiteral("Unterricht/LetzteShell");
// How often the title looks whether the windows still match the file.
constexpr int WatchMilliseconds = 400;
} // namespace

LessonSession::LessonSession(gui::ShellWindow &shell)
    : QObject(&shell)
    , m_shell(shell)
{
    // Only the interval is set here; the timer starts once a lesson is opened or saved, when there
    // is something to compare.
    m_watch.setInterval(WatchMilliseconds);
    connect(&m_watch, &QTimer::timeout, this, [this] { m_shell.setWindowModified(changed()); });
}

bool LessonSession::changed() const
{
    // Until m_known is set, m_saved is empty and says nothing, so no windows count as changed.
    return m_known && !(LessonWindows::take(m_shell) == m_saved);
}

void LessonSession::showTitle()
{
    if (m_known)
        showTitle(changed());
}

void LessonSession::showTitle(bool windowsChanged)
{
    const QString name = m_fileName.isEmpty() ? tr("unbenannt") : LessonFile::displayName(m_fileName);
    // Qt shows the "[*]" as a star while the window is marked modified and hides it otherwise, so
    // the timer need not set the caption again.
    m_shell.Caption(QCoreApplication::translate("AppShell", "Kurvix mit Custom Controls")
        + QStringLiteral(" – ") + name + QStringLiteral("[*]"));
    m_shell.setWindowModified(windowsChanged);
}

bool LessonSession::open(const QString &fileName, Opening opening)
{
    QString error;
    const QByteArray bytes = LessonFile::load(fileName, error);
    if (!error.isEmpty()) {
        LessonDialogs::error(
            &m_shell, tr("Unterricht öffnen"), QStringLiteral("%1\n%2").arg(fileName, error));
        return false;
    }
    if (!openBytes(bytes, fileName, opening))
        return false;
    // Set only after openBytes succeeded: mayLeave may save the old lesson in there, and with the
    // new name already in place it would write the old windows over the file being opened.
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    RecentLessons::add(m_fileName);
    // The windows are those just read: nothing to compare yet.
    showTitle(false);
    return true;
}

bool LessonSession::openBytes(const QByteArray &bytes, const QString &shownName, Opening opening)
{
    LessonReader::Result read = LessonReader::read(bytes, LessonWindows::tools());
    // Silenced before the windows are prepared and shown, since show() switches the sound on from
    // this flag.
    if (opening == Opening::AtStart)
        LessonWindows::silence(read.lesson);
    if (!read.usable) {
        LessonDialogs::error(&m_shell, tr("Unterricht öffnen"),
            tr("%1 lässt sich nicht öffnen:").arg(shownName) + QLatin1Char('\n')
                + read.problems.join(QLatin1Char('\n')));
        return false;
    }
    // The windows are made before any question, because applying the settings finds problems the
    // reader does not. From here on each way out that does not replace must discard them.
    const LessonWindows::Prepared prepared = LessonWindows::prepare(m_shell, read.lesson, read.windowNames);
    const QStringList problems = read.problems + prepared.problems;
    const bool unread = !read.lesson.unreadWindows.isEmpty()
        || std::any_of(read.lesson.windows.cbegin(), read.lesson.windows.cend(),
            [](const LessonWindow &window) { return !window.unreadSettings.isEmpty(); });
    const QString keeping = unread ? QStringLiteral("\n\n")
            + tr("Fenster und Felder, die dieses Programm nicht kennt, bleiben beim Speichern unverändert in "
                 "der Datei.")
                                   : QString();
    // Asked only when there are problems; unread windows or fields merely add the sentence about
    // keeping them.
    if (!problems.isEmpty()
        && !LessonDialogs::openAnyway(&m_shell,
            tr("In %1 lässt sich nicht alles verwenden:").arg(shownName) + QLatin1Char('\n')
                + problems.join(QLatin1Char('\n')) + keeping)) {
        LessonWindows::discard(prepared);
        return false;
    }
    // Asked last, so that nobody is made to save or discard for a lesson that then does not open.
    if (!mayLeave()) {
        LessonWindows::discard(prepared);
        return false;
    }
    LessonWindows::replace(m_shell, read.lesson, prepared);
    // Taken from the shell, not from read.lesson: places may have been moved or enlarged to fit
    // this screen, and the lesson would otherwise count as changed at once.
    m_saved = LessonWindows::take(m_shell);
    // Replaced only now, as a save inside mayLeave still needs the unread windows of the old file.
    m_unreadWindows = read.lesson.unreadWindows;
    m_known = true;
    m_watch.start();
    return true;
}

bool LessonSession::openChosen()
{
    // Starts beside the current lesson, or in the start folder when there is none.
    const QString folder
        = m_fileName.isEmpty() ? LessonFile::startFolder() : QFileInfo(m_fileName).absolutePath();
    const QString fileName = LessonDialogs::openName(&m_shell, folder);
    return !fileName.isEmpty() && open(fileName);
}

bool LessonSession::save()
{
    if (m_fileName.isEmpty())
        return saveAs();
    return saveTo(m_fileName);
}

bool LessonSession::saveAs()
{
    const QString suggestion = m_fileName.isEmpty()
        ? QDir(LessonFile::startFolder()).filePath(tr("Unterricht") + QLatin1Char('.') + Lesson::Suffix)
        : m_fileName;
    const QString fileName = LessonFile::withSuffix(LessonDialogs::saveName(&m_shell, suggestion));
    // An empty name means the user cancelled; nothing is written and the lesson keeps its file.
    return !fileName.isEmpty() && saveTo(fileName);
}

bool LessonSession::saveTo(const QString &fileName)
{
    const Lesson lesson = LessonWindows::take(m_shell);
    // The file gets the unread windows back, while m_saved keeps the plain copy: take never fills
    // them in, so both sides of the comparison stay alike.
    Lesson written = lesson;
    written.unreadWindows = m_unreadWindows;
    const QString error = LessonFile::save(fileName, written);
    if (!error.isEmpty()) {
        LessonDialogs::error(&m_shell, tr("Unterricht speichern"),
            QStringLiteral("%1\n%2").arg(fileName, FileProblem::reason(fileName, error)));
        // Leaves before the name and m_saved change, so that the windows still count as changed
        // after a failed save.
        return false;
    }
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    m_saved = lesson;
    m_known = true;
    m_watch.start();
    RecentLessons::add(m_fileName);
    showTitle(false);
    return true;
}

bool LessonSession::mayLeave()
{
    if (!changed())
        return true;
    const QString name = m_fileName.isEmpty() ? tr("unbenannt") : LessonFile::displayName(m_fileName);
    switch (LessonDialogs::changes(&m_shell, name)) {
    case LessonDialogs::Changes::Save:
        // A save that fails or is cancelled in the file dialog answers false, and the shell stays
        // with its lesson.
        return save();
    case LessonDialogs::Changes::Discard:
        return true;
    case LessonDialogs::Changes::Cancel:
        break;
    }
    return false;
}

void LessonSession::fillRecent(QMenu *menu)
{
    menu->clear();
    const QStringList files = RecentLessons::all();
    if (files.isEmpty())
        menu->addAction(tr("(keine)"))->setEnabled(false);
    for (qsizetype index = 0; index < files.size(); ++index) {
        const QString file = files.at(index);
        // The number is also the key in the menu: the file at index 0 becomes "&1 name" and opens
        // with 1.
        QAction *action
            = menu->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(QFileInfo(file).fileName()));
        action->setToolTip(file);
        action->setData(file);
        // The lambda holds its own copy of the path, as the list is gone when the entry is
        // clicked.
        connect(action, &QAction::triggered, this, [this, file] { openRecent(file); });
    }
}

// A file that has gone since is taken off the list, and the user learns why it did not open.
void LessonSession::openRecent(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        RecentLessons::remove(fileName);
        LessonDialogs::error(&m_shell, tr("Unterricht öffnen"),
            tr("%1 gibt es nicht mehr; der Unterricht ist aus der Liste genommen.").arg(fileName));
        return;
    }
    open(fileName);
}

bool LessonSession::restoresAtStart()
{
    // Off until the user switches it on.
    return QSettings().value(RestoreKey, false).toBool();
}

void LessonSession::setRestoresAtStart(bool on)
{
    QSettings().setValue(RestoreKey, on);
}

void LessonSession::keepForNextStart()
{
    if (!restoresAtStart())
        return;
    QSettings settings;
    // Writes the windows as they stand, whether or not they were saved to the lesson's file.
    settings.setValue(LastWindowsKey, LessonWriter::write(LessonWindows::take(m_shell)));
    settings.setValue(LastShellKey, m_shell.saveGeometry());
}

// The shell takes its place first, so that the windows' places are moved onto its area as it is.
bool LessonSession::restoreFromLastTime()
{
    if (!restoresAtStart())
        return false;
    const QSettings settings;
    const QByteArray windows = settings.value(LastWindowsKey).toByteArray();
    // Nothing kept: leaves before the shell's place is touched.
    if (windows.isEmpty())
        return false;
    m_shell.restoreGeometry(settings.value(LastShellKey).toByteArray());
    LessonReader::Result read = LessonReader::read(windows, LessonWindows::tools());
    if (!read.usable)
        return false;
    LessonWindows::silence(read.lesson);
    // Problems found here are not shown; what can be used is opened without a question.
    const LessonWindows::Prepared prepared = LessonWindows::prepare(m_shell, read.lesson, read.windowNames);
    LessonWindows::replace(m_shell, read.lesson, prepared);
    // m_known and the file name are left alone, so at the start the restored windows belong to no
    // file and leaving them asks nothing.
    return true;
}
