// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/cosphi/CosPhiCompensationGroup.h>
#include <tools/cosphi/CosPhiPanel.h>
#include <tools/cosphi/CosPhiPhasorDiagram.h>
#include <tools/cosphi/CosPhiPowerTriangle.h>

#include <QAccessible>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QtNumeric>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tools/cosphi/CosPhiPens.h>

// The panel beside the cos-phi canvas on its own: its texts in the number format of its locale, the
// scale of a grid square, the phasors and the triangle it draws, and how it follows a run.
class CosPhiPanelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void values_data();
    void values();
    void gridScale_data();
    void gridScale();
    void diagrams_data();
    void diagrams();
    void phasorPixels_data();
    void phasorPixels();
    void diagramsFillTheirBoxWithLabelsApart_data();
    void diagramsFillTheirBoxWithLabelsApart();
    void followsARunAndReturnsToTheSettings();
    void meanPowerIsOffAtFirst();
    void compensationAndCoveringAreOffAtFirst();
    void compensate_data();
    void compensate();
    void withoutActivePowerNoTarget_data();
    void withoutActivePowerNoTarget();
    void largestCapacitorOverCompensates();
    void diagramsShowTheCompensation();
    void coveredValuesShowNoNumber();
    void compensationStandsBelowTheSectionsSideBySide();
    void settingsAreTakenOrRefusedByName_data();
    void settingsAreTakenOrRefusedByName();

private:
    QString text(const char *name) const
    {
        const auto *label = panel->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
    }

    CosPhiPanel *panel = nullptr;
};

void CosPhiPanelTest::init()
{
    panel = new CosPhiPanel;
    panel->resize(340, 760);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

void CosPhiPanelTest::cleanup()
{
    delete panel;
    panel = nullptr;
}

void CosPhiPanelTest::values_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<int>("nAmplitude");
    QTest::addColumn<QStringList>("texts"); // Ueff, Ieff, phi, cos phi, P, Q, S

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The program's language decides where the locale says nothing.
    const QLocale neutral(QLocale::C);

    QTest::newRow("ohmic") << german << 0 << 45
                           << QStringList { "230,0 V", "4,77 A", "0° ohmsch", "1,000", "1.097,8 W", "0,0 var",
                                  "1.097,8 VA" };
    QTest::newRow("ideal coil") << german << -90 << 45
                                << QStringList { "230,0 V", "4,77 A", "+90° induktiv", "0,000", "0,0 W",
                                       "1.097,8 var", "1.097,8 VA" };
    QTest::newRow("ideal capacitor") << german << 90 << 45
                                     << QStringList { "230,0 V", "4,77 A", "-90° kapazitiv", "0,000", "0,0 W",
                                            "-1.097,8 var", "1.097,8 VA" };
    QTest::newRow("45 degrees inductive")
        << german << -45 << 40
        << QStringList { "230,0 V", "4,24 A", "+45° induktiv", "0,707", "690,0 W", "690,0 var", "975,8 VA" };
    QTest::newRow("45 degrees capacitive") << german << 45 << 40
                                           << QStringList { "230,0 V", "4,24 A", "-45° kapazitiv", "0,707",
                                                  "690,0 W", "-690,0 var", "975,8 VA" };
    QTest::newRow("0 % amplitude") << german << 90 << 0
                                   << QStringList { "230,0 V", "0,00 A", "-90° kapazitiv", "0,000", "0,0 W",
                                          "0,0 var", "0,0 VA" };
    QTest::newRow("neutral locale") << neutral << -90 << 45
                                    << QStringList { "230,0 V", "4,77 A", "+90° induktiv", "0,000", "0,0 W",
                                           "1.097,8 var", "1.097,8 VA" };
    QTest::newRow("English numbers") << english << 90 << 70
                                     << QStringList { "230.0 V", "7.42 A", "-90° kapazitiv", "0.000", "0.0 W",
                                            "-1,707.7 var", "1,707.7 VA" };
}

void CosPhiPanelTest::values()
{
    QFETCH(QLocale, locale);
    QFETCH(int, nPhase);
    QFETCH(int, nAmplitude);
    QFETCH(QStringList, texts);

    panel->setLocale(locale);
    panel->showSettings(nPhase, nAmplitude);
    const QStringList shown { text("Ueff"), text("Ieff"), text("phi"), text("cosPhi"), text("P"), text("Q"),
        text("S") };
    QCOMPARE(shown, texts);
    // A screen reader hears the quantity with its value.
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("cosPhi"))->accessibleName(),
        QStringLiteral("cos φ = ") + texts[3]);
}

void CosPhiPanelTest::gridScale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSize>("square");
    QTest::addColumn<QStringList>("texts"); // volts, amperes, watts, milliseconds

    QTest::newRow("cos-phi window") << QLocale(QLocale::German) << QSize(60, 40)
                                    << QStringList { "108,4 V", "5,00 A", "677,6 W", "3,33 ms" };
    QTest::newRow("English numbers") << QLocale(QLocale::English) << QSize(60, 40)
                                     << QStringList { "108.4 V", "5.00 A", "677.6 W", "3.33 ms" };
    QTest::newRow("a larger canvas") << QLocale(QLocale::German) << QSize(90, 60)
                                     << QStringList { "162,6 V", "7,50 A", "1.016,5 W", "5,00 ms" };
}

// The scale follows the canvas's grid square; a new locale rewrites it.
void CosPhiPanelTest::gridScale()
{
    QFETCH(QLocale, locale);
    QFETCH(QSize, square);
    QFETCH(QStringList, texts);

    panel->setGridSquare(square.width(), square.height());
    panel->setLocale(locale);
    const QStringList shown { text("scaleVolts"), text("scaleAmperes"), text("scaleWatts"),
        text("scaleMilliseconds") };
    QCOMPARE(shown, texts);
}

void CosPhiPanelTest::diagrams_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<int>("nAmplitude");
    QTest::addColumn<double>("triangleSlope"); // Q / P in the widget, upwards positive; inf: upright

    QTest::newRow("ohmic") << 0 << 45 << 0.0;
    QTest::newRow("ideal coil") << -90 << 45 << qInf();
    QTest::newRow("ideal capacitor") << 90 << 45 << -qInf();
    QTest::newRow("45 degrees inductive") << -45 << 45 << 1.0;
    QTest::newRow("45 degrees capacitive") << 45 << 45 << -1.0;
}

// The phasors stand at rest with phi between them; the triangle's sides are P and Q to one scale,
// its hypotenuse S.
void CosPhiPanelTest::diagrams()
{
    QFETCH(int, nPhase);
    QFETCH(int, nAmplitude);
    QFETCH(double, triangleSlope);

    panel->showSettings(nPhase, nAmplitude);
    const auto *phasors = panel->findChild<CosPhiPhasorDiagram *>();
    const auto *triangle = panel->findChild<CosPhiPowerTriangle *>();
    QVERIFY(phasors && triangle);
    QVERIFY(phasors->isVisible() && triangle->isVisible());

    QCOMPARE(phasors->column(), 0);
    const CosPhiQuantities &q = phasors->quantities();
    QCOMPARE(q.voltagePhasor().angle, 0.0);
    QCOMPARE(q.currentPhasor().angle, double(nPhase));
    QCOMPARE(q.phi(), -nPhase);

    const QPolygonF c = triangle->corners();
    QCOMPARE(c.size(), 3);
    const double p = c[1].x() - c[0].x();
    const double up = c[1].y() - c[2].y();
    QCOMPARE(c[1].y(), c[0].y());
    QCOMPARE(c[2].x(), c[1].x());
    if (std::isinf(triangleSlope)) {
        QVERIFY(std::abs(p) < 1e-9);
        QVERIFY(triangleSlope > 0 ? up > 0 : up < 0);
    } else {
        QVERIFY(p > 0);
        QVERIFY(std::abs(up / p - triangleSlope) < 1e-9);
    }
    QVERIFY(std::abs(std::hypot(p, up) - q.apparentPower() * triangle->scale()) < 1e-9);
    // The largest apparent power still fits: the triangle stays inside the widget.
    for (const QPointF &corner : c)
        QVERIFY(triangle->rect().contains(corner.toPoint()));
}

void CosPhiPanelTest::phasorPixels_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("voltageAngle"); // degrees against the clock from the right
    QTest::addColumn<double>("currentAngle");

    QTest::newRow("coil at rest") << -90 << 0 << 0.0 << -90.0;
    QTest::newRow("capacitor at rest") << 90 << 0 << 0.0 << 90.0;
    QTest::newRow("current leads by 45 degrees") << 45 << 0 << 0.0 << 45.0;
    QTest::newRow("coil at column 30") << -90 << 30 << 30.0 << -60.0;
    QTest::newRow("ohmic at column 200") << 0 << 200 << 200.0 << 200.0;
}

// On the screen the arrows point where their angles say, upwards for a positive angle: along each
// arrow lies its colour, and not along its mirror image below the reference direction.
void CosPhiPanelTest::phasorPixels()
{
    QFETCH(int, nPhase);
    QFETCH(int, column);
    QFETCH(double, voltageAngle);
    QFETCH(double, currentAngle);

    panel->showSettings(nPhase, 45);
    auto *phasors = panel->findChild<CosPhiPhasorDiagram *>();
    phasors->showAt(CosPhiQuantities(nPhase, 45), column);
    const QImage image = phasors->grab().toImage();
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    // The arrows are smoothed: a pixel on one is its colour or close to it.
    const auto close = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
            < 90;
    };
    const auto shows = [&](double degrees, const QColor &colour) {
        const double r = degrees / 180.0 * std::numbers::pi;
        for (double distance = 22; distance <= 32; distance += 2) {
            const QPointF on = centre + QPointF(std::cos(r), -std::sin(r)) * distance;
            const QPoint at(int(std::floor(on.x())), int(std::floor(on.y()))); // the pixel holding it
            if (!close(image.pixelColor(at), colour))
                return false;
        }
        return true;
    };
    QVERIFY(shows(voltageAngle, CosPhiPens::Voltage.colour()) || voltageAngle == currentAngle);
    QVERIFY(shows(currentAngle, CosPhiPens::Current.colour()));
    if (std::fmod(currentAngle, 180.0) != 0.0)
        QVERIFY(!shows(-currentAngle, CosPhiPens::Current.colour()));
    if (std::fmod(voltageAngle, 180.0) != 0.0)
        QVERIFY(!shows(-voltageAngle, CosPhiPens::Voltage.colour()));
}

void CosPhiPanelTest::diagramsFillTheirBoxWithLabelsApart_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("box"); // the triangle's box at 100 %; the phasors' is as high and square
    QTest::newRow("100 %, beside the canvas") << 1.0 << QSize(390, 160);
    QTest::newRow("100 %, below the canvas") << 1.0 << QSize(240, 220);
    QTest::newRow("200 %") << 2.0 << QSize(390, 160);
    QTest::newRow("300 %") << 3.0 << QSize(390, 200);
}

// At every load, current, compensation and column, the drawing fills its box (the room the labels
// leave round it, which is most of the box) in its width or height, the labels stay inside the box
// and apart from each other, and they are large enough to be read from the back of a classroom.
void CosPhiPanelTest::diagramsFillTheirBoxWithLabelsApart()
{
    QFETCH(double, zoom);
    QFETCH(QSize, box);
    const QSize size = box * zoom;
    QFont font = panel->font();
    font.setPointSizeF(font.pointSizeF() * zoom);
    CosPhiPowerTriangle triangle;
    triangle.zoomed(zoom);
    triangle.setFont(font);
    triangle.resize(size);
    CosPhiPhasorDiagram phasors;
    phasors.zoomed(zoom);
    phasors.setFont(font);
    phasors.resize(size.height(), size.height());
    QCOMPARE(triangle.size(), size);
    const auto apart = [](const QList<QRectF> &boxes, const QStringList &names, const QRect &inside) {
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            if (!QRectF(inside).contains(boxes[i]))
                return QStringLiteral("%1 leaves the box").arg(names[i]);
            for (qsizetype j = i + 1; j < boxes.size(); ++j) {
                if (boxes[i].intersects(boxes[j]))
                    return QStringLiteral("%1 overlaps %2").arg(names[i], names[j]);
            }
        }
        return QString();
    };
    // From the back row: a label at least a fourteenth of the diagram's height.
    const double readable = size.height() / 14.0;
    for (int nPhase : { -90, -60, -45, -18, 0, 18, 45, 90 }) {
        for (int nAmplitude : { 20, 70 }) {
            const CosPhiQuantities load(nPhase, nAmplitude);
            const CosPhiCompensation bare(load);
            for (double share : { -1.0, 0.0, 0.5, 1.0, 2.0 }) {
                const std::optional<double> element
                    = share < 0 || bare.element() == CosPhiCompensation::Element::None
                    ? std::nullopt
                    : std::optional<double>(
                        std::clamp(bare.fullValue() * share, bare.smallestValue(), bare.largestValue()));
                const QString setting
                    = QStringLiteral("phase %1, %2 %, element %3")
                          .arg(nPhase)
                          .arg(nAmplitude)
                          .arg(element ? QString::number(*element) : QStringLiteral("none"));
                triangle.setQuantities(load);
                triangle.setElementValue(element);
                QPolygonF drawn = triangle.corners();
                if (triangle.lineCorner())
                    drawn << *triangle.lineCorner();
                const QRectF bounds = drawn.boundingRect();
                const QRectF area = triangle.drawingArea();
                QVERIFY2(area.width() >= 0.6 * size.width() && area.height() >= 0.5 * size.height(),
                    qPrintable(QStringLiteral("%1: room %2 × %3")
                                   .arg(setting)
                                   .arg(area.width())
                                   .arg(area.height())));
                QVERIFY2(std::abs(bounds.width() - area.width()) < 1.0
                        || std::abs(bounds.height() - area.height()) < 1.0,
                    qPrintable(QStringLiteral("%1: the triangle is %2 × %3 in %4 × %5")
                                   .arg(setting)
                                   .arg(bounds.width())
                                   .arg(bounds.height())
                                   .arg(area.width())
                                   .arg(area.height())));
                QVERIFY2(area.contains(bounds.adjusted(0.5, 0.5, -0.5, -0.5)), qPrintable(setting));
                const QString triangleLabels
                    = apart(triangle.labelBoxes(), triangle.labelNames(), triangle.rect());
                QVERIFY2(
                    triangleLabels.isEmpty(), qPrintable(setting + QStringLiteral(": ") + triangleLabels));
                for (const QRectF &label : triangle.labelBoxes())
                    QVERIFY2(label.height() >= readable, qPrintable(setting));

                phasors.setElementValue(element);
                for (int column : { 0, 45, 90, 200, 300 }) {
                    phasors.showAt(load, column);
                    QVERIFY2(phasors.radius() >= 0.35 * size.height(), qPrintable(setting));
                    const QString phasorLabels
                        = apart(phasors.labelBoxes(), phasors.labelNames(), phasors.rect());
                    QVERIFY2(phasorLabels.isEmpty(),
                        qPrintable(
                            QStringLiteral("%1, column %2: %3").arg(setting).arg(column).arg(phasorLabels)));
                    for (const QRectF &label : phasors.labelBoxes())
                        QVERIFY2(label.height() >= readable, qPrintable(setting));
                }
            }
        }
    }
}

// During a run the panel shows the run, whatever the settings do meanwhile; a nested run takes
// over until it ends, and the outer run's next column brings it back.
void CosPhiPanelTest::followsARunAndReturnsToTheSettings()
{
    panel->showSettings(0, 45);
    const auto *phasors = panel->findChild<CosPhiPhasorDiagram *>();

    panel->followColumn(0, -90, 70);
    QCOMPARE(panel->shownColumn(), 0);
    QCOMPARE(panel->shown().nPhase(), -90);
    QCOMPARE(panel->shown().nAmplitude(), 70);
    QCOMPARE(text("phi"), QStringLiteral("+90° induktiv"));
    QCOMPARE(phasors->quantities().nPhase(), -90);

    panel->followColumn(1, -90, 70);
    panel->followColumn(2, -90, 70);
    QCOMPARE(panel->shownColumn(), 2);
    panel->showSettings(90, 45); // a preset clicked during the run
    QCOMPARE(panel->shown().nPhase(), -90);
    QCOMPARE(text("phi"), QStringLiteral("+90° induktiv"));

    panel->followColumn(0, 0, 20); // "Start" again: a nested run
    QCOMPARE(panel->shown().nPhase(), 0);
    QCOMPARE(text("phi"), QStringLiteral("0° ohmsch"));
    panel->endRun();
    QCOMPARE(panel->shown().nPhase(), 90);
    panel->followColumn(3, -90, 70);
    QCOMPARE(panel->shownColumn(), 3);
    QCOMPARE(panel->shown().nPhase(), -90);

    panel->endRun();
    QCOMPARE(panel->shownColumn(), 0);
    QCOMPARE(phasors->column(), 0);
    QCOMPARE(panel->shown().nPhase(), 90);
    QCOMPARE(panel->shown().nAmplitude(), 45);
    QCOMPARE(text("phi"), QStringLiteral("-90° kapazitiv"));
}

void CosPhiPanelTest::meanPowerIsOffAtFirst()
{
    auto *box = panel->findChild<QCheckBox *>(QStringLiteral("chkMittelwert"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Mittelwert P"));
    QVERIFY(!panel->meanPowerShown());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(panel->meanPowerShown());
}

// Unused, the two additions of the context menu leave the panel as it was.
void CosPhiPanelTest::compensationAndCoveringAreOffAtFirst()
{
    auto *group = panel->findChild<CosPhiCompensationGroup *>();
    QVERIFY(group);
    QVERIFY(!group->isVisible());
    QVERIFY(!panel->compensationOn());
    QVERIFY(!panel->valuesCovered());
    QVERIFY(!panel->findChild<QCheckBox *>(QStringLiteral("chkVerdecken"))->isVisible());
    QVERIFY(!panel->lineCurrentFor(-45, 45));
    QVERIFY(!panel->findChild<CosPhiPhasorDiagram *>()->elementValue());
    QVERIFY(!panel->findChild<CosPhiPowerTriangle *>()->elementValue());

    const QList<QAction *> entries = panel->contextMenu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->text(), QStringLiteral("Kompensation"));
    QCOMPARE(entries[1]->text(), QStringLiteral("Werte verdecken"));
    entries[0]->trigger();
    QVERIFY(group->isVisible());
    QVERIFY(panel->compensationOn());
    QCOMPARE(group->ui.spinTarget->value(), 0.95);
    entries[1]->trigger();
    QVERIFY(panel->valuesCovered());
    QVERIFY(panel->findChild<QCheckBox *>(QStringLiteral("chkVerdecken"))->isVisible());
}

void CosPhiPanelTest::compensate_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("element"); // the element's label and its field after "Kompensieren"
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("cosPhiAfter");
    QTest::addColumn<bool>("saysNothingAdded");

    // 45° inductive at the start amplitude, 45 %.
    QTest::newRow("full") << -45 << 1.0 << "Kondensator C"
                          << "46,7 µF"
                          << "1,000" << false;
    QTest::newRow("target 0.95") << -45 << 0.95 << "Kondensator C"
                                 << "31,4 µF"
                                 << "0,950 induktiv" << false;
    QTest::newRow("capacitive load: a coil") << 45 << 1.0 << "Spule L"
                                             << "216,9 mH"
                                             << "1,000" << false;
    // cos 18° = 0.951 reaches 0.95 already.
    QTest::newRow("target below the load's cos phi") << -18 << 0.95 << "Kondensator C"
                                                     << "0,0 µF"
                                                     << "0,951 induktiv" << true;
    QTest::newRow("coil: nothing added") << 18 << 0.95 << "Spule L"
                                         << "keine"
                                         << "0,951 kapazitiv" << true;
}

void CosPhiPanelTest::compensate()
{
    QFETCH(int, nPhase);
    QFETCH(double, target);
    QFETCH(QString, element);
    QFETCH(QString, field);
    QFETCH(QString, cosPhiAfter);
    QFETCH(bool, saysNothingAdded);

    panel->setCompensationOn(true);
    panel->showSettings(nPhase, 45);
    auto *group = panel->compensationGroup();
    group->ui.spinElement->setValue(group->ui.spinElement->maximum() / 3); // whatever was set before
    group->ui.spinTarget->setValue(target);
    QTest::mouseClick(group->ui.PBKompensieren, Qt::LeftButton);
    QCOMPARE(group->ui.elementLabel->text(), element);
    QCOMPARE(group->ui.spinElement->text(), field);
    QCOMPARE(text("cosPhiAfter"), cosPhiAfter);
    QCOMPARE(group->ui.targetNote->isVisible(), saysNothingAdded);
    // P stays.
    QCOMPARE(text("PAfter"), text("PBefore"));
    QVERIFY(!group->ui.ohmicNote->isVisible());
}

// An ideal coil or capacitor takes no active power: no element brings the line to a target cos phi,
// and the group says so as it does for the resistor; the element can still be set by hand.
void CosPhiPanelTest::withoutActivePowerNoTarget_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<bool>("meaningless");
    QTest::newRow("ideal coil") << -90 << true;
    QTest::newRow("ideal capacitor") << 90 << true;
    QTest::newRow("89° inductive") << -89 << false;
    QTest::newRow("45° capacitive") << 45 << false;
}

void CosPhiPanelTest::withoutActivePowerNoTarget()
{
    QFETCH(int, nPhase);
    QFETCH(bool, meaningless);

    panel->setCompensationOn(true);
    panel->showSettings(-45, 45);
    panel->showSettings(nPhase, 45);
    auto *group = panel->compensationGroup();
    QCOMPARE(group->ui.noPowerNote->isVisible(), meaningless);
    QVERIFY(group->ui.noPowerNote->text().contains(QStringLiteral("P = 0")));
    QCOMPARE(group->ui.PBKompensieren->isEnabled(), !meaningless);
    QCOMPARE(group->ui.spinTarget->isEnabled(), !meaningless);
    QVERIFY(group->ui.elementPart->isVisible());
    QVERIFY(!group->ui.ohmicNote->isVisible());

    group->ui.spinElement->setValue(group->ui.spinElement->maximum() / 2);
    const double byHand = group->ui.spinElement->value();
    group->ui.spinTarget->setValue(0.95);
    QTest::mouseClick(group->ui.PBKompensieren, Qt::LeftButton);
    QCOMPARE(group->ui.spinElement->value() == byHand, meaningless);
    // Set by hand, the element still takes its current from the line.
    QCOMPARE(group->ui.noPowerNote->isVisible(), meaningless);
}

// Twice full compensation turns the line capacitive, as far from 1 as the load was.
void CosPhiPanelTest::largestCapacitorOverCompensates()
{
    panel->setCompensationOn(true);
    panel->showSettings(-45, 45);
    auto *group = panel->compensationGroup();
    group->ui.spinElement->setValue(group->ui.spinElement->maximum());
    QCOMPARE(group->ui.spinElement->text(), QStringLiteral("93,4 µF"));
    QCOMPARE(text("QelementAfter"), QStringLiteral("-1.552,2 var"));
    QCOMPARE(text("QAfter"), QStringLiteral("-776,0 var"));
    QCOMPARE(text("cosPhiAfter"), QStringLiteral("0,707 kapazitiv"));
    QCOMPARE(text("cosPhiBefore"), QStringLiteral("0,707 induktiv"));

    // At the resistor there is nothing to compensate, and the group says so.
    panel->showSettings(0, 45);
    QVERIFY(group->ui.ohmicNote->isVisible());
    QVERIFY(!group->ui.elementPart->isVisible());
    QVERIFY(!panel->lineCurrentFor(0, 45));
}

// The element's current from the tip of the load's, the line's from the origin; the triangle's
// line corner lies on P's side at full compensation, and beyond it when over-compensated.
void CosPhiPanelTest::diagramsShowTheCompensation()
{
    panel->setCompensationOn(true);
    panel->showSettings(-45, 45);
    auto *group = panel->compensationGroup();
    group->ui.chkNetzstrom->setChecked(true);
    const auto *phasors = panel->findChild<CosPhiPhasorDiagram *>();
    const auto *triangle = panel->findChild<CosPhiPowerTriangle *>();

    group->ui.spinTarget->setValue(1.0);
    QTest::mouseClick(group->ui.PBKompensieren, Qt::LeftButton);
    QCOMPARE(phasors->elementValue(), std::optional<double>(46.7));
    QCOMPARE(triangle->elementValue(), std::optional<double>(46.7));
    const QPolygonF c = triangle->corners();
    QVERIFY(triangle->lineCorner());
    QVERIFY(std::abs(triangle->lineCorner()->y() - c[0].y()) < 0.5);
    QCOMPARE(triangle->lineCorner()->x(), c[1].x());
    const std::optional<CosPhiCompensation> line = panel->lineCurrentFor(-45, 45);
    QVERIFY(line);
    QCOMPARE(line->value(), 46.7);

    group->ui.spinElement->setValue(group->ui.spinElement->maximum());
    QVERIFY(triangle->lineCorner()->y() > triangle->corners()[0].y() + 10); // Q below P
    QPolygonF both = triangle->corners();
    both << *triangle->lineCorner();
    for (const QPointF &corner : both)
        QVERIFY(triangle->rect().contains(corner.toPoint()));

    // Off again: the diagrams are as without compensation, the canvas draws no line current.
    group->setChecked(false);
    QVERIFY(!phasors->elementValue());
    QVERIFY(!panel->lineCurrentFor(-45, 45));
}

// Covered, a value shows "?" to the eye and to assistive technology until it is clicked or
// "Aufdecken" is pressed; a new value is covered again. The scale stays in sight.
void CosPhiPanelTest::coveredValuesShowNoNumber()
{
    panel->setCompensationOn(true);
    panel->showSettings(-45, 45);
    panel->setValuesCovered(true);
    const QStringList covered { "Ueff", "Ieff", "phi", "cosPhi", "P", "Q", "S", "QelementBefore",
        "QelementAfter", "QAfter", "SAfter", "IeffAfter", "cosPhiAfter", "PAfter" };
    const auto accessibleText = [this](const char *name) {
        QAccessibleInterface *a
            = QAccessible::queryAccessibleInterface(panel->findChild<QLabel *>(QLatin1String(name)));
        return a->text(QAccessible::Name) + a->text(QAccessible::Description) + a->text(QAccessible::Value);
    };
    const QRegularExpression digit(QStringLiteral("[0-9]"));
    for (const QString &name : covered) {
        QCOMPARE(text(qPrintable(name)), QStringLiteral("?"));
        QVERIFY2(
            !accessibleText(qPrintable(name)).contains(digit), qPrintable(accessibleText(qPrintable(name))));
    }
    QCOMPARE(text("scaleAmperes"), QStringLiteral("5,00 A"));

    auto *cosPhi = panel->findChild<QLabel *>(QStringLiteral("cosPhi"));
    QTest::mouseClick(cosPhi, Qt::LeftButton);
    QCOMPARE(text("cosPhi"), QStringLiteral("0,707"));
    QCOMPARE(cosPhi->accessibleName(), QStringLiteral("cos φ = 0,707"));
    QCOMPARE(text("P"), QStringLiteral("?"));

    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("PBAufdecken")), Qt::LeftButton);
    QCOMPARE(text("P"), QStringLiteral("776,2 W"));
    QCOMPARE(text("cosPhiAfter"), QStringLiteral("0,707 induktiv"));

    panel->showSettings(-90, 45); // new values: to be guessed again
    QCOMPARE(text("cosPhi"), QStringLiteral("?"));
    QCOMPARE(text("Ueff"), QStringLiteral("230,0 V")); // unchanged, it stays uncovered

    panel->setValuesCovered(false);
    QCOMPARE(text("cosPhi"), QStringLiteral("0,000"));
}

// Beside the canvas the group stands between the values and the triangle; side by side below the
// canvas, it stands below all the sections, so that it squeezes none of them.
void CosPhiPanelTest::compensationStandsBelowTheSectionsSideBySide()
{
    panel->setCompensationOn(true);
    const auto *group = panel->compensationGroup();
    const auto *phasors = panel->findChild<CosPhiPhasorDiagram *>();
    const auto *triangle = panel->findChild<CosPhiPowerTriangle *>();
    const auto settle = [this] {
        panel->layout()->activate();
        QCoreApplication::processEvents();
    };
    settle();
    QVERIFY(group->geometry().top() > phasors->geometry().bottom());
    QVERIFY(group->geometry().bottom() < triangle->geometry().top());

    panel->setArrangement(Qt::Horizontal);
    panel->resize(900, std::max(panel->heightForWidth(900), panel->minimumSizeHint().height()));
    settle();
    QCOMPARE(panel->arrangement(), Qt::Horizontal);
    QVERIFY(group->geometry().top() > phasors->geometry().bottom());
    QVERIFY(group->geometry().top() > triangle->geometry().bottom());
    QVERIFY(triangle->geometry().left() > phasors->geometry().right());
    QVERIFY(group->width() >= group->minimumSizeHint().width());

    panel->setArrangement(Qt::Vertical);
    panel->resize(340, 760);
    settle();
    QVERIFY(group->geometry().bottom() < triangle->geometry().top());
}

void CosPhiPanelTest::settingsAreTakenOrRefusedByName_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("refused"); // part of the reason; empty: taken
    QTest::addColumn<QVariant>("taken");

    // The texts a command line gives.
    QTest::newRow("capacitor as text") << -45 << "spinElement" << QVariant("31.4") << "" << QVariant(31.4);
    QTest::newRow("capacitor as a whole number")
        << -45 << "spinElement" << QVariant(31) << "" << QVariant(31.0);
    QTest::newRow("coil") << 45 << "spinElement" << QVariant(216.9) << "" << QVariant(216.9);
    QTest::newRow("no coil") << 45 << "spinElement" << QVariant(0) << "" << QVariant(0.0);
    QTest::newRow("covered as text") << -45 << "chkVerdecken" << QVariant("true") << "" << QVariant(true);
    QTest::newRow("compensation") << -45 << "chkKompensation" << QVariant(true) << "" << QVariant(true);

    QTest::newRow("element not a number")
        << -45 << "spinElement" << QVariant("viel") << "keine Zahl" << QVariant();
    QTest::newRow("capacitor beyond twice full compensation")
        << -45 << "spinElement" << QVariant(500.0) << "liegt nicht zwischen" << QVariant();
    QTest::newRow("coil that shorts the mains")
        << 45 << "spinElement" << QVariant(1.0) << "schlösse das Netz kurz" << QVariant();
    QTest::newRow("target above 1") << -45 << "spinTarget" << QVariant(1.5) << "liegt nicht zwischen"
                                    << QVariant();
    QTest::newRow("target not finite")
        << -45 << "spinTarget" << QVariant("nan") << "keine Zahl" << QVariant();
    QTest::newRow("line current neither on nor off")
        << -45 << "chkNetzstrom" << QVariant("ja") << "weder an noch aus" << QVariant();
    QTest::newRow("mean power neither on nor off")
        << -45 << "chkMittelwert" << QVariant(2) << "weder an noch aus" << QVariant();
}

// What a lesson or a command line puts into the panel: a value its control can hold goes in, also as
// the text of a number; any other is refused by the field's name and changes nothing.
void CosPhiPanelTest::settingsAreTakenOrRefusedByName()
{
    QFETCH(int, nPhase);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, refused);
    QFETCH(QVariant, taken);
    panel->showSettings(nPhase, 45);
    const gui::Settings before = panel->settings();
    QVERIFY(before.contains(field));
    const QList<gui::SettingProblem> problems = panel->applySettings({ { field, value } });
    if (refused.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0).message()));
        gui::Settings expected = before;
        expected.insert(field, taken);
        QCOMPARE(panel->settings(), expected);
        return;
    }
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().field, field);
    QVERIFY2(problems.first().reason.contains(refused), qPrintable(problems.first().reason));
    QCOMPARE(panel->settings(), before);
}

QTEST_MAIN(CosPhiPanelTest)
#include "tst_cosphipanel.moc"
