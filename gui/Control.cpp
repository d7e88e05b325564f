// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control.h"

#include "Events.h"
#include "Window.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>
#include <cmath>

namespace gui {

// Forwards a control's name, owner, enabling and font to the widget it was constructed with, and
// checks values offered as settings. The checks share one contract: a usable value is returned, a
// refused one gives an invalid QVariant and a reason in problem. Success leaves problem untouched,
// so the returned value tells the outcome.
QString ControlEvent::NameSym() const
{
    return m_control ? m_control->NameSym() : QString();
}

Control::Control(QWidget *self)
    : m_self(self)
{
}

QString Control::NameSym() const
{
    return m_self->objectName();
}

Window *Control::Owner() const
{
    return Window::of(m_self);
}

void Control::Enable()
{
    m_self->setEnabled(true);
}

void Control::Disable()
{
    m_self->setEnabled(false);
}

void Control::Font(const QFont &font)
{
    m_self->setFont(font);
}

QVariant Control::usableSetting(const QVariant &, QString &problem) const
{
    problem = QCoreApplication::translate("gui::Control", "hält keine Einstellung");
    return {};
}

QString Control::shortened(const QString &value, qsizetype most)
{
    if (value.size() <= most)
        return value;
    // The ellipsis counts towards the limit: with most at 40, a text of 41 characters keeps 39.
    return value.left(most - 1) + QStringLiteral("…");
}

QVariant Control::usableState(const QVariant &value, QString &problem)
{
    if (value.typeId() == QMetaType::Bool)
        return value;
    const QString text = value.toString();
    if (value.typeId() == QMetaType::QString
        && (text == QLatin1String("true") || text == QLatin1String("false")))
        return text == QLatin1String("true");
    problem = QCoreApplication::translate("gui::Control", "„%1“ ist weder an noch aus").arg(shortened(text));
    return {};
}

QVariant Control::usableNumber(const QVariant &value, double smallest, double largest, QString &problem)
{
    const int type = value.typeId();
    bool number = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
    double figure = value.toDouble();
    // Read in the C locale, "2.5" means the same whatever the program's language.
    if (type == QMetaType::QString)
        figure = QLocale::c().toDouble(value.toString().trimmed(), &number);
    // NaN has to stop here: it compares false with both bounds and would pass the range check.
    if (!number || !std::isfinite(figure)) {
        problem = QCoreApplication::translate("gui::Control", "„%1“ ist keine Zahl").arg(value.toString());
        return {};
    }
    if (figure < smallest || figure > largest) {
        const QLocale l;
        problem = QCoreApplication::translate("gui::Control", "%1 liegt nicht zwischen %2 und %3")
                      .arg(l.toString(figure), l.toString(smallest), l.toString(largest));
        return {};
    }
    return figure;
}

} // namespace gui
