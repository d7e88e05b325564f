#pragma once

#include <QColor>

// The colours of the oscilloscope screen and of the pens the curves are drawn with. The canvas, the
// curve controls, the tests that read their pixels and the benchmark's reference loops share them.
namespace CanvasColours {

inline constexpr QColor Background(130, 130, 130);
inline constexpr QColor Grid(240, 240, 240);
inline constexpr QColor Cross(255, 255, 0);
inline constexpr int GridPenWidth = 1;
inline constexpr int CrossPenWidth = 2;

// The curves of the cycloid, parabola and Lissajous canvases, and the cycloid's two circles.
inline constexpr QColor Curve(30, 254, 254);
inline constexpr QColor Circle(254, 254, 30);
inline constexpr int CurvePenWidth = 2;

// The three waves of the cos-phi canvas.
inline constexpr QColor Voltage(0, 0, 255);
inline constexpr QColor Current(255, 0, 0);
inline constexpr QColor Power(0, 255, 0);
inline constexpr int WavePenWidth = 3;

// The light version of the picture for paper: white instead of the grey, a light grid, and the
// curves' colours darker, so that they stand out on white.
inline constexpr QColor PaperBackground(255, 255, 255);
inline constexpr QColor PaperGrid(215, 215, 215);
inline constexpr int PaperDarkening = 160; // QColor::darker's factor for every other colour

} // namespace CanvasColours
