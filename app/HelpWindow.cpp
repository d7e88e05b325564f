// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "Language.h"

#include <QEvent>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    resize(640, 720);
    retranslate();
}

QUrl HelpWindow::pageUrl(const QString &page)
{
    return QUrl(QStringLiteral("qrc:/manual/%1/%2.html").arg(Language::current(), page));
}

void HelpWindow::showPage(const QString &page)
{
    m_browser->setSource(pageUrl(page));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::page() const
{
    return QFileInfo(m_browser->source().path()).completeBaseName();
}

void HelpWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void HelpWindow::retranslate()
{
    setWindowTitle(tr("Kurvix – Anleitung"));
    if (!m_browser->source().isEmpty())
        m_browser->setSource(pageUrl(page()));
}
