#include "schedule/ScheduleDayScene_p.h"

#include "schedule/ScheduleTimeItem_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsSceneMouseEvent>

namespace TalvoGUIToolkit {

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

ScheduleDayScene::~ScheduleDayScene() = default;

void ScheduleDayScene::AddTimeItem(QTime start, QTime end, ScheduleData::ScheduleItemType type)
{
    const int x = TimeToPos(start);
    const int width = TimeToPos(end) - x;
    if (width < 1)
        return;
    CreateTimeItem(type)->SetPosAndWidth(x, width);
}

int ScheduleDayScene::TimeToPos(QTime time)
{
    return qRound((time.hour() * 60 + time.minute()) * width() / 1440.0);
}

void ScheduleDayScene::SetEditable(bool editable)
{
    m_bEditable = editable;
    for (QGraphicsItem* item : items()) {
        if (auto* timeItem = qobject_cast<ScheduleTimeItem*>(item->toGraphicsObject()))
            timeItem->m_bEditable = editable;
    }
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    Q_EMIT SignalScenceSelect(!selectedItems().isEmpty());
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
    if (!m_bSelected)
        return;
    qDeleteAll(selectedItems());
    const QPointer<ScheduleDayScene> guard(this);
    MarkModified();
    if (guard)
        Q_EMIT SignalTimeItemDeleteSelect();
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}

void ScheduleDayScene::MarkModified()
{
    if (m_bModified)
        return;
    m_bModified = true;
    Q_EMIT SetSaveBtnEnable(true);
}

QPointF ScheduleDayScene::LimitDragPos(const QPointF& pos)
{
    return pos;
}

ScheduleTimeItem* ScheduleDayScene::CreateTimeItem(ScheduleData::ScheduleItemType type)
{
    auto* item = new ScheduleTimeItem(m_nMoveStep, m_nResizeStep, this);
    item->m_bEditable = m_bEditable;
    item->m_eType = type;
    item->update();
    addItem(item);
    connect(item, &ScheduleTimeItem::SignalTimeItemChange, this, &ScheduleDayScene::SignalTimeItemChange);
    connect(item, &ScheduleTimeItem::SignalTimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return item;
}

} // namespace TalvoGUIToolkit
