// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class CosPhiPanel;
class QMenu;

// How assistive technology sees the AC panel: its controls and, while it is up, its context menu
// as its last child (a pop-up is no child of the application in the tree), and an action that
// shows that menu.
class CosPhiPanelAccessible : public QAccessibleWidget {
public:
    explicit CosPhiPanelAccessible(CosPhiPanel *panel);

    // Makes Qt use this interface for every panel; called before the first panel is shown.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    CosPhiPanel *panel() const;
    QMenu *openMenu() const;
};
