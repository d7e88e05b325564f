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
    // The size its template gives it, fixed: a new caption (the run display during a drawing) then
    // only repaints the text instead of asking the window to lay itself out anew, which a sub-window
    // answers by measuring its title bar again.
    setFixedSize(size());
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
