// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedText.h"

namespace gui {

FixedText::FixedText(QWidget *parent)
    : QLabel(parent)
    , Control(this)
{
    setTextFormat(Qt::PlainText);
    // A label never takes the focus. A label that could would also be laid out as an interactive
    // text with a document of its own, which makes each new caption (the run display during a
    // drawing) cost as much as dozens of the drawing's steps.
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
}

// The size its form gives it, fixed: a new caption (the run display during a drawing) then only
// repaints the text instead of asking the window to lay itself out anew, which a sub-window answers
// by measuring its title bar again.
void FixedText::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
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
