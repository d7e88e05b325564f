// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

// The browser of the manual: the start page of each language comes with the list of the tools
// (ToolRegistry) put in from the tools' own pages (ManualIndex); every other page as it is.
class ManualBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit ManualBrowser(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

    // The start page of the manual in the folder of that language, with the tools put in.
    static QString startPage(const QString &language);
};
