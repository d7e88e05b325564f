#pragma once

#include "Control.h"

#include <QCheckBox>

namespace gui {

// A click raises ButtonClick; setting Checked from code raises nothing.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    CheckBox(Window *owner, int id, const QString &name);

    bool Checked() const { return isChecked(); }
    void Checked(bool checked) { setChecked(checked); }
};

} // namespace gui
