/*
 * Keeps one day's segments on a pixel axis and turns mouse drags into new ones. A press on free
 * space arms a drawing, the first move creates the segment, later moves stretch it between its
 * neighbours, and the release ends it. Segments loaded from data and drawn ones both come from
 * CreateTimeItem, so they share the row's steps, editability and connections. Signals emitted here
 * go through m_pendingEmits, and code that continues after calling out checks a QPointer, because
 * a slot may delete the scene.
 */
#include "schedule/ScheduleDayScene_p.h"

#include "schedule/ScheduleTimeItem_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <algorithm>

namespace TalvoGUIToolkit {

// The seconds per pixel are cut to an integer: 86400 / 576 gives exactly 150. A width of 0 or less
// stores 0 instead of dividing, and ScheduleFrame then sets both steps to 0.
ScheduleDayScene::ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent)
    , m_dX(x)
    , m_dY(y)
    , m_dWidth(width)
    , m_dHeight(height)
    , m_nSecsPerPixel(width > 0 ? int(86400.0 / width) : 0)
{
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The segments go while the scene is whole; removing a selected one reports no selection.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
    clear();
}

void ScheduleDayScene::AddTimeItem(QTime start, QTime end, ScheduleData::ScheduleItemType type)
{
    // Both ends are rounded on their own, so segments that meet in time also meet in pixels. At
    // width 576, 08:00 to 09:30 gives 192 and 228, a width of 36. An end of 00:00 maps to 0 and
    // adds nothing.
    const int x = TimeToPos(start);
    const int width = TimeToPos(end) - x;
    if (width < 1)
        return;
    CreateTimeItem(type)->SetPosAndWidth(x, width);
}

int ScheduleDayScene::TimeToPos(QTime time)
{
    // At width 576 a minute is 0.4 pixel: 00:01 rounds to 0, 00:02 to 1 and 23:59 to 576, the
    // right end.
    return qRound((time.hour() * 60 + time.minute()) * width() / 1440.0);
}

void ScheduleDayScene::SetEditable(bool editable)
{
    m_bEditable = editable;
    for (ScheduleTimeItem* item : TimeItems())
        item->m_bEditable = editable;
}

QList<ScheduleTimeItem*> ScheduleDayScene::TimeItems() const
{
    // Items that are no graphics objects give null here and are skipped. The result is a separate
    // list, so callers may add or delete segments while walking it.
    QList<ScheduleTimeItem*> timeItems;
    for (QGraphicsItem* item : items(Qt::AscendingOrder)) {
        if (auto* timeItem = qobject_cast<ScheduleTimeItem*>(item->toGraphicsObject()))
            timeItems.append(timeItem);
    }
    return timeItems;
}

void ScheduleDayScene::RemoveTimeItems()
{
    // The drawing is dropped before the deletion, or the next mouse move would use a deleted
    // segment.
    m_bDrawing = false;
    m_pDrawingItem = nullptr;
    DeleteItems(items());
}

void ScheduleDayScene::NeighbourEdges(const ScheduleTimeItem* item, qreal* previousRight, qreal* nextLeft) const
{
    QList<ScheduleTimeItem*> ordered = TimeItems();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ScheduleTimeItem* left, const ScheduleTimeItem* right) { return left->x() < right->x(); });
    // An item that is not in the scene has index -1 and gets both row ends. With segments at 0..48
    // and 96..144, an item at 60 gets 48 and 96.
    const int index = ordered.indexOf(const_cast<ScheduleTimeItem*>(item));
    const auto edges = [](const ScheduleTimeItem* neighbour) {
        return neighbour->mapRectToScene(QRectF(0, 0, neighbour->m_nWidth, neighbour->m_rcScene.height()));
    };
    *previousRight = index > 0 ? edges(ordered.at(index - 1)).right() : sceneRect().left();
    *nextLeft = index >= 0 && index + 1 < ordered.size() ? edges(ordered.at(index + 1)).left() : sceneRect().right();
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    // Read now and captured by value, so a delayed signal still carries the state at the time of
    // this change.
    const bool selected = !selectedItems().isEmpty();
    m_pendingEmits.Emit([this, selected] { Q_EMIT SignalScenceSelect(selected); });
}

void ScheduleDayScene::OnTypeChange(ScheduleData::ScheduleItemType type)
{
    m_eCurType = type;
}

void ScheduleDayScene::OnTimeItemModify()
{
    MarkModified();
}

void ScheduleDayScene::DeleteSelectItem()
{
    // ScheduleFrame sends its delete request to every row; this test leaves the selected one to
    // act.
    if (!m_bSelected)
        return;
    const QPointer<ScheduleDayScene> guard(this);
    DeleteItems(selectedItems());
    if (!guard)
        return;
    MarkModified();
    if (guard)
        m_pendingEmits.Emit([this] { Q_EMIT SignalTimeItemDeleteSelect(); });
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointer<ScheduleDayScene> guard(this);
    QGraphicsScene::mousePressEvent(event);
    // A segment that took the press (any button) arms no drawing.
    if (!guard || event->isAccepted())
        return;
    if (selectedItems().isEmpty() && !m_bDrawing && TimeItems().size() < m_nMaxItemNum) {
        // Just the point is stored, so a click without a move leaves no segment.
        m_bDrawing = true;
        m_ptPress = event->scenePos();
        // The row takes the press that starts a drawing.
        event->accept();
    }
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointer<ScheduleDayScene> guard(this);
    QGraphicsScene::mouseMoveEvent(event);
    if (!guard || !m_bDrawing)
        return;
    // The segment must stand at the press point before LimitDragPos runs, because its neighbours
    // are found from its x.
    if (!m_pDrawingItem) {
        m_pDrawingItem = CreateTimeItem(m_eCurType);
        m_pDrawingItem->SetPosAndWidth(int(m_ptPress.x()), 1);
    }
    const QPointF limited = LimitDragPos(event->scenePos());
    int x = int(m_ptPress.x());
    int width = int(limited.x() - m_ptPress.x());
    // A drag to the left moves the start instead: pressed at 200 with the mouse at 170, the
    // segment gets x 170 and width 30.
    if (width < 0) {
        x += width;
        width = -width;
    }
    m_pDrawingItem->SetPosAndWidth(x, qMax(width, 1));
    // Snapping may pass a neighbour's edge off the grid: the segment stops there.
    qreal previousRight = 0;
    qreal nextLeft = 0;
    // The edges are read again because SetPosAndWidth may have moved the segment. If it now spans
    // 60 to 108 and the next one starts at 100, the width is cut to 40.
    NeighbourEdges(m_pDrawingItem, &previousRight, &nextLeft);
    const int start = qMax(int(m_pDrawingItem->x()), int(previousRight));
    const int end = qMin(int(m_pDrawingItem->x()) + m_pDrawingItem->m_nWidth, int(nextLeft));
    if (start != int(m_pDrawingItem->x()) || end - start != m_pDrawingItem->m_nWidth)
        m_pDrawingItem->SetGeometry(start, end - start);
    MarkModified();
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_bDrawing = false;
    m_pDrawingItem = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

void ScheduleDayScene::MarkModified()
{
    if (m_bModified)
        return;
    // Set before the signal, so a slot that causes another change does not announce it again.
    m_bModified = true;
    m_pendingEmits.Emit([this] { Q_EMIT SetSaveBtnEnable(true); });
}

QPointF ScheduleDayScene::LimitDragPos(const QPointF& pos)
{
    qreal previousRight = 0;
    qreal nextLeft = 0;
    NeighbourEdges(m_pDrawingItem, &previousRight, &nextLeft);
    // Between neighbours ending at 48 and starting at 96, a mouse at 20 gives 48 and one at 130
    // gives 96.
    qreal x = qMin(qMax(pos.x(), previousRight), nextLeft);
    if (x > sceneRect().right())
        x = sceneRect().right();
    else if (x < sceneRect().left())
        x = sceneRect().left();
    return QPointF(x, pos.y());
}

ScheduleTimeItem* ScheduleDayScene::CreateTimeItem(ScheduleData::ScheduleItemType type)
{
    auto* item = new ScheduleTimeItem(m_nMoveStep, m_nResizeStep, this);
    item->m_bEditable = m_bEditable;
    item->m_eType = type;
    item->update();
    // The scene owns the segment from here on.
    addItem(item);
    connect(item, &ScheduleTimeItem::SignalTimeItemChange, this, &ScheduleDayScene::SignalTimeItemChange);
    connect(item, &ScheduleTimeItem::SignalTimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return item;
}

void ScheduleDayScene::DeleteItems(const QList<QGraphicsItem*>& segments)
{
    m_pendingEmits.Run(nullptr, [&segments] {
        qDeleteAll(segments);
        return true;
    });
}

} // namespace TalvoGUIToolkit
