// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualBrowser.h"

#include "ManualIndex.h"

#include <tools/registry/ToolRegistry.h>

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QUrl>

namespace {

// Serves the manual's pages and composes the start page whenever it is asked for. A request for
// index.html below /manual/ takes the language from the folder, reads that page and the tools'
// pages, and has ManualIndex join them; other requests go on to QTextBrowser. A page that cannot
// be opened counts as empty text.
QString textOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

ManualBrowser::ManualBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
}

QString ManualBrowser::startPage(const QString &language)
{
    const QString folder = QStringLiteral(":/manual/%1/").arg(language);
    QList<QPair<QString, QString>> pages;
    for (const ToolEntry &tool : ToolRegistry::all()) {
        const QString file = tool.manualPage + QStringLiteral(".html");
        // Skips tools whose manual page is the start page, which would otherwise list itself.
        if (tool.manualPage != QLatin1String("index"))
            pages.append({ file, textOf(folder + file) });
    }
    return ManualIndex::compose(textOf(folder + QStringLiteral("index.html")), pages);
}

// The language is the start page's folder (qrc:/manual/<language>/index.html).
QVariant ManualBrowser::loadResource(int type, const QUrl &name)
{
    // For qrc:/manual/de/index.html the path of the folder is /manual/de, and its last part, "de",
    // is the language.
    const QFileInfo file(name.path());
    if (type == QTextDocument::HtmlResource && file.fileName() == QLatin1String("index.html")
        && file.path().startsWith(QLatin1String("/manual/")))
        return startPage(QFileInfo(file.path()).fileName());
    return QTextBrowser::loadResource(type, name);
}
