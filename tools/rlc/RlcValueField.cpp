// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcValueField.h"

#include <gui/NumberLocale.h>

#include <QCoreApplication>

RlcValueField::RlcValueField(QWidget *parent)
    : QDoubleSpinBox(parent)
    , gui::Control(this)
{
    setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    // The window follows a value once its typing ends, not at every key.
    setKeyboardTracking(false);
    setAccelerated(true);
}

void RlcValueField::setUp()
{
    m_field = RlcFields::byName(objectName());
    if (!m_field)
        return;
    setDecimals(m_field->decimals);
    setRange(m_field->minimum, m_field->maximum);
    setValue(m_field->start);
}

QLocale RlcValueField::numbers() const
{
    return gui::NumberLocale::orOwn(locale());
}

// Out of range is not yet wrong while typing: the refusal comes when the typing ends (fixup).
QValidator::State RlcValueField::validate(QString &text, int &) const
{
    if (!m_field)
        return QValidator::Invalid;
    const std::optional<double> value = RlcFields::parse(text, *m_field, numbers());
    if (!value)
        return QValidator::Intermediate;
    return RlcFields::inRange(*value, *m_field) ? QValidator::Acceptable : QValidator::Intermediate;
}

// The field goes back to its value; a number out of range says why it was refused. What is no
// number at all goes back without a word, as in any spin box.
void RlcValueField::fixup(QString &text) const
{
    if (!m_field)
        return;
    const std::optional<double> typed = RlcFields::parse(text, *m_field, numbers());
    text = textFromValue(value());
    if (typed && !RlcFields::inRange(*typed, *m_field))
        emit const_cast<RlcValueField *>(this)->refused(RlcFields::rangeProblem(*typed, *m_field, numbers()));
}

double RlcValueField::valueFromText(const QString &text) const
{
    if (!m_field)
        return value();
    return RlcFields::parse(text, *m_field, numbers()).value_or(value());
}

QString RlcValueField::textFromValue(double value) const
{
    if (!m_field)
        return QDoubleSpinBox::textFromValue(value);
    return RlcFields::text(value, *m_field, numbers());
}

QVariant RlcValueField::usableSetting(const QVariant &value, QString &problem) const
{
    if (!m_field) {
        problem = QCoreApplication::translate("gui::Control", "hält keine Einstellung");
        return {};
    }
    const int type = value.typeId();
    std::optional<double> figure;
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double)
        figure = value.toDouble();
    else if (type == QMetaType::QString)
        figure = RlcFields::parse(value.toString(), *m_field, QLocale::c());
    if (!figure || !std::isfinite(*figure)) {
        problem = QCoreApplication::translate("gui::Control", "„%1“ ist keine Zahl")
                      .arg(shortened(value.toString()));
        return {};
    }
    if (!RlcFields::inRange(*figure, *m_field)) {
        problem = RlcFields::rangeProblem(*figure, *m_field, numbers());
        return {};
    }
    return *figure;
}
