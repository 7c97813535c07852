#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_MASKWIDGET_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_MASKWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

// A label that draws drop hints: pictures placed on a grid of units inside a 30-pixel margin,
// 2 pixels apart, at opacity 0.8, under the label's own content (text or pixmap). The manager
// uses it for the drop-hint overlay and the floating drag picture.
// Internal to the library; exported so that the library's tests reach it under hidden visibility.
class TALVOGUITOOLKIT_EXPORT CMaskWidget : public QLabel
{
    Q_OBJECT

public:
    // One picture and the unit rectangle it covers.
    struct MaskItem
    {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        QPixmap pixmap;
    };

    explicit CMaskWidget(QWidget* parent);
    ~CMaskWidget() override;

    // Grid 0 x 0, no items, label cleared.
    void ClearMaskItems();
    void AddMaskItem(int row, int column, int rowSpan, int columnSpan, const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;

public:
    // The grid the items are drawn in; the manager sets it directly. No items are drawn while
    // either is 0.
    int m_nRowCount = 0;
    int m_nColumnCount = 0;
    QList<MaskItem> m_listMaskItems;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_MASKWIDGET_H
