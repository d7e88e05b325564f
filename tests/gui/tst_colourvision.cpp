// SPDX-License-Identifier: GPL-3.0-or-later
#include <gui/ColourVision.h>

#include <QTest>
#include <cmath>

using gui::ColourVision;
using Deficiency = gui::ColourVision::Deficiency;

// Checks the colour arithmetic of ColourVision against known figures: channels to linear light and
// back, contrast ratios, Lab coordinates, CIEDE2000 differences and simulated dichromacy. Most
// tests are table-driven: Qt Test pairs a slot with the one of the same name plus "_data", lets
// that fill the rows, then runs the test once for each row. The two without a table loop over
// their inputs themselves. The tests share no state, so their order does not matter. Deficiency is
// registered as a metatype because a table column stores its values as variants.
Q_DECLARE_METATYPE(Deficiency)

class ColourVisionTest : public QObject {
    Q_OBJECT
private slots:
    void channelsBecomeLinearLightAndBack_data();
    void channelsBecomeLinearLightAndBack();
    void everyChannelSurvivesTheRoundTrip();
    void contrastAsTheGuidelinesMeasureIt_data();
    void contrastAsTheGuidelinesMeasureIt();
    void labOfTheSrgbPrimaries_data();
    void labOfTheSrgbPrimaries();
    void deltaE2000OfSharmasTestPairs_data();
    void deltaE2000OfSharmasTestPairs();
    void deltaE2000IsSymmetric();
    void simulatedDichromacy_data();
    void simulatedDichromacy();
};

void ColourVisionTest::channelsBecomeLinearLightAndBack_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<double>("linear");
    QTest::newRow("black") << 0 << 0.0;
    QTest::newRow("white") << 255 << 1.0;
    // 10 is the last channel on the straight part of the sRGB curve: 10 / 255 = 0.0392 lies under
    // the limit of 0.04045, 11 / 255 = 0.0431 above it.
    QTest::newRow("on the straight part") << 10 << 10.0 / 255.0 / 12.92;
    QTest::newRow("middle grey") << 128 << 0.2158605;
    QTest::newRow("canvas grey") << 130 << 0.2232280;
}

void ColourVisionTest::channelsBecomeLinearLightAndBack()
{
    // Columns are looked up by name and type at run time, so renaming one here but not in the
    // table still compiles and then fails the test.
    QFETCH(int, channel);
    QFETCH(double, linear);
    QVERIFY2(std::abs(ColourVision::linear(channel) - linear) < 1e-6,
        qPrintable(QString::number(ColourVision::linear(channel), 'f', 8)));
    // Fed with the table's figure, not with the result of linear(), so errors in the two
    // directions cannot cancel out. The rounding of the figure does no harm: near 128 neighbouring
    // channels lie about 0.0037 apart.
    QCOMPARE(ColourVision::encoded(linear), channel);
}

void ColourVisionTest::everyChannelSurvivesTheRoundTrip()
{
    // All 256 channels, because the way back must absorb floating-point error: a result a hair
    // under a whole number still has to give that number.
    for (int channel = 0; channel <= 255; ++channel)
        QCOMPARE(ColourVision::encoded(ColourVision::linear(channel)), channel);
    // Light outside 0 to 1 is clamped to the nearest end of the channel range; it must not wrap
    // round.
    QCOMPARE(ColourVision::encoded(-0.5), 0);
    QCOMPARE(ColourVision::encoded(1.5), 255);
}

void ColourVisionTest::contrastAsTheGuidelinesMeasureIt_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // The largest possible ratio: (1 + 0.05) / (0 + 0.05) = 21.
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    // The lighter colour goes on top whichever argument it is; without that this row would give 1
    // / 21, about 0.048.
    QTest::newRow("white on black, the same") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
    QTest::newRow("a colour on itself") << QColor(30, 254, 254) << QColor(30, 254, 254) << 1.0;
    // The guidelines' own examples: #777 just misses 4.5 : 1 on white, #767676 just reaches it.
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(255, 255, 255) << 4.478;
    // A grey's luminance is the linear value of its channel: 0x76 gives about 0.1812, and 1.05 /
    // 0.2312 = 4.542.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(255, 255, 255) << 4.542;
    // Exercises the channel weights, which greys cannot: red alone contributes 0.2126, and 1.05 /
    // 0.2626 = 3.998.
    QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(255, 255, 255) << 3.998;
}

void ColourVisionTest::contrastAsTheGuidelinesMeasureIt()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    const double measured = ColourVision::contrast(first, second);
    QVERIFY2(std::abs(measured - ratio) < 0.001, qPrintable(QString::number(measured, 'f', 4)));
}

void ColourVisionTest::labOfTheSrgbPrimaries_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    // a and b vanish only if the reference white is that of sRGB itself; another white point would
    // give white a tint.
    QTest::newRow("white") << QColor(255, 255, 255) << 100.0 << 0.0 << 0.0;
    // Black needs the straight part of Lab's curve: f(0) = 16 / 116, so l = 116 * 16 / 116 - 16 =
    // 0. A bare cube root would give -16.
    QTest::newRow("black") << QColor(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("red") << QColor(255, 0, 0) << 53.2408 << 80.0925 << 67.2032;
    QTest::newRow("green") << QColor(0, 255, 0) << 87.7347 << -86.1827 << 83.1793;
    QTest::newRow("blue") << QColor(0, 0, 255) << 32.2970 << 79.1875 << -107.8602;
}

void ColourVisionTest::labOfTheSrgbPrimaries()
{
    QFETCH(QColor, colour);
    QFETCH(double, l);
    QFETCH(double, a);
    QFETCH(double, b);
    const ColourVision::Lab lab = ColourVision::lab(colour);
    const QString got = QStringLiteral("%1 %2 %3").arg(lab.l).arg(lab.a).arg(lab.b);
    QVERIFY2(std::abs(lab.l - l) < 0.01 && std::abs(lab.a - a) < 0.01 && std::abs(lab.b - b) < 0.01,
        qPrintable(got));
}

// The 34 pairs of Sharma, Wu and Dalal (2005), table 1, with their differences to four places.
void ColourVisionTest::deltaE2000OfSharmasTestPairs_data()
{
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("difference");
    // Several pairs sit on the formula's branches. Pairs 7 and 8 hold a colour without chroma,
    // hence without hue, in both orders. Pairs 9 to 15 have nearly opposite hues, where the mean
    // hue jumps: from pair 10 to 11 b2 moves by only 0.0001, yet the difference goes from 7.1792
    // to 7.2195.
    const double pairs[][7] = {
        { 50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425 },
        { 50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615 },
        { 50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412 },
        { 50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000 },
        { 50.0000, -1.1848, -84.8006, 50.0000, 0.0000, -82.7485, 1.0000 },
        { 50.0000, -0.9009, -85.5211, 50.0000, 0.0000, -82.7485, 1.0000 },
        { 50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669 },
        { 50.0000, -1.0000, 2.0000, 50.0000, 0.0000, 0.0000, 2.3669 },
        { 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792 },
        { 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792 },
        { 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195 },
        { 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195 },
        { 50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045 },
        { 50.0000, -0.0010, 2.4900, 50.0000, 0.0010, -2.4900, 4.8045 },
        { 50.0000, -0.0010, 2.4900, 50.0000, 0.0011, -2.4900, 4.7461 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 0.0000, -2.5000, 4.3065 },
        { 50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492 },
        { 50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977 },
        { 50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030 },
        { 50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 3.2972, 0.0000, 1.0000 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 1.8634, 0.5757, 1.0000 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 3.2592, 0.3350, 1.0000 },
        { 60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644 },
        { 63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630 },
        { 61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731 },
        { 35.0831, -44.1164, 3.7933, 35.0232, -40.0716, 1.5901, 1.8645 },
        { 22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373 },
        { 36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146 },
        { 90.8027, -2.0831, 1.4410, 91.1528, -1.6435, 0.0447, 1.4441 },
        { 90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381 },
        { 6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377 },
        { 2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082 },
    };
    int number = 0;
    for (const auto &pair : pairs) {
        // Counted from 1, so a failing row's name gives its place in the table.
        QTest::addRow("pair %d", ++number)
            << pair[0] << pair[1] << pair[2] << pair[3] << pair[4] << pair[5] << pair[6];
    }
}

void ColourVisionTest::deltaE2000OfSharmasTestPairs()
{
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, difference);
    // Passes Lab values directly, so an error in converting from QColor cannot show up here.
    const double computed
        = ColourVision::deltaE2000(ColourVision::Lab { l1, a1, b1 }, ColourVision::Lab { l2, a2, b2 });
    // Half a unit of the fourth place, the precision of the table's differences.
    QVERIFY2(std::abs(computed - difference) < 0.00005, qPrintable(QString::number(computed, 'f', 6)));
}

void ColourVisionTest::deltaE2000IsSymmetric()
{
    const QColor colours[] = { QColor(0, 114, 178), QColor(213, 94, 0), QColor(0, 0, 0), QColor(30, 254, 254),
        QColor(254, 254, 30), QColor(130, 130, 130) };
    for (const QColor &first : colours) {
        // QCOMPARE's tolerance for doubles is relative, so against 0.0 nothing but an exact zero
        // passes.
        QCOMPARE(ColourVision::deltaE2000(first, first), 0.0);
        for (const QColor &second : colours)
            QVERIFY(
                std::abs(ColourVision::deltaE2000(first, second) - ColourVision::deltaE2000(second, first))
                < 1e-9);
    }
}

// White, grey and black look the same to everyone; the colours each kind of dichromacy confuses
// come out (nearly) the same, those it does not stay apart.
void ColourVisionTest::simulatedDichromacy_data()
{
    QTest::addColumn<Deficiency>("deficiency");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    // Inclusive bounds on the difference after simulation: "most" shows how far a pair moves
    // together, "least" that it keeps some distance.
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    // Red against green, which about one boy in twelve cannot tell apart.
    QTest::newRow("deuteranopia: today's red and green")
        << Deficiency::Deuteranopia << QColor(255, 0, 0) << QColor(0, 255, 0) << 19.0 << 20.0;
    QTest::newRow("deuteranopia: blue and vermilion")
        << Deficiency::Deuteranopia << QColor(0, 114, 178) << QColor(213, 94, 0) << 50.0 << 60.0;
    QTest::newRow("deuteranopia: blue and black")
        << Deficiency::Deuteranopia << QColor(0, 114, 178) << QColor(0, 0, 0) << 37.0 << 40.0;
    QTest::newRow("protanopia: today's red and green")
        << Deficiency::Protanopia << QColor(255, 0, 0) << QColor(0, 255, 0) << 40.0 << 45.0;
    QTest::newRow("tritanopia: today's blue and green")
        << Deficiency::Tritanopia << QColor(0, 0, 255) << QColor(0, 255, 0) << 45.0 << 48.0;
}

void ColourVisionTest::simulatedDichromacy()
{
    QFETCH(Deficiency, deficiency);
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, least);
    QFETCH(double, most);
    // Repeated for each row, since a simulation that tinted greys could still meet the row's
    // bounds. One step per channel is allowed for rounding.
    for (const QColor grey : { QColor(255, 255, 255), QColor(128, 128, 128), QColor(0, 0, 0) }) {
        const QColor seen = ColourVision::simulated(grey, deficiency);
        QVERIFY2(std::abs(seen.red() - grey.red()) <= 1 && std::abs(seen.green() - grey.green()) <= 1
                && std::abs(seen.blue() - grey.blue()) <= 1,
            qPrintable(seen.name()));
    }
    // Both colours go through the same simulation before they are compared, so the difference is
    // the one left to that viewer.
    const double difference = ColourVision::deltaE2000(
        ColourVision::simulated(first, deficiency), ColourVision::simulated(second, deficiency));
    QVERIFY2(difference >= least && difference <= most, qPrintable(QString::number(difference, 'f', 2)));
}

// Creates no application object, which colour arithmetic does not need; a test using widgets or an
// event loop would need another main macro. The moc include after it is required because the
// Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(ColourVisionTest)
#include "tst_colourvision.moc"
