#include "FixedText.h"

#include "Alignment.h"
#include "DialogTemplate.h"

namespace gui {

FixedText::FixedText(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(alignmentFromStyle(item().style));
    setText(item().caption);
}

void FixedText::Background(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void FixedText::TextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

} // namespace gui
