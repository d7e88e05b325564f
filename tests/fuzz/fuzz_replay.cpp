// SPDX-License-Identifier: GPL-3.0-or-later
// Any drawing record, replayed: it tells every line, fill and clip in the order they were recorded,
// and it paints again onto a canvas's surface at another zoom and as an SVG picture without undefined
// behaviour or a fault, the SVG well-formed. The entries have the shapes the device context records:
// lines cut to the canvas and a margin of the pen's width and 4 pixels, in pens up to 10 pixels
// wide, dots among them; fills and clips within the canvas.
#include <gui/CustomControl.h>
#include <gui/DisplayProfile.h>
#include <gui/DrawingRecord.h>
#include <gui/VectorPicture.h>

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int MostEntries = 200;
constexpr int WidestPen = 10;

class Input {
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool more() const { return m_at < m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // A whole number from low to high, both included.
    int within(int low, int high)
    {
        const int word = (byte() << 8) | byte();
        return low + word % (high - low + 1);
    }
    // A point within the rectangle, its edges included.
    QPoint point(const QRect &rect)
    {
        return { within(rect.left(), rect.right()), within(rect.top(), rect.bottom()) };
    }
    // A rectangle within the area.
    QRect rect(const QRect &area)
    {
        const QPoint corner = point(area);
        return QRect(corner, point(area)).normalized();
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

struct Recorded {
    bool isLine;
    QLine line;
    QRect rect;
    gui::Pen pen;
    QRgb colour;
    gui::PenRole role;
    std::optional<QRegion> clip;
};

// Compares what the replay tells with what was recorded, entry by entry.
class Checker : public gui::DrawingRecord::Visitor {
public:
    explicit Checker(const std::vector<Recorded> &recorded)
        : m_recorded(recorded)
    {
    }
    void clip(const QRegion *region) override
    {
        m_clip = region ? std::optional<QRegion>(*region) : std::nullopt;
    }
    void line(const QLine &line, const gui::Pen &pen) override
    {
        const Recorded &expected = next();
        if (!expected.isLine || line != expected.line || pen.width != expected.pen.width
            || pen.style != expected.pen.style || pen.color.rgb() != expected.colour
            || pen.role != expected.role)
            std::abort();
    }
    void fill(const QRect &rect, const gui::Brush &brush) override
    {
        const Recorded &expected = next();
        if (expected.isLine || rect != expected.rect || brush.color.rgb() != expected.colour
            || brush.role != expected.role)
            std::abort();
    }
    std::size_t told() const { return m_told; }

private:
    const Recorded &next()
    {
        if (m_told >= m_recorded.size())
            std::abort();
        const Recorded &expected = m_recorded[m_told++];
        if (m_clip.has_value() != expected.clip.has_value() || (m_clip && *m_clip != *expected.clip))
            std::abort();
        return expected;
    }

    const std::vector<Recorded> &m_recorded;
    std::optional<QRegion> m_clip;
    std::size_t m_told = 0;
};

gui::CustomControl *canvas = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_replay";
    static char *argv[] = { name, nullptr };
    new QApplication(argc, argv);
    canvas = new gui::CustomControl;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    const QSize area(10 * (1 + input.byte() % 30), 10 * (1 + input.byte() % 20));
    const qreal zooms[] = { 1.0, 1.25, 1.5, 2.0, 3.0 };
    const qreal zoom = zooms[input.byte() % 5];
    const QList<gui::DisplayProfile::Kind> kinds = gui::DisplayProfile::kinds();
    const gui::DisplayProfile profile(kinds.at(input.byte() % kinds.size()),
        gui::DisplayProfile::MinLineWidth + input.byte() % gui::DisplayProfile::MaxLineWidth);
    gui::DisplayProfile::setCurrent(profile);
    canvas->setZoom(1.0);
    canvas->Size(area);

    std::vector<Recorded> recorded;
    std::optional<QRegion> clip;
    const QRect whole(QPoint(0, 0), area);
    while (input.more() && recorded.size() < MostEntries) {
        const std::uint8_t what = input.byte();
        if (what % 8 == 6) {
            QRegion region;
            for (int rects = 1 + input.byte() % 4; rects > 0; --rects)
                region += input.rect(whole);
            clip = region;
            continue;
        }
        if (what % 8 == 7) {
            clip.reset();
            continue;
        }
        Recorded entry {};
        entry.colour = qRgb(input.byte(), input.byte(), input.byte());
        // Any role a pen or brush may have: the canvas's own, or one of the curves shown together.
        const std::uint8_t role = input.byte() % (4 + gui::CurveStrands);
        entry.role = role < 4 ? static_cast<gui::PenRole>(role) : gui::curveRole(role - 4);
        entry.clip = clip;
        const QRegion *clipGiven = clip ? &*clip : nullptr;
        if (what % 8 == 5) {
            entry.isLine = false;
            entry.rect = input.rect(whole);
            canvas->record(entry.rect, gui::Brush { QColor(entry.colour), entry.role }, clipGiven);
        } else {
            entry.isLine = true;
            entry.pen = gui::Pen { gui::PS_SOLID, input.byte() % (WidestPen + 1), QColor(entry.colour),
                entry.role };
            const int margin = entry.pen.width + 4;
            const QRect reach = whole.adjusted(-margin, -margin, margin, margin);
            const QPoint from = input.point(reach);
            // Now and then a dot: a line of no length.
            entry.line = QLine(from, what % 8 == 4 ? from : input.point(reach));
            canvas->record(entry.line, entry.pen, clipGiven);
        }
        recorded.push_back(entry);
    }

    const gui::DrawingRecord &record = canvas->drawingRecord();
    Checker checker(recorded);
    record.replay(checker);
    if (checker.told() != recorded.size())
        std::abort();

    canvas->setZoom(zoom);
    if (canvas->surface().size() != (QSizeF(area) * zoom).toSize())
        std::abort();

    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(area);
        generator.setViewBox(QRect(QPoint(0, 0), area));
        QPainter painter(&generator);
        gui::VectorPicture::paint(
            &painter, record, QRect(QPoint(0, 0), area), profile, [](const QColor &c) { return c; });
    }
    QXmlStreamReader xml(svg.data());
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        std::abort();
    return 0;
}
