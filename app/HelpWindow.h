// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The manual: one page per tool and a start page (which lists the tools from their pages, see
// ManualBrowser), in the program's current language, in a window of its own beside the shell. Links between
// the pages work; a change of language shows the same page in the new one.
// Esc and Ctrl+W close it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page of that name: "index" or a tool's page (ToolEntry::manualPage).
    void showPage(const QString &page);
    QString page() const;
    QTextBrowser *browser() const { return m_browser; }

    // Where a page of the manual is in the resources, in the current language.
    static QUrl pageUrl(const QString &page);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslate();

    QTextBrowser *m_browser;
};
