// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/rlc/RlcResonancePens.h>
#include <tools/rlc/RlcResonanceView.h>

#include <canvas/CurvePen.h>
#include <gui/DisplayProfile.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <numbers>

using Connection = RlcCircuit::Connection;
using Parameters = RlcCircuit::Parameters;
using Kind = gui::DisplayProfile::Kind;
Q_DECLARE_METATYPE(Parameters)
Q_DECLARE_METATYPE(Kind)

// The resonance curve's view on its own: the curve lies on its pixels where the arithmetic puts it,
// in the profile's colours; the present frequency's mark on it; an unbounded peak leaves at the top;
// a sweep moves the mark and keeps the curve.
class RlcResonanceViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void curveAndMarkOnTheirPixels_data();
    void curveAndMarkOnTheirPixels();
    void sweepKeepsTheCurve();
    void description_data();
    void description();
    void coveredValuesShowNoNumber();

private:
    RlcResonanceView *view = nullptr;
};

namespace {

Parameters circuit(Connection connection, const char *parts, double r = 10.0, double f = 50.0)
{
    const QByteArray on(parts);
    return { connection, on.contains('R'), on.contains('L'), on.contains('C'), r, 0.1, 100e-6, 230.0, f };
}

bool like(QRgb pixel, const QColor &colour)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
        + std::abs(qBlue(pixel) - colour.blue())
        < 90;
}

// The rows of the column that show the colour, top first.
QList<int> rowsWith(const QImage &image, int x, const QColor &colour)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (like(image.pixel(x, y), colour))
            rows.append(y);
    }
    return rows;
}

} // namespace

void RlcResonanceViewTest::init()
{
    gui::DisplayProfile::setCurrent(gui::DisplayProfile());
    view = new RlcResonanceView;
    view->resize(420, 260);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

void RlcResonanceViewTest::cleanup()
{
    delete view;
    view = nullptr;
    gui::DisplayProfile::setCurrent(gui::DisplayProfile());
}

void RlcResonanceViewTest::curveAndMarkOnTheirPixels_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<Kind>("profile");

    QTest::newRow("series R-L-C") << circuit(Connection::Series, "RLC") << Kind::Standard;
    QTest::newRow("parallel R-L-C, 200 Hz")
        << circuit(Connection::Parallel, "RLC", 100, 200) << Kind::Standard;
    QTest::newRow("R-C, whole range") << circuit(Connection::Series, "RC", 10, 20) << Kind::Standard;
    QTest::newRow("series R-L-C, colour-blind safe")
        << circuit(Connection::Series, "RLC") << Kind::ColourBlindSafe;
    QTest::newRow("series R-L-C, high contrast") << circuit(Connection::Series, "RLC") << Kind::HighContrast;
    QTest::newRow("above the axis") << circuit(Connection::Series, "RLC", 10, 2000) << Kind::Standard;
    QTest::newRow("series L-C, unbounded") << circuit(Connection::Series, "LC", 10, 30) << Kind::Standard;
}

// Every tenth sample's column shows the curve's colour at the sample's row; the present
// frequency's dot is in its own colour; an unbounded curve reaches the plot's top row at f0.
void RlcResonanceViewTest::curveAndMarkOnTheirPixels()
{
    QFETCH(Parameters, parameters);
    QFETCH(Kind, profile);
    gui::DisplayProfile::setCurrent(gui::DisplayProfile(profile));
    view->showCircuit(RlcCircuit(parameters));
    const QImage image = view->grab().toImage();
    const RlcResonanceCurve &curve = view->curve();
    const QRectF area = view->plotArea();
    const QColor curveColour = CurvePen::colour(RlcResonancePens::Curve);
    const QColor presentColour = CurvePen::colour(RlcResonancePens::Present);
    // Black on white draws both in black, told apart by their dashes.
    QVERIFY(curveColour != presentColour || profile == Kind::HighContrast);

    const RlcResonanceCurve::Marks marks = curve.marks(area);
    for (qsizetype k = 5; k < curve.samples().size(); k += 10) {
        const RlcResonanceCurve::Sample &sample = curve.samples()[k];
        // Above the top the curve is out of the picture.
        if (sample.value > curve.top())
            continue;
        const int x = qRound(curve.xAt(sample.frequency, area));
        // The present mark's line and the dashed line at f0 cover the curve in their own columns
        // (where those fall depends on the width of the value labels, so on the font).
        if (marks.present && std::abs(x - marks.present->x()) < 6)
            continue;
        if (marks.resonance && std::abs(x - *marks.resonance) < 2)
            continue;
        const double y = curve.yAt(sample.value, area);
        // Where the curve is steep, its line passes the column anywhere between the rows it has
        // across the column's width, above or below the sample's own row.
        double low = y;
        double high = y;
        for (const RlcResonanceCurve::Sample &near : curve.samples()) {
            if (std::abs(curve.xAt(near.frequency, area) - x) <= 1.0 && near.value <= curve.top()) {
                low = std::min(low, curve.yAt(near.value, area));
                high = std::max(high, curve.yAt(near.value, area));
            }
        }
        const QList<int> rows = rowsWith(image, x, curveColour);
        const bool found = std::any_of(
            rows.begin(), rows.end(), [&](int row) { return row >= low - 2.5 && row <= high + 2.5; });
        QVERIFY2(found,
            qPrintable(QStringLiteral("sample %1 at %2, %3: %4 rows of its colour")
                           .arg(k)
                           .arg(x)
                           .arg(y)
                           .arg(rows.size())));
    }

    // The dot on the curve, or the arrowhead at the axis's end towards a frequency beyond it.
    const QPoint dot = marks.present
        ? marks.present->toPoint()
        : QPointF(marks.presentBeyond < 0 ? area.left() + 5 : area.right() - 5, area.bottom()).toPoint();
    QVERIFY(marks.present || marks.presentBeyond != 0);
    QVERIFY2(like(image.pixel(dot), presentColour), qPrintable(QColor(image.pixel(dot)).name()));

    // The curve leaves the picture at its top on either side of f0.
    if (curve.capped()) {
        const int top = qRound(area.top());
        int left = 0;
        int right = 0;
        for (int x = qRound(area.left()); x < qRound(area.right()); ++x) {
            const bool reaches
                = like(image.pixel(x, top), curveColour) || like(image.pixel(x, top + 1), curveColour);
            if (reaches)
                ++(x < *marks.resonance ? left : right);
        }
        QVERIFY(left > 0 && right > 0);
    }
}

// Moving the frequency keeps the curve's axis and samples and moves the mark; another resistor draws
// another curve.
void RlcResonanceViewTest::sweepKeepsTheCurve()
{
    const RlcCircuit start(circuit(Connection::Series, "RLC"));
    view->showCircuit(start);
    const RlcResonanceCurve before = view->curve();
    const QRectF area = view->plotArea();

    view->showCircuit(start.atFrequency(100));
    QCOMPARE(view->curve().lowest(), before.lowest());
    QCOMPARE(view->curve().samples().size(), before.samples().size());
    QCOMPARE(view->curve().samples()[500].value, before.samples()[500].value);
    QCOMPARE(view->curve().circuit().parameters().frequency, 100.0);
    QVERIFY(view->curve().marks(area).present->x() > before.marks(area).present->x() + 50);

    view->showCircuit(RlcCircuit(circuit(Connection::Series, "RLC", 20, 100)));
    QCOMPARE(view->curve().top(), 12.5);
}

void RlcResonanceViewTest::description_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QLocale german(QLocale::German);
    QTest::newRow("series R-L-C") << circuit(Connection::Series, "RLC") << german
                                  << QStringLiteral(
                                         "Strom I über der Frequenz f, 5,03 Hz bis 503,3 Hz; f₀ = 50,33 Hz, "
                                         "Bandbreite 15,92 Hz; bei f = 50,00 Hz: 22,98 A");
    QTest::newRow("English numbers") << circuit(Connection::Series, "RLC") << QLocale(QLocale::English)
                                     << QStringLiteral(
                                            "Strom I über der Frequenz f, 5.03 Hz bis 503.3 Hz; f₀ = 50.33 "
                                            "Hz, Bandbreite 15.92 Hz; bei f = 50.00 Hz: 22.98 A");
    QTest::newRow("parallel, no resonance")
        << circuit(Connection::Parallel, "RL", 1000, 20000) << german
        << QStringLiteral("Scheinwiderstand |Z| über der Frequenz f, 1,00 Hz bis "
                          "20,00 kHz; bei f = 20,00 kHz: 0,997 kΩ");
    const double f0 = 1 / (2 * std::numbers::pi * std::sqrt(0.1 * 100e-6));
    QTest::newRow("parallel L-C at f0")
        << circuit(Connection::Parallel, "LC", 10, f0) << german
        << QStringLiteral("Scheinwiderstand |Z| über der Frequenz f, 5,03 Hz bis "
                          "503,3 Hz; f₀ = 50,33 Hz, Bandbreite 0,00 Hz; bei f = 50,33 Hz: unbegrenzt");
}

// What assistive technology hears: the quantity over its range, f0, the value at f, in the view's
// number format.
void RlcResonanceViewTest::description()
{
    QFETCH(Parameters, parameters);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    view->setLocale(locale);
    view->showCircuit(RlcCircuit(parameters));
    QCOMPARE(view->accessibleDescription(), text);
    QCOMPARE(view->description(), text);
}

// Covered, the value axis has no numbers but the "?" at its top, and the description none at all;
// uncovered, both come back.
void RlcResonanceViewTest::coveredValuesShowNoNumber()
{
    view->setLocale(QLocale(QLocale::German));
    view->showCircuit(RlcCircuit(circuit(Connection::Series, "RLC")));
    const QRectF area = view->plotArea();
    // Dark pixels of the value labels, below the top one's row.
    const auto labelInk = [&] {
        const QImage image = view->grab().toImage();
        int ink = 0;
        for (int y = qRound(area.top()) + 12; y < qRound(area.bottom()) + 6; ++y) {
            for (int x = 0; x < qRound(area.left()) - 6; ++x)
                ink += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
        return ink;
    };
    QVERIFY(labelInk() > 0);

    view->setValuesCovered(true);
    QCOMPARE(labelInk(), 0);
    QCOMPARE(view->plotArea(), area);
    QCOMPARE(view->accessibleDescription(),
        QStringLiteral(
            "Strom I über der Frequenz f, 5,03 Hz bis 503,3 Hz; f₀ = ?, Bandbreite ?; bei f = 50,00 Hz: ?"));

    view->setValuesCovered(false);
    QVERIFY(labelInk() > 0);
    QVERIFY(view->accessibleDescription().endsWith(QStringLiteral("22,98 A")));
}

QTEST_MAIN(RlcResonanceViewTest)
#include "tst_rlcresonanceview.moc"
