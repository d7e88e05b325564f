// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The manual's start page lists the tools from their own pages: each tool's page holds its entry in
// the list of tools and its row in the table of the menu, each in a comment of its own
// ("<!-- index:" … "-->", "<!-- menu:" … "-->"), and the start page marks where they go
// ("<!-- tools: index" …, "<!-- tools: menu" …). Without widgets, so that it is tested on its own.
class ManualIndex {
public:
    // The start page with every tool's entry and row put in, in the order of the pages. A page
    // without an entry is listed by a link with its title; one without a row has none.
    static QString compose(const QString &startPage, const QList<QPair<QString, QString>> &toolPages);
    // The block of that name in a tool's page ("index", "menu"); empty where there is none.
    static QString block(const QString &page, const QString &name);
};
