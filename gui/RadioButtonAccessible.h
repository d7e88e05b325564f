// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace gui {

class RadioButton;

// How assistive technology sees a radio button of the program: as a radio button, with its text as
// its name, whether it is pressed, and pressing it as its action. The program's buttons do without
// Qt's exclusivity of their own (their window keeps one of a group pressed), which would make Qt
// announce them as check boxes.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(RadioButton *button);

    // Makes Qt use this interface for every radio button; called once per program, before the first
    // button is shown.
    static void install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    RadioButton *button() const;
};

} // namespace gui
