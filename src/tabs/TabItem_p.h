#ifndef TALVOGUITOOLKIT_TABS_TABITEM_P_H
#define TALVOGUITOOLKIT_TABS_TABITEM_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsObject>

class QGraphicsSceneDragDropEvent;

namespace TalvoGUIToolkit {

// One tab of a CTabScene: paints its state pixmap, icon, text, close button, separator and drop
// marker, and reports presses on it or its close zone and drops of a dragged tab. The scene sets its
// fields at every layout. Exported for tests only.
class TALVOGUITOOLKIT_EXPORT CTabItem : public QGraphicsObject
{
    Q_OBJECT

public:
    CTabItem(const QIcon& icon, const QString& text);
    ~CTabItem() override;

    // Horizontal strip: (icon ? 54 : 20) + the text's width in the scene's font + 20 wide, 41 high.
    // Vertical strip: the scene's width by 44 (and the scene's font takes a pixel size of 13).
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The text, elided at the right to width in the painter's font when it does not fit.
    QString ElidedText(QPainter* painter, int width);

    // Whether a point in item coordinates closes the tab rather than selecting it.
    bool IsInCloseZone(const QPointF& pos);
    // Tells the scene that the size has changed since the last call (font, strip); the current size.
    QRectF SyncGeometry();

    QString m_strText;
    QString m_strTips;
    QIcon m_icon;
    bool m_bSelected = false;
    bool m_bDropMark = false;
    bool m_bDropBefore = false;
    bool m_bCloseHover = false;
    bool m_bFixed = false;
    QRectF m_rectClose;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    bool m_bCloseVisible = true;
    QColor m_colorText{0x99, 0x99, 0x99};
    QColor m_colorSelText{0xff, 0xff, 0xff};
    int m_nDirection = Qt::LeftToRight;

Q_SIGNALS:
    // A press outside the close zone; the tab is selected already.
    void SignalItemSelected();
    // A press in the close zone, whether or not the button is drawn.
    void SignalCloseTabItem();
    // A tab dropped on this one: the drag's "TabItemIndex" and whether the marker was on the leading side.
    void SignalDragDropItem(int index, bool before);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    bool IsVertical() const;
    QRectF CloseRect(const QRectF& rect) const;
    void PaintVertical(QPainter* painter, const QStyleOptionGraphicsItem* option, const QPixmap& state,
                       const QRectF& rect);
    void PaintHorizontal(QPainter* painter, const QPixmap& state, const QRectF& rect);

    QRectF m_rectGeometry;
};

// Whether a drag carries a tab: its "TabItemData" property is valid. Accepting sets the move action.
bool AcceptTabDrag(QGraphicsSceneDragDropEvent* event);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TABS_TABITEM_P_H
