#include "VerticalSpinner.h"

#include "DialogTemplate.h"
#include "NumberFromText.h"
#include "SingleLineEdit.h"
#include "Window.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace gui {

VerticalSpinner::VerticalSpinner(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : { m_up, m_down }) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1, m_unitSize); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1, m_unitSize); });
}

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
    if (!m_client)
        return;
    m_client->installEventFilter(this);
    const QString label = m_client->accessibleName();
    m_up->setAccessibleName(label + QStringLiteral(" erhöhen"));
    m_down->setAccessibleName(label + QStringLiteral(" verringern"));
    setAccessibleName(label);
}

void VerticalSpinner::Position(int position)
{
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
    // A number typed into the client within the range is where the step starts from.
    if (m_client) {
        const int typed = numberFromText(m_client->text());
        if (typed >= std::min(m_minimum, m_maximum) && typed <= std::max(m_minimum, m_maximum))
            m_position = typed;
    }
    const long long next = static_cast<long long>(m_position) + static_cast<long long>(direction) * size;
    const long long low = std::min(m_minimum, m_maximum);
    const long long high = std::max(m_minimum, m_maximum);
    display(static_cast<int>(std::clamp(next, low, high)));
    Owner()->spinnerMoved(this, m_position);
}

bool VerticalSpinner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::KeyPress && item().hasStyle("arrowkeys")) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            step(+1, m_unitSize);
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

} // namespace gui
