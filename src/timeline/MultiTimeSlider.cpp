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
#include "timeline/TimeSilderPictureLabel_p.h"
#include "timeline/TimeSliderFilterPopup_p.h"

#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <limits>

namespace TalvoGUIToolkit {

namespace {

constexpr int kMaxRows = 64;
constexpr int kFirstZoomType = 9;
constexpr int kAllLevels = -1;
constexpr int kMaxRecordType = 4;
constexpr int kShownRows = 4; // rows SetShowIndex keeps in view
constexpr int kTagTop = 12;
constexpr int kTagBottom = 28;
constexpr int kLockTop = 30;
// Simplify mode.
constexpr int kSimpleBandHeight = 26;
constexpr int kSimpleRowHeight = 6;
constexpr int kSimpleHintHeight = 32;
constexpr int kSimpleHandleBottom = 32;
// Thumbnails.
constexpr int kStripHeight = 21;
constexpr int kWraperOverlap = 5; // the window's last rows cover the slider's first ones
constexpr int kStripGripTop = 13;
constexpr int kRequestDelay = 1000;
constexpr int kEnterDelay = 300;
constexpr int kPinnedShowDelay = 100;
constexpr int kShowDuration = 300;
constexpr int kHideDuration = 2000;
constexpr int kMaxThumbnailHeight = 200;
constexpr int kMinThumbnailHeight = 100;

CTimeRectSeries* NewRow()
{
    auto* row = new CTimeRectSeries;
    row->m_listFilter = {kAllLevels};
    row->m_bYInAxisUnits = true;
    return row;
}

} // namespace

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent)
    : CTimeSlider(new CMultiChartView(parent), parent)
{
    qRegisterMetaType<size_t>("size_t");
    m_nZoomType = kFirstZoomType;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pChartView, 0, 0);
    m_pScrollBar = new CScrollBar(Qt::Vertical, this);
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
    m_pChartView->m_bCalendarBtnDetached = true;
    m_pChartView->m_pCalendarBtn->hide();
    m_pChartView->m_bFilterHidden = false;
    m_pChartView->m_pFilterFrame->show();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(kFirstZoomType);
    SetTimeSliderCount(1);
    connect(m_pChartView, &CChartView::SignalMove, this, &CMultiTimeSlider::OnMove);
    m_pThumbnailTimer = new QTimer(this);
    m_pThumbnailTimer->setSingleShot(true);
    connect(m_pThumbnailTimer, &QTimer::timeout, this, &CMultiTimeSlider::OnHoverTimerOut);
}

CMultiTimeSlider::~CMultiTimeSlider()
{
    // The labels are children of the window: drop them before it, and the animations that drive it.
    m_mapThumbnails.clear();
    for (QPropertyAnimation* animation : {m_pShowAnimation, m_pHideAnimation}) {
        if (animation)
            animation->stop();
    }
    qApp->removeEventFilter(this);
    delete m_pThumbnailWraper.data();
}

void CMultiTimeSlider::SetTimeSliderCount(unsigned int n)
{
    const int count = int(qMin(n, unsigned(kMaxRows)));
    for (int rows = Rows().size(); rows < count; ++rows)
        m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), NewRow());
    m_nRowCount = count;
    m_pChartView->m_yAxis.m_dMin = 0;
    m_pChartView->m_yAxis.m_dMax = m_nRowHeight * m_nRowCount + m_nBandHeight;
    m_pScrollBar->setValue(0);
    UpdateScrollRange();
    RepaintTimeSlider();
}

void CMultiTimeSlider::SetShowIndex(unsigned int row)
{
    const int step = qMax(1, m_pScrollBar->singleStep());
    const long long first = m_pScrollBar->value() / step;
    if (row >= first && row < first + kShownRows)
        return;
    const long long value = step * qMax<long long>(static_cast<long long>(row) - (kShownRows - 1), 0);
    m_pScrollBar->setValue(int(qMin<long long>(value, std::numeric_limits<int>::max())));
}

void CMultiTimeSlider::SetChartName(unsigned int index, const QString& name)
{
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
    m_pChartView->m_pFilterBtn->setVisible(visible);
}

int CMultiTimeSlider::GetHintHeight() const
{
    return m_nHintHeight;
}

void CMultiTimeSlider::AddTime(QVector<struTimeSliderData::TimeSegmentParam>& segments, int row)
{
    const QVector<CTimeRectSeries*> rows = Rows();
    if (row < 0 || row >= rows.size())
        return;
    m_bHasTime = true;
    CTimeRectSeries* series = rows.at(row);
    series->Clear();
    const int top = m_nBandHeight + row * m_nRowHeight;
    // One vector per record type, each in the host's order.
    for (int type = 0; type <= kMaxRecordType; ++type) {
        for (const struTimeSliderData::TimeSegmentParam& segment : std::as_const(segments)) {
            long long x1 = 0;
            long long x2 = 0;
            if (segment.nRecordType != type || !ClipToRange(segment.nStartTime, segment.nEndTime, x1, x2))
                continue;
            series->AddTimeRect(QPoint(int(x1), top), QPoint(int(x2), top + m_nRowHeight), segment.brushFill, type);
        }
    }
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddTime(QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>>& rows)
{
    for (auto it = rows.begin(); it != rows.end(); ++it)
        AddTime(it.value(), int(qMin(it.key(), unsigned(std::numeric_limits<int>::max()))));
}

void CMultiTimeSlider::AddTag(QVector<struTimeSliderData::TimeSegmentParam>& tags)
{
    auto* series = static_cast<CTagSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kTag));
    if (!series)
        return;
    AddRecords(series->m_vecRecords, tags, kTagTop, kTagBottom);
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddLock(QVector<struTimeSliderData::TimeSegmentParam>& locks)
{
    auto* series = static_cast<CLockSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kLock));
    if (!series)
        return;
    AddRecords(series->m_vecRecords, locks, kLockTop, m_nBandHeight + m_nRowHeight);
    RepaintTimeSlider();
    Q_EMIT SignalUpadteLockFile();
}

void CMultiTimeSlider::GetTagRecordData(QVector<RecordDataTag>& out)
{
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
    if (index < unsigned(edit->m_vecX.size()))
        edit->m_vecX[int(index)] = double(t) + ZoneShift();
}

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
    if (m_pChartView->m_bShowMidLine)
        OnPlayTime(uint(t));
}

void CMultiTimeSlider::GetCurrentTimeRange(QDateTime& from, QDateTime& to)
{
    const int left = m_pChartView->m_nLeftMargin;
    const int right = m_pChartView->m_nRightMargin;
    const QRect& plot = m_pChartView->m_rcPlot;
    const ChartAxis& axis = m_pChartView->m_xAxis;
    const auto moment = [](double value) { return QDateTime::fromSecsSinceEpoch(static_cast<quint32>(qBound(0.0, value, 4294967295.0))); };
    from = moment(ValueAtX(left, axis.m_dMin, axis.m_dMax));
    to = moment(ValueAtX(plot.right() - plot.left() + left - right, axis.m_dMin, axis.m_dMax));
}

void CMultiTimeSlider::SetSpanType(TimeSliderOneScale type)
{
    if (type == m_eSpanType)
        return;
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

void CMultiTimeSlider::SetShowSimplifyMode()
{
    m_bSimplifyMode = true;
    View()->SetSimplifyMode();
    m_nBandHeight = kSimpleBandHeight;
    m_nRowHeight = kSimpleRowHeight;
    m_nHintHeight = kSimpleHintHeight;
    if (CChartSeries* background = m_pChartView->GetSeriesByType(ChartSeriesType::kBackGround)) {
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
    if (!text) {
        text = new CMouseTextSeries;
        m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), text);
    }
    text->m_nTextY = kSimpleBandHeight - 6 - 8;
    m_pChartView->m_yAxis.m_dMin = 0;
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
    m_listLevels.removeAll(kAllLevels);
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
        QCheckBox* box = m_pFilterPopup->m_mapLevelBoxes.key(level, nullptr);
        if (box && box->isChecked()) {
            const QSignalBlocker blocker(box);
            box->setChecked(false);
            unchecked = true;
        }
    }
    if (unchecked) {
        QPointer<CMultiTimeSlider> self(this);
        m_pFilterPopup->OnFilterStateChanged(); // the host hears of it through SignalFilterTriggered
        if (!self)
            return;
    }
    for (int level : levels)
        m_listLevels.removeAll(level);
    ApplyLevels();
}

void CMultiTimeSlider::ClearTimeLevel()
{
    m_listLevels = {kAllLevels};
    AddTimeLevels({});
    m_pFilterPopup->ClearTimeLevel();
}

void CMultiTimeSlider::SetStorageType(StorageSetting setting, int first, int second)
{
    m_pFilterPopup->SetStorageType(setting, first, second);
}

void CMultiTimeSlider::ShowThumbnail(const QPixmap&)
{
}

CThumbnailWraper* CMultiTimeSlider::ThumbnailWraper()
{
    if (m_pThumbnailWraper)
        return m_pThumbnailWraper;
    m_pThumbnailWraper = new CThumbnailWraper(this);
    // A host may delete the window: its pictures are its children, so they go first, and its
    // animations with it.
    connect(m_pThumbnailWraper, &QObject::destroyed, this, &CMultiTimeSlider::DropThumbnails);
    m_pThumbnailWraper->setFixedHeight(BoundedExtent(m_nThumbnailHeight + kStripHeight));
    m_pThumbnailWraper->setWindowOpacity(0);
    m_pThumbnailWraper->hide();
    m_pThumbnailWraper->SetPinned(m_bWraperPinned);
    if (!m_bThumbnailSupport)
        m_pThumbnailWraper->ptr_wraper_background_->setText(tr("The camera not support thumbnail!"));
    ShowThumbnailAnimation();
    HideThumbnailAnimation();
    return m_pThumbnailWraper;
}

QPropertyAnimation* CMultiTimeSlider::ShowThumbnailAnimation()
{
    if (!m_pShowAnimation) {
        m_pShowAnimation = new QPropertyAnimation(ThumbnailWraper(), "windowOpacity", this);
        m_pShowAnimation->setEasingCurve(QEasingCurve::Linear);
        m_pShowAnimation->setDuration(kShowDuration);
        m_pShowAnimation->setStartValue(0.0);
        m_pShowAnimation->setEndValue(1.0);
    }
    return m_pShowAnimation;
}

QPropertyAnimation* CMultiTimeSlider::HideThumbnailAnimation()
{
    if (!m_pHideAnimation) {
        m_pHideAnimation = new QPropertyAnimation(ThumbnailWraper(), "windowOpacity", this);
        m_pHideAnimation->setEasingCurve(QEasingCurve::Linear);
        m_pHideAnimation->setDuration(kHideDuration);
        m_pHideAnimation->setStartValue(1.0);
        m_pHideAnimation->setKeyValueAt(0.1, 0.7);
        m_pHideAnimation->setKeyValueAt(0.9, 0.7);
        m_pHideAnimation->setEndValue(0.0);
        connect(m_pHideAnimation, &QPropertyAnimation::finished, this, &CMultiTimeSlider::OnThumbnailsHided);
    }
    return m_pHideAnimation;
}

void CMultiTimeSlider::RequestThumbnailLater()
{
    if (ThumbnailsEnabled())
        m_pThumbnailTimer->start(kRequestDelay);
}

void CMultiTimeSlider::ClearThumbnails()
{
    DropThumbnails();
    m_bThumbnailSupport = true;
    if (m_pThumbnailWraper) {
        m_bWraperPinned = m_pThumbnailWraper->PinButton()->isChecked();
        disconnect(m_pThumbnailWraper, &QObject::destroyed, this, nullptr);
        m_pThumbnailWraper->hide();
        m_pThumbnailWraper->deleteLater();
        m_pThumbnailWraper = nullptr;
    }
}

void CMultiTimeSlider::DropThumbnails()
{
    m_setRequested.clear();
    m_mapThumbnails.clear();
    qApp->removeEventFilter(this);
    for (QPointer<QPropertyAnimation>* animation : {&m_pShowAnimation, &m_pHideAnimation}) {
        if (*animation) {
            (*animation)->stop();
            (*animation)->deleteLater();
            *animation = nullptr;
        }
    }
}

void CMultiTimeSlider::ShowThumbnail(time_t t, const QPixmap& pixmap)
{
    if (!m_setRequested.remove(t))
        return;
    int x = 0;
    if (!m_pThumbnailWraper || m_pThumbnailWraper->isHidden() || m_nThumbnailHeight == 0 || !GetValidePosX(x, t))
        return;
    auto it = m_mapThumbnails.find(t);
    if (it == m_mapThumbnails.end()) {
        auto* label = new CTimeSilderPictureLabel(0, 0, 0, 0, m_pThumbnailWraper);
        label->stackUnder(m_pThumbnailWraper->PinButton());
        connect(label, &CPicLabel::SignalPicLabelClicked, this, &CMultiTimeSlider::OnThumbnailClicked);
        label->setFocusPolicy(Qt::StrongFocus);
        label->setFocusProxy(m_pThumbnailWraper);
        label->setFixedSize(m_nThumbnailWidth, m_nThumbnailHeight);
        label->setProperty("time_t", QVariant::fromValue<qint64>(t));
        it = m_mapThumbnails.insert(t, QSharedPointer<CTimeSilderPictureLabel>(label));
    }
    it.value()->PutPicture(pixmap);
    MoveThumbnail(it);
}

void CMultiTimeSlider::SetThumbnailSurpot(bool on)
{
    m_bThumbnailSupport = on;
    if (m_pThumbnailWraper)
        m_pThumbnailWraper->ptr_wraper_background_->setText(on ? QString() : tr("The camera not support thumbnail!"));
}

void CMultiTimeSlider::SetThumbnailHeight(int height)
{
    // A widget size, and so is the width, 4/3 of it.
    m_nThumbnailHeight = BoundedExtent(height);
    m_nThumbnailWidth = int(qMin<qint64>(qint64(m_nThumbnailHeight) * 4 / 3, QWIDGETSIZE_MAX));
}

int CMultiTimeSlider::GetThumbnailHeight()
{
    return m_nThumbnailHeight;
}

void CMultiTimeSlider::SetAllwaysShow(bool pinned)
{
    ThumbnailWraper()->SetPinned(pinned);
}

bool CMultiTimeSlider::IsAllwaysShow()
{
    return ThumbnailWraper()->PinButton()->isChecked();
}

void CMultiTimeSlider::OnScrollBarValueChanged(int value)
{
    ChartAxis& axis = m_pChartView->m_yAxis;
    const double extent = axis.m_dMax - axis.m_dMin;
    axis.m_dMin = value;
    axis.m_dMax = value + extent;
    RepaintTimeSlider();
}

void CMultiTimeSlider::OnPopupFilterMenu()
{
    const StorageSetting& storage = m_pFilterPopup->m_storageSetting;
    if (m_pFilterPopup->m_mapLevelBoxes.isEmpty() && storage.nMainShow == 0 && storage.nAuxShow == 0)
        return;
    const QPoint cursor = QCursor::pos();
    m_pFilterPopup->move(cursor.x(), cursor.y() - m_pFilterPopup->height());
    m_pFilterPopup->show();
}

void CMultiTimeSlider::OnFilterTriggered(const QList<int>& unchecked)
{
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
    const QPoint cursor = QCursor::pos();
    m_pFilterPopup->move(cursor.x(), cursor.y() - size.height());
}

void CMultiTimeSlider::ShowThumbnails()
{
    if (m_bSimplifyMode || (!m_bHasTime && !m_bWraperPinned))
        return;
    CThumbnailWraper* wraper = ThumbnailWraper();
    MoveThumbnailWraper();
    HideThumbnailAnimation()->stop();
    QPropertyAnimation* show = ShowThumbnailAnimation();
    show->stop();
    show->setStartValue(wraper->windowOpacity());
    show->start();
    if (wraper->isHidden() && window()->isActiveWindow()) {
        wraper->show();
        qApp->installEventFilter(this);
    }
}

void CMultiTimeSlider::HideThumbnails()
{
    if (!m_pThumbnailWraper || m_pThumbnailWraper->PinButton()->isChecked())
        return;
    ShowThumbnailAnimation()->stop();
    QPropertyAnimation* hide = HideThumbnailAnimation();
    if (hide->state() == QAbstractAnimation::Running)
        return;
    hide->setStartValue(m_pThumbnailWraper->windowOpacity());
    hide->start();
}

void CMultiTimeSlider::OnHoverTimerOut()
{
    m_setRequested.clear();
    m_mapThumbnails.clear();
    ShowThumbnails();
    TryRequestThumbnailsAfter(0);
}

void CMultiTimeSlider::OnMove()
{
    if (!m_pThumbnailWraper || m_pThumbnailWraper->isHidden())
        return;
    if (!m_mapThumbnails.isEmpty())
        MoveThumbnails();
    else if (m_setRequested.isEmpty() && !m_pThumbnailTimer->isActive())
        RequestThumbnailLater();
}

void CMultiTimeSlider::OnThumbnailsHided()
{
    ClearThumbnails();
}

void CMultiTimeSlider::OnThumbnailClicked()
{
    auto* label = qobject_cast<CTimeSilderPictureLabel*>(sender());
    if (!label)
        return;
    const time_t t = static_cast<time_t>(label->property("time_t").toULongLong());
    // Signalled once the label has finished with its press: a slot may delete the slider.
    QMetaObject::invokeMethod(
        this,
        [this, t] {
            QPointer<CMultiTimeSlider> self(this);
            Q_EMIT SignalMouseClick(t);
            if (self)
                Q_EMIT SignalMouseClick(0, t);
        },
        Qt::QueuedConnection);
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_ptPress = event->pos();
    if (!m_pChartView->m_rcPlot.contains(event->pos()))
        return;
    m_bMoving = true;
    SavePress(event->x());
    m_pChartView->setCursor(IsOverIcon(event->pos()) ? Qt::ArrowCursor : Qt::ClosedHandCursor);
    CTagLockEditSeries* edit = EditSeries();
    if (edit && (edit->m_rcLeftHandle.contains(event->pos()) || edit->m_rcRightHandle.contains(event->pos()))) {
        m_pChartView->setCursor(Qt::SizeHorCursor);
        m_bLeftHandle = edit->m_rcLeftHandle.contains(event->pos());
    }
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    QPointer<CMultiTimeSlider> self(this);
    const Qt::CursorShape shape = m_pChartView->cursor().shape();
    if (m_bMoving && shape == Qt::ArrowCursor) {
        // A click on an icon whose record is not found emits nothing.
        // GetRecordAt leaves the output alone when nothing matches: start from a point no record has.
        const QPoint none(std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
        int key = 0;
        RecordDataTag record;
        record.ptStart = none;
        auto* tags = static_cast<CTagSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kTag));
        auto* locks = static_cast<CLockSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kLock));
        if (tags && tags->HitTestIcon(m_ptPress, key)) {
            tags->GetRecordAt(key, record);
            if (record.ptStart != none) {
                ClearThumbnails();
                Q_EMIT SignalTagClicked(m_ptPress, size_t(record.nId));
            }
        } else if (locks && locks->HitTestIcon(m_ptPress, key)) {
            locks->GetRecordAt(key, record);
            if (record.ptStart != none) {
                ClearThumbnails();
                Q_EMIT SignalLockClicked(m_ptPress, size_t(record.nId));
            }
        }
        if (!self)
            return;
    }
    if (m_bMoving && (shape == Qt::ClosedHandCursor || shape == Qt::ArrowCursor)) {
        const QDateTime current = m_pChartView->GetCalendarDateTime();
        m_pChartView->setCursor(Qt::ArrowCursor);
        m_bMoving = false;
        // Before any play time there is nothing to seek to.
        if (current.isValid()) {
            const time_t t = static_cast<time_t>(current.toSecsSinceEpoch());
            Q_EMIT SignalMouseClick(t);
            if (!self)
                return;
            Q_EMIT SignalMouseClick(0, t);
            if (!self)
                return;
        }
    }
    m_bMoving = false;
    if (m_pChartView->m_rcPlot.contains(event->pos())) {
        if (CChartSeries* text = m_pChartView->GetSeriesByType(ChartSeriesType::kMouseText))
            text->Clear();
    }
}

void CMultiTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_ptMouse = event->pos();
    if (m_bMoving) {
        if (m_pChartView->cursor().shape() == Qt::SizeHorCursor) {
            CTagLockEditSeries* edit = EditSeries();
            const ChartAxis& axis = m_pChartView->m_xAxis;
            const double value = ValueAtX(event->x(), axis.m_dMin, axis.m_dMax) - ZoneShift();
            const quint32 moment = static_cast<quint32>(qBound(0.0, value, 4294967295.0));
            bool changed = false;
            if (edit && m_bLeftHandle && moment < edit->m_nEditEnd) {
                edit->m_nEditStart = moment;
                changed = true;
            } else if (edit && !m_bLeftHandle && moment > edit->m_nEditStart) {
                edit->m_nEditEnd = moment;
                changed = true;
            }
            if (changed) {
                QPointer<CMultiTimeSlider> self(this);
                Q_EMIT SignalTagLockTimeRangeChanged(QDateTime::fromSecsSinceEpoch(moment), m_bLeftHandle);
                if (!self)
                    return;
            }
        } else {
            m_pChartView->setCursor(Qt::ClosedHandCursor);
            if (!DragTo(event->x()))
                return;
        }
        RepaintTimeSlider();
        return;
    }
    OnUpdateTimeSlider();
    const int left = m_pChartView->m_nLeftMargin;
    const QRect& plot = m_pChartView->m_rcPlot;
    const QRect hint(QPoint(left, 0), QPoint(plot.right() - plot.left() + left - m_pChartView->m_nRightMargin, m_nHintHeight - 1));
    if (IsOverHandle(event->pos()))
        m_pChartView->setCursor(Qt::SizeHorCursor);
    else if (hint.contains(event->pos()))
        m_pChartView->setCursor(Qt::OpenHandCursor);
    if (IsOverIcon(event->pos()))
        m_pChartView->setCursor(Qt::ArrowCursor);
}

// Both crossing signals are queued: Qt goes on sending the crossing to the widgets it lists with
// the slider (its view among them), and a slot may delete the slider.
void CMultiTimeSlider::enterEvent(QEvent* event)
{
    CTimeSlider::enterEvent(event);
    if (!m_pThumbnailWraper && window()->isActiveWindow())
        m_pThumbnailTimer->start(kEnterDelay);
    QMetaObject::invokeMethod(this, &CTimeSlider::SignalMouseEnter, Qt::QueuedConnection);
}

void CMultiTimeSlider::leaveEvent(QEvent* event)
{
    CTimeSlider::leaveEvent(event);
    if (CChartSeries* text = m_pChartView->GetSeriesByType(ChartSeriesType::kMouseText))
        text->Clear();
    m_pHoverTimer->stop();
    m_pThumbnailTimer->stop();
    m_pChartView->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
    RepaintTimeSlider();
    QMetaObject::invokeMethod(this, &CTimeSlider::SignalMouseLeave, Qt::QueuedConnection);
}

void CMultiTimeSlider::resizeEvent(QResizeEvent* event)
{
    CTimeSlider::resizeEvent(event);
    UpdateScrollRange();
    MoveThumbnailWraper();
}

void CMultiTimeSlider::showEvent(QShowEvent* event)
{
    CTimeSlider::showEvent(event);
    if (m_pLastWindow && m_pLastWindow != window())
        ClearThumbnails(); // moved to another window
    m_pLastWindow = window();
    if (m_pThumbnailWraper && m_pThumbnailWraper->PinButton()->isChecked()) {
        m_pThumbnailWraper->show();
    } else if (m_bWraperPinned) {
        QTimer::singleShot(kPinnedShowDelay, this, &CMultiTimeSlider::ShowThumbnails);
    }
    if (!m_bSimplifyMode)
        MoveThumbnailWraper();
}

void CMultiTimeSlider::hideEvent(QHideEvent* event)
{
    CTimeSlider::hideEvent(event);
    if (m_pThumbnailWraper && m_pThumbnailWraper->PinButton()->isChecked())
        m_pThumbnailWraper->hide();
    else
        ClearThumbnails();
}

void CMultiTimeSlider::ZoomIn()
{
    CTimeSlider::ZoomIn();
    RefreshThumbnails();
}

void CMultiTimeSlider::ZoomOut()
{
    CTimeSlider::ZoomOut();
    RefreshThumbnails();
}

bool CMultiTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the application while the strip is up.
    QPointer<QObject> guard(watched);
    QPointer<CMultiTimeSlider> self(this);
    const bool consumed = FilterThumbnailEvent(watched, event);
    // A slot of SignalThumbnail may have deleted the slider, and with it the watched widget.
    if (!self || !guard)
        return true;
    return consumed || CTimeSlider::eventFilter(watched, event);
}

void CMultiTimeSlider::LoadChartView()
{
    auto* background = new CBackGroundSeries;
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
    return static_cast<CMultiChartView*>(m_pChartView);
}

QVector<CTimeRectSeries*> CMultiTimeSlider::Rows() const
{
    QVector<CChartSeries*> list;
    m_pChartView->GetTimeRectSeriesList(list);
    QVector<CTimeRectSeries*> rows;
    rows.reserve(list.size());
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
    for (CTimeRectSeries* row : Rows())
        row->m_listFilter = m_listLevels;
}

void CMultiTimeSlider::AddRecords(QVector<RecordDataTag>& records,
    const QVector<struTimeSliderData::TimeSegmentParam>& segments, int top, int bottom) const
{
    for (const struTimeSliderData::TimeSegmentParam& segment : segments) {
        long long x1 = 0;
        long long x2 = 0;
        if (!ClipToRange(segment.nStartTime, segment.nEndTime, x1, x2))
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

bool CMultiTimeSlider::ThumbnailsEnabled() const
{
    return !m_bSimplifyMode && m_bThumbnailSupport && m_nThumbnailHeight != 0;
}

void CMultiTimeSlider::RefreshThumbnails()
{
    m_setRequested.clear();
    m_mapThumbnails.clear();
    RequestThumbnailLater();
}

bool CMultiTimeSlider::TryRequestThumbnailsAfter(int x)
{
    const int width = m_pChartView->width();
    if (m_nThumbnailHeight == 0 || !m_bThumbnailSupport || x > width)
        return true;
    do {
        const int from = x;
        if (const time_t t = GetFirstValideTimeAfter(x)) {
            if (!RequestThumbnail(t))
                return false;
            x = GetXByTime(t);
        }
        // At least a pixel on, whatever the picture width.
        x = qMax(x + m_nThumbnailWidth, from + 1);
    } while (x < width);
    return true;
}

bool CMultiTimeSlider::TryRequestThumbnailsBefore(int x)
{
    if (m_nThumbnailHeight == 0 || !m_bThumbnailSupport || x < 0 || x > m_pChartView->width())
        return true;
    do {
        const int from = x;
        if (const time_t t = GetFirstValideTimeBefore(x)) {
            if (!RequestThumbnail(t))
                return false;
            x = GetXByTime(t);
        }
        x = qMin(x - m_nThumbnailWidth, from - 1);
    } while (x > 0);
    return true;
}

bool CMultiTimeSlider::RequestThumbnail(time_t t)
{
    if (m_setRequested.contains(t))
        return true;
    m_setRequested.insert(t);
    QPointer<CMultiTimeSlider> self(this);
    Q_EMIT SignalThumbnail(true, t);
    return self;
}

bool CMultiTimeSlider::GetValidePosX(int& x, time_t t)
{
    x = GetXByTime(t);
    const int half = m_nThumbnailWidth / 2;
    return -half <= x && x <= half + m_pChartView->m_rcPlot.width();
}

int CMultiTimeSlider::GetXByTime(time_t t)
{
    return m_pChartView->m_xAxis.ValueToPixel(double(t));
}

time_t CMultiTimeSlider::GetFirstValideTimeAfter(int x)
{
    const QVector<CTimeRectSeries*> rows = Rows();
    if (rows.isEmpty())
        return 0;
    const ChartAxis& axis = m_pChartView->m_xAxis;
    const long long moment = MomentAtX(x);
    const long long limit = static_cast<long long>(qBound(-4.0e18, axis.m_dMax, 4.0e18));
    long long first = std::numeric_limits<long long>::max();
    for (CTimeRectSeries* row : rows)
        first = qMin(first, row->FirstValidTimeAfter(moment, limit));
    return first < axis.m_dMax ? static_cast<time_t>(first) : 0;
}

time_t CMultiTimeSlider::GetFirstValideTimeBefore(int x)
{
    const QVector<CTimeRectSeries*> rows = Rows();
    if (rows.isEmpty())
        return 0;
    const ChartAxis& axis = m_pChartView->m_xAxis;
    const long long moment = MomentAtX(x);
    const long long limit = static_cast<long long>(qBound(-4.0e18, axis.m_dMin, 4.0e18));
    long long last = std::numeric_limits<long long>::min();
    for (CTimeRectSeries* row : rows)
        last = qMax(last, row->LastValidTimeBefore(moment, limit));
    return last > axis.m_dMin ? static_cast<time_t>(last) : 0;
}

long long CMultiTimeSlider::MomentAtX(int x) const
{
    const ChartAxis& axis = m_pChartView->m_xAxis;
    return static_cast<long long>(qBound(-4.0e18, ValueAtX(x, axis.m_dMin, axis.m_dMax) - ZoneShift(), 4.0e18));
}

void CMultiTimeSlider::MoveThumbnailWraper()
{
    if (!m_pThumbnailWraper)
        return;
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    m_pThumbnailWraper->move(topLeft.x(), topLeft.y() + kWraperOverlap - m_pThumbnailWraper->height());
    m_pThumbnailWraper->setFixedWidth(width());
}

CMultiTimeSlider::ThumbnailIterator CMultiTimeSlider::MoveThumbnail(ThumbnailIterator it)
{
    int x = 0;
    if (!GetValidePosX(x, it.key()))
        return m_mapThumbnails.erase(it);
    CTimeSilderPictureLabel* label = it.value().data();
    label->setFixedSize(m_nThumbnailWidth, m_nThumbnailHeight);
    label->move(x - label->width() / 2, kStripHeight);
    label->show();
    return it;
}

bool CMultiTimeSlider::MoveThumbnails()
{
    if (m_nThumbnailHeight == 0 || !m_bThumbnailSupport)
        return true;
    for (auto it = m_mapThumbnails.begin(); it != m_mapThumbnails.end();) {
        const auto next = MoveThumbnail(it);
        it = next == it ? std::next(it) : next;
    }
    if (!m_setRequested.isEmpty())
        return true;
    if (m_mapThumbnails.isEmpty())
        return TryRequestThumbnailsAfter(0);
    const CTimeSilderPictureLabel* first = m_mapThumbnails.first().data();
    const CTimeSilderPictureLabel* last = m_mapThumbnails.last().data();
    const int after = int(last->x() + 1.5 * last->width());
    return TryRequestThumbnailsBefore(first->x() - first->width() / 2) && TryRequestThumbnailsAfter(after);
}

bool CMultiTimeSlider::FilterThumbnailEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == this && (type == QEvent::WindowDeactivate || type == QEvent::ActivationChange))
        m_bMoving = false;
    if (watched == this && type == QEvent::Resize) {
        RefreshThumbnails();
        return false;
    }
    if (type == QEvent::ApplicationStateChange) {
        const Qt::ApplicationState state = static_cast<QApplicationStateChangeEvent*>(event)->applicationState();
        const bool pinned = m_pThumbnailWraper && m_pThumbnailWraper->PinButton()->isChecked();
        if (state == Qt::ApplicationHidden || state == Qt::ApplicationInactive) {
            if (pinned)
                m_pThumbnailWraper->hide();
            else
                ClearThumbnails();
        } else if (state == Qt::ApplicationActive && pinned && isVisible() && window()->isVisible()) {
            m_pThumbnailWraper->show();
        }
        return false;
    }
    const bool handled = type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::Leave || type == QEvent::Move;
    // A window being deleted sends child events before its destroyed(): they are not looked at.
    if (!handled || !m_pThumbnailWraper)
        return false;
    CThumbnailWraper* wraper = m_pThumbnailWraper;
    const QPoint cursor = QCursor::pos();
    const QPoint p = wraper->mapFromGlobal(cursor);
    const bool overPopup = m_pFilterPopup->isVisible() && m_pFilterPopup->geometry().contains(cursor);
    switch (type) {
    case QEvent::MouseMove: {
        if (overPopup) {
            wraper->setCursor(Qt::ArrowCursor);
            return false;
        }
        const bool inGrip = p.y() >= kStripGripTop && p.y() <= kStripHeight;
        wraper->setCursor(inGrip || m_bResizingWraper ? Qt::SplitVCursor : Qt::ArrowCursor);
        const QRect watch(0, kStripGripTop, wraper->width(), wraper->height() - kStripGripTop + height());
        if (watch.contains(p)) {
            if (m_pHideAnimation && m_pHideAnimation->state() == QAbstractAnimation::Running)
                ShowThumbnails();
        } else if (!m_bResizingWraper && m_ptPress.isNull()) {
            HideThumbnails();
        }
        if (m_bResizingWraper) {
            int h = mapToGlobal(QPoint(0, 0)).y() - cursor.y();
            if (h > kMaxThumbnailHeight)
                h = kMaxThumbnailHeight;
            else if (h < kMinThumbnailHeight)
                h = h > kStripHeight ? kMinThumbnailHeight : 0;
            wraper->setFixedHeight(h + kStripHeight);
            SetThumbnailHeight(h);
            MoveThumbnailWraper();
            MoveThumbnails();
        }
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != wraper || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton
            || overPopup)
            return false;
        if (p.y() >= 0 && p.y() <= kStripHeight) {
            m_bResizingWraper = true;
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (m_bResizingWraper) {
            m_bResizingWraper = false;
            if (p.y() < 0 || p.y() > kStripHeight)
                wraper->setCursor(Qt::ArrowCursor);
            OnHoverTimerOut();
        }
        return false;
    case QEvent::Leave: {
        QRect watch = wraper->rect();
        watch.setBottom(watch.bottom() + height());
        if (!((m_bResizingWraper || watch.contains(p)) && p.y() > 0 && p.y() - kWraperOverlap < watch.height()))
            HideThumbnails();
        return false;
    }
    case QEvent::Move:
        if (watched == window() && wraper->isVisible())
            MoveThumbnailWraper();
        return false;
    default:
        return false;
    }
}

bool CMultiTimeSlider::IsOverIcon(const QPoint& pos) const
{
    int key = 0;
    auto* tags = static_cast<CTagSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kTag));
    auto* locks = static_cast<CLockSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kLock));
    return (tags && tags->HitTestIcon(pos, key)) || (locks && locks->HitTestIcon(pos, key));
}

bool CMultiTimeSlider::IsOverHandle(const QPoint& pos) const
{
    const CTagLockEditSeries* edit = EditSeries();
    return edit && (edit->m_rcLeftHandle.contains(pos) || edit->m_rcRightHandle.contains(pos));
}

} // namespace TalvoGUIToolkit
