// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/rlc/RlcFields.h>

#include <gui/Control.h>

#include <QDoubleSpinBox>

// One value of the RLC window in its unit ("100 mH"), with a spinner whose steps follow the value's
// size (a tenth of its power of ten). A text is read in the program's language's numbers and may carry
// the unit or another prefix ("0,1 H"); a number out of the field's range is refused when the typing
// ends: the field shows its value as before and says why (refused), and nothing else changes.
// Which field it is comes from its name (RlcFields).
class RlcValueField : public QDoubleSpinBox, public gui::Control {
    Q_OBJECT
public:
    explicit RlcValueField(QWidget *parent = nullptr);

    // Takes the unit, range, decimals and start value of the field of its name.
    void setUp();
    const RlcFields::Field *field() const { return m_field; }

    bool holdsSetting() const override { return true; }
    // A number, or a text with a decimal point and perhaps a unit, within the field's range.
    QVariant usableSetting(const QVariant &value, QString &problem) const override;

signals:
    // A typed value was refused, and why: "20000 Ω liegt nicht zwischen 0,1 Ω und 10000 Ω".
    void refused(const QString &reason);

protected:
    QValidator::State validate(QString &text, int &position) const override;
    void fixup(QString &text) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

private:
    QLocale numbers() const;

    const RlcFields::Field *m_field = nullptr;
};
