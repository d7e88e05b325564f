// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPicture.h"
#include "ToolWindows.h"

#include <canvas/CurvePen.h>
#include <gui/CheckBox.h>
#include <gui/ColourVision.h>
#include <gui/DisplayProfile.h>
#include <gui/Gdi.h>
#include <gui/ProfileChoice.h>
#include <output/PictureCommands.h>
#include <output/PictureDialogs.h>
#include <output/PictureEntries.h>
#include <tools/cosphi/CosPhiPens.h>
#include <tools/parabola/ParabelPens.h>
#include <tools/registry/ToolRegistry.h>

#include <QHash>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using gui::ColourVision;
using gui::DisplayProfile;
using Kind = gui::DisplayProfile::Kind;

Q_DECLARE_METATYPE(gui::DisplayProfile::Kind)

namespace {

// Pixels of a colour that a drawing leaves fewer of are taken for the edges where lines cross.
constexpr int LeastPixelsOfACurve = 40;

// What a tool's drawing painted on its canvas, read from the surface: the canvas's colour (the
// most of the empty canvas), its grid's (the next most), and every colour the drawing added.
struct Painted {
    QImage image;
    QColor canvas;
    QColor grid;
    QList<QColor> curves;
};

QMap<QRgb, int> histogram(const QImage &image)
{
    QMap<QRgb, int> counts;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000];
    }
    return counts;
}

QList<QRgb> byCount(const QMap<QRgb, int> &counts)
{
    QList<QRgb> colours = counts.keys();
    std::sort(colours.begin(), colours.end(), [&](QRgb a, QRgb b) { return counts[a] > counts[b]; });
    return colours;
}

// Every curve of the tool on: each check box of its window checked (the cos-phi current and power,
// the cycloid's circles).
void showEveryCurve(gui::Window *window)
{
    const auto boxes = window->client()->findChildren<gui::CheckBox *>();
    for (gui::CheckBox *box : boxes)
        box->Checked(true);
}

struct ToolDrawing {
    std::unique_ptr<gui::Window> window;
    ccOszillograph *canvas = nullptr;
    QImage empty;
};

ToolDrawing openTool(const QString &id)
{
    ToolDrawing drawing;
    drawing.window.reset(toolwindows::create(id));
    drawing.window->Show(gui::ShowNormal);
    drawing.canvas = toolwindows::canvasOf(drawing.window.get());
    QCoreApplication::processEvents();
    drawing.empty = drawing.canvas->surface().copy();
    showEveryCurve(drawing.window.get());
    return drawing;
}

// The picture at the end, with the colours of the curves shown at the drawing's first pause too (a
// Lissajous figure is wiped by the next one, and the last one at the end).
Painted paintedBy(const ToolDrawing &drawing, const QImage &atFirstPause)
{
    Painted painted;
    painted.image = drawing.canvas->surface().convertToFormat(QImage::Format_RGB32);
    const QMap<QRgb, int> empty = histogram(drawing.empty);
    const QList<QRgb> emptyColours = byCount(empty);
    painted.canvas = QColor::fromRgb(emptyColours.value(0));
    painted.grid = QColor::fromRgb(emptyColours.value(1));
    for (const QImage &image : { painted.image, atFirstPause }) {
        const QMap<QRgb, int> drawn = histogram(image);
        for (QRgb colour : byCount(drawn)) {
            const QColor curve = QColor::fromRgb(colour);
            if (!empty.contains(colour) && drawn[colour] >= LeastPixelsOfACurve
                && !painted.curves.contains(curve))
                painted.curves.append(curve);
        }
    }
    return painted;
}

Painted drawTool(const QString &id, const DisplayProfile &profile)
{
    gui::ProfileChoice::instance().choose(profile);
    ToolDrawing drawing = openTool(id);
    QImage atFirstPause;
    toolwindows::drawDefault(drawing.window.get(), [&] { atFirstPause = drawing.canvas->surface().copy(); });
    return paintedBy(drawing, atFirstPause);
}

const QList<ColourVision::Deficiency> Deficiencies { ColourVision::Deficiency::Deuteranopia,
    ColourVision::Deficiency::Protanopia, ColourVision::Deficiency::Tritanopia };

QString deficiencyName(ColourVision::Deficiency deficiency)
{
    switch (deficiency) {
    case ColourVision::Deficiency::Deuteranopia:
        return QStringLiteral("deuteranopia");
    case ColourVision::Deficiency::Protanopia:
        return QStringLiteral("protanopia");
    case ColourVision::Deficiency::Tritanopia:
        break;
    }
    return QStringLiteral("tritanopia");
}

// The strand whose colour this is in the profile in force, or -1.
int strandOf(const QColor &colour)
{
    const DisplayProfile profile = DisplayProfile::current();
    for (int strand = 0; strand < 5; ++strand) {
        if (profile.curveColour(QColor(), strand) == colour)
            return strand;
    }
    return -1;
}

// How far apart two curves' colours must stay under every deficiency. The first three strands'
// colours keep ΔE 30; no fourth colour with a contrast of 3 on white keeps ΔE 30 from all three
// under every deficiency, so from the fourth strand on (a tool with five curves at once), a curve
// whose dash differs from the other's needs a smaller distance, its dash telling it apart as well.
double leastDifference(const QColor &first, const QColor &second)
{
    constexpr int ColourApartStrands = 3;
    const int a = strandOf(first);
    const int b = strandOf(second);
    if (a < 0 || b < 0 || (a < ColourApartStrands && b < ColourApartStrands))
        return 30.0;
    const DisplayProfile profile = DisplayProfile::current();
    return profile.curveDash(a) != profile.curveDash(b) ? 10.0 : 30.0;
}

// Empty where the picture holds the figures; else the first miss.
QString colourBlindSafe(const Painted &painted)
{
    for (const QColor &curve : painted.curves) {
        const double contrast = ColourVision::contrast(curve, painted.canvas);
        if (contrast < 3.0)
            return QStringLiteral("%1 on %2: contrast %3")
                .arg(curve.name(), painted.canvas.name())
                .arg(contrast);
    }
    for (qsizetype i = 0; i < painted.curves.size(); ++i) {
        for (qsizetype j = i + 1; j < painted.curves.size(); ++j) {
            for (ColourVision::Deficiency deficiency : Deficiencies) {
                const double difference
                    = ColourVision::deltaE2000(ColourVision::simulated(painted.curves[i], deficiency),
                        ColourVision::simulated(painted.curves[j], deficiency));
                if (difference < leastDifference(painted.curves[i], painted.curves[j]))
                    return QStringLiteral("%1 and %2 under %3: ΔE %4")
                        .arg(painted.curves[i].name(), painted.curves[j].name(), deficiencyName(deficiency))
                        .arg(difference);
            }
        }
    }
    return {};
}

QString legibleFromAfar(const Painted &painted)
{
    for (const QColor &curve : painted.curves) {
        const double contrast = ColourVision::contrast(curve, painted.canvas);
        if (contrast < 4.5)
            return QStringLiteral("%1 on %2: contrast %3")
                .arg(curve.name(), painted.canvas.name())
                .arg(contrast);
    }
    const double grid = ColourVision::contrast(painted.grid, painted.canvas);
    if (grid < 1.5)
        return QStringLiteral("grid %1 on %2: contrast %3")
            .arg(painted.grid.name(), painted.canvas.name())
            .arg(grid);
    return {};
}

using Criterion = QString (*)(const Painted &);

Criterion criterionOf(Kind kind)
{
    return kind == Kind::ColourBlindSafe ? &colourBlindSafe : &legibleFromAfar;
}

// The on and off runs along a row of a greyscale copy: the lengths of the pixels darker than the
// canvas by a clear step, and of those between them.
struct Runs {
    QList<int> on;
    QList<int> off;
};

Runs runsAlong(const QImage &image, int y, int from, int to)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int canvas = qGray(image.pixel(from, 2));
    Runs runs;
    bool inked = false;
    int length = 0;
    for (int x = from; x < to; ++x) {
        const bool ink = std::abs(grey.constScanLine(y)[x] - canvas) > 40;
        if (x > from && ink != inked) {
            (inked ? runs.on : runs.off).append(length);
            length = 0;
        }
        inked = ink;
        ++length;
    }
    // The runs cut by the ends of the stretch are left out.
    if (!runs.on.isEmpty() && !runs.off.isEmpty()) {
        runs.on.removeFirst();
        runs.off.removeFirst();
    }
    return runs;
}

int median(QList<int> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The longest run of ink across the line, in pixels, at its thickest place.
int thickness(const QImage &image, int y, int x)
{
    const int canvas = qGray(image.pixel(x, 2));
    int count = 0;
    for (int row = y - 8; row <= y + 8; ++row)
        count += std::abs(qGray(image.pixel(x, row)) - canvas) > 40 ? 1 : 0;
    return count;
}

} // namespace

class ProfilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void idsStayAsTheyAre_data();
    void idsStayAsTheyAre();
    void everyToolHoldsTheProfilesFigures_data();
    void everyToolHoldsTheProfilesFigures();
    void todaysColoursMissTheFigures_data();
    void todaysColoursMissTheFigures();
    void dashesAreToldApartInGrey_data();
    void dashesAreToldApartInGrey();
    void aSwitchRepaintsFromTheRecord_data();
    void aSwitchRepaintsFromTheRecord();
    void svgShowsTheProfileAndItsDashes_data();
    void svgShowsTheProfileAndItsDashes();
    void legendStripsMatchTheWaves();
    void curvesShownTogetherDiffer_data();
    void curvesShownTogetherDiffer();

private:
    QTemporaryDir folder;
};

void ProfilesTest::init()
{
    gui::ProfileChoice::instance().choose(DisplayProfile());
    PictureDialogs dialogs;
    dialogs.showError = [](QWidget *, const QString &, const QString &text) { QFAIL(qPrintable(text)); };
    PictureDialogs::use(dialogs);
}

void ProfilesTest::cleanup()
{
    gui::ProfileChoice::instance().choose(DisplayProfile());
    PictureDialogs::use({});
}

void ProfilesTest::idsStayAsTheyAre_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("id");
    QTest::newRow("Standard") << Kind::Standard << "standard";
    QTest::newRow("Beamer") << Kind::Beamer << "beamer";
    QTest::newRow("Farbenblind-sicher") << Kind::ColourBlindSafe << "colour-blind-safe";
    QTest::newRow("Hoher Kontrast") << Kind::HighContrast << "high-contrast";
}

// Settings and lesson files keep the id: it is read back to the same profile, whatever else changes.
void ProfilesTest::idsStayAsTheyAre()
{
    QFETCH(Kind, kind);
    QFETCH(QString, id);
    QCOMPARE(DisplayProfile::id(kind), id);
    QCOMPARE(DisplayProfile::kindOf(id), kind);
    QCOMPARE(DisplayProfile::kindOf(id.toUpper()), std::nullopt);
    QCOMPARE(DisplayProfile::kindOf(QString()), std::nullopt);
    QCOMPARE(DisplayProfile(kind, 0).lineWidth(), 1);
    QCOMPARE(DisplayProfile(kind, 9).lineWidth(), 4);
}

void ProfilesTest::everyToolHoldsTheProfilesFigures_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("lineWidth");
    for (const auto &[kind, name] :
        { std::pair { Kind::Beamer, "Beamer" }, std::pair { Kind::ColourBlindSafe, "Farbenblind-sicher" },
            std::pair { Kind::HighContrast, "Hoher Kontrast" } }) {
        for (const ToolEntry &tool : ToolRegistry::all()) {
            QTest::addRow("%s, %s", name, qPrintable(tool.id)) << kind << tool.id << 1;
            QTest::addRow("%s, %s, 4 pixels", name, qPrintable(tool.id)) << kind << tool.id << 4;
        }
    }
}

// Each tool's drawing, every curve on, in the profile: the colours read from the canvas's pixels.
void ProfilesTest::everyToolHoldsTheProfilesFigures()
{
    QFETCH(Kind, kind);
    QFETCH(QString, tool);
    QFETCH(int, lineWidth);
    const Painted painted = drawTool(tool, DisplayProfile(kind, lineWidth));
    QVERIFY(!painted.curves.isEmpty());
    // Colour blind or not, every curve has a colour of its own; black on white has one for all.
    const qsizetype curves = ToolRegistry::byId(tool)->curveColours.size();
    QCOMPARE(painted.curves.size(), kind == Kind::HighContrast ? 1 : curves);
    const QString miss = criterionOf(kind)(painted);
    QVERIFY2(miss.isEmpty(), qPrintable(miss));
}

void ProfilesTest::todaysColoursMissTheFigures_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("colour-blind figures") << Kind::ColourBlindSafe;
    QTest::newRow("figures for a bright room") << Kind::Beamer;
}

// The same checks on today's colours ("Standard") find a miss: red against green, cyan and yellow on
// grey.
void ProfilesTest::todaysColoursMissTheFigures()
{
    QFETCH(Kind, kind);
    QStringList misses;
    for (const ToolEntry &tool : ToolRegistry::all()) {
        const QString miss = criterionOf(kind)(drawTool(tool.id, DisplayProfile()));
        if (!miss.isEmpty())
            misses.append(tool.id + QStringLiteral(": ") + miss);
    }
    QVERIFY(!misses.isEmpty());
    qInfo() << misses;
}

void ProfilesTest::dashesAreToldApartInGrey_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lineWidth");
    QTest::newRow("Farbenblind-sicher, the tools' pens") << Kind::ColourBlindSafe << 3 << 1;
    QTest::newRow("Farbenblind-sicher, one pixel") << Kind::ColourBlindSafe << 1 << 1;
    QTest::newRow("Farbenblind-sicher, 4 pixels") << Kind::ColourBlindSafe << 2 << 4;
    QTest::newRow("Hoher Kontrast") << Kind::HighContrast << 2 << 1;
}

// Five curves drawn as the tools draw theirs (short segments, one pixel a step), each as the next
// strand; on a greyscale copy their on and off runs differ, and the first is unbroken.
void ProfilesTest::dashesAreToldApartInGrey()
{
    QFETCH(Kind, kind);
    QFETCH(int, width);
    QFETCH(int, lineWidth);
    gui::ProfileChoice::instance().choose(DisplayProfile(kind, lineWidth));
    ccOszillograph canvas;
    canvas.Size(QSize(400, 100));
    canvas.repaintNow();
    gui::HDC dc = gui::GetDC(&canvas);
    constexpr int Strands = 5;
    for (int strand = 0; strand < Strands; ++strand) {
        gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, width, QColor(255, 0, 0), gui::curveRole(strand));
        gui::HPEN previous = gui::SelectObject(dc, pen);
        const int y = 15 + 20 * strand;
        gui::MoveToEx(dc, 0, y);
        for (int x = 1; x < 400; ++x)
            gui::LineTo(dc, x, y);
        gui::SelectObject(dc, previous);
        gui::DeleteObject(pen);
    }
    gui::ReleaseDC(&canvas, dc);
    const QImage image = canvas.surface().convertToFormat(QImage::Format_RGB32);
    // Not on the grid's columns, which are ink too.
    struct Signature {
        int shortestOn;
        int longestOn;
        int off;
    };
    QList<Signature> signatures;
    for (int strand = 0; strand < Strands; ++strand) {
        const Runs runs = runsAlong(image, 15 + 20 * strand, 5, 395);
        const QString seen = QStringLiteral("strand %1: on %2 off %3")
                                 .arg(strand)
                                 .arg(median(runs.on))
                                 .arg(median(runs.off));
        signatures.append({ runs.on.isEmpty() ? 0 : *std::min_element(runs.on.cbegin(), runs.on.cend()),
            runs.on.isEmpty() ? 0 : *std::max_element(runs.on.cbegin(), runs.on.cend()), median(runs.off) });
        if (strand == 0)
            QVERIFY2(runs.off.isEmpty() || median(runs.off) <= 1, qPrintable(seen));
        else
            QVERIFY2(!runs.off.isEmpty() && median(runs.off) >= 2, qPrintable(seen));
    }
    for (int i = 0; i < Strands; ++i) {
        for (int j = i + 1; j < Strands; ++j) {
            const bool apart = std::abs(signatures[i].shortestOn - signatures[j].shortestOn) >= 2
                || std::abs(signatures[i].longestOn - signatures[j].longestOn) >= 2
                || std::abs(signatures[i].off - signatures[j].off) >= 2;
            QVERIFY2(apart, qPrintable(QStringLiteral("strands %1 and %2").arg(i).arg(j)));
        }
    }
    // The profile's least width holds across the line.
    const int least = std::max({ width, lineWidth, kind == Kind::HighContrast ? 4 : 1 });
    // Away from the grid's columns and the cross, in a piece of the solid first curve.
    QVERIFY2(thickness(image, 15, 215) >= least, qPrintable(QString::number(thickness(image, 15, 215))));
}

void ProfilesTest::aSwitchRepaintsFromTheRecord_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("whileDrawing");
    for (const ToolEntry &tool : ToolRegistry::all()) {
        QTest::addRow("%s, finished", qPrintable(tool.id)) << tool.id << false;
        QTest::addRow("%s, while drawing", qPrintable(tool.id)) << tool.id << true;
    }
}

// A finished picture and a running drawing alike end up exactly as a drawing made in the new
// profile from the start; back in "Standard" the picture is today's again.
void ProfilesTest::aSwitchRepaintsFromTheRecord()
{
    QFETCH(QString, tool);
    QFETCH(bool, whileDrawing);
    const DisplayProfile safe(Kind::ColourBlindSafe, 2);
    const QImage inSafe = drawTool(tool, safe).image;
    gui::ProfileChoice::instance().choose(DisplayProfile());
    const QImage today = drawTool(tool, DisplayProfile()).image;

    ToolDrawing drawing = openTool(tool);
    if (whileDrawing) {
        // At the drawing's first event processing (the parabola never pauses), while its frame holds
        // the canvas's device context.
        bool switchedWhileDrawing = false;
        QTimer::singleShot(0, drawing.canvas, [&] {
            switchedWhileDrawing = gui::heldDeviceContexts() > 0;
            gui::ProfileChoice::instance().choose(safe);
        });
        toolwindows::drawDefault(drawing.window.get());
        QVERIFY(switchedWhileDrawing);
    } else {
        toolwindows::drawDefault(drawing.window.get());
        gui::ProfileChoice::instance().choose(safe);
    }
    QCOMPARE(drawing.canvas->surface().convertToFormat(QImage::Format_RGB32), inSafe);
    gui::ProfileChoice::instance().choose(DisplayProfile());
    QCOMPARE(drawing.canvas->surface().convertToFormat(QImage::Format_RGB32), today);
}

void ProfilesTest::svgShowsTheProfileAndItsDashes_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<Kind>("kind");
    for (const ToolEntry &tool : ToolRegistry::all()) {
        QTest::addRow("%s, Farbenblind-sicher", qPrintable(tool.id)) << tool.id << Kind::ColourBlindSafe;
    }
}

// The SVG file has the screen's colours and dashes, within the pixel the screen rounds to, every
// curve on.
void ProfilesTest::svgShowsTheProfileAndItsDashes()
{
    QFETCH(QString, tool);
    QFETCH(Kind, kind);
    QVERIFY(folder.isValid());
    gui::ProfileChoice::instance().choose(DisplayProfile(kind));
    ToolDrawing drawing = openTool(tool);
    toolwindows::drawDefault(drawing.window.get());
    const QString svg = folder.filePath(tool + QStringLiteral(".svg"));
    QVERIFY(PictureEntries::of(drawing.canvas)->commands().saveSvg(svg));
    if (!SvgPicture::canRender())
        QSKIP(SvgPicture::NoRenderer);
    const QString difference = SvgPicture::differenceBeyondAPixel(
        drawing.canvas->surface(), SvgPicture::render(svg, drawing.canvas->Size()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The cos-phi legend: the voltage's strip solid in its colour, the current's dashed in its own.
void ProfilesTest::legendStripsMatchTheWaves()
{
    const DisplayProfile safe(Kind::ColourBlindSafe);
    ToolDrawing drawing = openTool(QStringLiteral("cosphi"));
    gui::ProfileChoice::instance().choose(safe);
    QCoreApplication::processEvents();
    auto coloursOf = [&](const char *name) {
        QWidget *strip = drawing.window->client()->findChild<QWidget *>(QLatin1String(name));
        return histogram(strip->grab().toImage());
    };
    const QMap<QRgb, int> voltage = coloursOf("TXT5");
    QCOMPARE(voltage.size(), 1);
    QCOMPARE(QColor::fromRgb(voltage.firstKey()), safe.curveColour(CosPhiPens::Voltage.colour(), 0));
    const QMap<QRgb, int> current = coloursOf("TXT6");
    QCOMPARE(current.size(), 2);
    QVERIFY(current.contains(safe.curveColour(CosPhiPens::Current.colour(), 1).rgb()));
    // The mean power and the line current have theirs beside their names, in dashes of their own.
    for (const auto &[name, pen] : { std::pair { "meanPowerStrip", CosPhiPens::MeanPower.pen },
             std::pair { "lineCurrentStrip", CosPhiPens::LineCurrent.pen } }) {
        QWidget *strip = drawing.window->client()->window()->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(strip, name);
        const QMap<QRgb, int> colours = histogram(strip->grab().toImage());
        QVERIFY2(colours.contains(CurvePen::colour(pen, safe).rgb()), name);
        QVERIFY2(colours.size() == 2, name);
    }
    // Back in "Standard": the strips of today.
    gui::ProfileChoice::instance().choose(DisplayProfile());
    const QMap<QRgb, int> today = coloursOf("TXT6");
    QCOMPARE(today.size(), 1);
    QCOMPARE(QColor::fromRgb(today.firstKey()), CosPhiPens::Current.colour<QColor>());
}

void ProfilesTest::curvesShownTogetherDiffer_data()
{
    QTest::addColumn<Kind>("kind");
    for (Kind kind : DisplayProfile::kinds())
        QTest::newRow(qPrintable(DisplayProfile::id(kind))) << kind;
}

// The curves that can be on one canvas at once, or in one diagram, differ in colour or dash in every
// profile: the cos-phi waves with the line current and the mean power, the phasors, and parabolas
// drawn beside each other. A pen with dashes of its own keeps them where the profile draws it solid.
void ProfilesTest::curvesShownTogetherDiffer()
{
    QFETCH(Kind, kind);
    const DisplayProfile profile(kind);
    struct Curve {
        const char *name;
        ToolPen pen;
        bool ownDashes;
    };
    const QList<QList<Curve>> together {
        { { "voltage", CosPhiPens::Voltage, false }, { "current", CosPhiPens::Current, false },
            { "power", CosPhiPens::Power, false }, { "line current", CosPhiPens::LineCurrent.pen, true },
            { "mean power", CosPhiPens::MeanPower.pen, true } },
        { { "voltage phasor", CosPhiPens::Voltage, false }, { "current phasor", CosPhiPens::Current, false },
            { "element's current", CosPhiPens::ElementCurrent, false },
            { "line current phasor", CosPhiPens::LineCurrent.pen, false } },
        { { "first parabola", ParabelPens::curve(0), false },
            { "second parabola", ParabelPens::curve(1), false },
            { "third parabola", ParabelPens::curve(2), false },
            { "fourth parabola", ParabelPens::curve(3), false },
            { "fifth parabola", ParabelPens::curve(4), false } },
    };
    const auto look = [&](const Curve &curve) {
        const gui::LineDash::Kind dash = CurvePen::dash(curve.pen, profile);
        const int ownDash = -1;
        return std::pair { CurvePen::colour(curve.pen, profile).rgb(),
            dash == gui::LineDash::Solid && curve.ownDashes ? ownDash : int(dash) };
    };
    for (const QList<Curve> &curves : together) {
        for (qsizetype i = 0; i < curves.size(); ++i) {
            for (qsizetype j = i + 1; j < curves.size(); ++j)
                QVERIFY2(look(curves[i]) != look(curves[j]),
                    qPrintable(QStringLiteral("%1 and %2").arg(curves[i].name, curves[j].name)));
        }
    }
}

QTEST_MAIN(ProfilesTest)
#include "tst_profiles.moc"
