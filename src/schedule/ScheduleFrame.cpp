#include "schedule/ScheduleFrame_p.h"

#include "Widgets/GuiTextCodec.h"
#include "controls/LineEdit.h"
#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleTimeItem_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kRowWidth = 576;
constexpr int kRowHeight = 14;

// The row's segments in the order they were added.
QList<ScheduleTimeItem*> TimeItems(ScheduleDayScene* scene)
{
    QList<ScheduleTimeItem*> timeItems;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (auto* timeItem = qobject_cast<ScheduleTimeItem*>(item->toGraphicsObject()))
            timeItems.append(timeItem);
    }
    return timeItems;
}

// Also ends a drawing in progress, whose segment goes with the others.
void RemoveTimeItems(ScheduleDayScene* scene)
{
    scene->m_bDrawing = false;
    scene->m_pDrawingItem = nullptr;
    qDeleteAll(TimeItems(scene));
}

} // namespace

ScheduleFrame::ScheduleFrame(QWidget* parent)
    : QFrame(parent)
    , m_pFormLayout(new QFormLayout(this))
{
    setMouseTracking(true);
    m_pFormLayout->setHorizontalSpacing(0);
    m_pFormLayout->setVerticalSpacing(9);
    m_pFormLayout->setContentsMargins(8, 15, 10, 15);
    for (int day = 0; day < 7; ++day)
        AddDayRow(day);
    m_pTimeTip = new CLineEdit(this);
    m_pTimeTip->setReadOnly(true);
    m_pTimeTip->setFixedSize(80, 22);
    m_pTimeTip->hide();
}

ScheduleFrame::~ScheduleFrame() = default;

void ScheduleFrame::AddDayRow(int day)
{
    auto* button = new QPushButton(this);
    button->setText(day == 7 ? tr("Holiday") : GetGuiLocale().dayName(day + 1, QLocale::ShortFormat));
    button->setFixedSize(50, 34);
    connect(button, &QPushButton::clicked, this, &ScheduleFrame::OnBtnClickedDay);
    m_vecDayBtns.append(button);
    auto* label = new QVBoxLayout;
    label->addSpacerItem(new QSpacerItem(10, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    label->addWidget(button);

    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("pScheduleOuter"));
    row->setFixedSize(635, 44);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(9, 26, 50, 4);

    auto* scene = new ScheduleDayScene(0, 0, kRowWidth, kRowHeight, row);
    m_vecScenes.append(scene);
    auto* view = new CGraphicsView(scene, row);
    view->setFixedSize(kRowWidth, kRowHeight);
    grid->addWidget(view);
    m_vecViews.append(view);
    const int formRow = m_pFormLayout->rowCount();
    m_pFormLayout->setLayout(formRow, QFormLayout::LabelRole, label);
    m_pFormLayout->setWidget(formRow, QFormLayout::FieldRole, row);

    connect(scene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::OnSceneSelectChaned);
    connect(scene, &ScheduleDayScene::SignalTimeItemChange, this, &ScheduleFrame::OnTimeItemChange);
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, scene, &ScheduleDayScene::DeleteSelectItem);
    connect(scene, &ScheduleDayScene::SignalTimeItemDeleteSelect, this, &ScheduleFrame::OnTimeItemDeleteSelect);
    connect(this, &ScheduleFrame::SignalTypeChange, scene, &ScheduleDayScene::OnTypeChange);
}

void ScheduleFrame::SetScheduleData(const ScheduleMap& data)
{
    m_mapData = data;
    const QPointer<ScheduleFrame> guard(this);
    for (int row = 0; row < m_vecScenes.size(); ++row) {
        ScheduleDayScene* scene = m_vecScenes.at(row);
        if (scene->m_bModified) {
            scene->m_bModified = false;
            Q_EMIT scene->SetSaveBtnEnable(false);
            if (!guard)
                return;
        }
        RemoveTimeItems(scene);
        scene->SetEditable(m_bEditable);
        const std::vector<ScheduleData> segments = data.value(row);
        int added = 0;
        for (const ScheduleData& segment : segments) {
            if (added >= m_nMaxItemNum)
                break;
            ++added;
            if (segment.m_startTime != segment.m_endTime)
                scene->AddTimeItem(segment.m_startTime, segment.m_endTime, segment.m_type);
        }
    }
}

ScheduleMap ScheduleFrame::GetScheduleData()
{
    ScheduleMap data;
    for (int row = 0; row < m_vecScenes.size(); ++row) {
        std::vector<ScheduleData>& segments = data[row];
        for (ScheduleTimeItem* item : TimeItems(m_vecScenes.at(row))) {
            ScheduleData segment;
            item->GetTimes(&segment.m_startTime, &segment.m_endTime);
            segment.m_type = item->m_eType;
            segments.push_back(segment);
        }
    }
    return data;
}

void ScheduleFrame::ClearAll()
{
    const QPointer<ScheduleFrame> guard(this);
    for (ScheduleDayScene* scene : m_vecScenes) {
        if (!scene->m_bModified) {
            scene->m_bModified = true;
            Q_EMIT scene->SetSaveBtnEnable(true);
            if (!guard)
                return;
        }
        RemoveTimeItems(scene);
    }
    m_pTimeTip->hide();
}

bool ScheduleFrame::IsModified()
{
    for (ScheduleDayScene* scene : m_vecScenes) {
        if (scene->m_bModified)
            return true;
    }
    return false;
}

void ScheduleFrame::SetMaxItemNum(int count)
{
    if (count == m_nMaxItemNum)
        return;
    m_nMaxItemNum = count;
    if (count < 0 || count > 8)
        return;
    for (ScheduleDayScene* scene : m_vecScenes)
        scene->m_nMaxItemNum = count;
}

void ScheduleFrame::SetEditable(bool editable)
{
    if (editable == m_bEditable)
        return;
    m_bEditable = editable;
    for (ScheduleDayScene* scene : m_vecScenes)
        scene->SetEditable(editable);
}

void ScheduleFrame::SetReadOnly(bool readOnly)
{
    for (CGraphicsView* view : m_vecViews)
        view->m_bReadOnly = readOnly;
}

void ScheduleFrame::SetViewCursor(const QCursor& cursor)
{
    for (CGraphicsView* view : m_vecViews)
        view->m_cursor = cursor;
}

void ScheduleFrame::SetMoveStep(int seconds)
{
    m_nMoveStepSecs = seconds;
    for (ScheduleDayScene* scene : m_vecScenes)
        scene->m_nMoveStep = scene->m_nSecsPerPixel > 0 ? seconds / scene->m_nSecsPerPixel : 0;
}

void ScheduleFrame::SetResizeStep(int seconds)
{
    m_nResizeStepSecs = seconds;
    for (ScheduleDayScene* scene : m_vecScenes)
        scene->m_nResizeStep = scene->m_nSecsPerPixel > 0 ? seconds / scene->m_nSecsPerPixel : 0;
}

void ScheduleFrame::SetSelectedScene(ScheduleDayScene* scene)
{
    Q_UNUSED(scene)
}

void ScheduleFrame::OnCheckdDay(int dayId)
{
    Q_UNUSED(dayId)
}

void ScheduleFrame::OnTimeItemDeleteSelect()
{
}

void ScheduleFrame::OnTimeItemChange(QTime start, QTime end, QPoint globalPos)
{
    Q_UNUSED(start)
    Q_UNUSED(end)
    Q_UNUSED(globalPos)
}

void ScheduleFrame::OnCopy(int sourceRow, int targetId)
{
    Q_UNUSED(sourceRow)
    Q_UNUSED(targetId)
}

void ScheduleFrame::OnBtnClickedDay()
{
}

void ScheduleFrame::OnSceneSelectChaned(bool selected)
{
    Q_UNUSED(selected)
}

} // namespace TalvoGUIToolkit
