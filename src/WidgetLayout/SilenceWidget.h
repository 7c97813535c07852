#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_SILENCEWIDGET_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_SILENCEWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/GUIBaseWidget.h"

class QLabel;
class QPushButton;

namespace TalvoGUIToolkit {

// An idle placeholder cell of the manager's pool, standing where no host cell plays: a dark cell
// with its tile number top left and a close button top right. Draggable, not selectable.
// Internal to the library; exported so that the library's tests reach it under hidden visibility.
class TALVOGUITOOLKIT_EXPORT CSilenceWidget : public CGUIBaseWidget
{
    Q_OBJECT

public:
    explicit CSilenceWidget(QWidget* parent);
    ~CSilenceWidget() override;

    WidgetType WidgetTypes() override;
    // Emits SignalSilenceWidgetClosed with the cell's position index.
    void ClosePlayWnd() override;
    // grab() of the whole cell.
    QPixmap GetWidgetPixmap() override;
    void ShowTileNumber(bool show) override;
    // Shows or hides the close button.
    void SetShutdownEnabled(bool enabled) override;

Q_SIGNALS:
    void SignalSilenceWidgetClosed(int index);

public Q_SLOTS:
    void OnChangeTitleNum(int newNumber, int oldNumber);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QLabel> ptr_title_label_;
    QPointer<QPushButton> ptr_close_button_;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_SILENCEWIDGET_H
