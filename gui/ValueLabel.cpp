// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueLabel.h"

#include <QMouseEvent>

namespace gui {

// Every change of the shown text goes through showValue(), which keeps the text, the accessible
// name and the cursor in step. A new number, the covering switch and a left click reach it through
// cover(), which emits coveredChanged only when the state flips and after the label already shows
// it.
ValueLabel::ValueLabel(const QString &name, QWidget *parent)
    : QLabel(parent)
    , m_name(name)
{
    setTextFormat(Qt::PlainText);
}

void ValueLabel::setName(const QString &name)
{
    m_name = name;
    showValue();
}

void ValueLabel::setValue(const QString &text)
{
    // The same number set again does not cover a value the user has uncovered. The second test
    // lets an empty first value through, so that the accessible name is still set.
    if (text == m_value && !this->text().isEmpty())
        return;
    m_value = text;
    cover(m_covering || m_covered);
}

void ValueLabel::setCovering(bool on)
{
    m_covering = on;
    cover(on);
}

void ValueLabel::uncover()
{
    cover(false);
}

void ValueLabel::cover(bool covered)
{
    const bool changed = covered != m_covered;
    m_covered = covered;
    showValue();
    if (changed)
        emit coveredChanged(covered);
}

void ValueLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_covered && event->button() == Qt::LeftButton) {
        uncover();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

// The accessible name carries the same as the screen: the number, or only the question mark.
void ValueLabel::showValue()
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

} // namespace gui
