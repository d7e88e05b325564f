// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GroupBox.h"

#include <QList>
#include <QPair>

namespace gui {

class RadioButton;

// A frame around radio buttons that gives each a value; the group's value is the pressed one's.
// As a setting the group holds the value of its pressed button, or nothing while none is pressed.
class RadioButtonGroup : public GroupBox {
    Q_OBJECT
    Q_PROPERTY(QString value READ Value WRITE Value USER true)
public:
    explicit RadioButtonGroup(QWidget *parent = nullptr);

    void FillUsing(const QList<QPair<RadioButton *, QString>> &buttons);
    QString Value() const;
    // Presses the button of that value and releases the others (all of them for an unknown value).
    void Value(const QString &value);

    bool holdsSetting() const override { return true; }
    QVariant usableSetting(const QVariant &value, QString &problem) const override;

private:
    QList<QPair<RadioButton *, QString>> m_buttons;
};

} // namespace gui
