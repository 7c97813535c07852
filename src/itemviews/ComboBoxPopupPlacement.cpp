/*
 * Computes the global rectangle in which a combo box's pop-up opens. Width and x are settled first
 * and limited to the screen, then the height and the side of the box are chosen. Without a known
 * screen the wanted size is used as it is.
 */
#include "itemviews/ComboBoxPopupPlacement_p.h"

#include "Core/Screens.h"

#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

QRect ComboPopupGeometry(const QWidget& box, const CComboPopupRequest& request)
{
    const QRect screen = CScreens::AvailableGeometry(CScreens::ScreenNumber(&box));
    int anchorHeight = box.height();
    int width = box.width();
    // Starts two pixels above the box's lower edge. The 2 in the terms below makes up for it, so a
    // flipped pop-up ends right at the box's top.
    QPoint pos = box.mapToGlobal(QPoint(0, box.height() - 2));
    if (!request.anchor.isNull()) {
        anchorHeight = request.anchor.height();
        width = request.anchor.width();
        pos = box.mapToGlobal(box.isRightToLeft() ? request.anchor.bottomRight() : request.anchor.bottomLeft());
    }
    if (request.width != -1)
        width = request.width;
    if (!screen.isNull()) {
        width = qMin(width, screen.width());
        if (pos.x() + width > screen.right() + 1)
            pos.setX(screen.right() + 1 - width);
        pos.setX(qMax(pos.x(), screen.left()));
    }

    int height = qMax(request.height, request.minimumHeight);
    if (request.placement == CComboPopupRequest::AlwaysAbove) {
        pos.ry() -= height + anchorHeight - 2;
    } else if (!screen.isNull()) {
        const int above = pos.y() - anchorHeight - screen.top() + 2;
        const int below = screen.bottom() - pos.y();
        // With 300 wanted, 200 below and 250 above, the pop-up flips and is 250 high; with 150
        // above it stays below, 200 high.
        if (height > below) {
            height = qMin(qMax(above, below), height);
            if (above > below)
                pos.ry() -= height + anchorHeight - 2;
        }
    }
    const int x = request.alignRight ? pos.x() + box.width() - width : pos.x();
    return QRect(x, pos.y(), width, height);
}

} // namespace TalvoGUIToolkit
