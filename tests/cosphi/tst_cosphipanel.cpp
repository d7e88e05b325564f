#include <tools/cosphi/CosPhiPanel.h>
#include <tools/cosphi/CosPhiPhasorDiagram.h>
#include <tools/cosphi/CosPhiPowerTriangle.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QtNumeric>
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
    void followsARunAndReturnsToTheSettings();
    void meanPowerIsOffAtFirst();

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

QTEST_MAIN(CosPhiPanelTest)
#include "tst_cosphipanel.moc"
