#ifndef TALVOGUITOOLKIT_DIALOGS_COMMONMASK_P_H
#define TALVOGUITOOLKIT_DIALOGS_COMMONMASK_P_H

// Internal to the library. MaskConnectorGeometry is exported only so that the library's own tests
// can reach it under hidden visibility; hosts do not include this header.

#include "dialogs/CommonMask.h"

#include <QtCore/QLine>
#include <QtCore/QPointer>
#include <QtGui/QPolygon>

class QLabel;

namespace TalvoGUIToolkit {

class CCommonMaskTextWidget;

// The connector from a step's picture to the top centre of the text box: a 7 x 7 dot beside the
// picture, a polyline from the dot to the box, and a short tick across the box's top centre.
struct MaskConnector
{
    QRect dot;
    QPolygon line;
    QLine tick;
};

// Rectangles in the mask's coordinates; the mask's width places the bend of a line that goes
// round the right of the box.
TALVOGUITOOLKIT_EXPORT MaskConnector MaskConnectorGeometry(const QRect& picture, const QRect& box, int maskWidth);

class CCommonMaskPrivate
{
    Q_DECLARE_PUBLIC(CCommonMask)

public:
    explicit CCommonMaskPrivate(CCommonMask* owner);
    virtual ~CCommonMaskPrivate();

    CCommonMask* q_ptr;
    QPointer<QWidget> m_pMaskWidget;
    QPointer<QWidget> m_pRootWindow;
    QLabel* m_pPictureLabel;
    QList<MaskElement> m_steps;
    CCommonMaskTextWidget* m_pTextWidget;
    int m_nCurrentStep = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_COMMONMASK_P_H
