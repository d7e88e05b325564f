// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleLineEdit.h"

#include "NumberFromText.h"

#include <QCoreApplication>
#include <QValidator>

namespace gui {

// A one-line text field that can also be read and written as a whole number. Its main work is
// vetting a stored setting before use: the value is turned into text, then tested for type, line
// breaks, length and the field's validator.
SingleLineEdit::SingleLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , Control(this)
{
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
    // Base is the fill behind the text; the other palette colours stay.
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QVariant SingleLineEdit::usableSetting(const QVariant &value, QString &problem) const
{
    // A number stands for its digits, as the field would show them typed (a point before a fraction).
    const int type = value.typeId();
    const bool number = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
    const QString text
        = type == QMetaType::Double ? QString::number(value.toDouble(), 'g', 15) : value.toString();
    const auto refuse = [&problem, &text](const char *reason) {
        // A refusal is an invalid QVariant plus the reason in problem.
        problem = QCoreApplication::translate("gui::Control", reason).arg(shortened(text));
        return QVariant();
    };
    if (type != QMetaType::QString && !number)
        return refuse(QT_TRANSLATE_NOOP("gui::Control", "„%1“ ist kein Text"));
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return refuse(QT_TRANSLATE_NOOP("gui::Control", "„%1“ hat mehr als eine Zeile"));
    if (text.size() > maxLength())
        return refuse(QT_TRANSLATE_NOOP("gui::Control", "„%1“ ist länger, als das Feld fasst"));
    if (const QValidator *check = validator()) {
        // validate() may alter its argument, so it gets a copy.
        QString typed = text;
        int position = static_cast<int>(typed.size());
        // Intermediate passes: with a QIntValidator from 10 to 99, "5" is accepted.
        if (check->validate(typed, position) == QValidator::Invalid)
            return refuse(QT_TRANSLATE_NOOP("gui::Control", "„%1“ nimmt das Feld nicht an"));
    }
    return text;
}

} // namespace gui
