// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QCheckBox>

namespace gui {

// A click raises ButtonClick; setting Checked from code raises nothing.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }
    void Checked(bool checked) { setChecked(checked); }

    bool holdsSetting() const override { return true; }
    QVariant usableSetting(const QVariant &value, QString &problem) const override
    {
        return usableState(value, problem);
    }
};

} // namespace gui
