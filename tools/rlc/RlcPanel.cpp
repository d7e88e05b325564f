// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcPanel.h"

#include "RlcFields.h"
#include "RlcPhasorDiagram.h"
#include <gui/ValueLabel.h>

#include <gui/Control.h>
#include <gui/NumberLocale.h>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Shows a circuit's computed values in labelled rows and can cover them until they are asked for.
// The constructor builds the rows once; after that showCircuit stores circuit and scale, passes
// the circuit to the diagram, and showValues writes the stored state into the rows. A change of
// language or locale takes the same path through showTexts, so names and numbers are written anew
// without a new circuit. Rows are found by their quantity's name, which ties together the lists
// below, the names and the values. Covering runs from the check box to the rows, and each row's
// own signal reports back to the button and to listeners.
const QString Cover = QStringLiteral("chkVerdecken");

// The quantities' names as the panel writes them, with subscripts.
QString nameText(const QString &quantity)
{
    // Quality, bandwidth and the three scale rows are not in this list, since showTexts gives them
    // translated words. The search returns an empty string for them, which is then replaced.
    static const QList<std::pair<QString, QString>> names {
        { QStringLiteral("XL"), QStringLiteral("X<sub>L</sub>") },
        { QStringLiteral("XC"), QStringLiteral("X<sub>C</sub>") },
        { QStringLiteral("Z"), QStringLiteral("|Z|") },
        { QStringLiteral("phi"), QStringLiteral("φ") },
        { QStringLiteral("I"), QStringLiteral("I") },
        { QStringLiteral("UR"), QStringLiteral("U<sub>R</sub>") },
        { QStringLiteral("UL"), QStringLiteral("U<sub>L</sub>") },
        { QStringLiteral("UC"), QStringLiteral("U<sub>C</sub>") },
        { QStringLiteral("IR"), QStringLiteral("I<sub>R</sub>") },
        { QStringLiteral("IL"), QStringLiteral("I<sub>L</sub>") },
        { QStringLiteral("IC"), QStringLiteral("I<sub>C</sub>") },
        { QStringLiteral("P"), QStringLiteral("P") },
        { QStringLiteral("Q"), QStringLiteral("Q") },
        { QStringLiteral("S"), QStringLiteral("S") },
        { QStringLiteral("cosphi"), QStringLiteral("cos φ") },
        { QStringLiteral("f0"), QStringLiteral("f<sub>0</sub>") },
    };
    for (const auto &[key, text] : names) {
        if (key == quantity)
            return text;
    }
    return {};
}

// The plain name a screen reader hears ("X_L").
QString spokenName(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("<sub>"), QStringLiteral("_")).remove(QStringLiteral("</sub>"));
    return plain;
}

const QStringList Quantities { QStringLiteral("XL"), QStringLiteral("XC"), QStringLiteral("Z"),
    QStringLiteral("phi"), QStringLiteral("I"), QStringLiteral("UR"), QStringLiteral("UL"),
    QStringLiteral("UC"), QStringLiteral("IR"), QStringLiteral("IL"), QStringLiteral("IC"),
    QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("S"), QStringLiteral("cosphi") };
const QStringList ResonanceQuantities { QStringLiteral("f0"), QStringLiteral("quality"),
    QStringLiteral("bandwidth") };
// These rows are also the exception in setValuesCovered, which looks a row's quantity up in this
// list.
const QStringList ScaleQuantities { QStringLiteral("scaleV"), QStringLiteral("scaleA"),
    QStringLiteral("scaleMs") };

} // namespace

// The child widgets belong to the panel as their parent. The order in which they join the layout,
// not that of the initialisers, decides where they stand.
RlcPanel::RlcPanel(QWidget *parent)
    : QWidget(parent)
    , m_phasors(new RlcPhasorDiagram(this))
    , m_phasorsTitle(new QLabel(this))
    , m_valuesTitle(new QLabel(this))
    , m_resonanceTitle(new QLabel(this))
    , m_scaleTitle(new QLabel(this))
    , m_limit(new QLabel(this))
    , m_cover(new QCheckBox(this))
    , m_uncover(new QPushButton(this))
{
    setObjectName(QStringLiteral("RlcPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QLabel *title : { m_phasorsTitle, m_valuesTitle, m_resonanceTitle, m_scaleTitle }) {
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
    }
    layout->addWidget(m_phasorsTitle);
    layout->addWidget(m_phasors);
    layout->addWidget(m_valuesTitle);
    // The grid has no parent yet; it gets one when addLayout puts it into the panel's layout. The
    // same goes for the two grids and the row of buttons further down.
    auto *values = new QGridLayout;
    for (const QString &quantity : Quantities)
        addRow(values, quantity);
    layout->addLayout(values);
    m_limit->setWordWrap(true);
    // Stays hidden until showValues meets a circuit that has a limit.
    m_limit->hide();
    layout->addWidget(m_limit);
    layout->addWidget(m_resonanceTitle);
    auto *resonance = new QGridLayout;
    for (const QString &quantity : ResonanceQuantities)
        addRow(resonance, quantity);
    layout->addLayout(resonance);
    layout->addWidget(m_scaleTitle);
    auto *scale = new QGridLayout;
    for (const QString &quantity : ScaleQuantities)
        addRow(scale, quantity);
    layout->addLayout(scale);
    auto *cover = new QHBoxLayout;
    m_cover->setObjectName(Cover);
    m_uncover->setObjectName(QStringLiteral("PBAufdecken"));
    // Nothing is covered at the start, so there is nothing to uncover.
    m_uncover->setEnabled(false);
    cover->addWidget(m_cover);
    cover->addWidget(m_uncover);
    cover->addStretch();
    layout->addLayout(cover);
    layout->addStretch();
    connect(m_cover, &QCheckBox::toggled, this, &RlcPanel::setValuesCovered);
    connect(m_uncover, &QPushButton::clicked, this, &RlcPanel::uncoverValues);
    // Has to follow the addRow calls, since it walks m_rows to name them. No circuit is held yet,
    // so the values stay unwritten.
    showTexts();
    zoomed(1.0);
}

void RlcPanel::zoomed(qreal factor)
{
    // The height at zoom 1; at 1.5 the diagram may become 360 pixels high.
    constexpr int PhasorsHeight = 240;
    m_phasors->setMaximumHeight(qRound(PhasorsHeight * factor));
}

void RlcPanel::addRow(QGridLayout *grid, const QString &quantity)
{
    auto *name = new QLabel(this);
    // The names carry sub tags, which are to be rendered and not shown as characters.
    name->setTextFormat(Qt::RichText);
    auto *value = new gui::ValueLabel(QString(), this);
    // The object name makes a single value findable from outside, "value_XL" for instance.
    value->setObjectName(QStringLiteral("value_") + quantity);
    name->setBuddy(value);
    // Taken before either widget is added, so that name and value land in the same new row.
    const int at = grid->rowCount();
    grid->addWidget(name, at, 0);
    grid->addWidget(value, at, 1);
    grid->setColumnStretch(1, 1);
    // A value can change its state on its own, by a click on it. The button therefore asks all
    // rows again: it stays enabled as long as one of them is still covered.
    connect(value, &gui::ValueLabel::coveredChanged, this, [this] {
        m_uncover->setEnabled(valuesCovered());
        emit coveringChanged();
    });
    m_rows.append({ quantity, name, value });
}

// The pointer leads into m_rows and would dangle if the list grew. Rows are appended only while
// the constructor runs, so it holds afterwards. An unknown name gives null, which the callers
// check.
RlcPanel::Row *RlcPanel::row(const QString &quantity)
{
    for (Row &r : m_rows) {
        if (r.quantity == quantity)
            return &r;
    }
    return nullptr;
}

const RlcPanel::Row *RlcPanel::row(const QString &quantity) const
{
    // The cast is harmless because the other overload only searches, and the result is const
    // again.
    return const_cast<RlcPanel *>(this)->row(quantity);
}

QLocale RlcPanel::numbers() const
{
    return gui::NumberLocale::orOwn(locale());
}

// Writes everything that depends on the language. It ends with the values, because the decimal
// separator and the words after φ change too.
void RlcPanel::showTexts()
{
    m_phasorsTitle->setText(tr("Zeigerdiagramm"));
    m_valuesTitle->setText(tr("Werte"));
    m_resonanceTitle->setText(tr("Resonanz"));
    m_scaleTitle->setText(tr("Ein Kästchen"));
    m_cover->setText(tr("Werte verdecken"));
    m_uncover->setText(tr("Aufdecken"));
    for (Row &r : m_rows) {
        QString text = nameText(r.quantity);
        if (r.quantity == QLatin1String("quality"))
            text = tr("Güte");
        else if (r.quantity == QLatin1String("bandwidth"))
            text = tr("Bandbreite");
        else if (r.quantity == QLatin1String("scaleV"))
            text = tr("Spannung");
        else if (r.quantity == QLatin1String("scaleA"))
            text = tr("Strom");
        else if (r.quantity == QLatin1String("scaleMs"))
            text = tr("Zeit");
        r.name->setText(text);
        // The label shows markup, so the value gets the name with the tags taken out.
        r.value->setName(spokenName(text));
    }
    showValues();
}

void RlcPanel::showCircuit(const RlcCircuit &circuit, const RlcWaves::Scale &scale)
{
    m_circuit = circuit;
    m_scale = scale;
    m_phasors->show(circuit);
    showValues();
}

// An empty text means that the circuit has no such quantity: name and value vanish together. The
// value label keeps its former text then, which is why valueText and valueShown check for hidden
// rows first.
void RlcPanel::set(const QString &quantity, const QString &value)
{
    Row *r = row(quantity);
    if (!r)
        return;
    r->name->setVisible(!value.isEmpty());
    r->value->setVisible(!value.isEmpty());
    if (!value.isEmpty())
        r->value->setValue(value);
}

// The hand example: series R 10 Ω, L 100 mH, C 100 µF at 230 V and 50 Hz gives X_L 31,42 Ω,
// X_C 31,83 Ω, |Z| 10,01 Ω, I 22,98 A, φ −2,38° (kapazitiv), P 5281 W.
void RlcPanel::showValues()
{
    // Texts can be set before the first circuit arrives, from the constructor for one.
    if (!m_circuit)
        return;
    const RlcCircuit &c = *m_circuit;
    const RlcCircuit::Parameters &p = c.parameters();
    const QLocale l = numbers();
    const auto with = [&](double value, int significant, const QString &unit) {
        return RlcFields::number(value, significant, l) + QLatin1Char(' ') + unit;
    };
    set(QStringLiteral("XL"), p.coil ? with(c.inductiveReactance(), 4, QStringLiteral("Ω")) : QString());
    set(QStringLiteral("XC"),
        p.capacitor ? with(c.capacitiveReactance(), 4, QStringLiteral("Ω")) : QString());
    set(QStringLiteral("Z"), with(c.impedanceMagnitude(), 4, QStringLiteral("Ω")));
    // Two fixed decimals rather than significant digits. An angle of exactly zero gets no word,
    // being neither inductive nor capacitive.
    QString phi = l.toString(c.phi(), 'f', 2) + QStringLiteral("°");
    if (c.phi() > 0.0)
        phi += tr(" (induktiv)");
    else if (c.phi() < 0.0)
        phi += tr(" (kapazitiv)");
    set(QStringLiteral("phi"), phi);
    set(QStringLiteral("I"), with(c.effectiveCurrent(), 4, QStringLiteral("A")));
    // In series the parts share the current and differ in voltage, in parallel the reverse. So "U"
    // or "I" is put before the part's letter: in series UR is filled and IR emptied, in parallel
    // IR is filled and UR emptied. Emptying the other kind matters when the connection has changed
    // since the last circuit.
    const bool series = p.connection == RlcCircuit::Connection::Series;
    const auto parts = c.partPhasors();
    const QString unit = series ? QStringLiteral("V") : QStringLiteral("A");
    const QString kind = series ? QStringLiteral("U") : QStringLiteral("I");
    const QString other = series ? QStringLiteral("I") : QStringLiteral("U");
    for (const auto &[letter, on, phasor] : { std::tuple { QStringLiteral("R"), p.resistor, parts.resistor },
             std::tuple { QStringLiteral("L"), p.coil, parts.coil },
             std::tuple { QStringLiteral("C"), p.capacitor, parts.capacitor } }) {
        set(kind + letter, on ? with(std::abs(phasor), 4, unit) : QString());
        set(other + letter, QString());
    }
    set(QStringLiteral("P"), with(c.activePower(), 4, QStringLiteral("W")));
    set(QStringLiteral("Q"), with(c.reactivePower(), 4, QStringLiteral("var")));
    set(QStringLiteral("S"), with(c.apparentPower(), 4, QStringLiteral("VA")));
    set(QStringLiteral("cosphi"), l.toString(c.cosPhi(), 'f', 3));

    // Without a resonance the title goes as well as its rows, or it would stand over nothing. For
    // the hand example the usual series formulas give f₀ 50,33 Hz, a quality of 3,16 and a
    // bandwidth of 15,9 Hz.
    const std::optional<double> f0 = c.resonanceFrequency();
    m_resonanceTitle->setVisible(f0.has_value());
    set(QStringLiteral("f0"), f0 ? with(*f0, 4, QStringLiteral("Hz")) : QString());
    const std::optional<double> quality = c.qualityFactor();
    set(QStringLiteral("quality"), quality ? RlcFields::number(*quality, 3, l) : QString());
    const std::optional<double> bandwidth = c.bandwidth();
    set(QStringLiteral("bandwidth"), bandwidth ? with(*bandwidth, 3, QStringLiteral("Hz")) : QString());

    set(QStringLiteral("scaleV"), with(m_scale.voltsPerSquare, 3, QStringLiteral("V")));
    set(QStringLiteral("scaleA"), with(m_scale.amperesPerSquare, 3, QStringLiteral("A")));
    set(QStringLiteral("scaleMs"), with(m_scale.millisecondsPerSquare, 3, QStringLiteral("ms")));

    // Unbounded values appear as "∞" in their rows; this line of text says in words why.
    switch (c.limit()) {
    case RlcCircuit::Limit::None:
        m_limit->hide();
        break;
    case RlcCircuit::Limit::UnboundedCurrent:
        m_limit->setText(tr("Nichts begrenzt den Strom: er wächst ohne Grenze."));
        m_limit->show();
        break;
    case RlcCircuit::Limit::NoCurrent:
        m_limit->setText(tr("Die Schaltung sperrt: es fließt kein Strom."));
        m_limit->show();
        break;
    }
}

QString RlcPanel::valueText(const QString &quantity) const
{
    const Row *r = row(quantity);
    // isHidden asks whether the row itself was hidden. isVisible would also be false while the
    // whole panel is not on screen, and the text would then be lost.
    return r && !r->value->isHidden() ? r->value->text() : QString();
}

bool RlcPanel::valueShown(const QString &quantity) const
{
    const Row *r = row(quantity);
    return r && !r->value->isHidden() && !r->value->covered();
}

void RlcPanel::setValuesCovered(bool covered)
{
    // Setting the box emits toggled, which calls this method again with the box already in the
    // wanted state; that second call does the work. Box and rows thus stay in step whether the
    // change came from a click, a lesson or other code.
    if (m_cover->isChecked() != covered) {
        m_cover->setChecked(covered);
        return;
    }
    // What a square is worth stays in sight: the class reads the waves off the grid by it.
    for (Row &r : m_rows) {
        if (!ScaleQuantities.contains(r.quantity))
            r.value->setCovering(covered);
    }
    m_uncover->setEnabled(valuesCovered());
    emit coveringChanged();
}

// True as soon as one value is covered, whatever the check box says: after uncoverValues the box
// is still checked.
bool RlcPanel::valuesCovered() const
{
    for (const Row &r : m_rows) {
        if (r.value->covered())
            return true;
    }
    return false;
}

void RlcPanel::uncoverValues()
{
    for (Row &r : m_rows)
        r.value->uncover();
}

gui::Settings RlcPanel::settings() const
{
    // Keeps the box's state, not which single values have been uncovered since.
    return { { Cover, m_cover->isChecked() } };
}

QList<gui::SettingProblem> RlcPanel::applySettings(const gui::Settings &settings)
{
    QList<gui::SettingProblem> problems;
    // A missing entry leaves the panel as it is. An unusable one does too, but is reported with
    // its key.
    if (settings.contains(Cover)) {
        QString problem;
        const QVariant state = gui::Control::usableState(settings.value(Cover), problem);
        if (state.isValid())
            setValuesCovered(state.toBool());
        else
            problems.append({ Cover, problem });
    }
    return problems;
}

void RlcPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new locale changes the decimal separator even where the language stays the same.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
        showTexts();
}
