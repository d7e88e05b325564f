// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiCompensationGroup.h"

#include <gui/ValueLabel.h>

#include "CosPhiPens.h"

#include <canvas/LegendStrip.h>
#include <gui/Control.h>
#include <gui/NumberLocale.h>
#include <gui/ProfileChoice.h>

#include <QEvent>
#include <algorithm>
#include <cmath>

namespace {

// The element's field shows tenths of a microfarad or a millihenry.
constexpr int ElementDecimals = 1;

// Rounds to the one decimal the element's field can hold, so 12.34 becomes 12.3. The result may
// lie slightly below or above the exact value, so a coil's lower limit is rounded up separately in
// elementEdited().
double tenths(double value)
{
    return std::round(value * 10.0) / 10.0;
}

} // namespace

// Builds the parts the form leaves out, connects the signals, then runs setLoad() once so that
// range, unit, names and notes already agree before a caller sets a real load.
CosPhiCompensationGroup::CosPhiCompensationGroup(QWidget *parent)
    : QGroupBox(parent)
{
    ui.setupUi(this);
    // Done before the signals are connected, so the initial state does not emit changed().
    setChecked(false);
    ui.spinElement->setDecimals(ElementDecimals);
    // Rows: the element's Q, then the line's Q, S, I_eff, cos phi and P.
    for (const char *objectName : { "Qelement", "Q", "S", "Ieff", "cosPhi", "P" })
        addValueRow(QString(), QLatin1String(objectName));
    // The line current's dashes in the legend, beside its name.
    auto *lineCurrentStrip = new QWidget(ui.elementPart);
    lineCurrentStrip->setObjectName(QStringLiteral("lineCurrentStrip"));
    lineCurrentStrip->setFixedSize(48, 2);
    ui.elementRows->addWidget(lineCurrentStrip, 0, 3, Qt::AlignVCenter);
    const auto showLegend = [lineCurrentStrip](const gui::DisplayProfile &profile) {
        LegendStrip::show(lineCurrentStrip, CosPhiPens::LineCurrent.pen, profile, gui::LineDash::Dashed);
    };
    showLegend(gui::DisplayProfile::current());
    // With `this` as context the connection ends with the group, so the lambda does not outlive
    // the strip it captured.
    connect(&gui::ProfileChoice::instance(), &gui::ProfileChoice::changed, this, showLegend);
    connect(ui.PBKompensieren, &QPushButton::clicked, this, &CosPhiCompensationGroup::compensate);
    connect(ui.spinElement, &QDoubleSpinBox::valueChanged, this, &CosPhiCompensationGroup::elementEdited);
    connect(ui.chkNetzstrom, &QCheckBox::toggled, this, &CosPhiCompensationGroup::changed);
    connect(this, &QGroupBox::toggled, this, &CosPhiCompensationGroup::changed);
    // Passes a reference into m_load itself. setLoad() copes with that because it does its
    // comparisons first and builds a new object from the load before it assigns.
    setLoad(m_load.load());
}

// Appends one name label and two value labels, before and after. Row r of the values is therefore
// m_valueNames[r], m_values[2 * r] and m_values[2 * r + 1], which showElement() and showValues()
// rely on; the row in the grid is counted separately and may differ. The object names join both
// parts, as in "QBefore" and "QAfter".
void CosPhiCompensationGroup::addValueRow(const QString &name, const QString &objectName)
{
    const int row = ui.valueRows->rowCount();
    auto *nameLabel = new QLabel(name, ui.elementPart);
    // The names set later carry <sub> markup.
    nameLabel->setTextFormat(Qt::RichText);
    ui.valueRows->addWidget(nameLabel, row, 0);
    m_valueNames << nameLabel;
    for (const QString &when : { QStringLiteral("Before"), QStringLiteral("After") }) {
        auto *value = new gui::ValueLabel(QString(), ui.elementPart);
        value->setObjectName(objectName + when);
        ui.valueRows->addWidget(value, row, when == QLatin1String("Before") ? 1 : 2);
        m_values << value;
    }
    ui.valueRows->setColumnStretch(2, 1);
}

// Rebuilds everything that depends on the load. It does not emit changed(), so a caller that needs
// a redraw must start it itself.
void CosPhiCompensationGroup::setLoad(const CosPhiQuantities &load)
{
    const CosPhiCompensation::Element before = m_load.element();
    const bool otherLoad
        = load.nPhase() != m_load.load().nPhase() || load.nAmplitude() != m_load.load().nAmplitude();
    // m_load stays without an element value (0). The field alone holds the value, and
    // compensation() brings the two together.
    m_load = CosPhiCompensation(load);
    const bool otherKind = m_load.element() != before;
    const bool needsElement = m_load.element() != CosPhiCompensation::Element::None;
    ui.ohmicNote->setVisible(!needsElement);
    ui.elementPart->setVisible(needsElement);
    // Without active power only the element by hand is left: its current still shows.
    const bool reachable = m_load.targetReachable();
    ui.noPowerNote->setVisible(needsElement && !reachable);
    ui.spinTarget->setEnabled(reachable);
    ui.PBKompensieren->setEnabled(reachable);
    // Keeps elementEdited() from running while range and value are replaced, which is why
    // m_lastValue is set by hand below.
    const QSignalBlocker block(ui.spinElement);
    // Read before setRange(), which may clamp the field. After a change of kind the number would
    // count in the other unit, 30 µF turning into 30 mH, so it starts again at 0.
    const double kept = otherKind ? 0.0 : ui.spinElement->value();
    ui.spinElement->setRange(0.0, tenths(m_load.largestValue()));
    ui.spinElement->setValue(std::min(kept, ui.spinElement->maximum()));
    m_lastValue = ui.spinElement->value();
    // The note answered "Kompensieren" for the load it was given.
    if (otherLoad)
        ui.targetNote->clear();
    ui.targetNote->setVisible(!ui.targetNote->text().isEmpty());
    // Comes after m_load is assigned, because the names and the unit follow its element.
    showElement();
}

CosPhiCompensation CosPhiCompensationGroup::compensation(const CosPhiQuantities &load) const
{
    const CosPhiCompensation bare(load);
    // The field's number has the unit of m_load's element. For a load of the other kind it would
    // be misread, 20 µF as 20 mH, so that load gets 0, meaning no element.
    const bool suits = bare.element() == m_load.element();
    return CosPhiCompensation(load, suits ? ui.spinElement->value() : 0.0);
}

gui::Settings CosPhiCompensationGroup::settings() const
{
    return { { QStringLiteral("spinElement"), ui.spinElement->value() },
        { QStringLiteral("spinTarget"), ui.spinTarget->value() },
        { QStringLiteral("chkNetzstrom"), ui.chkNetzstrom->isChecked() } };
}

// The element's value goes in as the user's would, so that the values and the diagrams follow; a coil
// smaller than the smallest offered one would short the mains and is refused.
QList<gui::SettingProblem> CosPhiCompensationGroup::applySettings(const gui::Settings &settings)
{
    // A setting that is absent leaves its control alone, and a refused one does not stop the
    // others. The element is checked against the range setLoad() gave the field, so the load has
    // to be set first.
    QList<gui::SettingProblem> problems;
    // An invalid QVariant means the number was refused and the reason has been noted.
    const auto number = [&](const QString &name, const QDoubleSpinBox *box) {
        QString problem;
        const QVariant value
            = gui::Control::usableNumber(settings.value(name), box->minimum(), box->maximum(), problem);
        if (!value.isValid())
            problems.append({ name, problem });
        return value;
    };
    if (settings.contains(QStringLiteral("chkNetzstrom"))) {
        QString problem;
        const QVariant on
            = gui::Control::usableState(settings.value(QStringLiteral("chkNetzstrom")), problem);
        if (on.isValid())
            ui.chkNetzstrom->setChecked(on.toBool());
        else
            problems.append({ QStringLiteral("chkNetzstrom"), problem });
    }
    if (settings.contains(QStringLiteral("spinTarget"))) {
        const QVariant target = number(QStringLiteral("spinTarget"), ui.spinTarget);
        if (target.isValid())
            ui.spinTarget->setValue(target.toDouble());
    }
    if (settings.contains(QStringLiteral("spinElement"))) {
        const QVariant element = number(QStringLiteral("spinElement"), ui.spinElement);
        const double value = element.toDouble();
        // Checked here because elementEdited() would silently move such a value to 0 or to the
        // smallest coil instead of reporting it.
        if (element.isValid() && m_load.element() == CosPhiCompensation::Element::Coil && value > 0.0
            && value < m_load.smallestValue()) {
            problems.append({ QStringLiteral("spinElement"),
                tr("eine Spule unter %1 mH schlösse das Netz kurz")
                    .arg(gui::NumberLocale::orOwn(locale()).toString(
                        m_load.smallestValue(), 'f', ElementDecimals)) });
        } else if (element.isValid()) {
            // Set first, because the field rounds and elementEdited() may still step in. With a
            // smallest coil of 35.02 mH, 35.04 is accepted but becomes 35.0 in the field; against
            // a last value of 35.04 that goes up to 35.1, while an older last value of 50 would
            // drop it to 0.
            m_lastValue = value;
            ui.spinElement->setValue(value);
        }
    }
    return problems;
}

bool CosPhiCompensationGroup::lineCurrentShown() const
{
    return isChecked() && ui.chkNetzstrom->isChecked()
        && m_load.element() != CosPhiCompensation::Element::None;
}

// Nothing is added where the load reaches the target already; the group says so.
void CosPhiCompensationGroup::compensate()
{
    if (!m_load.targetReachable())
        return;
    const double target = ui.spinTarget->value();
    const bool needed = m_load.needed(target);
    // The maximum matters for a coil whose target lies just above the load's cos phi. If 5 of 100
    // var must be taken, the coil would need 20 times the full value; the field stops at 10 times,
    // which takes 10 var.
    const double value = needed ? std::min(tenths(m_load.valueFor(target)), ui.spinElement->maximum()) : 0.0;
    // A new value reaches elementEdited() through valueChanged and so emits changed(). If the
    // field already holds it, nothing is emitted.
    ui.spinElement->setValue(value);
    ui.targetNote->setText(
        needed ? QString() : tr("Die Last erreicht den Ziel-cos φ schon: nichts hinzugefügt."));
    ui.targetNote->setVisible(!needed);
}

// A coil between 0 (none) and the smallest offered value would short the mains: a step down from
// the smallest value leaves the coil out, a step up from none puts in the smallest.
void CosPhiCompensationGroup::elementEdited(double value)
{
    if (m_load.element() == CosPhiCompensation::Element::Coil && value > 0.0
        && value < m_load.smallestValue()) {
        // Rounded up, since 35.02 rounded to the nearest tenth would be 35.0 and too small again.
        // With 35.1 as the limit, a step down from 35.1 to 35.0 gives 0, and a step up from 0 to
        // 0.1 gives 35.1.
        const double smallest = std::ceil(m_load.smallestValue() * 10.0) / 10.0;
        value = m_lastValue >= smallest ? 0.0 : smallest;
        // Without the blocker, setValue() would call this slot again and changed() would be
        // emitted twice.
        const QSignalBlocker block(ui.spinElement);
        ui.spinElement->setValue(value);
    }
    m_lastValue = value;
    // The note says nothing was added, which no longer holds once the field has a positive value.
    // The 0 that compensate() sets leaves it alone.
    if (sender() == ui.spinElement && !ui.targetNote->text().isEmpty() && value > 0.0) {
        ui.targetNote->clear();
        ui.targetNote->hide();
    }
    // Emitted last, so that listeners calling compensation() read the corrected field.
    emit changed();
}

void CosPhiCompensationGroup::showElement()
{
    const bool coil = m_load.element() == CosPhiCompensation::Element::Coil;
    ui.elementLabel->setText(coil ? tr("Spule L") : tr("Kondensator C"));
    ui.spinElement->setSuffix(coil ? QStringLiteral(" mH") : QStringLiteral(" µF"));
    // Qt shows this text in place of the number at the minimum, here 0. The empty text for a
    // capacitor turns that off, so its 0 appears as a number.
    ui.spinElement->setSpecialValueText(coil ? tr("keine") : QString());
    const QLocale l = gui::NumberLocale::orOwn(locale());
    ui.spinElement->setLocale(l);
    ui.spinTarget->setLocale(l);
    // Both lists must keep the order of the rows added in the constructor. The second has no
    // markup, for the names given to the value labels.
    const QStringList names { elementQName(), QStringLiteral("Q"), QStringLiteral("S"),
        QStringLiteral("I<sub>eff</sub>"), QStringLiteral("cos φ"), QStringLiteral("P") };
    const QStringList plainNames { coil ? QStringLiteral("QL") : QStringLiteral("QC"), QStringLiteral("Q"),
        QStringLiteral("S"), QStringLiteral("Ieff"), QStringLiteral("cos φ"), QStringLiteral("P") };
    for (int row = 0; row < names.size(); ++row) {
        m_valueNames[row]->setText(names[row]);
        m_values[2 * row]->setName(tr("%1 vorher").arg(plainNames[row]));
        m_values[2 * row + 1]->setName(tr("%1 nachher").arg(plainNames[row]));
    }
}

QString CosPhiCompensationGroup::elementQName() const
{
    return m_load.element() == CosPhiCompensation::Element::Coil ? QStringLiteral("Q<sub>L</sub>")
                                                                 : QStringLiteral("Q<sub>C</sub>");
}

void CosPhiCompensationGroup::showValues(const CosPhiQuantities &load)
{
    // Without a value there is no element, so these line values are the load's own.
    const CosPhiCompensation before(load);
    const CosPhiCompensation after = compensation(load);
    const auto show = [this](int row, const QString &beforeText, const QString &afterText) {
        m_values[2 * row]->setValue(beforeText);
        m_values[2 * row + 1]->setValue(afterText);
    };
    const QString var = QStringLiteral("var");
    show(0, number(0.0, 1, var), number(after.elementReactivePower(), 1, var));
    show(1, number(before.reactivePower(), 1, var), number(after.reactivePower(), 1, var));
    show(2, number(before.apparentPower(), 1, QStringLiteral("VA")),
        number(after.apparentPower(), 1, QStringLiteral("VA")));
    show(3, number(before.effectiveCurrent(), 2, QStringLiteral("A")),
        number(after.effectiveCurrent(), 2, QStringLiteral("A")));
    show(4, cosPhiText(before.cosPhi(), before.lineLoad()), cosPhiText(after.cosPhi(), after.lineLoad()));
    show(5, number(before.activePower(), 1, QStringLiteral("W")),
        number(after.activePower(), 1, QStringLiteral("W")));
}

// A zero prints without a sign, however it came about.
QString CosPhiCompensationGroup::number(double value, int decimals, const QString &unit) const
{
    // A capacitor of 0 µF yields -0.0 var, which compares equal to 0.0 and is replaced by the
    // positive zero.
    const QString digits
        = gui::NumberLocale::orOwn(locale()).toString(value == 0.0 ? 0.0 : value, 'f', decimals);
    return QStringLiteral("%1 %2").arg(digits, unit);
}

// The kind is named where cos phi falls short of 1 as written.
QString CosPhiCompensationGroup::cosPhiText(double cosPhi, CosPhiQuantities::Load load) const
{
    const QLocale l = gui::NumberLocale::orOwn(locale());
    const QString digits = l.toString(cosPhi, 'f', 3);
    // Compares the written digits rather than the number: 0.9996 is written as 1 and stays bare,
    // while 0.9994 is written as 0.999 and gets its kind.
    if (digits == l.toString(1.0, 'f', 3))
        return digits;
    switch (load) {
    case CosPhiQuantities::Load::Inductive:
        return tr("%1 induktiv").arg(digits);
    case CosPhiQuantities::Load::Capacitive:
        return tr("%1 kapazitiv").arg(digits);
    case CosPhiQuantities::Load::Ohmic:
        break;
    }
    return digits;
}

void CosPhiCompensationGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    // The panel sets the language's locale, which reaches the group as a change of locale.
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    // Has to follow retranslateUi(), which puts back the form's own texts; showElement() then
    // restores those that depend on the element.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
        showElement();
}
