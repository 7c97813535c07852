#ifndef TALVOGUITOOLKIT_ITEMVIEWS_STYLEOPTIONVIEWITEMV5_H
#define TALVOGUITOOLKIT_ITEMVIEWS_STYLEOPTIONVIEWITEMV5_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QColor>
#include <QtWidgets/QStyleOptionViewItem>

namespace TalvoGUIToolkit {

// The option a view hands its delegate's PaintOther after painting a row: the row's option, whose
// rectangle spans the row across the viewport, and the view's grid-line settings. Its version is 5;
// its type stays SO_ViewItem.
class TALVOGUITOOLKIT_EXPORT CStyleOptionViewItemV5 : public QStyleOptionViewItem
{
public:
    enum StyleOptionVersion { Version = 5 };

    CStyleOptionViewItemV5();
    explicit CStyleOptionViewItemV5(const QStyleOptionViewItem& other);

    // Draw the grid line under the row.
    bool showGrid = true;
    QColor gridColor = QColor(214, 214, 214);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_STYLEOPTIONVIEWITEMV5_H
