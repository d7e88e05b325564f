// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcResonanceView.h"

#include "RlcResonancePens.h"

#include <canvas/CurvePen.h>
#include <gui/NumberLocale.h>
#include <gui/ProfileChoice.h>
#include <gui/Zoom.h>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Draws a circuit's resonance curve and puts the same content into words for assistive technology.
// showCircuit() replaces or adjusts m_curve and setValuesCovered() sets m_covered; both then renew
// the stored description and ask for a repaint. paintEvent() works out the plot area once and
// hands it to four painting steps, which take their positions for frequencies and values from
// m_curve. The steps run from back to front: the band lies under the grid, the marks over the
// curve. Margins, ticks and dot are given for zoom 1 and scaled where they are used.
constexpr int Margin = 4;
constexpr qreal TickLength = 4;
constexpr qreal PresentDot = 4;
constexpr QSize MinimumSize(200, 120);
constexpr int MaximumHeight = 300;
const QColor AxisColour(170, 170, 170);
const QColor GridColour(228, 228, 228);
const QColor BandColour(255, 225, 170);
const QColor HighContrastBand(215, 215, 215);

// A line in the curve's colour and, where the profile dashes it, in its dash, the pattern running on
// from line to line.
class CurveLine {
public:
    // The pen is solid even where the profile dashes the line, because draw() cuts the dashes
    // itself. It is set on the painter here and not again, so nothing may change the painter's pen
    // between construction and the last draw().
    CurveLine(QPainter &painter, const ToolPen &pen, qreal width)
        : m_painter(painter)
        , m_dash(gui::LineDash::of(CurvePen::dash(pen), qRound(width)))
    {
        m_painter.setPen(QPen(CurvePen::colour(pen), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    void draw(const QList<QPointF> &points)
    {
        if (m_dash.solid()) {
            m_painter.drawPolyline(points.constData(), int(points.size()));
            return;
        }
        // Each segment is cut starting from the length already drawn: after segments of 3 and 4
        // pixels the next one begins 7 pixels into the pattern. Restarting at 0 would break the
        // dashes at every sample, since neighbouring samples lie close together. The sum also
        // carries over from one draw() to the next.
        for (qsizetype k = 1; k < points.size(); ++k) {
            const QLineF line(points[k - 1], points[k]);
            m_dash.pieces(line, m_travelled, [&](const QLineF &piece) { m_painter.drawLine(piece); });
            m_travelled += line.length();
        }
    }

private:
    QPainter &m_painter;
    gui::LineDash m_dash;
    qreal m_travelled = 0;
};

} // namespace

RlcResonanceView::RlcResonanceView(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Resonanzkurve"));
    // m_curve already holds the curve of a default circuit from its member initializer, so a
    // description can be formed before the first showCircuit().
    setAccessibleDescription(description());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    zoomed(gui::Zoom::instance().factor());
    // A new profile changes only colours, dashes, widths and bold labels, all read while painting,
    // so a repaint is enough. qOverload picks the update() without arguments from its overloads.
    connect(
        &gui::ProfileChoice::instance(), &gui::ProfileChoice::changed, this, qOverload<>(&QWidget::update));
}

void RlcResonanceView::showCircuit(const RlcCircuit &circuit)
{
    // The new parameters are given the old frequency before the comparison, so that a difference
    // in frequency alone does not count. Going from 50 Hz to 60 Hz with all else equal just moves
    // the mark; a change in any other parameter builds and samples a new curve.
    RlcCircuit::Parameters same = circuit.parameters();
    same.frequency = m_curve.circuit().parameters().frequency;
    if (same == m_curve.circuit().parameters())
        m_curve.setFrequency(circuit.parameters().frequency);
    else
        m_curve = RlcResonanceCurve(circuit);
    // The widget stores the description as a finished string, so it has to be formed again after
    // m_curve has changed, not before.
    setAccessibleDescription(description());
    update();
}

void RlcResonanceView::setValuesCovered(bool covered)
{
    if (covered == m_covered)
        return;
    m_covered = covered;
    setAccessibleDescription(description());
    update();
}

QString RlcResonanceView::description() const
{
    const QLocale locale = gui::NumberLocale::orOwn(this->locale());
    const QString from = RlcResonanceCurve::frequencyReading(m_curve.lowest(), locale);
    const QString to = RlcResonanceCurve::frequencyReading(m_curve.highest(), locale);
    QStringList parts { m_curve.quantity() == RlcResonanceCurve::Quantity::Current
            ? tr("Strom I über der Frequenz f, %1 bis %2").arg(from, to)
            : tr("Scheinwiderstand |Z| über der Frequenz f, %1 bis %2").arg(from, to) };
    // Applied to f₀, the bandwidth and the value. The range and the present frequency f bypass it
    // and stay readable while values are covered.
    const auto covered = [this](const QString &text) { return m_covered ? QStringLiteral("?") : text; };
    if (const std::optional<double> f0 = m_curve.circuit().resonanceFrequency()) {
        const double bandwidth = *m_curve.circuit().bandwidth();
        parts.append(
            QStringLiteral("f₀ = %1, ").arg(covered(RlcResonanceCurve::frequencyReading(*f0, locale)))
            + tr("Bandbreite %1").arg(covered(RlcResonanceCurve::frequencyReading(bandwidth, locale))));
    }
    const double f = m_curve.circuit().parameters().frequency;
    // At an unbounded peak this is infinite, for which valueReading() has no number, so the word
    // "unbegrenzt" takes its place below.
    const double value = m_curve.valueAt(f);
    parts.append(
        tr("bei f = %1: %2")
            .arg(RlcResonanceCurve::frequencyReading(f, locale),
                covered(std::isinf(value) ? tr("unbegrenzt") : m_curve.valueReading(value, locale))));
    return parts.join(QStringLiteral("; "));
}

// Its room grows with the zoom, as the text beside it does.
void RlcResonanceView::zoomed(qreal factor)
{
    // At factor 1.5 the least size is 300 x 180 and the greatest height 450. updateGeometry()
    // follows because sizeHint() depends on the zoom too, and a layout asks for it again only when
    // told.
    setMinimumSize(MinimumSize * factor);
    setMaximumHeight(qRound(MaximumHeight * factor));
    updateGeometry();
}

QSize RlcResonanceView::sizeHint() const
{
    return QSize(280, 180) * gui::Zoom::instance().factor();
}

void RlcResonanceView::changeEvent(QEvent *event)
{
    // Name and description contain translated words and numbers in the locale's format, so both
    // are formed anew. A font change touches neither and needs only the repaint below, where the
    // plot area is measured again.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        setAccessibleName(tr("Resonanzkurve"));
        setAccessibleDescription(description());
    }
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange
        || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

// Used both for measuring in plotArea() and for painting. If the two differed, bold labels would
// outgrow the room left for them.
QFont RlcResonanceView::labelFont() const
{
    QFont font = this->font();
    if (gui::DisplayProfile::current().boldLabels())
        font.setBold(true);
    return font;
}

// Room for the value labels on the left, the frequency labels below, the marks' names above and half
// the last frequency label on the right.
QRectF RlcResonanceView::plotArea() const
{
    const QFontMetricsF metrics(labelFont());
    const QLocale locale = gui::NumberLocale::orOwn(this->locale());
    // The real labels are measured even while values are covered, so the plot area does not jump
    // when covering is switched on or off.
    qreal widest = 0;
    for (const RlcResonanceCurve::Tick &tick : m_curve.valueTicks(locale))
        widest = std::max(widest, metrics.horizontalAdvance(tick.text));
    const qreal zoom = gui::Zoom::instance().factor();
    // The label of the highest possible frequency is measured, not that of this curve's last tick,
    // so the right margin is the same for every curve in a given font and locale.
    const qreal last = metrics.horizontalAdvance(
        RlcResonanceCurve::frequencyText(RlcResonanceCurve::HighestFrequency, locale));
    // At zoom 1, with a widest label of 30 and a text height of 15, the insets are 4 + 30 + 6 = 40
    // on the left, 4 + 15 = 19 above and 4 + 15 + 6 = 25 below.
    return QRectF(rect()).adjusted(Margin * zoom + widest + TickLength * zoom * 1.5,
        Margin * zoom + metrics.height(), -(Margin * zoom + last / 2),
        -(Margin * zoom + metrics.height() + TickLength * zoom * 1.5));
}

void RlcResonanceView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const QRectF area = plotArea();
    // In a very small widget the insets can use up the whole rectangle and even turn its width or
    // height negative; then just the white ground is painted.
    if (area.width() < 2 || area.height() < 2)
        return;
    // Has to come before the painting steps: paintGrid() and paintMarks() take their metrics from
    // the painter's font.
    painter.setFont(labelFont());
    paintBand(painter, area);
    paintGrid(painter, area);
    paintCurve(painter, area);
    paintMarks(painter, area);
}

void RlcResonanceView::paintGrid(QPainter &painter, const QRectF &area) const
{
    const qreal zoom = gui::Zoom::instance().factor();
    const QLocale locale = gui::NumberLocale::orOwn(this->locale());
    const QFontMetricsF metrics(painter.font());
    const qreal tick = TickLength * zoom;

    for (const RlcResonanceCurve::Tick &mark : m_curve.frequencyTicks(locale)) {
        const qreal x = m_curve.xAt(mark.at, area);
        // An empty text marks a minor tick: it gets no grid line and no label, and its tick is
        // half as long.
        if (!mark.text.isEmpty()) {
            painter.setPen(QPen(GridColour, zoom));
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
        painter.setPen(QPen(AxisColour, zoom));
        painter.drawLine(
            QPointF(x, area.bottom()), QPointF(x, area.bottom() + (mark.text.isEmpty() ? tick / 2 : tick)));
        if (mark.text.isEmpty())
            continue;
        const qreal width = metrics.horizontalAdvance(mark.text);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x - width / 2, area.bottom() + tick * 1.5 + metrics.ascent()), mark.text);
    }
    for (const RlcResonanceCurve::Tick &mark : m_curve.valueTicks(locale)) {
        const qreal y = m_curve.yAt(mark.at, area);
        // At 0 the axis itself runs, so no grid line is drawn there.
        if (mark.at > 0) {
            painter.setPen(QPen(GridColour, zoom));
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        }
        painter.setPen(QPen(AxisColour, zoom));
        painter.drawLine(QPointF(area.left() - tick, y), QPointF(area.left(), y));
        // Covered, the axis keeps its ticks and says "?" at its top only.
        const QString text = !m_covered ? mark.text
            : mark.at == m_curve.top()  ? QStringLiteral("?")
                                        : QString();
        const qreal width = metrics.horizontalAdvance(text);
        painter.setPen(Qt::black);
        // drawText() takes the baseline. With an ascent of 12 and a descent of 4 it lies 4 below
        // y, so the text reaches from y - 8 to y + 8 and is centred on the tick.
        painter.drawText(
            QPointF(area.left() - tick * 1.5 - width, y + metrics.ascent() / 2 - metrics.descent() / 2),
            text);
    }
    // The axes come after both loops so that they cover the ends of the lighter grid lines.
    painter.setPen(QPen(AxisColour, zoom));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    // The value axis's name above it, right of the axis, clear of the top value's label.
    painter.setPen(Qt::black);
    const QString name = m_curve.quantity() == RlcResonanceCurve::Quantity::Current ? QStringLiteral("I")
                                                                                    : QStringLiteral("|Z|");
    painter.drawText(QPointF(area.left() + tick, area.top() - metrics.descent()), name);
}

// The band between its edges, shaded under the curve's whole height.
void RlcResonanceView::paintBand(QPainter &painter, const QRectF &area) const
{
    const RlcResonanceCurve::Marks marks = m_curve.marks(area);
    if (!marks.lower && !marks.upper)
        return;
    // An edge that lies off the axis is replaced by the plot area's own side, so the shading runs
    // out to it. With neither edge on the axis nothing is shaded.
    const qreal left = marks.lower.value_or(area.left());
    const qreal right = marks.upper.value_or(area.right());
    const bool highContrast
        = gui::DisplayProfile::current().kind() == gui::DisplayProfile::Kind::HighContrast;
    // A very narrow band is widened to one pixel, so that it does not vanish.
    painter.fillRect(QRectF(QPointF(left, area.top()), QPointF(std::max(right, left + 1), area.bottom())),
        highContrast ? HighContrastBand : BandColour);
}

void RlcResonanceView::paintCurve(QPainter &painter, const QRectF &area) const
{
    const gui::DisplayProfile profile = gui::DisplayProfile::current();
    const qreal zoom = gui::Zoom::instance().factor();
    const qreal width = std::max<qreal>(RlcResonancePens::Curve.width, profile.lineWidth()) * zoom;
    painter.save();
    // The clip is wider than the area by the line's width, so that a stroke running along an edge
    // is not cut in half. restore() must lift it again, as paintMarks() writes above the area.
    painter.setClipRect(area.adjusted(-width, -width, width, width));
    // One CurveLine serves all pieces, so the dash pattern continues across a cut in the curve.
    CurveLine line(painter, RlcResonancePens::Curve, width);
    for (const QList<QPointF> &piece : m_curve.polylines(area))
        line.draw(piece);
    painter.restore();
}

void RlcResonanceView::paintMarks(QPainter &painter, const QRectF &area) const
{
    const qreal zoom = gui::Zoom::instance().factor();
    const RlcResonanceCurve::Marks marks = m_curve.marks(area);
    const QFontMetricsF metrics(painter.font());
    const gui::DisplayProfile profile = gui::DisplayProfile::current();

    if (marks.resonance) {
        painter.setPen(QPen(Qt::black, zoom, Qt::DashLine));
        painter.drawLine(QPointF(*marks.resonance, area.top()), QPointF(*marks.resonance, area.bottom()));
        painter.setPen(Qt::black);
        const QString f0 = QStringLiteral("f₀");
        painter.drawText(
            QPointF(*marks.resonance - metrics.horizontalAdvance(f0) / 2, area.top() - metrics.descent()),
            f0);
        if (m_curve.capped()) {
            const QString text = QStringLiteral("↑ ") + tr("unbegrenzt");
            // The note starts one label width right of the line. With the line at 150 and "f₀" 10
            // wide, the label ends at 155 and the note begins at 160. Near the right side
            // std::min() moves it left so that it ends at the area's edge.
            const qreal x = std::min(*marks.resonance + metrics.horizontalAdvance(f0),
                area.right() - metrics.horizontalAdvance(text));
            painter.drawText(QPointF(x, area.top() - metrics.descent()), text);
        }
    } else if (const QString note = resonanceNote(); !note.isEmpty()) {
        // Reached where the circuit has an f0 that is not on the axis; a circuit without one gives
        // an empty note.
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(area.left(), area.top(), area.width(), metrics.height()).adjusted(Margin * zoom, 0, 0, 0),
            Qt::AlignLeft | Qt::AlignTop, note);
    }

    if (marks.present) {
        const qreal width = std::max<qreal>(RlcResonancePens::Present.width, profile.lineWidth()) * zoom;
        const QColor colour = CurvePen::colour(RlcResonancePens::Present);
        // The line is drawn from the axis up to the curve, so its dashes start at the axis. It is
        // half as wide as the mark's pen, but at least one pixel.
        CurveLine line(painter, RlcResonancePens::Present, std::max<qreal>(1, width / 2));
        line.draw({ QPointF(marks.present->x(), area.bottom()), *marks.present });
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(*marks.present, PresentDot * zoom, PresentDot * zoom);
        painter.setBrush(Qt::NoBrush);
    } else if (marks.presentBeyond != 0) {
        // An arrowhead on the axis at its end points to where the frequency lies.
        const qreal size = PresentDot * 2 * zoom;
        const qreal tip = marks.presentBeyond < 0 ? area.left() : area.right();
        // The sign turns the head outwards. At zoom 1 the size is 8: beyond the right end, a tip
        // at 300 has its back at 292; beyond the left end, a tip at 40 has it at 48.
        const qreal back = tip - marks.presentBeyond * size;
        const qreal y = area.bottom();
        const QPointF head[] = { { tip, y }, { back, y - size / 2 }, { back, y + size / 2 } };
        painter.setPen(Qt::NoPen);
        painter.setBrush(CurvePen::colour(RlcResonancePens::Present));
        painter.drawPolygon(head, 3);
        painter.setBrush(Qt::NoBrush);
    }
}

// f0 where it lies outside the axis: the axis then ends a decade from the range's end nearest to it.
QString RlcResonanceView::resonanceNote() const
{
    const std::optional<double> f0 = m_curve.circuit().resonanceFrequency();
    // Whether f0 lies outside the axis is not tested here: paintMarks() asks for the note only
    // when the curve gives no resonance mark.
    if (!f0)
        return {};
    const QLocale locale = gui::NumberLocale::orOwn(this->locale());
    return tr("f₀ = %1, ausserhalb des Bereichs")
        .arg(m_covered ? QStringLiteral("?") : RlcResonanceCurve::frequencyReading(*f0, locale));
}
