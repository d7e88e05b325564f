// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QRadioButton>

namespace gui {

// A radio button presses itself on a click (a click on a pressed one keeps it pressed) and releases
// the other buttons of its button group; the program may press or release any button freely, also all
// of them. A click raises ButtonClick.
//
// From the keyboard, each button is a tab stop, and the arrow keys go to the next or previous button
// of its group (in the order they stand, top to bottom and left to right, round at the ends) and
// press it as a click does; Space presses the focused one.
class RadioButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    explicit RadioButton(QWidget *parent = nullptr);

    bool Pressed() const { return isChecked(); }
    void Pressed(bool pressed) { setChecked(pressed); }

    // A button of a RadioButtonGroup is part of the group's setting, not one of its own.
    bool holdsSetting() const override { return !m_inValueGroup; }
    void setInValueGroup(bool in) { m_inValueGroup = in; }
    QVariant usableSetting(const QVariant &value, QString &problem) const override
    {
        return usableState(value, problem);
    }

    // The enabled, visible buttons of its group (itself alone without one), in reading order.
    QList<RadioButton *> groupInReadingOrder() const;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool m_inValueGroup = false;
};

} // namespace gui
