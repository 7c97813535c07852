/*
 * Turns the host's segments, tags and locks into chart series and keeps those in step with row
 * count, scrolling and level filter. Times are clipped to the current range and stored in series
 * the chart view owns; they are found again by type number, or through Rows(), where the list
 * position is the row number. A segment's y is fixed when it is added, so row heights must be
 * settled before the data. Filter choices go from the pop-up into m_listLevels and on to the rows.
 */
#include "timeline/MultiTimeSlider.h"

#include "Button/PushButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "Widgets/GuiFunctions_p.h"
#include "controls/ScrollBar.h"
#include "timeline/AxisSeries.h"
#include "timeline/BackGroundSeries.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/LockSeries.h"
#include "timeline/MouseTextSeries.h"
#include "timeline/MultiChartView.h"
#include "timeline/RectSeries.h"
#include "timeline/TagLockEditSeries.h"
#include "timeline/TagSeries.h"
#include "timeline/ThumbnailWraper_p.h"
#include "timeline/TimeRectSeries.h"
#include "timeline/TimeSliderFilterPopup_p.h"

#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include <algorithm>
#include <limits>

namespace TalvoGUIToolkit {

namespace {

// SetTimeSliderCount cuts a larger request down to this.
constexpr int kMaxRows = 64;
constexpr int kFirstZoomType = 9;
// Filter entry of a row before levels are given; AddTimeLevels takes it out again.
constexpr int kAllLevels = -1;
// AddTime takes the types 0 to 4 and passes over segments of other types.
constexpr int kMaxRecordType = 4;
constexpr int kShownRows = 4; // rows SetShowIndex keeps in view
// Tags take y 12 to 28 and locks begin at 30, so the two areas do not overlap.
constexpr int kTagTop = 12;
constexpr int kTagBottom = 28;
constexpr int kLockTop = 30;
// Simplify mode.
constexpr int kSimpleBandHeight = 26;
constexpr int kSimpleRowHeight = 6;
constexpr int kSimpleHintHeight = 32;
constexpr int kSimpleHandleBottom = 32;

// The caller must insert the row into the panel, which then owns it.
CTimeRectSeries* NewRow()
{
    auto* row = new CTimeRectSeries;
    row->m_listFilter = {kAllLevels};
    row->m_bYInAxisUnits = true;
    return row;
}

} // namespace

// The view is handed to the base class first, and the series go in before the range, zoom and row
// count are set, since those steps work on them.
CMultiTimeSlider::CMultiTimeSlider(QWidget* parent)
    : CTimeSlider(new CMultiChartView(parent), parent)
{
    // Lets queued connections carry arguments of this type name.
    qRegisterMetaType<size_t>("size_t");
    m_nZoomType = kFirstZoomType;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout makes the view a child of this slider, whatever parent it was created with.
    layout->addWidget(m_pChartView, 0, 0);
    m_pScrollBar = new CScrollBar(Qt::Vertical, this);
    // One scroll step is one row; SetShowIndex divides by it to find the first row in view.
    m_pScrollBar->setSingleStep(m_nRowHeight);
    layout->addWidget(m_pScrollBar, 0, 1);
    m_pScrollBar->hide();
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CMultiTimeSlider::OnScrollBarValueChanged);

    m_pFilterPopup = new CTimeSliderFilterPopup(this);
    connect(m_pFilterPopup, &CTimeSliderFilterPopup::SignalFilter, this, &CMultiTimeSlider::OnFilterTriggered);
    connect(m_pFilterPopup, &CTimeSliderFilterPopup::SignalResized, this, &CMultiTimeSlider::OnFilterMenuResized);
    connect(m_pFilterPopup, &CTimeSliderFilterPopup::SignalStorageTypeChanged, this,
        &CMultiTimeSlider::SignalStorageTypeChanged);
    connect(m_pChartView, &CChartView::SignalDelayRelease, this, &CMultiTimeSlider::OnSlotReleaseMove);
    connect(m_pChartView, &CChartView::SignalZoomOut, this, &CMultiTimeSlider::OnSlotZoomOut);
    connect(m_pChartView, &CChartView::SignalZoomIn, this, &CMultiTimeSlider::OnSlotZoomIn);
    connect(View(), &CMultiChartView::SignalFilterBtnClicked, this, &CMultiTimeSlider::OnPopupFilterMenu);
    connect(m_pChartView, &CChartView::SignalFilterRec, this, &CMultiTimeSlider::OnPopupFilterMenu);
    connect(m_pChartView, &CChartView::SignalCalendarBtnClicked, this, &CMultiTimeSlider::SignalPopupCalendar);
    connect(m_pChartView, &CChartView::SignalCalendarDateChanged, this, &CMultiTimeSlider::SignalCalendarDateChanged);
    connect(m_pChartView, &CChartView::SignalCalenderTimeChanged, this, &CMultiTimeSlider::SignalCalenderTimeChanged);

    m_pChartView->m_yAxis.m_bReversed = false;
    m_pChartView->m_yAxis.m_bScaled = false;
    LoadChartView();
    // The flag keeps the view's resizeEvent from showing the calendar button again.
    m_pChartView->m_bCalendarBtnDetached = true;
    m_pChartView->m_pCalendarBtn->hide();
    m_pChartView->m_bFilterHidden = false;
    m_pChartView->m_pFilterFrame->show();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(kFirstZoomType);
    SetTimeSliderCount(1);
    connect(m_pChartView, &CChartView::SignalMove, this, &CMultiTimeSlider::OnMove);
    m_pThumbnailTimer = new QTimer(this);
    // One start gives at most one hover time-out.
    m_pThumbnailTimer->setSingleShot(true);
    connect(m_pThumbnailTimer, &QTimer::timeout, this, &CMultiTimeSlider::OnHoverTimerOut);
}

CMultiTimeSlider::~CMultiTimeSlider()
{
    // The labels are children of the window: drop them before it, and the animations that drive it.
    DropThumbnails();
    if (m_pThumbnailWraper) {
        // Cut first, so that nothing the wrapper emits while it is deleted reaches this
        // half-destroyed slider.
        disconnect(m_pThumbnailWraper, nullptr, this, nullptr);
        delete m_pThumbnailWraper.data();
    }
}

void CMultiTimeSlider::SetTimeSliderCount(unsigned int n)
{
    // The minimum is taken while still unsigned, as a huge count would turn negative in an int.
    const int count = int(qMin(n, unsigned(kMaxRows)));
    // Rows are added but never removed here: a smaller count shortens the y range, while the
    // surplus series stay in the view with their data and are used again when the count grows.
    for (int rows = Rows().size(); rows < count; ++rows)
        m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), NewRow());
    m_nRowCount = count;
    m_pChartView->m_yAxis.m_dMin = 0;
    // A band of 40 and three rows of 20 give an extent of 100.
    m_pChartView->m_yAxis.m_dMax = m_nRowHeight * m_nRowCount + m_nBandHeight;
    // If the bar stood elsewhere, this runs OnScrollBarValueChanged, which keeps the extent just
    // set and starts it at 0.
    m_pScrollBar->setValue(0);
    UpdateScrollRange();
    RepaintTimeSlider();
}

void CMultiTimeSlider::SetShowIndex(unsigned int row)
{
    // At least 1, as the next line divides by it.
    const int step = qMax(1, m_pScrollBar->singleStep());
    const long long first = m_pScrollBar->value() / step;
    // A row already among the four in view causes no scrolling.
    if (row >= first && row < first + kShownRows)
        return;
    // Puts the row last of the four: with a step of 20, row 6 scrolls to 60 and shows rows 3 to 6.
    // The row is widened before the subtraction, since an unsigned row below 3 would wrap round;
    // here it ends at 0.
    const long long value = step * qMax<long long>(static_cast<long long>(row) - (kShownRows - 1), 0);
    m_pScrollBar->setValue(int(qMin<long long>(value, std::numeric_limits<int>::max())));
}

void CMultiTimeSlider::SetChartName(unsigned int index, const QString& name)
{
    // Inserts and does not replace, so later names move down by one. An index past the end
    // appends: with three names, index 7 becomes 3.
    if (auto* background = static_cast<CBackGroundSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kBackGround)))
        background->m_listNames.insert(int(qMin(index, unsigned(background->m_listNames.size()))), name);
}

void CMultiTimeSlider::SetChartNames(const QStringList& names)
{
    if (auto* background = static_cast<CBackGroundSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kBackGround)))
        background->m_listNames = names;
}

void CMultiTimeSlider::SetCameraText(QString text)
{
    m_pChartView->m_pCameraNameLabel->setText(text);
}

void CMultiTimeSlider::SetCalendarHide(bool hide)
{
    // Without the flag the next resize would show the button again.
    m_pChartView->m_bCalendarBtnDetached = hide;
    m_pChartView->m_pCalendarBtn->setVisible(!hide);
}

void CMultiTimeSlider::SetTimeFilterHide(bool hide)
{
    m_pChartView->m_bFilterHidden = hide;
    m_pChartView->m_pFilterFrame->setVisible(!hide);
}

void CMultiTimeSlider::SetFilterBtnVisible(bool visible)
{
    // Hides the button alone; the camera name beside it stays.
    m_pChartView->m_pFilterBtn->setVisible(visible);
}

int CMultiTimeSlider::GetHintHeight() const
{
    return m_nHintHeight;
}

// Replaces the row's segments, unlike AddTag and AddLock, which append. A row number outside the
// existing rows is ignored.
void CMultiTimeSlider::AddTime(QVector<struTimeSliderData::TimeSegmentParam>& segments, int row)
{
    const QVector<CTimeRectSeries*> rows = Rows();
    if (row < 0 || row >= rows.size())
        return;
    m_bHasTime = true;
    CTimeRectSeries* series = rows.at(row);
    series->Clear();
    // Counted from the top of the unscrolled content: with a band of 26 and rows of 6, row 2 spans
    // y 38 to 44.
    const int top = m_nBandHeight + row * m_nRowHeight;
    const RangeSecs range = GetRangeSecs();
    // One vector per record type, each in the host's order, sized for the type's segments.
    for (int type = 0; type <= kMaxRecordType; ++type) {
        const auto isOfType = [type](const struTimeSliderData::TimeSegmentParam& segment) {
            return segment.nRecordType == type;
        };
        // An upper bound for the reserve below, since it also counts segments the clipping will
        // drop.
        const int count = int(std::count_if(segments.cbegin(), segments.cend(), isOfType));
        for (const struTimeSliderData::TimeSegmentParam& segment : std::as_const(segments)) {
            long long x1 = 0;
            long long x2 = 0;
            if (!isOfType(segment) || !ClipToRange(range, segment.nStartTime, segment.nEndTime, x1, x2))
                continue;
            // Looked up after the clip test, so a type without a segment in range gets no entry.
            QVector<TimeRectItem>& items = series->m_hashItems[type];
            if (items.isEmpty())
                items.reserve(count);
            series->AddTimeRect(QPoint(int(x1), top), QPoint(int(x2), top + m_nRowHeight),
                SharedBrush(segment.brushFill), type);
        }
    }
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddTime(QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>>& rows)
{
    // A key too large for an int is cut to the largest int instead of turning negative, and is
    // then refused as a missing row.
    for (auto it = rows.begin(); it != rows.end(); ++it)
        AddTime(it.value(), int(qMin(it.key(), unsigned(std::numeric_limits<int>::max()))));
}

void CMultiTimeSlider::AddTag(QVector<struTimeSliderData::TimeSegmentParam>& tags)
{
    // The cast relies on the type number: a series reporting kTag has to be a CTagSeries. The
    // other look-ups by type in this class rest on the same rule.
    auto* series = static_cast<CTagSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kTag));
    if (!series)
        return;
    // Adds to the tags already there, so a host that sends its full list again must call ClearTag
    // first.
    AddRecords(series->m_vecRecords, tags, kTagTop, kTagBottom);
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddLock(QVector<struTimeSliderData::TimeSegmentParam>& locks)
{
    auto* series = static_cast<CLockSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kLock));
    if (!series)
        return;
    // The lock area reaches down to the bottom of the first row.
    AddRecords(series->m_vecRecords, locks, kLockTop, m_nBandHeight + m_nRowHeight);
    RepaintTimeSlider();
    // Comes last, so a slot may ask for the new records and the slider is not used afterwards.
    Q_EMIT SignalUpadteLockFile();
}

void CMultiTimeSlider::GetTagRecordData(QVector<RecordDataTag>& out)
{
    // Without a tag series, out keeps its old content.
    if (auto* series = static_cast<CTagSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kTag)))
        out = series->m_vecRecords;
}

void CMultiTimeSlider::GetLockRecordData(QVector<RecordDataTag>& out)
{
    if (auto* series = static_cast<CLockSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kLock)))
        out = series->m_vecRecords;
}

QPoint CMultiTimeSlider::GetTagRecordDataPoint(RecordDataTag& record)
{
    auto* series = static_cast<CTagSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kTag));
    // The origin also stands for a missing series.
    return series ? series->GetRecordPoint(record) : QPoint(0, 0);
}

QPoint CMultiTimeSlider::GetLockRecordDataPoint(RecordDataTag& record)
{
    auto* series = static_cast<CLockSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kLock));
    return series ? series->GetRecordPoint(record) : QPoint(0, 0);
}

void CMultiTimeSlider::ClearTag()
{
    if (CChartSeries* series = m_pChartView->GetSeriesByType(ChartSeriesType::kTag))
        series->Clear();
    RepaintTimeSlider();
}

void CMultiTimeSlider::ClearLock()
{
    if (CChartSeries* series = m_pChartView->GetSeriesByType(ChartSeriesType::kLock))
        series->Clear();
    RepaintTimeSlider();
}

// Clears more than the one row: tags, locks, the level filter and thumbnails go too, even when the
// row number matches no row.
void CMultiTimeSlider::ClearTime(int row)
{
    m_bHasTime = false;
    for (int type : {ChartSeriesType::kTag, ChartSeriesType::kLock}) {
        if (CChartSeries* series = m_pChartView->GetSeriesByType(type))
            series->Clear();
    }
    const QVector<CTimeRectSeries*> rows = Rows();
    if (row >= 0 && row < rows.size())
        rows.at(row)->Clear();
    ClearTimeLevel();
    RepaintTimeSlider();
    ClearThumbnails();
}

// Empties the rows, tags and locks but, unlike ClearTime, leaves the level filter and thumbnails
// as they are.
void CMultiTimeSlider::ClearAllTimeRectSeries()
{
    m_bHasTime = false;
    for (int type : {ChartSeriesType::kTag, ChartSeriesType::kLock}) {
        if (CChartSeries* series = m_pChartView->GetSeriesByType(type))
            series->Clear();
    }
    for (CTimeRectSeries* row : Rows())
        row->Clear();
    RepaintTimeSlider();
}

void CMultiTimeSlider::RemoveTimeByTimeLevel(int level, int row)
{
    const QVector<CTimeRectSeries*> rows = Rows();
    if (row < 0 || row >= rows.size())
        return;
    // The other rows hold their own filter lists and see this change at the next ApplyLevels.
    m_listLevels.removeAll(level);
    rows.at(row)->RemoveByType(level);
    RepaintTimeSlider();
}

void CMultiTimeSlider::ClearSinglePlayLine(int)
{
}

void CMultiTimeSlider::SetTagLockEditShow(bool show)
{
    if (!show)
        return;
    auto* edit = new CTagLockEditSeries;
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), edit);
    // An x of -1 lies left of any range, so the point stays out of sight until it is given a time.
    edit->AddPoint(-1, m_nBandHeight);
}

void CMultiTimeSlider::SetTagLockTimeRange(const QDateTime& begin, const QDateTime& end, bool fixed)
{
    if (CTagLockEditSeries* edit = EditSeries()) {
        edit->m_nEditStart = static_cast<quint32>(begin.toLocalTime().toSecsSinceEpoch());
        edit->m_nEditEnd = static_cast<quint32>(end.toLocalTime().toSecsSinceEpoch());
        edit->m_bCancelInit = fixed;
    }
    RepaintTimeSlider();
}

void CMultiTimeSlider::SetTagLockEditTime(unsigned int index, unsigned int t)
{
    CTagLockEditSeries* edit = EditSeries();
    if (!edit)
        return;
    edit->m_bInitFromPoint = true;
    // Points hold axis values, that is epoch seconds plus ZoneShift(). An index without a point is
    // ignored.
    if (index < unsigned(edit->m_vecX.size()))
        edit->m_vecX[int(index)] = double(t) + ZoneShift();
}

// The index only picks the edit point that moves along; the play time itself belongs to the whole
// slider. kInvalidSliderTime changes nothing.
void CMultiTimeSlider::SetPlayTime(unsigned int index, unsigned int t, bool force)
{
    if (t == kInvalidSliderTime)
        return;
    t = ClampToRange(t);
    const double value = double(t) + ZoneShift();
    CTagLockEditSeries* edit = EditSeries();
    if (edit && index < unsigned(edit->m_vecX.size()))
        edit->m_vecX[int(index)] = value;
    const ChartAxis& axis = m_pChartView->m_xAxis;
    // Forced, a time outside the view centres it even when it is the last play time.
    if (force && !m_bMoving && (value < axis.m_dMin || value > axis.m_dMax))
        m_nPlayTime = kInvalidSliderTime;
    // OnPlayTime can lead to host slots that delete the slider, so the repaint waits for this
    // check.
    QPointer<CMultiTimeSlider> self(this);
    OnPlayTime(uint(t));
    if (!self)
        return;
    RepaintTimeSlider();
    update();
}

void CMultiTimeSlider::SetCurrentTime(const QDateTime& dt)
{
    OnPlayTime(dt);
}

void CMultiTimeSlider::OpenSynTime()
{
    if (!m_pChartView->m_bShowMidLine) {
        m_pChartView->m_bShowMidLine = true;
        RepaintTimeSlider();
    }
}

void CMultiTimeSlider::CloseSynTime()
{
    if (m_pChartView->m_bShowMidLine) {
        m_pChartView->m_bShowMidLine = false;
        RepaintTimeSlider();
    }
}

bool CMultiTimeSlider::IsSyncTime() const
{
    return m_pChartView->m_bShowMidLine;
}

void CMultiTimeSlider::SetSyncTime(unsigned int t)
{
    // While synchronisation is off, the time is ignored.
    if (m_pChartView->m_bShowMidLine)
        OnPlayTime(uint(t));
}

void CMultiTimeSlider::GetCurrentTimeRange(QDateTime& from, QDateTime& to)
{
    const int left = m_pChartView->m_nLeftMargin;
    const int right = m_pChartView->m_nRightMargin;
    const QRect& plot = m_pChartView->m_rcPlot;
    const ChartAxis& axis = m_pChartView->m_xAxis;
    // Bounded to the quint32 range first, as casting a negative or too large double is undefined.
    const auto moment = [](double value) { return QDateTime::fromSecsSinceEpoch(static_cast<quint32>(qBound(0.0, value, 4294967295.0))); };
    from = moment(ValueAtX(left, axis.m_dMin, axis.m_dMax));
    to = moment(ValueAtX(plot.right() - plot.left() + left - right, axis.m_dMin, axis.m_dMax));
}

void CMultiTimeSlider::SetSpanType(TimeSliderOneScale type)
{
    if (type == m_eSpanType)
        return;
    // Remembered apart from m_nZoomType because Reset returns to it.
    m_eSpanType = type;
    m_nZoomType = type;
    ShowZoomByType(type);
    RepaintTimeSlider();
}

void CMultiTimeSlider::Reset()
{
    ClearAllTimeRectSeries();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    m_nZoomType = m_eSpanType;
    ShowZoomByType(m_nZoomType);
    RepaintTimeSlider();
}

// Segments already stored keep the y of the old row height, so AddTime has to follow this call.
void CMultiTimeSlider::SetShowSimplifyMode()
{
    m_bSimplifyMode = true;
    View()->SetSimplifyMode();
    m_nBandHeight = kSimpleBandHeight;
    m_nRowHeight = kSimpleRowHeight;
    m_nHintHeight = kSimpleHintHeight;
    if (CChartSeries* background = m_pChartView->GetSeriesByType(ChartSeriesType::kBackGround)) {
        // AddPoint fills both vectors, so one test covers the two writes to index 0.
        if (!background->m_vecY.isEmpty()) {
            background->m_vecX[0] = 0;
            background->m_vecY[0] = kSimpleBandHeight;
        }
    }
    if (auto* band = static_cast<CRectSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kRect)))
        band->m_nBandHeight = kSimpleHandleBottom;
    if (CTagLockEditSeries* edit = EditSeries())
        edit->m_nHandleBottom = kSimpleHandleBottom;
    if (auto* axis = static_cast<CAxisSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kAxis))) {
        axis->m_nLabelAlign = 1;
        axis->m_nMajorEvery = 4;
        axis->m_nLabelY = 2;
        axis->m_nTickY = 2;
    }
    auto* text = static_cast<CMouseTextSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kMouseText));
    // The existing text series is reused, so a second call adds no duplicate.
    if (!text) {
        text = new CMouseTextSeries;
        m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), text);
    }
    // Comes to y 12.
    text->m_nTextY = kSimpleBandHeight - 6 - 8;
    m_pChartView->m_yAxis.m_dMin = 0;
    // Four rows give 4 * 6 + 26 = 50.
    m_pChartView->m_yAxis.m_dMax = m_nRowCount * kSimpleRowHeight + kSimpleBandHeight;
    m_pScrollBar->setValue(0);
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddTimeLevel(const QIcon& icon, const QString& text, int level)
{
    m_pFilterPopup->AddTimeLevel(icon, text, level);
}

void CMultiTimeSlider::AddTimeLevels(const QList<int>& levels)
{
    // The "all" marker must not stand beside real levels.
    m_listLevels.removeAll(kAllLevels);
    // A level given twice is held twice; removeAll later takes out both.
    m_listLevels.append(levels);
    ApplyLevels();
}

void CMultiTimeSlider::SetFilteredLevels(const QList<int>& levels)
{
    if (levels.isEmpty())
        return;
    // The pop-up applies at once, not through its boxes' queued changes: a level the host adds
    // after this call must not be overwritten by a late apply.
    bool unchecked = false;
    for (int level : levels) {
        // The map runs from box to level, so this searches backwards; a level without a box gives
        // null and is dealt with further down.
        QCheckBox* box = m_pFilterPopup->m_mapLevelBoxes.key(level, nullptr);
        if (box && box->isChecked()) {
            // Blocks the box's own signal, as the pop-up is told once for all boxes after the
            // loop.
            const QSignalBlocker blocker(box);
            box->setChecked(false);
            unchecked = true;
        }
    }
    if (unchecked) {
        QPointer<CMultiTimeSlider> self(this);
        m_pFilterPopup->OnFilterStateChanged(); // the host hears of it through SignalFilterTriggered
        // The host's slot may have deleted the slider.
        if (!self)
            return;
    }
    // Runs after the pop-up's apply, which may have refilled m_listLevels from the boxes, and also
    // removes levels that have no box.
    for (int level : levels)
        m_listLevels.removeAll(level);
    ApplyLevels();
}

void CMultiTimeSlider::ClearTimeLevel()
{
    m_listLevels = {kAllLevels};
    // With nothing to add, this call takes the marker out and passes the now empty list to the
    // rows.
    AddTimeLevels({});
    m_pFilterPopup->ClearTimeLevel();
}

void CMultiTimeSlider::SetStorageType(StorageSetting setting, int first, int second)
{
    m_pFilterPopup->SetStorageType(setting, first, second);
}

void CMultiTimeSlider::OnScrollBarValueChanged(int value)
{
    ChartAxis& axis = m_pChartView->m_yAxis;
    // Taken before m_dMin changes: a range of 0 to 100 scrolled to 20 becomes 20 to 120.
    const double extent = axis.m_dMax - axis.m_dMin;
    axis.m_dMin = value;
    axis.m_dMax = value + extent;
    RepaintTimeSlider();
}

void CMultiTimeSlider::OnPopupFilterMenu()
{
    const StorageSetting& storage = m_pFilterPopup->m_storageSetting;
    // With no level boxes and neither storage choice shown, the pop-up would be empty.
    if (m_pFilterPopup->m_mapLevelBoxes.isEmpty() && storage.nMainShow == 0 && storage.nAuxShow == 0)
        return;
    const QPoint cursor = QCursor::pos();
    // Opens upwards, with its bottom edge at the pointer.
    m_pFilterPopup->move(cursor.x(), cursor.y() - m_pFilterPopup->height());
    m_pFilterPopup->show();
}

void CMultiTimeSlider::OnFilterTriggered(const QList<int>& unchecked)
{
    // The rows get the new levels before the signal, so a slot already finds them applied.
    m_pFilterPopup->GetLevels(m_listLevels);
    ApplyLevels();
    QPointer<CMultiTimeSlider> self(this);
    Q_EMIT SignalFilterTriggered(unchecked);
    if (!self)
        return;
    RepaintTimeSlider();
    if (m_pFilterPopup->isVisible())
        RefreshThumbnails();
}

void CMultiTimeSlider::OnFilterMenuResized(const QSize& size, const QSize&)
{
    // Keeps the bottom edge at the pointer when the pop-up grows or shrinks.
    const QPoint cursor = QCursor::pos();
    m_pFilterPopup->move(cursor.x(), cursor.y() - size.height());
}

void CMultiTimeSlider::ZoomIn()
{
    CTimeSlider::ZoomIn();
    // Thumbnails depend on the visible range, which the base class has just changed.
    RefreshThumbnails();
}

void CMultiTimeSlider::ZoomOut()
{
    CTimeSlider::ZoomOut();
    RefreshThumbnails();
}

void CMultiTimeSlider::LoadChartView()
{
    auto* background = new CBackGroundSeries;
    // The background has to be the first series: the view looks for it at index 0 to decide
    // whether it can skip the fill.
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), background);
    for (int i = 0; i < m_nRowCount; ++i)
        background->AddPoint(0, m_nBandHeight + i * m_nRowHeight);
    auto* band = new CRectSeries;
    band->m_nBandHeight = m_nBandHeight;
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), band);
    for (int i = 0; i < m_nRowCount; ++i)
        m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), NewRow());
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), new CAxisSeries(m_nTimeZoneOffset));
    auto* text = new CMouseTextSeries;
    text->m_nTextY = m_nBandHeight - 18;
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), text);
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), new CTagSeries);
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), new CLockSeries);
}

CMultiChartView* CMultiTimeSlider::View() const
{
    // Holds because the constructor gives the base class a CMultiChartView.
    return static_cast<CMultiChartView*>(m_pChartView);
}

QVector<CTimeRectSeries*> CMultiTimeSlider::Rows() const
{
    QVector<CChartSeries*> list;
    m_pChartView->GetTimeRectSeriesList(list);
    QVector<CTimeRectSeries*> rows;
    rows.reserve(list.size());
    // GetTimeRectSeriesList must return nothing but time rows for this cast to hold.
    for (CChartSeries* series : std::as_const(list))
        rows.append(static_cast<CTimeRectSeries*>(series));
    return rows;
}

CTagLockEditSeries* CMultiTimeSlider::EditSeries() const
{
    return static_cast<CTagLockEditSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kTagLockEdit));
}

void CMultiTimeSlider::UpdateScrollRange()
{
    const int range = m_nRowHeight * m_nRowCount + m_nBandHeight;
    if (range > height()) {
        // Content of 200 in a widget 150 high scrolls from 0 to 52.
        m_pScrollBar->setRange(0, range - height() + 2);
        m_pScrollBar->show();
    } else {
        // Rows that fit start at the top: nothing could scroll them back.
        m_pScrollBar->setValue(0);
        m_pScrollBar->hide();
    }
}

void CMultiTimeSlider::ApplyLevels()
{
    // Rows keep their own filter, so each change to m_listLevels needs this call to take effect.
    for (CTimeRectSeries* row : Rows())
        row->m_listFilter = m_listLevels;
}

void CMultiTimeSlider::AddRecords(QVector<RecordDataTag>& records,
    const QVector<struTimeSliderData::TimeSegmentParam>& segments, int top, int bottom) const
{
    const RangeSecs range = GetRangeSecs();
    for (const struTimeSliderData::TimeSegmentParam& segment : segments) {
        long long x1 = 0;
        long long x2 = 0;
        // Records wholly outside the range are dropped; the others keep the part inside it.
        if (!ClipToRange(range, segment.nStartTime, segment.nEndTime, x1, x2))
            continue;
        RecordDataTag record;
        record.nId = segment.nId;
        record.ptStart = QPoint(int(x1), top);
        record.ptEnd = QPoint(int(x2), bottom);
        record.strFirst = segment.strFirst;
        record.strSecond = segment.strSecond;
        records.append(record);
    }
}

} // namespace TalvoGUIToolkit
