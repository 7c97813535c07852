#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_INTERNALWIDGET_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_INTERNALWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/GUIBaseWidget.h"

class QLabel;

namespace TalvoGUIToolkit {

// An empty unit of the manager's grid, or one of the two edge strips around it. Neither
// draggable nor selectable. Only units show a tile number ("%02d", top left).
// Internal to the library; exported so that the library's tests reach it under hidden visibility.
class TALVOGUITOOLKIT_EXPORT CInternalWidget : public CGUIBaseWidget
{
    Q_OBJECT

public:
    CInternalWidget(QWidget* parent, bool isEdge);
    ~CInternalWidget() override;

    WidgetType WidgetTypes() override;
    void ClosePlayWnd() override;
    // grab() of the whole cell.
    QPixmap GetWidgetPixmap() override;
    // Does nothing on an edge strip.
    void ShowTileNumber(bool show) override;

public Q_SLOTS:
    void OnChangeTitleNum(int newNumber, int oldNumber);

private:
    QPointer<QLabel> ptr_label_;
    bool m_bEdge = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_INTERNALWIDGET_H
