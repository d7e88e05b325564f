#include "SingleLineEdit.h"

#include "Alignment.h"
#include "DialogTemplate.h"
#include "NumberFromText.h"

namespace gui {

SingleLineEdit::SingleLineEdit(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
    setReadOnly(item().hasStyle("readonly"));
    setAlignment(alignmentFromStyle(item().style) & Qt::AlignHorizontal_Mask);
    setText(item().caption);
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
