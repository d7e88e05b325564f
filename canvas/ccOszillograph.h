#pragma once

#include <gui/CustomControl.h>
#include <gui/Gdi.h>

#include <cstdint>

// The oscilloscope screen every curve is drawn on: a mid-grey surface with a light ten-by-ten grid
// and a yellow centre cross. Its size is rounded down to multiples of 10 pixels when it is made.
// lWeiter is the continue flag by which a window asks a running drawing to stop.
class ccOszillograph : public gui::CustomControl {
    Q_OBJECT
public:
    ccOszillograph(gui::Window *owner, int id);

    // A drawing goes on while this is true. Closing the window lowers it for good.
    bool lWeiter() const { return m_lWeiter && !stopRequested(); }
    bool lWeiter(bool value)
    {
        m_lWeiter = value;
        return m_lWeiter;
    }

    void Expose(gui::ExposeEvent *event) override;
    bool PaintBackground(gui::HDC dc) override;
    void DrawGrid(gui::HDC dc);
    void DrawCenterLine(gui::HDC dc);

    std::uint32_t nBreite() const { return m_nBreite; }
    std::uint32_t nHoehe() const { return m_nHoehe; }
    std::uint32_t nRasterX() const { return m_nRasterX; }
    std::uint32_t nRasterY() const { return m_nRasterY; }

private:
    std::uint32_t m_nBreite;
    std::uint32_t m_nHoehe;
    std::uint32_t m_nRasterX;
    std::uint32_t m_nRasterY;
    bool m_lWeiter = true;
};
