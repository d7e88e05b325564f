#include "SingleLineEdit.h"

#include "NumberFromText.h"

namespace gui {

SingleLineEdit::SingleLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , Control(this)
{
}

int SingleLineEdit::Value() const
{
    return numberFromText(text());
}

void SingleLineEdit::Value(int value)
{
    setText(QString::number(value));
}

void SingleLineEdit::Background(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

} // namespace gui
