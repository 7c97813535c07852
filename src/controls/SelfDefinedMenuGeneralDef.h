#ifndef TALVOGUITOOLKIT_CONTROLS_SELFDEFINEDMENUGENERALDEF_H
#define TALVOGUITOOLKIT_CONTROLS_SELFDEFINEDMENUGENERALDEF_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPixmap>

namespace TalvoGUIToolkit {
namespace SelfDefinedMenuGeneralDef {

// One entry of a list pop-up menu.
struct TALVOGUITOOLKIT_EXPORT StructItemParams
{
    QPixmap pixItemIcon;                   // null: no icon
    QString strItemText;                   // also the entry's tool tip
    int nItemId = 0;                       // reported when the entry is chosen
    QList<StructItemParams> listSubItems;  // the submenu's entries; empty for a plain entry
};

// The look of a list pop-up menu; lengths in pixels.
struct TALVOGUITOOLKIT_EXPORT StructUiParams
{
    StructUiParams();

    int nItemHeight;        // row height, and the vertical step between submenu positions
    int nIconWidth;
    int nIconHeight;
    int nArrowWidth;
    int nArrowHeight;
    int nLeftMargin;        // x of the icon, or of the text in a row without icon
    int nArrowRightMargin;  // between the arrow and the row's right edge
    int nTextRightMargin;   // after the text in a row without arrow
    int nIconTextSpacing;
    int nTextArrowSpacing;
    int nMaxWidth;          // widest content before the width stops growing
    int nTextExtraWidth;    // added to the text's width when sizing and to its drawing rectangle
    int nExtraHeight;       // added to the rows' total height
    int nExtraWidth;        // added to the widest row
    int nSubMenuSpacing;    // horizontal gap between a menu and its submenu
    QColor colorText;
    QPixmap pixArrow;       // the submenu arrow
    QFont font;
};

} // namespace SelfDefinedMenuGeneralDef
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SELFDEFINEDMENUGENERALDEF_H
