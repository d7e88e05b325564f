// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayProfile.h"

#include <algorithm>
#include <array>

namespace gui {

namespace {

// Decides the colour, width and dash that pens and brushes are painted with. The pen's role steers
// it: a curve takes its strand's colour and dash, while grid, cross and background take the
// profile's canvas colours. Standard has no table of its own and keeps the tools' colours, so the
// methods test for it before they call look. The program-wide profile is a single static value
// that current copies out and setCurrent overwrites; storing it repaints nothing.
struct CanvasLook {
    QColor background;
    QColor grid;
    QColor cross;
    // The two widths are lower bounds: a pen that is already wider keeps its width.
    int leastCurveWidth;
    int leastCrossWidth;
    bool dashed;
    // The colours of the curves shown together, the first curve's first; beyond them the colours
    // start again (and the dashes tell them apart).
    std::array<QColor, 5> curves;
};

// The Okabe–Ito colours that stay apart under every kind of colour blindness: blue, vermilion,
// black, reddish purple and bluish green, on white.
const CanvasLook &look(DisplayProfile::Kind kind)
{
    static const CanvasLook beamer {
        QColor(250, 250, 246), QColor(150, 150, 150), QColor(150, 100, 0), 3, 3, false,
        { QColor(0, 60, 170), QColor(190, 0, 0), QColor(0, 110, 0), QColor(120, 0, 140), QColor(150, 80, 0) }
    };
    static const CanvasLook colourBlindSafe { QColor(255, 255, 255), QColor(200, 200, 200),
        QColor(100, 100, 140), 1, 2, true,
        { QColor(0, 114, 178), QColor(213, 94, 0), QColor(0, 0, 0), QColor(204, 121, 167),
            QColor(0, 158, 115) } };
    // All curves are black here, so only their dashes tell them apart.
    static const CanvasLook highContrast { QColor(255, 255, 255), QColor(150, 150, 150), QColor(90, 90, 90),
        4, 3, true, { QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0) } };
    switch (kind) {
    case DisplayProfile::Kind::Beamer:
        return beamer;
    case DisplayProfile::Kind::ColourBlindSafe:
        return colourBlindSafe;
    case DisplayProfile::Kind::HighContrast:
    // Standard is listed to complete the switch; callers handle it before they get here.
    case DisplayProfile::Kind::Standard:
        break;
    }
    return highContrast;
}

// Indexed by the same strand as the colours: under ColourBlindSafe strand 1 is vermilion and
// dashed.
constexpr std::array<LineDash::Kind, 5> CurveDashes { LineDash::Solid, LineDash::Dashed, LineDash::Dotted,
    LineDash::DashDotted, LineDash::LongDashed };

DisplayProfile &currentProfile()
{
    // Built on first use, so it exists even for a call made during static initialisation.
    static DisplayProfile profile;
    return profile;
}

} // namespace

DisplayProfile::DisplayProfile(Kind kind, int lineWidth)
    : m_kind(kind)
    , m_lineWidth(std::clamp(lineWidth, MinLineWidth, MaxLineWidth))
{
}

QList<DisplayProfile::Kind> DisplayProfile::kinds()
{
    return { Kind::Standard, Kind::Beamer, Kind::ColourBlindSafe, Kind::HighContrast };
}

QString DisplayProfile::id(Kind kind)
{
    switch (kind) {
    case Kind::Standard:
        return QStringLiteral("standard");
    case Kind::Beamer:
        return QStringLiteral("beamer");
    case Kind::ColourBlindSafe:
        return QStringLiteral("colour-blind-safe");
    case Kind::HighContrast:
        return QStringLiteral("high-contrast");
    }
    return {};
}

std::optional<DisplayProfile::Kind> DisplayProfile::kindOf(const QString &id)
{
    // Searches by the ids that id returns, so each is spelled once; a new kind must also join
    // kinds() to be found. The match is case-sensitive, and an unknown id gives nullopt.
    for (Kind kind : kinds()) {
        if (DisplayProfile::id(kind) == id)
            return kind;
    }
    return std::nullopt;
}

Pen DisplayProfile::painted(const Pen &pen) const
{
    Pen result = pen;
    // Curves come before the Standard test because the chosen line width widens them in that
    // profile too.
    if (isCurve(pen.role)) {
        result.color = curveColour(pen.color, strandOf(pen.role));
        const int least = m_kind == Kind::Standard ? 1 : look(m_kind).leastCurveWidth;
        // The widest of the three wins: under Beamer (at least 3) a 1-pixel pen becomes 3 with
        // line width 1, and 4 with line width 4.
        result.width = std::max({ pen.width, least, m_lineWidth });
        return result;
    }
    if (m_kind == Kind::Standard)
        return result;
    const CanvasLook &canvas = look(m_kind);
    if (pen.role == PenRole::Grid) {
        result.color = canvas.grid;
    } else if (pen.role == PenRole::Cross) {
        result.color = canvas.cross;
        result.width = std::max(pen.width, canvas.leastCrossWidth);
    }
    return result;
}

LineDash DisplayProfile::dash(const Pen &pen) const
{
    if (!isCurve(pen.role))
        return {};
    // The painted width is passed, not the pen's own, so that the dashes suit the line as drawn.
    return LineDash::of(curveDash(strandOf(pen.role)), painted(pen).width);
}

LineDash::Kind DisplayProfile::curveDash(int strand) const
{
    if (m_kind == Kind::Standard || !look(m_kind).dashed)
        return LineDash::Solid;
    // The clamp must come before the cast, since a negative strand would turn into a huge index;
    // -1 becomes 0, a solid line.
    return CurveDashes[static_cast<std::size_t>(std::clamp(strand, 0, CurveStrands - 1))
        % CurveDashes.size()];
}

QColor DisplayProfile::fill(const QColor &colour, PenRole role) const
{
    // Fills of other roles keep their colour in every profile.
    if (m_kind == Kind::Standard || role != PenRole::Background)
        return colour;
    return look(m_kind).background;
}

QColor DisplayProfile::curveColour(const QColor &own, int strand) const
{
    if (m_kind == Kind::Standard)
        return own;
    const auto &curves = look(m_kind).curves;
    return curves[static_cast<std::size_t>(std::clamp(strand, 0, CurveStrands - 1)) % curves.size()];
}

DisplayProfile DisplayProfile::current()
{
    return currentProfile();
}

void DisplayProfile::setCurrent(const DisplayProfile &profile)
{
    currentProfile() = profile;
}

} // namespace gui
