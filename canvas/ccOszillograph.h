#pragma once

#include <gui/CustomControl.h>
#include <gui/Gdi.h>

#include <cstdint>

class DrawingHalt;

// The oscilloscope screen every curve is drawn on: a mid-grey surface with a light ten-by-ten grid
// and a yellow centre cross. Its size is rounded down to multiples of 10 pixels when it is made.
// lWeiter is the continue flag by which a window asks a running drawing to stop.
//
// A running drawing can be halted and let on step by step (DrawingHalt); the context menu holds
// halting and single steps.
class ccOszillograph : public gui::CustomControl {
    Q_OBJECT
public:
    ccOszillograph(gui::Window *owner, int id);

    DrawingHalt *halting() const { return m_halting; }

    // A drawing goes on while this is true. Closing the window lowers it for good.
    bool lWeiter() const { return m_lWeiter && !stopRequested(); }
    bool lWeiter(bool value)
    {
        m_lWeiter = value;
        return m_lWeiter;
    }
    bool drawingGoesOn() const override { return lWeiter(); }

    // Wipes the whole canvas for a drawing that is about to start (in the next event processing,
    // as every repaint) and counts the wipe. A drawing notes the count when it starts; when the count
    // has changed under it, a newer drawing has wiped the canvas and the older one ends.
    void wipeForNewDrawing();
    std::uint64_t drawingWipes() const { return m_drawingWipes; }

    void Expose(gui::ExposeEvent *event) override;
    bool PaintBackground(gui::HDC dc) override;
    void DrawGrid(gui::HDC dc);
    void DrawCenterLine(gui::HDC dc);

    std::uint32_t nBreite() const { return m_nBreite; }
    std::uint32_t nHoehe() const { return m_nHoehe; }
    std::uint32_t nRasterX() const { return m_nRasterX; }
    std::uint32_t nRasterY() const { return m_nRasterY; }

protected:
    void addContextMenuEntries(QMenu *menu) override;

private:
    std::uint32_t m_nBreite;
    std::uint32_t m_nHoehe;
    std::uint32_t m_nRasterX;
    std::uint32_t m_nRasterY;
    bool m_lWeiter = true;
    std::uint64_t m_drawingWipes = 0;
    DrawingHalt *m_halting;
};
