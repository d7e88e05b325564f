// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPaintDevice.h"

#include "SvgPaintEngine.h"

namespace gui {

namespace {

// The page's resolution: SVG's user unit is the CSS pixel, 96 to the inch.
constexpr int Dpi = 96;

} // namespace

// The output is only kept as a pointer and is not deleted here, so it must stay valid until
// painting has ended. The engine belongs to the device and is reused by each painter opened on it.
SvgPaintDevice::SvgPaintDevice(QIODevice *output, QSize size, QRect viewBox)
    : m_output(output)
    , m_size(size)
    , m_viewBox(viewBox)
    , m_engine(std::make_unique<SvgPaintEngine>())
{
}

// Defined here, where SvgPaintEngine is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
SvgPaintDevice::~SvgPaintDevice() = default;

void SvgPaintDevice::setTitle(const QString &title)
{
    // Read only when the engine writes the document, so it may be set until the painter ends.
    m_title = title;
}

void SvgPaintDevice::setDescription(const QString &description)
{
    m_description = description;
}

QPaintEngine *SvgPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int SvgPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // An inch has 25.4 mm: 960 pixels give 254 mm.
        return qRound(m_size.width() * 25.4 / Dpi);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / Dpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return Dpi;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace gui
