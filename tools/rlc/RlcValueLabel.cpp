// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcValueLabel.h"

#include <QMouseEvent>

// Shows a named value, or coveredText() in its place while it is hidden. The covered state changes
// only in cover(), which stores the flag, refreshes the text and only then reports a change.
// m_covering is the standing wish to hide new values, m_covered the present state, so a left click
// reveals just the current value.
RlcValueLabel::RlcValueLabel(const QString &name, QWidget *parent)
    : QLabel(parent)
    , m_name(name)
{
    setTextFormat(Qt::PlainText);
}

void RlcValueLabel::setName(const QString &name)
{
    m_name = name;
    showValue();
}

void RlcValueLabel::setValue(const QString &text)
{
    // The same text set again must not hide a value already uncovered.
    if (text == m_value && !this->text().isEmpty())
        return;
    m_value = text;
    // While covering is on, a different value hides itself again even after a click had uncovered
    // the last one.
    cover(m_covering || m_covered);
}

void RlcValueLabel::setCovering(bool on)
{
    m_covering = on;
    cover(on);
}

void RlcValueLabel::uncover()
{
    cover(false);
}

void RlcValueLabel::cover(bool covered)
{
    const bool changed = covered != m_covered;
    m_covered = covered;
    showValue();
    if (changed)
        emit coveredChanged(covered);
}

void RlcValueLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_covered && event->button() == Qt::LeftButton) {
        uncover();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

// The accessible name carries the same as the screen: the number, or only the question mark.
void RlcValueLabel::showValue()
{
    const QString shown = m_covered ? coveredText() : m_value;
    if (text() != shown)
        setText(shown);
    const QString name = QStringLiteral("%1 = %2").arg(m_name, shown);
    if (accessibleName() != name)
        setAccessibleName(name);
    if (m_covered)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}
