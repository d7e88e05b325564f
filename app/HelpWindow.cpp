// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "Language.h"
#include "ManualBrowser.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new ManualBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    resize(640, 720);
    // Closed as a window of its own is closed on a desktop: with Ctrl+W, and with Esc (keyPressEvent).
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this,
        &QWidget::close);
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
    // For example, "/manual/de/index.html" gives "index".
    return QFileInfo(m_browser->source().path()).completeBaseName();
}

// The page claims Esc before any shortcut sees it and then leaves it unused: it arrives here.
void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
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
    // Before the first showPage there is no page to reload, as when the constructor calls this.
    if (!m_browser->source().isEmpty())
        m_browser->setSource(pageUrl(page()));
}
