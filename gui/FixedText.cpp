#include "FixedText.h"

#include "Alignment.h"
#include "DialogTemplate.h"

namespace gui {

FixedText::FixedText(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
    setTextFormat(Qt::PlainText);
    // A label never takes the focus. A label that could would also be laid out as an interactive
    // text with a document of its own, which makes each new caption (the run display during a
    // drawing) cost as much as dozens of the drawing's steps.
    setFocusPolicy(Qt::NoFocus);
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
