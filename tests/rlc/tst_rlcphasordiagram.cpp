// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/rlc/RlcPhasorDiagram.h>

#include <QImage>
#include <QTest>

using Connection = RlcCircuit::Connection;
using Parameters = RlcCircuit::Parameters;
Q_DECLARE_METATYPE(Parameters)

// The phasor diagram's names stay whole inside it: an arrow that the fitting puts along the
// diagram's edge has its name beside it, where the widget ends.
class RlcPhasorDiagramTest : public QObject {
    Q_OBJECT
private slots:
    void namesStayInside_data();
    void namesStayInside();
};

namespace {

// Whether a pixel is coloured: an arrow or a name, not the white ground or the grey axes.
bool coloured(QRgb pixel)
{
    const int high = std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
    const int low = std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
    return high - low > 40;
}

// The coloured pixels within `depth` pixels of the image's edges, as "x,y" for the message.
QStringList colouredAtTheEdge(const QImage &image, int depth)
{
    QStringList found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge
                = x < depth || y < depth || x >= image.width() - depth || y >= image.height() - depth;
            if (edge && coloured(image.pixel(x, y)))
                found.append(QStringLiteral("%1,%2").arg(x).arg(y));
        }
    }
    return found;
}

} // namespace

void RlcPhasorDiagramTest::namesStayInside_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<QSize>("size");

    // Below resonance: U_C runs down the right edge, U_L's stub stands at its top.
    const Parameters belowResonance { Connection::Series, true, true, true, 4700.0, 0.1, 0.47e-6, 230.0,
        257.77 };
    QTest::newRow("series, capacitor along the right edge") << belowResonance << QSize(500, 200);
    QTest::newRow("series, narrow") << belowResonance << QSize(220, 200);
    // R and C: U_C hangs from U_R's tip at the right.
    QTest::newRow("low-pass at its corner") << Parameters { Connection::Series, true, false, true, 1000.0,
        0.1, 1e-6, 10.0, 159.15 } << QSize(500, 200);
    // Parallel near resonance: I_L and I_C stand along the left edge.
    QTest::newRow("parallel near resonance") << Parameters { Connection::Parallel, true, true, true, 1000.0,
        0.1, 100e-6, 230.0, 50.33 } << QSize(500, 200);
    // Inductive: U_L stands at the right, U at the left.
    QTest::newRow("coil with its resistance") << Parameters { Connection::Series, true, true, false, 5.0,
        0.05, 100e-6, 230.0, 50.0 } << QSize(500, 200);
}

void RlcPhasorDiagramTest::namesStayInside()
{
    QFETCH(Parameters, parameters);
    QFETCH(QSize, size);
    RlcPhasorDiagram diagram;
    diagram.resize(size);
    diagram.show(RlcCircuit(parameters));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    diagram.render(&image);
    // Something is drawn at all, and none of it reaches the outermost two pixels.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += coloured(image.pixel(x, y)) ? 1 : 0;
    QVERIFY(drawn > 100);
    const QStringList edge = colouredAtTheEdge(image, 2);
    QVERIFY2(
        edge.isEmpty(), qPrintable(QStringLiteral("coloured at the edge: ") + edge.mid(0, 10).join(' ')));
}

QTEST_MAIN(RlcPhasorDiagramTest)
#include "tst_rlcphasordiagram.moc"
