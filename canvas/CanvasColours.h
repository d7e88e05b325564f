// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colours of the oscilloscope screen: its background, grid and cross, and their light version for
// paper. Each tool keeps the pens of its curves in its own folder.
namespace CanvasColours {

inline constexpr QColor Background(130, 130, 130);
inline constexpr QColor Grid(240, 240, 240);
inline constexpr QColor Cross(255, 255, 0);
inline constexpr int GridPenWidth = 1;
inline constexpr int CrossPenWidth = 2;

// The light version of the picture for paper: white instead of the grey, a light grid, and every
// other colour darker, so that they stand out on white.
inline constexpr QColor PaperBackground(255, 255, 255);
inline constexpr QColor PaperGrid(215, 215, 215);
inline constexpr int PaperDarkening = 160; // QColor::darker's factor for every other colour

} // namespace CanvasColours
