// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QMenu;

namespace gui {

class CustomControl;

// How assistive technology sees a canvas: a plain area whose open context menu is its child, so that
// the menu appears in the tree under the canvas while it is up (a pop-up is no child of the
// application there), and which offers to show that menu as an action.
class CustomControlAccessible : public QAccessibleWidget {
public:
    explicit CustomControlAccessible(CustomControl *control);

    // Makes Qt use this interface for every canvas; called once per program, before the first canvas
    // is shown.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    CustomControl *control() const;
    QMenu *openMenu() const;
};

} // namespace gui
