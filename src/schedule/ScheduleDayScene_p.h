#ifndef TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDAYSCENE_P_H
#define TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDAYSCENE_P_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/PendingEmits_p.h"
#include "schedule/ScheduleData.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QTime>
#include <QtWidgets/QGraphicsScene>

namespace TalvoGUIToolkit {

class ScheduleTimeItem;

// One day row of the schedule editor: a 576 x 14 scene on a 24-hour axis (150 seconds a pixel)
// holding the row's segments. Dragging over free space draws a new segment of the current type.
// The frame reads and writes the fields directly. Exported for tests only.
class TALVOGUITOOLKIT_EXPORT ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT

public:
    ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* parent = nullptr);
    ~ScheduleDayScene() override;

    // Adds a segment snapped to the resize step; nothing when end maps at or before start. The
    // maximum count is not checked.
    void AddTimeItem(QTime start, QTime end, ScheduleData::ScheduleItemType type);
    // qRound((hour * 60 + minute) * width / 1440); seconds are ignored.
    int TimeToPos(QTime time);
    // Given to every segment of the row and to those created later.
    void SetEditable(bool editable);
    // The row's segments in the order they were added.
    QList<ScheduleTimeItem*> TimeItems() const;
    // Deletes every segment, ending a drawing in progress; a change of the selection is reported
    // once all are gone, so that a slot may delete the row.
    void RemoveTimeItems();
    // The right edge of the segment before item and the left edge of the segment after it, in the
    // order of their x; the row's ends where there is none.
    void NeighbourEdges(const ScheduleTimeItem* item, qreal* previousRight, qreal* nextLeft) const;

    bool m_bDrawing = false;
    bool m_bEditable = true;
    qreal m_dX;
    qreal m_dY;
    qreal m_dWidth;
    qreal m_dHeight;
    ScheduleTimeItem* m_pDrawingItem = nullptr;
    QPointF m_ptPress;
    ScheduleData::ScheduleItemType m_eCurType = ScheduleData::Continuous;
    // The editor's selected row: only it deletes and outlines its selected segments.
    bool m_bSelected = false;
    // Changed since its data were last set.
    bool m_bModified = false;
    // Most segments the user may draw.
    int m_nMaxItemNum = 8;
    int m_nSecsPerPixel;
    // Steps in pixels given to segments created afterwards; 0 does not snap.
    int m_nMoveStep = 0;
    int m_nResizeStep = 0;
    // Signals of the scene and its segments raised while a view handles an event wait until the
    // view is done: a slot may delete the view, the scene or a segment.
    CPendingEmits m_pendingEmits{this};

Q_SIGNALS:
    // Relayed from a segment: its start, end and the global mouse position.
    void SignalTimeItemChange(QTime start, QTime end, QPoint globalPos);
    void SignalTimeItemDeleteSelect();
    // Never emitted.
    void SceneSelectChaned();
    // true on every step of m_bModified from false to true; false when the frame resets it.
    void SetSaveBtnEnable(bool enable);
    // Whether any segment is selected, on every selection change.
    void SignalScenceSelect(bool selected);

public Q_SLOTS:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleData::ScheduleItemType type);
    void OnTimeItemModify();
    // Only in the selected row: deletes its selected segments and counts as a change.
    void DeleteSelectItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Sets m_bModified, announcing the first change.
    void MarkModified();
    // The mouse position held between the drawn segment's neighbours and the row's ends.
    QPointF LimitDragPos(const QPointF& pos);
    // A segment of the row's steps and editability, added and connected.
    ScheduleTimeItem* CreateTimeItem(ScheduleData::ScheduleItemType type);
    // Each deletion of a selected segment changes the selection: its signal waits until all are
    // gone.
    void DeleteItems(const QList<QGraphicsItem*>& segments);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDAYSCENE_P_H
