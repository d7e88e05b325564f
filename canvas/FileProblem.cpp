#include "FileProblem.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The nearest folder up the path that exists, or the path itself where it does.
QString nearestExisting(const QString &path)
{
    QString here = QDir::cleanPath(path);
    while (!QFileInfo::exists(here)) {
        const QString up = QFileInfo(here).absolutePath();
        if (up == here)
            break;
        here = up;
    }
    return here;
}

} // namespace

// The system's words come from the step that failed (making the temporary file beside the named
// one, say), which often names another cause than the one to mend; the path tells it better.
QString FileProblem::reason(const QString &fileName, const QString &systemReason)
{
    const QFileInfo file(fileName);
    if (file.isDir())
        return tr("„%1“ ist ein Ordner.").arg(shown(file.absoluteFilePath()));
    const QString folder = file.absolutePath();
    const QString existing = nearestExisting(folder);
    if (!QFileInfo(existing).isDir())
        return tr("„%1“ ist eine Datei, kein Ordner.").arg(shown(existing));
    if (existing != QDir::cleanPath(folder))
        return tr("Den Ordner „%1“ gibt es nicht.").arg(shown(folder));
    if (!QFileInfo(folder).isWritable())
        return tr("In den Ordner „%1“ darf nicht geschrieben werden.").arg(shown(folder));
    if (!systemReason.trimmed().isEmpty())
        return systemReason;
    return tr("Das System nannte keinen Grund.");
}
