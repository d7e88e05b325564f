// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerticalSpinner.h"

#include "NumberFromText.h"
#include "SingleLineEdit.h"
#include "Window.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace gui {

// Steps a whole number up or down from two stacked buttons, its own keys or the arrow keys of an
// edit field. All of these end in step(), which reads Position(), clamps the result, has display()
// store and show it, and then tells the owning Window. While a client is set, its text is the
// position and m_position holds only what was last displayed. The event filter on the client
// catches its keys and keeps the spinner beside it.
VerticalSpinner::VerticalSpinner(QWidget *parent)
    : QWidget(parent)
    , Control(this)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : { m_up, m_down }) {
        button->setAutoRepeat(true);
        // A click on a button leaves the focus where it is, so the user can go on typing in the
        // field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1, m_unitSize); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1, m_unitSize); });
}

// The limits may come in either order, as their users here sort them. A position outside the new
// range stays until the next step or Position(int).
void VerticalSpinner::Range(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void VerticalSpinner::Client(SingleLineEdit *client)
{
    if (m_client)
        m_client->removeEventFilter(this);
    m_client = client;
    // The client takes the keys for it.
    setFocusPolicy(m_client ? Qt::NoFocus : Qt::StrongFocus);
    if (!m_client)
        return;
    m_client->installEventFilter(this);
    alignToClient();
    nameAfterClient();
}

// Named like its client, which its form names after the client's label.
void VerticalSpinner::nameAfterClient()
{
    if (!m_client)
        return;
    const QAccessibleInterface *field = QAccessible::queryAccessibleInterface(m_client);
    const QString label = field ? field->text(QAccessible::Name) : QString();
    m_up->setAccessibleName(tr("%1 erhöhen").arg(label));
    m_down->setAccessibleName(tr("%1 verringern").arg(label));
    setAccessibleName(label);
}

void VerticalSpinner::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The client's label has its new text once the whole window has retranslated.
    if (event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(this, &VerticalSpinner::nameAfterClient, Qt::QueuedConnection);
}

// A number typed into the client comes back as it stands, even outside the range; only step() and
// Position(int) clamp.
int VerticalSpinner::Position() const
{
    return m_client ? numberFromText(m_client->text()) : m_position;
}

void VerticalSpinner::Position(int position)
{
    // std::clamp needs its lower limit first, so the two are sorted: after Range(100, 0), a
    // position of 120 becomes 100.
    display(std::clamp(position, std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum)));
}

void VerticalSpinner::display(int position)
{
    m_position = position;
    if (m_client)
        m_client->setText(QString::number(m_position));
}

void VerticalSpinner::step(int direction, int size)
{
    // The step starts from what the client shows, brought into the range first: 300 typed into a
    // field of 50 to 200 steps down to 199, not from where the spinner last stood.
    const long long low = std::min(m_minimum, m_maximum);
    const long long high = std::max(m_minimum, m_maximum);
    const long long from = std::clamp(static_cast<long long>(Position()), low, high);
    // Added in 64 bits, so that a step from 2147483647 gives 2147483648 and is clamped, where an
    // int would overflow.
    const long long next = from + static_cast<long long>(direction) * size;
    display(static_cast<int>(std::clamp(next, low, high)));
    // The owner is told after the client has its new text, and also when a step at the end of the
    // range changed nothing.
    if (Window *window = Owner())
        window->spinnerMoved(this, m_position);
}

// The spinner sits flush against the client's right edge, as tall as the client, and moves with it.
void VerticalSpinner::alignToClient()
{
    // The client's geometry is in its parent's coordinates, so it can be used here only when both
    // share that parent.
    if (!m_client || m_client->parentWidget() != parentWidget())
        return;
    const QRect field = m_client->geometry();
    // QRect::right() is the last column inside the field: one at 10 with a width of 50 gives 59,
    // and the spinner starts at 60.
    setGeometry(field.right() + 1, field.top(), width(), field.height());
}

bool VerticalSpinner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        alignToClient();
    if (watched == m_client && event->type() == QEvent::KeyPress && m_arrowKeys) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            step(+1, m_unitSize);
            // Returning true keeps the key from the edit field, which would otherwise handle it as
            // well.
            return true;
        case Qt::Key_Down:
            step(-1, m_unitSize);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VerticalSpinner::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        step(+1, m_unitSize);
        break;
    case Qt::Key_Down:
        step(-1, m_unitSize);
        break;
    case Qt::Key_PageUp:
        step(+1, m_blockSize);
        break;
    case Qt::Key_PageDown:
        step(-1, m_blockSize);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace gui
