/*
 * Holds what CIConButton paints from: the pixmap and colour last chosen, and the text, layout, fit
 * and border settings. The choices per state stay in the button's own maps.
 */
#ifndef TALVOGUITOOLKIT_BUTTON_I_CONBUTTON_P_H
#define TALVOGUITOOLKIT_BUTTON_I_CONBUTTON_P_H

#include "Button/IConButton.h"

namespace TalvoGUIToolkit {

class CIConButtonPrivate
{
public:
    QPixmap m_currentPixmap;
    // Invalid: the painter's own pen.
    QColor m_currentTextColor;
    CIConButton::LayoutDirection m_eLayoutDirection = CIConButton::PixmapFirst;
    QString m_strText;
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
    int m_nTopMargin = 0;
    int m_nBottomMargin = 0;
    int m_nSpace = 4;
    bool m_bFitWidth = true;
    bool m_bFitHeight = true;
    bool m_bBorderVisible = true;
    // True from a left press until its release.
    bool m_bSelected = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_I_CONBUTTON_P_H
