/*
 * Stacks the day rows, loads and reads back their segments as a map keyed by row index, and marks
 * one row as selected. Buttons, scenes and views lie in parallel vectors, so one index reaches all
 * three, and a day id is that index plus 1. Scenes report touched segments and selection changes
 * to the frame, which places the time field and passes the selection on. Delete and type requests
 * travel the other way, from the frame's signals to every scene. Slots may delete the frame, so
 * methods that go on after calling out check a QPointer.
 */
#include "schedule/ScheduleFrame_p.h"

#include "Widgets/GuiTextCodec.h"
#include "controls/LineEdit.h"
#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleTimeItem_p.h"

#include <QtCore/QPointer>
#include <QtGui/QPainterPath>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <utility>

namespace TalvoGUIToolkit {

namespace {

// 86400 seconds divide evenly by 576, so the scene's whole-number 150 seconds a pixel loses
// nothing.
constexpr int kRowWidth = 576;
constexpr int kRowHeight = 14;
// Also the number of weekday rows the constructor builds, since the holiday row follows them.
constexpr int kHolidayRow = 7;
// The time field sits just below the touched row, a little left of the mouse.
constexpr int kTimeTipLeftOffset = 10;
constexpr int kTimeTipBelowRow = 45;
const QString kTimeFormat = QStringLiteral("hh:mm");
// Style sheets select the selected row's day button by this name.
const QString kSelectedDayBtn = QStringLiteral("SelectedDayBtn");

// Only the selected row outlines its selected segments, so the row repaints when that changes.
void SetRowSelected(ScheduleDayScene* scene, bool selected)
{
    if (scene->m_bSelected == selected)
        return;
    scene->m_bSelected = selected;
    scene->update();
}

// A changed object name takes effect in style sheets only once the button is polished again.
void RestyleButton(QStyle* style, QPushButton* button, const QFont& font)
{
    button->setFont(font);
    style->unpolish(button);
    style->polish(button);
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
    for (int day = 0; day < kHolidayRow; ++day)
        AddDayRow(day);
    // Not part of the layout: OnTimeItemChange moves it by hand.
    m_pTimeTip = new CLineEdit(this);
    m_pTimeTip->setReadOnly(true);
    m_pTimeTip->setFixedSize(80, 22);
    m_pTimeTip->hide();
}

// Buttons, row widgets and the time field are children of the frame, and each scene and view is a
// child of its row widget, so Qt deletes them.
ScheduleFrame::~ScheduleFrame() = default;

void ScheduleFrame::AddDayRow(int day)
{
    // Row index = key of the schedule map: rows come in order, the holiday row last.
    if (day != m_vecScenes.size() || day > kHolidayRow)
        return;
    auto* button = new QPushButton(this);
    // dayName counts from 1 for Monday, while rows count from 0.
    button->setText(day == kHolidayRow ? tr("Holiday") : GetGuiLocale().dayName(day + 1, QLocale::ShortFormat));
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
    // The margins leave exactly the view's size: 635 - 9 - 50 = 576 wide and 44 - 26 - 4 = 14
    // high.
    grid->setContentsMargins(9, 26, 50, 4);

    auto* scene = new ScheduleDayScene(0, 0, kRowWidth, kRowHeight, row);
    m_vecScenes.append(scene);
    auto* view = new CGraphicsView(scene, row);
    view->setFixedSize(kRowWidth, kRowHeight);
    grid->addWidget(view);
    m_vecViews.append(view);
    // Read once before both calls, because placing the label adds a row and would change the
    // count.
    const int formRow = m_pFormLayout->rowCount();
    m_pFormLayout->setLayout(formRow, QFormLayout::LabelRole, label);
    m_pFormLayout->setWidget(formRow, QFormLayout::FieldRole, row);

    connect(scene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::OnSceneSelectChaned);
    connect(scene, &ScheduleDayScene::SignalTimeItemChange, this, &ScheduleFrame::OnTimeItemChange);
    // Every scene hears this request, but those whose m_bSelected is false ignore it.
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, scene, &ScheduleDayScene::DeleteSelectItem);
    connect(scene, &ScheduleDayScene::SignalTimeItemDeleteSelect, this, &ScheduleFrame::OnTimeItemDeleteSelect);
    connect(this, &ScheduleFrame::SignalTypeChange, scene, &ScheduleDayScene::OnTypeChange);
}

void ScheduleFrame::SetScheduleData(const ScheduleMap& data)
{
    // A copy of what was loaded; GetScheduleData reads the scenes instead, so it includes the
    // user's edits.
    m_mapData = data;
    const QPointer<ScheduleFrame> guard(this);
    for (int row = 0; row < m_vecScenes.size(); ++row) {
        ScheduleDayScene* scene = m_vecScenes.at(row);
        if (scene->m_bModified) {
            // Reset before the signal, so a slot that asks IsModified finds this row unchanged.
            scene->m_bModified = false;
            Q_EMIT scene->SetSaveBtnEnable(false);
            if (!guard)
                return;
        }
        // Removing selected segments reports a selection change, whose slot may delete the frame.
        scene->RemoveTimeItems();
        if (!guard)
            return;
        scene->SetEditable(m_bEditable);
        const std::vector<ScheduleData> segments = data.value(row);
        int added = 0;
        for (const ScheduleData& segment : segments) {
            if (added >= m_nMaxItemNum)
                break;
            // Counted before the times are compared, so an entry with equal start and end uses up
            // a place. With a limit of 2, such an entry followed by 08:00-09:00 and 10:00-11:00
            // loads just 08:00-09:00.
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
        // The index operator inserts the key, so a row without segments still gets an empty entry.
        std::vector<ScheduleData>& segments = data[row];
        for (ScheduleTimeItem* item : m_vecScenes.at(row)->TimeItems()) {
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
    for (ScheduleDayScene* scene : std::as_const(m_vecScenes)) {
        // RemoveTimeItems does not mark the row itself. Marking comes first and covers rows that
        // were already empty.
        scene->OnTimeItemModify();
        if (!guard)
            return;
        scene->RemoveTimeItems();
        if (!guard)
            return;
    }
    m_pTimeTip->hide();
}

bool ScheduleFrame::IsModified()
{
    for (ScheduleDayScene* scene : std::as_const(m_vecScenes)) {
        if (scene->m_bModified)
            return true;
    }
    return false;
}

void ScheduleFrame::SetMaxItemNum(int count)
{
    if (count == m_nMaxItemNum)
        return;
    // Stored before the range check: 12 lets a map load 12 segments a day while the rows keep
    // their earlier drawing limit. With -1 nothing is loaded, as 0 >= -1 ends the loop at once.
    m_nMaxItemNum = count;
    if (count < 0 || count > 8)
        return;
    for (ScheduleDayScene* scene : std::as_const(m_vecScenes))
        scene->m_nMaxItemNum = count;
}

void ScheduleFrame::SetEditable(bool editable)
{
    if (editable == m_bEditable)
        return;
    m_bEditable = editable;
    for (ScheduleDayScene* scene : std::as_const(m_vecScenes))
        scene->SetEditable(editable);
}

void ScheduleFrame::SetReadOnly(bool readOnly)
{
    // This flag lives in the views, apart from the editability that SetEditable gives to the
    // segments.
    for (CGraphicsView* view : std::as_const(m_vecViews))
        view->m_bReadOnly = readOnly;
}

void ScheduleFrame::SetViewCursor(const QCursor& cursor)
{
    for (CGraphicsView* view : std::as_const(m_vecViews))
        view->m_cursor = cursor;
}

void ScheduleFrame::SetMoveStep(int seconds)
{
    m_nMoveStepSecs = seconds;
    // Cut to whole pixels: 1800 / 150 gives 12, 1000 / 150 gives 6 (900 seconds), and anything
    // under 150 gives 0. The test avoids dividing by zero for a scene without width.
    for (ScheduleDayScene* scene : std::as_const(m_vecScenes))
        scene->m_nMoveStep = scene->m_nSecsPerPixel > 0 ? seconds / scene->m_nSecsPerPixel : 0;
}

void ScheduleFrame::SetResizeStep(int seconds)
{
    m_nResizeStepSecs = seconds;
    // The same cut as for moving: 300 seconds become 2 pixels and 100 become 0.
    for (ScheduleDayScene* scene : std::as_const(m_vecScenes))
        scene->m_nResizeStep = scene->m_nSecsPerPixel > 0 ? seconds / scene->m_nSecsPerPixel : 0;
}

void ScheduleFrame::SetSelectedScene(ScheduleDayScene* scene)
{
    const QPointer<ScheduleFrame> guard(this);
    for (int row = 0; row < m_vecScenes.size(); ++row) {
        ScheduleDayScene* rowScene = m_vecScenes.at(row);
        QPushButton* button = m_vecDayBtns.at(row);
        QFont font;
        if (rowScene == scene) {
            font.setUnderline(true);
            SetRowSelected(rowScene, true);
            Q_EMIT SignalScenceSelected(true);
            if (!guard)
                return;
            m_nSelectedDay = row;
            button->setObjectName(kSelectedDayBtn);
        } else if (!rowScene->m_bSelected) {
            // This row was not selected and stays so, which spares its button a new polish. A null
            // scene matches no row, so then just the selected row is changed.
            continue;
        } else {
            SetRowSelected(rowScene, false);
            button->setObjectName(QString());
        }
        // For a row losing the selection the font is still the default one, which removes the
        // underline.
        RestyleButton(style(), button, font);
    }
}

void ScheduleFrame::OnCheckdDay(int dayId)
{
    // Before a row is selected the source is -1, which OnCopy refuses.
    OnCopy(m_nSelectedDay, dayId);
}

void ScheduleFrame::OnTimeItemDeleteSelect()
{
    m_pTimeTip->hide();
}

void ScheduleFrame::OnTimeItemChange(QTime start, QTime end, QPoint globalPos)
{
    // Works when called through a scene's signal. A direct call has no such sender, finds no row
    // and returns.
    auto* scene = qobject_cast<ScheduleDayScene*>(sender());
    const int row = m_vecScenes.indexOf(scene);
    if (row < 0)
        return;
    const QPointer<ScheduleFrame> guard(this);
    SetSelectedScene(scene);
    if (!guard)
        return;
    // 64 bits: the position comes from the event, and a host may relay any point.
    const qint64 x = qint64(mapFromGlobal(globalPos).x()) - kTimeTipLeftOffset;
    // The row widget is 44 high, so an offset of 45 puts the field one pixel below it. A mouse at
    // x 300 gives 290.
    m_pTimeTip->move(int(qBound<qint64>(INT_MIN, x, INT_MAX)),
                     m_vecViews.at(row)->parentWidget()->y() + kTimeTipBelowRow);
    m_pTimeTip->setText(start.toString(kTimeFormat) + QLatin1Char('-') + end.toString(kTimeFormat));
    // Changing the text can run slots, so the frame is checked before it is used again.
    if (!guard)
        return;
    // A row added after the field was created, such as the holiday row, would otherwise cover it.
    m_pTimeTip->raise();
    m_pTimeTip->show();
    update();
}

// The target is emptied before the source is read, so copying a row onto itself is refused; it
// would lose its segments. With source row 0, id 3 fills row 2.
void ScheduleFrame::OnCopy(int sourceRow, int targetId)
{
    // Day id = row + 1.
    if (sourceRow < 0 || sourceRow >= m_vecScenes.size() || targetId < 1 || targetId > m_vecScenes.size()
        || targetId - 1 == sourceRow)
        return;
    ScheduleDayScene* target = m_vecScenes.at(targetId - 1);
    const QPointer<ScheduleFrame> guard(this);
    target->RemoveTimeItems();
    if (!guard)
        return;
    for (ScheduleTimeItem* item : m_vecScenes.at(sourceRow)->TimeItems()) {
        QTime start;
        QTime end;
        item->GetTimes(&start, &end);
        target->AddTimeItem(start, end, item->m_eType);
    }
    // Marks the target changed even if the source had no segments.
    target->OnTimeItemModify();
}

void ScheduleFrame::OnBtnClickedDay()
{
    const QPointer<ScheduleFrame> guard(this);
    for (int row = 0; row < m_vecScenes.size(); ++row) {
        ScheduleDayScene* scene = m_vecScenes.at(row);
        QPushButton* button = m_vecDayBtns.at(row);
        QFont font;
        if (button == sender()) {
            m_nSelectedDay = row;
            font.setUnderline(true);
            button->setObjectName(kSelectedDayBtn);
            // All at once: the scene reports the change once, when Qt is done with its segments
            // (a slot may delete the frame); per segment it would report while Qt still uses it.
            QPainterPath wholeRow;
            // The united rectangle also covers segments that reach beyond the scene's own edges.
            wholeRow.addRect(scene->sceneRect().united(scene->itemsBoundingRect()));
            scene->setSelectionArea(wholeRow);
            if (!guard)
                return;
            SetRowSelected(scene, true);
            // Emitted here as well because the scene reports changes alone: clicking the same day
            // twice, or a day without segments, may leave its selection as it was.
            Q_EMIT SignalScenceSelected(!scene->TimeItems().isEmpty());
            if (!guard)
                return;
        } else {
            button->setObjectName(QString());
            // Its segments may stay selected inside the scene, but with m_bSelected false they are
            // neither outlined nor deleted.
            SetRowSelected(scene, false);
        }
        RestyleButton(style(), button, font);
    }
    // A click on a day touches no single segment, so there are no times to show.
    m_pTimeTip->hide();
}

void ScheduleFrame::OnSceneSelectChaned(bool selected)
{
    const QPointer<ScheduleFrame> guard(this);
    Q_EMIT SignalScenceSelected(selected);
    // With its selection gone, a row has no touched segment for the field to describe.
    if (guard && !selected)
        m_pTimeTip->hide();
}

} // namespace TalvoGUIToolkit
