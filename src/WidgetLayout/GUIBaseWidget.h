#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_GUIBASEWIDGET_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_GUIBASEWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/LayoutElementConfig.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

class QDropEvent;

namespace TalvoGUIToolkit {

class CAnimLayoutItem;
class CBaseItemAnimDirector;
class CGeometryAnimator;

// The kind of a cell, as CGUIBaseWidget::WidgetTypes() answers it.
enum WidgetType : int {
    WIDGET_TYPE_PLAY = 0,
    WIDGET_TYPE_MAP = 1,
    WIDGET_TYPE_OTHER = 2,
    WIDGET_TYPE_INTERNAL = 1000,
    WIDGET_TYPE_SILENCE = 1001
};

// The base of every cell of the animated layout manager. It carries the cell's place in the grid,
// its tile number, its selection state and border colours, reports mouse and drag-and-drop events
// as signals for the manager, and shows resize cursors over its 2-pixel border ring when it may be
// dragged. Host cells implement ClosePlayWnd(), GetWidgetPixmap() and ShowTileNumber(bool).
// The cell never moves itself: the manager moves it through its animator.
class TALVOGUITOOLKIT_EXPORT CGUIBaseWidget : public QFrame
{
    Q_OBJECT
    // Written without a repaint; both start as invalid colours.
    Q_PROPERTY(QColor m_color_selected_border_ READ GetSelectedBorderColor WRITE SetSelectedBorderColor)
    Q_PROPERTY(QColor m_color_unselected_border_ READ GetUnSelectedBorderColor WRITE SetUnSelectedBorderColor)

public:
    explicit CGUIBaseWidget(QWidget* parent = nullptr, bool allowDragDrop = false, bool selectable = false);
    ~CGUIBaseWidget() override;

    // Emits SignalTileNumberChanged when the number changes.
    void SetTileNumber(int number);
    int GetTileNumber() const;
    // Emits SignalPositionChanged when the position index changes.
    void NotifyPositionChangedPrivate(int index);

    // The cell's animator, created on first call (a QObject child of the cell). An existing
    // animator is bound to `director` when that is not null.
    CGeometryAnimator* GetAnimator(CBaseItemAnimDirector* director);
    void SetAnimLayoutItem(CAnimLayoutItem* item);
    QPointer<CAnimLayoutItem> GetAnimLayoutItem() const;

    // Both repaint.
    void SetSelected(bool selected);
    void SetSelectable(bool selectable);
    // These store their flag without repainting.
    void SetMaskable(bool maskable);
    bool IsMaskable() const;
    void SetWndOnWall(bool onWall);
    void SetIsTrackWnd(bool trackWnd);

    QColor GetSelectedBorderColor() const;
    void SetSelectedBorderColor(const QColor& color);
    QColor GetUnSelectedBorderColor() const;
    void SetUnSelectedBorderColor(const QColor& color);

    virtual WidgetType WidgetTypes();
    // Closes whatever the cell shows; the manager calls it when the cell leaves the layout.
    virtual void ClosePlayWnd() = 0;
    // The picture shown while the cell is dragged and under drop hints; must not be null.
    virtual QPixmap GetWidgetPixmap() = 0;
    virtual bool AllowDragDrop() const;
    // The insets stay as the constructor set them.
    virtual void SetAllowDragDropEnabled(bool allow);
    virtual void ShowTileNumber(bool show) = 0;
    virtual void SetShutdownEnabled(bool enabled);
    virtual void DisplayWidgetMask(bool display);

protected:
    virtual void PaintBorder(bool selected);

public Q_SLOTS:
    // ClosePlayWnd(), then SignalRemoveWidget() when `remove` is true.
    void OnClosePlayWnd(bool remove = true);
    virtual void OnAnimationFinished();

protected Q_SLOTS:
    // Emits SignalWndSelected() when the cell is selectable and not on a video wall.
    virtual void OnMousePressed();

Q_SIGNALS:
    void SignalPositionChanged(int newIndex, int oldIndex);
    void SignalTileNumberChanged(int newNumber, int oldNumber);
    void SignalRemoveWidget();
    // The point is the drop position in the parent's (the container's) coordinates. The cell
    // neither accepts nor ignores the drop; the receiver does.
    void SignalDropEventPrivate(QDropEvent* event, QPoint point);
    void SignalDragEnterPrivate();
    void SignalDragLeavePrivate();
    void SignalDragMovePrivate();
    void SignalMousePressed();
    void SignalWndSelected();
    // Once the resize has been handled (queued).
    void SignalWndResize();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // The cell's place in the grid; the manager reads and writes it directly.
    struLayoutElementData m_layoutElement;

protected:
    bool m_bShutdownEnabled = true;
    QPointer<CGeometryAnimator> m_pAnimator;
    QPointer<CAnimLayoutItem> m_pAnimLayoutItem;
    int m_nTileNumber = -1;
    bool m_bAllowDragDrop = false;
    bool m_bMaskable = true;
    bool m_bSelectable = false;
    bool m_bSelected = false;
    bool m_bWndOnWall = false;
    bool m_bTrackWnd = false;
    QColor m_color_selected_border_;
    QColor m_color_unselected_border_;
    // Where the border lines are drawn, from each edge: 2 with drag and drop, else 1.
    int m_nLeftInset = 1;
    int m_nRightInset = 1;
    int m_nTopInset = 1;
    int m_nBottomInset = 1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_GUIBASEWIDGET_H
