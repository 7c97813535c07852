#ifndef TALVOGUITOOLKIT_TIMELINE_CHARTAXIS_H
#define TALVOGUITOOLKIT_TIMELINE_CHARTAXIS_H

#include "TalvoGUIToolkitGlobal.h"

namespace TalvoGUIToolkit {

class CAxisPanel;

// One axis of a chart panel: maps values to pixels along the panel's plot rectangle.
struct TALVOGUITOOLKIT_EXPORT ChartAxis
{
    // Pixel of value v. Offsets beyond 2^30 pixels are clamped first, so far-away values (the unset
    // edit range is all bits set) stay far off the pixmap instead of overflowing.
    int ValueToPixel(double v) const;
    // Takes the pixel extent from the panel's plot rectangle and recomputes the scale.
    void Update();

    CAxisPanel* m_pPanel = nullptr;
    double m_dMin = 0;
    double m_dMax = 100;
    bool m_bHorizontal = true;
    bool m_bReversed = false;
    bool m_bScaled = true;
    int m_nStartPixel = 0;
    int m_nEndPixel = 0;
    int m_nLength = 0;
    double m_dPixelPerValue = 0;
    double m_dRange = 0;
    // Opacity of record segments drawn against this axis; the edit range lowers it.
    double m_dFillOpacity = 1.0;
    double m_dDimOpacity = 0.12;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_CHARTAXIS_H
