// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileProblem.h"

#include <files/FileTarget.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Whether a new file can be made in the folder. The permissions alone do not tell: a folder of the
// system (such as /proc) takes no files whatever its permissions say.
bool takesFiles(const QString &folder)
{
    if (!QFileInfo(folder).isWritable())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("XXXXXX")));
    return probe.open();
}

} // namespace

// The system's words come from the step that failed (making the temporary file beside the named
// one, say), which often names another cause than the one to mend; the path tells it better.
QString FileProblem::reason(const QString &fileName, const QString &systemReason)
{
    const QFileInfo file(fileName);
    if (fileName.isEmpty())
        return systemWords(systemReason);
    if (file.isDir())
        return tr("„%1“ ist ein Ordner.").arg(shown(file.absoluteFilePath()));
    const QString folder = file.absolutePath();
    const QString existing = FileTarget::nearestExisting(folder);
    if (!QFileInfo(existing).isDir())
        return tr("„%1“ ist eine Datei, kein Ordner.").arg(shown(existing));
    if (existing != QDir::cleanPath(folder))
        return tr("Den Ordner „%1“ gibt es nicht.").arg(shown(folder));
    if (!takesFiles(folder))
        return tr("In den Ordner „%1“ darf nicht geschrieben werden.").arg(shown(folder));
    // Some writers only say that they could not write, or name an error of their own.
    if (FileTarget::outOfRoom(fileName, systemReason))
        return FileTarget::noRoom();
    return systemWords(systemReason);
}

QString FileProblem::open(QSaveFile &file)
{
    const QString refused = FileTarget::refusal(file.fileName());
    if (!refused.isEmpty())
        return refused;
    if (!file.open(QIODevice::WriteOnly))
        return reason(file.fileName(), file.errorString());
    return {};
}

// What was written last still sits in the file's buffer. QSaveFile's commit writes it out without
// looking at the answer, so that on a full disk an empty or cut file would take the old one's place:
// the buffer is written out here first, and a failure cancels the file.
QString FileProblem::commit(QSaveFile &file)
{
    const QString fileName = file.fileName();
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = reason(fileName, file.errorString());
        file.cancelWriting();
        return why;
    }
    // The name may have been taken by something else while the file was written.
    const QString refused = FileTarget::refusal(fileName);
    if (!refused.isEmpty()) {
        file.cancelWriting();
        return refused;
    }
    if (!file.commit())
        return reason(fileName, file.errorString());
    return {};
}

QString FileProblem::systemWords(const QString &systemReason)
{
    return systemReason.trimmed().isEmpty() ? tr("Das System nannte keinen Grund.") : systemReason;
}
