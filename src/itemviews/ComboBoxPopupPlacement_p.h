#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXPOPUPPLACEMENT_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXPOPUPPLACEMENT_P_H

// Internal to the library: where the combo boxes' own pop-ups open.

#include <QtCore/QRect>

class QWidget;

namespace TalvoGUIToolkit {

struct CComboPopupRequest
{
    enum Placement {
        // Under the box; when it does not fit there, shrunk to the larger room, and above the box
        // when there is more room above.
        FitOrFlip,
        // Always above the box, never shrunk.
        AlwaysAbove
    };

    // The part of the box the pop-up hangs from; a null rectangle stands for the whole box.
    QRect anchor;
    // The wanted width; -1 takes the anchor's (or the box's) width.
    int width = -1;
    // The wanted height, raised to minimumHeight.
    int height = 0;
    int minimumHeight = 0;
    Placement placement = FitOrFlip;
    // Lines the pop-up up with the box's right edge (the library reading right to left).
    bool alignRight = false;
};

// The pop-up's global geometry, within the available geometry of the box's screen as the screens
// seam reports it.
QRect ComboPopupGeometry(const QWidget& box, const CComboPopupRequest& request);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXPOPUPPLACEMENT_P_H
