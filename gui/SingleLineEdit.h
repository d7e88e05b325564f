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
};

} // namespace gui
