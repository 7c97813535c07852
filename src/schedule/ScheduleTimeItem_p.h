#ifndef TALVOGUITOOLKIT_SCHEDULE_SCHEDULETIMEITEM_P_H
#define TALVOGUITOOLKIT_SCHEDULE_SCHEDULETIMEITEM_P_H

#include "TalvoGUIToolkitGlobal.h"
#include "schedule/ScheduleData.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QTime>
#include <QtWidgets/QGraphicsObject>

namespace TalvoGUIToolkit {

class ScheduleDayScene;

// One segment of a day row: a bar of its type's colour covering [x, x + width) of the row. Its body
// drags to move it, its edge zones to change its start or end, both snapped to steps in pixels and
// held between its neighbours and the row's ends. Exported for tests only.
class TALVOGUITOOLKIT_EXPORT ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT

public:
    // Steps below 2 pixels follow the mouse pixel by pixel.
    ScheduleTimeItem(int moveStep, int resizeStep, ScheduleDayScene* scene);
    ~ScheduleTimeItem() override;

    // Places the segment with its start rounded down and its end rounded up to the resize step,
    // kept inside the row.
    void SetPosAndWidth(int x, int width);
    // Places the segment as given, without snapping.
    void SetGeometry(int x, int width);
    // The times of the segment's two edges; a null pointer is skipped.
    void GetTimes(QTime* start, QTime* end);
    // The cursor for a point in item coordinates: Qt::SizeHorCursor in an edge zone (m_nEdge tells
    // which: -1 left, 1 right, 0 both), else Qt::OpenHandCursor.
    int HitTest(QPointF point);
    // Drag offsets (x only) limited by the row's ends and the neighbours.
    QPointF LimitMove(QPointF offset);
    QPointF LimitResize(QPointF offset);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRectF m_rcScene;
    int m_nWidth = 0;
    bool m_bMoving = false;
    QPointF m_ptMovePress;
    bool m_bResizing = false;
    QPointF m_ptResizePress;
    // The edge of the last hit test: -1 left, 1 right, 0 both zones.
    int m_nEdge = -1;
    QPointF m_ptPressPos;
    int m_nPressWidth = 0;
    ScheduleDayScene* m_pScene;
    QTime m_timeStart;
    QTime m_timeEnd;
    bool m_bEditable = true;
    ScheduleData::ScheduleItemType m_eType = ScheduleData::Continuous;
    int m_nMoveStep;
    int m_nResizeStep;

Q_SIGNALS:
    // On a press and on every change: start, end and the global mouse position.
    void SignalTimeItemChange(QTime start, QTime end, QPoint globalPos);
    // The segment was moved or resized.
    void SignalTimeItemModify();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The time of a row position: 00:00 at or left of the row's start, 23:59:59 at or right of its
    // end, else whole minutes.
    QTime PosToTime(int x) const;
    // The offsets a body drag may take from its press: up to the row's ends and the neighbours.
    void MoveLimits(int* low, int* high) const;
    // The offsets the dragged edge may take: up to the row's ends and the neighbours, leaving one
    // resize step of width.
    void ResizeLimits(int* low, int* high) const;
    // The cursor of every view of the row that has the mouse over it; Qt::BitmapCursor unsets it.
    void SetViewCursors(Qt::CursorShape shape);
    // The signals wait while a view of the row handles an event.
    void EmitChange(const QPoint& globalPos);
    void EmitModify();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_SCHEDULE_SCHEDULETIMEITEM_P_H
