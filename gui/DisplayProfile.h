// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Gdi.h"
#include "LineDash.h"
#include "PenRole.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace gui {

// How the canvases and the pictures made of them look: one of a few profiles and the least width
// of the curves' lines. The drawing calls paint every pen and brush through it by its role, and the
// record keeps the pens as the tools made them, so that the picture can be painted again in
// another profile. "Standard" with a width of 1 paints every pen exactly as it was made.
//
// A small value with a stable text id per profile, for the settings and for files.
class DisplayProfile {
public:
    enum class Kind {
        Standard, // the oscilloscope's own colours
        Beamer, // a light canvas, a darker grid and wide lines for a projector in a bright room
        ColourBlindSafe, // colours that every pupil tells apart, and a dash for each curve beside another
        HighContrast, // black on white, thick lines
    };
    static constexpr int MinLineWidth = 1;
    static constexpr int MaxLineWidth = 4;

    constexpr DisplayProfile() = default;
    // A width outside 1 to 4 goes to the nearest of them.
    explicit DisplayProfile(Kind kind, int lineWidth = MinLineWidth);

    Kind kind() const { return m_kind; }
    int lineWidth() const { return m_lineWidth; }
    bool operator==(const DisplayProfile &other) const = default;

    static QList<Kind> kinds();
    // The id in settings and files ("standard", "beamer", "colour-blind-safe", "high-contrast").
    static QString id(Kind kind);
    QString id() const { return id(m_kind); }
    static std::optional<Kind> kindOf(const QString &id);

    // The pen as painted: its colour and width in this profile; its role stays.
    Pen painted(const Pen &pen) const;
    // The dash of a pen's lines, for the width it is painted with.
    LineDash dash(const Pen &pen) const;
    // A filled area's colour in this profile.
    QColor fill(const QColor &colour, PenRole role) const;
    // The colour of a curve whose own colour (the pen's as the tool made it) is `own`, as the
    // strand-th of the curves shown together: what legends and the arrows of a curve take.
    QColor curveColour(const QColor &own, int strand) const;
    // The dash kind of that curve.
    LineDash::Kind curveDash(int strand) const;
    // Whether labels of axes and arrows are bold.
    bool boldLabels() const { return m_kind == Kind::Beamer || m_kind == Kind::HighContrast; }
    // Whether the canvas is light already, so that a light version for paper changes nothing.
    bool lightCanvas() const { return m_kind != Kind::Standard; }

    // The profile of the whole program, which every canvas paints with.
    static DisplayProfile current();
    static void setCurrent(const DisplayProfile &profile);

private:
    Kind m_kind = Kind::Standard;
    int m_lineWidth = MinLineWidth;
};

} // namespace gui
