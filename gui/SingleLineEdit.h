// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QLineEdit>

namespace gui {

// A one-line edit field that takes any text; Value reads it as a whole number.
class SingleLineEdit : public QLineEdit, public Control {
    Q_OBJECT
public:
    explicit SingleLineEdit(QWidget *parent = nullptr);

    QString TextValue() const { return text(); }
    void TextValue(const QString &value) { setText(value); }
    int Value() const;
    void Value(int value);
    void Background(const QColor &color);

    bool holdsSetting() const override { return true; }
    // A text as typing could leave it in the field: one line, within the field's length, and one its
    // validator does not refuse. A read-only field takes it as the program writes it.
    QVariant usableSetting(const QVariant &value, QString &problem) const override;
};

} // namespace gui
