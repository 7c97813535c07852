#ifndef TALVOGUITOOLKIT_WIDGETS_WIDGETITEM_H
#define TALVOGUITOOLKIT_WIDGETS_WIDGETITEM_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QLayoutItem>

namespace TalvoGUIToolkit {

// A widget item that, given Qt::AlignHCenter, centres its widget on the horizontal centre of the
// widget's parent rather than of the rectangle the layout hands it; it never starts left of that
// rectangle and may reach past its right edge. Its own alignment is separate from
// QLayoutItem::alignment(), which it leaves at 0.
class TALVOGUITOOLKIT_EXPORT CWidgetItem : public QWidgetItem
{
public:
    CWidgetItem(QWidget* widget, Qt::Alignment alignment);
    ~CWidgetItem() override;

    void setGeometry(const QRect& rect) override;

private:
    Qt::Alignment m_alignment;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_WIDGETITEM_H
