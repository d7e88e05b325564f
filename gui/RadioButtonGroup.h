#pragma once

#include "GroupBox.h"

#include <QList>
#include <QPair>

namespace gui {

class RadioButton;

// A frame around radio buttons that gives each a value; the group's value is the pressed one's.
class RadioButtonGroup : public GroupBox {
    Q_OBJECT
public:
    explicit RadioButtonGroup(QWidget *parent = nullptr);

    void FillUsing(const QList<QPair<RadioButton *, QString>> &buttons);
    QString Value() const;
    // Presses the button of that value and releases the others (all of them for an unknown value).
    void Value(const QString &value);

private:
    QList<QPair<RadioButton *, QString>> m_buttons;
};

} // namespace gui
