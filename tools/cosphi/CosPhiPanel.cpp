// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiPanel.h"

#include "CosPhiCompensationGroup.h"
#include "CosPhiPanelAccessible.h"
#include "CosPhiPhasorDiagram.h"
#include "CosPhiPowerTriangle.h"
#include <gui/ValueLabel.h>

#include "CosPhiPens.h"

#include <canvas/LegendStrip.h>
#include <gui/Control.h>
#include <gui/NumberLocale.h>
#include <gui/ProfileChoice.h>

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// About one picture of the screen: the phasors turn as smoothly as they can be seen, and a run
// without pauses does not spend its time repainting them at every column.
constexpr int PhasorRepaintMilliseconds = 16;

// As long as the window's legend strips, and as high as the mean power's line.
constexpr QSize LegendStripSize(48, 2);

// Escaping keeps a "<" or "&" in the text from being read as markup, since the label is set to
// rich text for the bold tags.
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

CosPhiPanel::CosPhiPanel(QWidget *parent)
    : QWidget(parent)
    , m_phasors(new CosPhiPhasorDiagram(this))
    , m_triangle(new CosPhiPowerTriangle(this))
    , m_compensation(new CosPhiCompensationGroup(this))
    , m_coverRow(new QWidget(this))
    , m_cover(new QCheckBox(m_coverRow))
    , m_uncover(new QPushButton(m_coverRow))
{
    setObjectName(QStringLiteral("CosPhiPanel"));
    CosPhiPanelAccessible::install();
    // Four sections, one below the other beside the canvas, or side by side below it.
    // Below the sections stands what does not fit beside them when they stand side by side.
    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_outerLayout->addLayout(m_layout);
    const auto section = [this](int stretch) {
        auto *column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        m_layout->addLayout(column, stretch);
        return column;
    };

    QVBoxLayout *phasors = section(3);
    m_phasorsTitle = heading(QString(), this);
    phasors->addWidget(m_phasorsTitle);
    phasors->addWidget(m_phasors, 1);

    QVBoxLayout *values = section(0);
    m_valuesTitle = heading(QString(), this);
    values->addWidget(m_valuesTitle);
    // "Werte verdecken" and "Aufdecken", shown once covering is chosen from the context menu.
    auto *coverLayout = new QHBoxLayout(m_coverRow);
    coverLayout->setContentsMargins(0, 0, 0, 0);
    m_cover->setObjectName(QStringLiteral("chkVerdecken"));
    m_uncover->setObjectName(QStringLiteral("PBAufdecken"));
    coverLayout->addWidget(m_cover);
    coverLayout->addWidget(m_uncover);
    coverLayout->addStretch(1);
    m_coverRow->hide();
    values->addWidget(m_coverRow);
    auto *valueRows = new QGridLayout;
    valueRows->setColumnStretch(1, 1);
    m_effectiveVoltage = addValueRow(
        valueRows, QStringLiteral("U<sub>eff</sub>"), QStringLiteral("Ueff"), QStringLiteral("Ueff"));
    m_effectiveCurrent = addValueRow(
        valueRows, QStringLiteral("I<sub>eff</sub>"), QStringLiteral("Ieff"), QStringLiteral("Ieff"));
    m_phi = addValueRow(valueRows, QStringLiteral("φ"), QStringLiteral("φ"), QStringLiteral("phi"));
    m_cosPhi
        = addValueRow(valueRows, QStringLiteral("cos φ"), QStringLiteral("cos φ"), QStringLiteral("cosPhi"));
    m_activePower = addValueRow(valueRows, QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("P"));
    m_reactivePower = addValueRow(valueRows, QStringLiteral("Q"), QStringLiteral("Q"), QStringLiteral("Q"));
    m_apparentPower = addValueRow(valueRows, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    values->addLayout(valueRows);
    m_runNote = new QLabel(this);
    m_runNote->setObjectName(QStringLiteral("runNote"));
    m_runNote->setWordWrap(true);
    m_runNote->setTextFormat(Qt::PlainText);
    m_runNote->hide();
    values->addWidget(m_runNote);
    values->addStretch(1);

    // Hidden, it takes no room: the sections stand as without it. Taken in again, it follows the
    // values in the order Tab goes, as it does on the screen.
    m_compensation->hide();
    m_compensation->setParent(nullptr);
    m_compensation->setParent(this);
    m_compensationIndex = m_layout->count();
    m_layout->addWidget(m_compensation);

    QVBoxLayout *triangle = section(2);
    m_triangleTitle = heading(QString(), this);
    triangle->addWidget(m_triangleTitle);
    triangle->addWidget(m_triangle, 1);

    QVBoxLayout *scale = section(0);
    m_scaleTitle = heading(QString(), this);
    scale->addWidget(m_scaleTitle);
    auto *scaleRows = new QGridLayout;
    scaleRows->setColumnStretch(1, 1);
    m_scaleVolts
        = addValueRow(scaleRows, QStringLiteral("u"), QStringLiteral("u"), QStringLiteral("scaleVolts"));
    m_scaleAmperes
        = addValueRow(scaleRows, QStringLiteral("i"), QStringLiteral("i"), QStringLiteral("scaleAmperes"));
    m_scaleWatts
        = addValueRow(scaleRows, QStringLiteral("p"), QStringLiteral("p"), QStringLiteral("scaleWatts"));
    m_scaleMilliseconds = addValueRow(
        scaleRows, QStringLiteral("t"), QStringLiteral("t"), QStringLiteral("scaleMilliseconds"));
    scale->addLayout(scaleRows);
    m_currentNote = new QLabel(this);
    m_currentNote->setWordWrap(true);
    scale->addWidget(m_currentNote);

    m_meanPower = new QCheckBox(this);
    m_meanPower->setObjectName(QStringLiteral("chkMittelwert"));
    showTitles();
    // The mean power's line in the legend, beside its name.
    auto *meanPowerRow = new QHBoxLayout;
    meanPowerRow->setContentsMargins(0, 0, 0, 0);
    meanPowerRow->addWidget(m_meanPower);
    m_meanPowerStrip = new QWidget(this);
    m_meanPowerStrip->setObjectName(QStringLiteral("meanPowerStrip"));
    m_meanPowerStrip->setFixedSize(LegendStripSize);
    meanPowerRow->addWidget(m_meanPowerStrip, 0, Qt::AlignVCenter);
    meanPowerRow->addStretch(1);
    scale->addLayout(meanPowerRow);
    showLegend(gui::DisplayProfile::current());
    connect(&gui::ProfileChoice::instance(), &gui::ProfileChoice::changed, this, &CosPhiPanel::showLegend);
    scale->addStretch(1);
    m_layout->addStretch(1);

    m_phasorRepaint.setSingleShot(true);
    m_phasorRepaint.setInterval(PhasorRepaintMilliseconds);
    connect(&m_phasorRepaint, &QTimer::timeout, this, [this] { m_phasors->showAt(m_shown, m_column); });

    connect(m_compensation, &CosPhiCompensationGroup::changed, this, &CosPhiPanel::showCompensation);
    connect(m_cover, &QCheckBox::toggled, this, &CosPhiPanel::setValuesCovered);
    connect(m_uncover, &QPushButton::clicked, this, &CosPhiPanel::uncoverValues);
    createMenu();
    showTitles();
    for (gui::ValueLabel *label : coverableValues())
        connect(label, &gui::ValueLabel::coveredChanged, this, &CosPhiPanel::coveringChanged);

    m_compensation->setLoad(m_settings);
    display(m_settings, 0);
    showScale();
}

// The menu is made once and kept, so that assistive technology finds live entries every time.
void CosPhiPanel::createMenu()
{
    m_menu = new QMenu(this);
    m_compensationAction = m_menu->addAction(QString());
    m_compensationAction->setCheckable(true);
    connect(m_compensationAction, &QAction::triggered, this, &CosPhiPanel::setCompensationOn);
    m_coverAction = m_menu->addAction(QString());
    m_coverAction->setCheckable(true);
    connect(m_coverAction, &QAction::triggered, this, &CosPhiPanel::setValuesCovered);
    connect(m_compensation, &QGroupBox::toggled, m_compensationAction, &QAction::setChecked);
    // The Menu key reaches the panel from whichever of its controls has the focus; Shift+F10 too.
    auto *keyboardMenu = new QAction(this);
    keyboardMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    keyboardMenu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(keyboardMenu);
    connect(keyboardMenu, &QAction::triggered, this, &CosPhiPanel::showContextMenu);
}

void CosPhiPanel::contextMenuEvent(QContextMenuEvent *event)
{
    m_compensationAction->setChecked(compensationOn());
    m_coverAction->setChecked(valuesCovered());
    // popup returns at once, whereas exec would block here until the menu closes.
    m_menu->popup(event->globalPos());
}

void CosPhiPanel::showContextMenu()
{
    // Opens the menu at the panel's top left corner, for callers that have no pointer position.
    // The event may live on the stack because the handler only reads its position before
    // returning.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), mapToGlobal(QPoint(0, 0)));
    contextMenuEvent(&event);
}

void CosPhiPanel::setCompensationOn(bool on)
{
    // isHidden tells whether the group itself was hidden. isVisible would also be false while the
    // panel's window is not on screen, and the group would then seem to appear again.
    const bool appears = on && m_compensation->isHidden();
    if (appears)
        m_compensation->show();
    // Has to follow show(): the toggle emits changed(), which leads to showCompensation, and
    // compensationOn() counts a hidden group as off. Switching off clears the check but leaves the
    // group in place, so the sections do not move.
    m_compensation->setChecked(on);
    if (appears)
        emit sectionsChanged();
}

bool CosPhiPanel::compensationOn() const
{
    return !m_compensation->isHidden() && m_compensation->isChecked();
}

std::optional<CosPhiCompensation> CosPhiPanel::compensationOf(const CosPhiQuantities &load) const
{
    if (!compensationOn())
        return std::nullopt;
    const CosPhiCompensation compensation = m_compensation->compensation(load);
    // An ohmic load has no element. A suitable element of value 0 still gives a result, so callers
    // that care have to look at value() as well.
    if (compensation.element() == CosPhiCompensation::Element::None)
        return std::nullopt;
    return compensation;
}

std::optional<CosPhiCompensation> CosPhiPanel::lineCurrentFor(int nPhase, int nAmplitude) const
{
    if (!compensationOn() || !m_compensation->lineCurrentShown())
        return std::nullopt;
    // The answer is for the settings passed in, not for m_shown. With an element of 0 the line
    // current it describes equals the load's.
    return compensationOf(CosPhiQuantities(nPhase, nAmplitude));
}

// The phasors and the triangle stay in sight while the values are covered: they are what the class
// reads the values from.
void CosPhiPanel::showCompensation()
{
    // During a run m_shown can be of another kind than the load the group is set to; the value is
    // then 0 and the diagrams get no element.
    const std::optional<CosPhiCompensation> compensation = compensationOf(m_shown);
    // Without an element the line current is the load's: the diagrams stay as they are.
    const std::optional<double> value = compensation && compensation->value() > 0.0
        ? std::optional<double>(compensation->value())
        : std::nullopt;
    m_phasors->setElementValue(value);
    m_triangle->setElementValue(value);
    // Filled even while the group is off or hidden, so that its figures are right as soon as it
    // appears.
    m_compensation->showValues(m_shown);
}

gui::Settings CosPhiPanel::settings() const
{
    gui::Settings all = m_compensation->settings();
    all.insert(QStringLiteral("chkKompensation"), compensationOn());
    all.insert(QStringLiteral("chkVerdecken"), valuesCovered());
    all.insert(QStringLiteral("chkMittelwert"), meanPowerShown());
    return all;
}

// Compensation goes on first, so that its group takes its values as the user's hand would.
QList<gui::SettingProblem> CosPhiPanel::applySettings(const gui::Settings &settings)
{
    QList<gui::SettingProblem> problems;
    const auto state = [&](const QString &name, const auto &put) {
        if (!settings.contains(name))
            return;
        QString problem;
        const QVariant on = gui::Control::usableState(settings.value(name), problem);
        if (on.isValid())
            put(on.toBool());
        else
            problems.append({ name, problem });
    };
    state(QStringLiteral("chkKompensation"), [this](bool on) { setCompensationOn(on); });
    problems += m_compensation->applySettings(settings);
    state(QStringLiteral("chkVerdecken"), [this](bool on) { setValuesCovered(on); });
    state(QStringLiteral("chkMittelwert"), [this](bool on) { m_meanPower->setChecked(on); });
    return problems;
}

void CosPhiPanel::setValuesCovered(bool covered)
{
    const bool appears = covered && m_coverRow->isHidden();
    if (appears)
        m_coverRow->show();
    {
        const QSignalBlocker block(m_cover);
        m_cover->setChecked(covered);
    }
    m_coverAction->setChecked(covered);
    for (gui::ValueLabel *label : coverableValues())
        label->setCovering(covered);
    m_uncover->setEnabled(covered);
    showRunNote();
    if (appears)
        emit sectionsChanged();
}

bool CosPhiPanel::valuesCovered() const
{
    return m_cover->isChecked();
}

void CosPhiPanel::uncoverValues()
{
    for (gui::ValueLabel *label : coverableValues())
        label->uncover();
    showRunNote();
}

bool CosPhiPanel::valueCovered(const QString &name) const
{
    const auto *label = findChild<gui::ValueLabel *>(name);
    return label && label->covered();
}

// The scale of a grid square stays in sight: it is what the class reads the waves with.
QList<gui::ValueLabel *> CosPhiPanel::coverableValues() const
{
    return QList<gui::ValueLabel *> { m_effectiveVoltage, m_effectiveCurrent, m_phi, m_cosPhi, m_activePower,
        m_reactivePower, m_apparentPower }
    + m_compensation->valueLabels();
}

gui::ValueLabel *CosPhiPanel::addValueRow(
    QGridLayout *grid, const QString &name, const QString &accessibleName, const QString &objectName)
{
    const int row = grid->rowCount();
    auto *nameLabel = new QLabel(name, this);
    nameLabel->setTextFormat(Qt::RichText);
    auto *value = new gui::ValueLabel(accessibleName, this);
    value->setObjectName(objectName);
    // The name labels its value for assistive technology.
    nameLabel->setBuddy(value);
    grid->addWidget(nameLabel, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

void CosPhiPanel::showSettings(int nPhase, int nAmplitude)
{
    m_settings = CosPhiQuantities(nPhase, nAmplitude);
    m_compensation->setLoad(m_settings);
    // During a run the values on show stay those of the run, and only the note tells of the
    // change; endRun displays the new settings later.
    if (!m_running)
        display(m_settings, 0);
    else
        showRunNote();
}

// Tab goes through the panel as it reads: the covering row under the values, then "Kompensation"
// where it stands below the values (beside the canvas) or below every section (below the canvas),
// and "Mittelwert P" in the scale's section. Only widgets without children of their own are moved.
void CosPhiPanel::orderTabStops()
{
    if (arrangement() == Qt::Horizontal) {
        QWidget::setTabOrder(m_uncover, m_meanPower);
        return;
    }
    // Qt orders only widgets that take the focus.
    QWidget *last = m_compensation;
    for (QWidget *next = m_compensation->nextInFocusChain(); next && m_compensation->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() != Qt::NoFocus)
            last = next;
    }
    QWidget::setTabOrder(last, m_meanPower);
}

// The nested layouts keep what they measured until their next activation; the window asks the
// panel's height for the new fonts and sizes at once.
void CosPhiPanel::zoomed(qreal factor)
{
    m_phasors->zoomed(factor);
    m_triangle->zoomed(factor);
    for (QLayout *layout : findChildren<QLayout *>())
        layout->invalidate();
    m_outerLayout->invalidate();
}

void CosPhiPanel::setArrangement(Qt::Orientation orientation)
{
    if (orientation == arrangement())
        return;
    m_layout->setDirection(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Side by side, the group "Kompensation" would squeeze the sections: it goes below them.
    if (orientation == Qt::Horizontal) {
        m_layout->removeWidget(m_compensation);
        m_outerLayout->addWidget(m_compensation);
    } else {
        m_outerLayout->removeWidget(m_compensation);
        m_layout->insertWidget(m_compensationIndex, m_compensation);
    }
    orderTabStops();
}

Qt::Orientation CosPhiPanel::arrangement() const
{
    // The layout's direction is the only record of the arrangement, so setArrangement has to
    // compare with it before turning it.
    return m_layout->direction() == QBoxLayout::TopToBottom ? Qt::Vertical : Qt::Horizontal;
}

void CosPhiPanel::setGridSquare(int width, int height)
{
    m_gridSquare = QSize(width, height);
    showScale();
}

bool CosPhiPanel::meanPowerShown() const
{
    return m_meanPower->isChecked();
}

void CosPhiPanel::showLegend(const gui::DisplayProfile &profile)
{
    LegendStrip::show(m_meanPowerStrip, CosPhiPens::MeanPower.pen, profile, gui::LineDash::Dashed);
}

QVariantMap CosPhiPanel::drawingState() const
{
    return { { QStringLiteral("meanPower"), meanPowerShown() },
        { QStringLiteral("compensation"), compensationOn() },
        { QStringLiteral("element"), m_compensation->ui.spinElement->value() },
        { QStringLiteral("lineCurrent"), m_compensation->ui.chkNetzstrom->isChecked() } };
}

// The element's value after the compensation is on: the load, set before, gives its range.
void CosPhiPanel::takeDrawingState(const QVariantMap &state)
{
    if (state.isEmpty())
        return;
    m_meanPower->setChecked(state.value(QStringLiteral("meanPower")).toBool());
    setCompensationOn(state.value(QStringLiteral("compensation")).toBool());
    m_compensation->ui.spinElement->setValue(state.value(QStringLiteral("element")).toDouble());
    m_compensation->ui.chkNetzstrom->setChecked(state.value(QStringLiteral("lineCurrent")).toBool());
}

CosPhiQuantities::GridScale CosPhiPanel::gridScale() const
{
    return CosPhiQuantities::gridScale(m_gridSquare.width(), m_gridSquare.height());
}

QLocale CosPhiPanel::numberLocale() const
{
    return gui::NumberLocale::orOwn(locale());
}

// The values change only when a run with other settings begins; the phasors turn at every column.
void CosPhiPanel::followColumn(int x, int nPhase, int nAmplitude)
{
    // The first column after endRun counts as another run even with equal settings, because
    // m_running is false by then.
    const bool otherRun = !m_running || m_shown.nPhase() != nPhase || m_shown.nAmplitude() != nAmplitude;
    // Set before display, whose note is worded by whether a run is going on.
    m_running = true;
    m_column = x;
    if (otherRun) {
        // Outlives the run: endRun leaves it alone, so that the note can still say which settings
        // the curves were drawn with.
        m_drawn = CosPhiQuantities(nPhase, nAmplitude);
        display(CosPhiQuantities(nPhase, nAmplitude), x);
        return;
    }
    // A running timer is not restarted, as columns that come faster than its interval would put
    // the repaint off for as long as the run lasts. If columns 10 to 14 arrive within 16 ms, the
    // first starts the timer and the phasors are painted once, at column 14.
    if (!m_phasorRepaint.isActive())
        m_phasorRepaint.start();
}

// A run that was nested in another one ends first; the outer run's next column brings its own
// settings back.
void CosPhiPanel::endRun()
{
    // Cleared before display, so that the note compares the settings with the curves left on the
    // canvas instead of with a run.
    m_running = false;
    m_phasorRepaint.stop();
    display(m_settings, 0);
}

void CosPhiPanel::canvasWiped()
{
    // A wipe during a run keeps the settings, since the run goes on drawing curves with them.
    if (!m_running)
        m_drawn.reset();
    showRunNote();
}

namespace {
bool sameRun(const CosPhiQuantities &a, const CosPhiQuantities &b)
{
    return a.nPhase() == b.nPhase() && a.nAmplitude() == b.nAmplitude();
}
} // namespace

// During a run the values are the run's, although the controls may show others already; after it
// they are the settings, although the waves may be another run's.
void CosPhiPanel::showRunNote()
{
    QString note;
    if (m_running && !sameRun(m_settings, m_shown))
        note = tr("Die geänderten Einstellungen gelten ab dem nächsten Lauf.");
    else if (!m_running && m_drawn && !sameRun(m_settings, *m_drawn))
        note = valuesCovered()
            ? tr("Die Kurven zeigen noch den letzten Lauf: φ = %1, Ieff = %2.")
                  .arg(gui::ValueLabel::coveredText(), gui::ValueLabel::coveredText())
            : tr("Die Kurven zeigen noch den letzten Lauf: φ = %1, Ieff = %2.")
                  .arg(phiText(*m_drawn), number(m_drawn->effectiveCurrent(), 2, QStringLiteral("A")));
    if (note != m_runNote->text())
        m_runNote->setText(note);
    m_runNote->setVisible(!note.isEmpty());
}

void CosPhiPanel::showTitles()
{
    const auto bold
        = [](const QString &text) { return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()); };
    m_phasorsTitle->setText(bold(tr("Zeigerdiagramm")));
    m_triangleTitle->setText(bold(tr("Leistungsdreieck")));
    m_scaleTitle->setText(bold(tr("Maßstab je Kästchen")));
    m_meanPower->setText(tr("Mittelwert P"));
    m_meanPower->setToolTip(
        tr("Nach jedem vollständigen Lauf eine gestrichelte Linie beim Mittelwert der Leistung"));
    m_cover->setText(tr("Werte verdecken"));
    m_cover->setToolTip(tr("Die Werte zeigen „?“, bis man sie anklickt oder „Aufdecken“ drückt"));
    m_uncover->setText(tr("Aufdecken"));
    // The constructor calls this method once before createMenu, when there are no actions to name
    // yet.
    if (m_menu) {
        m_compensationAction->setText(tr("Kompensation"));
        m_coverAction->setText(tr("Werte verdecken"));
    }
}

// A new language brings its texts and its way of writing numbers (the program's default locale).
void CosPhiPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        showTitles();
        setLocale(QLocale());
    }
    // A language change whose locale stays the same sends no LocaleChange, yet the translated
    // words inside the values have to be written anew, so both types are handled.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange) {
        showValues();
        showScale();
        m_compensation->showValues(m_shown);
    }
}

void CosPhiPanel::display(const CosPhiQuantities &quantities, int column)
{
    // Stored first, because showValues and showCompensation take no argument and read m_shown.
    m_shown = quantities;
    m_column = column;
    // A repaint still waiting would only draw again what the next line draws.
    m_phasorRepaint.stop();
    m_phasors->showAt(quantities, column);
    m_triangle->setQuantities(quantities);
    showValues();
    showCompensation();
}

void CosPhiPanel::showValues()
{
    const QLocale l = numberLocale();
    // This title is written here and not in showTitles because it contains numbers, which depend
    // on the locale as well as the language.
    m_valuesTitle->setText(QStringLiteral("<b>%1</b>")
                               .arg(tr("Werte bei %1 V, %2 Hz")
                                        .arg(l.toString(CosPhiQuantities::EffectiveVoltage, 'f', 0),
                                            l.toString(CosPhiQuantities::Frequency, 'f', 0))
                                        .toHtmlEscaped()));
    m_effectiveVoltage->setValue(number(m_shown.effectiveVoltage(), 1, QStringLiteral("V")));
    m_effectiveCurrent->setValue(number(m_shown.effectiveCurrent(), 2, QStringLiteral("A")));
    m_phi->setValue(phiText(m_shown));
    m_cosPhi->setValue(number(m_shown.cosPhi(), 3, QString()));
    m_activePower->setValue(number(m_shown.activePower(), 1, QStringLiteral("W")));
    m_reactivePower->setValue(number(m_shown.reactivePower(), 1, QStringLiteral("var")));
    m_apparentPower->setValue(number(m_shown.apparentPower(), 1, QStringLiteral("VA")));
    // The note contains formatted numbers too, and what it says depends on m_shown, so it is
    // renewed together with the values.
    showRunNote();
}

void CosPhiPanel::showScale()
{
    const CosPhiQuantities::GridScale s = gridScale();
    m_scaleVolts->setValue(number(s.volts, 1, QStringLiteral("V")));
    m_scaleAmperes->setValue(number(s.amperes, 2, QStringLiteral("A")));
    m_scaleWatts->setValue(number(s.watts, 1, QStringLiteral("W")));
    m_scaleMilliseconds->setValue(number(s.milliseconds, 2, QStringLiteral("ms")));
    // The percent sign standing before a space is ordinary text to arg(), which replaces only a
    // percent sign followed by a number.
    m_currentNote->setText(
        tr("Strom: %1 % Amplitude entspricht %2 Scheitelwert")
            .arg(numberLocale().toString(100),
                number(CosPhiQuantities::PeakCurrentAtFullAmplitude, 0, QStringLiteral("A"))));
}

// A zero prints without a sign, however it came about.
QString CosPhiPanel::number(double value, int decimals, const QString &unit) const
{
    const QString digits = numberLocale().toString(value == 0.0 ? 0.0 : value, 'f', decimals);
    // cos φ has no unit; without this case its text would end in a space.
    return unit.isEmpty() ? digits : QStringLiteral("%1 %2").arg(digits, unit);
}

QString CosPhiPanel::phiText(const CosPhiQuantities &quantities) const
{
    const QLocale l = numberLocale();
    const int phi = quantities.phi();
    // toString writes a minus but no plus, so the plus is added here: 45 becomes +45°, -45 keeps
    // its own sign, and 0 has none.
    const QString degrees = (phi > 0 ? l.positiveSign() : QString()) + l.toString(phi) + QStringLiteral("°");
    switch (quantities.load()) {
    case CosPhiQuantities::Load::Inductive:
        return tr("%1 induktiv").arg(degrees);
    case CosPhiQuantities::Load::Capacitive:
        return tr("%1 kapazitiv").arg(degrees);
    case CosPhiQuantities::Load::Ohmic:
        break;
    }
    return tr("%1 ohmsch").arg(degrees);
}
