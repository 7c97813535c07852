#ifndef TALVOGUITOOLKIT_TIMELINE_MULTITIMESLIDER_H
#define TALVOGUITOOLKIT_TIMELINE_MULTITIMESLIDER_H

#include "timeline/RecordDataTag.h"
#include "timeline/StorageSetting.h"
#include "timeline/TimeSlider.h"
#include "timeline/TimeSliderData.h"
#include "timeline/TimeSliderOneScale.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <cstddef>

class QIcon;
class QPixmap;
class QPropertyAnimation;
class QTimer;

namespace TalvoGUIToolkit {

class CMultiChartView;
class CScrollBar;
class CTagLockEditSeries;
class CThumbnailWraper;
class CTimeRectSeries;
class CTimeSilderPictureLabel;
class CTimeSliderFilterPopup;

// The playback slider of a multi-channel window: up to 64 rows of recorded segments under a band
// with the time axis, tag and lock icons, an edit range for a new tag or lock, and a record-type
// and storage filter. The host feeds segments, tags, locks and the play position; the slider
// reports seeks, tag and lock clicks, edit-range changes and filter changes. While the mouse is over
// it, a strip of thumbnails above it shows pictures the host hands back for moments in recordings.
// Every signal may be answered by a slot that deletes the slider. SignalMouseEnter and
// SignalMouseLeave arrive queued, once Qt has finished the crossing.
class TALVOGUITOOLKIT_EXPORT CMultiTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    explicit CMultiTimeSlider(QWidget* parent = nullptr);
    ~CMultiTimeSlider() override;

    // Rows: at most 64; lowering the count removes no row.
    void SetTimeSliderCount(unsigned int n);
    // Scrolls so that the row is among the four shown from the top.
    void SetShowIndex(unsigned int row);
    // Row names are stored for the host; nothing draws them. An index past the end appends.
    void SetChartName(unsigned int index, const QString& name);
    void SetChartNames(const QStringList& names);
    void SetCameraText(QString text);
    void SetCalendarHide(bool hide);
    void SetTimeFilterHide(bool hide);
    void SetFilterBtnVisible(bool visible);
    int GetHintHeight() const;

    // Replaces the segments of a row (record types 0 to 4), clipped to the time range.
    void AddTime(QVector<struTimeSliderData::TimeSegmentParam>& segments, int row);
    void AddTime(QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>>& rows);
    // Append tags or locks, clipped to the time range.
    void AddTag(QVector<struTimeSliderData::TimeSegmentParam>& tags);
    void AddLock(QVector<struTimeSliderData::TimeSegmentParam>& locks);
    void GetTagRecordData(QVector<RecordDataTag>& out);
    void GetLockRecordData(QVector<RecordDataTag>& out);
    // Top-left of the record's icon area; (0, 0) when it lies outside the view.
    QPoint GetTagRecordDataPoint(RecordDataTag& record);
    QPoint GetLockRecordDataPoint(RecordDataTag& record);
    void ClearTag();
    void ClearLock();
    // Also clears the tags, the locks and the record-type levels (see ClearTimeLevel) and the
    // thumbnails; only the given row loses its segments.
    void ClearTime(int row);
    void ClearAllTimeRectSeries();
    void RemoveTimeByTimeLevel(int level, int row);
    void ClearSinglePlayLine(int);

    // The edit range: shown from the first true; begin and end; re-centred on a point.
    // Each true adds another range, of which only the first follows these setters; false changes
    // nothing, the range stays.
    void SetTagLockEditShow(bool show);
    void SetTagLockTimeRange(const QDateTime& begin, const QDateTime& end, bool fixed);
    void SetTagLockEditTime(unsigned int index, unsigned int t);
    // Moves the edit point and the view to t; with force the view is centred on t whenever t lies
    // outside it.
    void SetPlayTime(unsigned int index, unsigned int t, bool force);

    void SetCurrentTime(const QDateTime& dt);
    // Synchronised time, on by default: SetSyncTime moves the view only while it is on.
    void OpenSynTime();
    void CloseSynTime();
    bool IsSyncTime() const;
    void SetSyncTime(unsigned int t);
    // The moments at the plot's ends.
    void GetCurrentTimeRange(QDateTime& from, QDateTime& to);

    void SetSpanType(TimeSliderOneScale type);
    void Reset() override;
    // Compact rows and no thumbnails, for a small window; there is no way back.
    void SetShowSimplifyMode();

    // A check box for the level in the filter pop-up; it filters nothing by itself.
    void AddTimeLevel(const QIcon& icon, const QString& text, int level);
    // The record types shown. Until the first call every type shows; from then on only the levels
    // added.
    void AddTimeLevels(const QList<int>& levels);
    // Filters the levels out and unchecks them in the pop-up, at once; SignalFilterTriggered reports
    // it when a box was unchecked.
    void SetFilteredLevels(const QList<int>& levels);
    // No record type is shown until levels are added again.
    void ClearTimeLevel();
    void SetStorageType(StorageSetting setting, int first, int second);

    // A one-picture label this slider does not have: nothing is shown.
    void ShowThumbnail(const QPixmap& pixmap);

    // The thumbnail window, created on first use (again after a host deleted it, with new animations).
    CThumbnailWraper* ThumbnailWraper();
    QPropertyAnimation* ShowThumbnailAnimation();
    QPropertyAnimation* HideThumbnailAnimation();
    // Asks for pictures in 1000 ms when thumbnails are enabled.
    void RequestThumbnailLater();
    // Drops the pictures and the window (its pin state is kept); thumbnails count as supported again.
    void ClearThumbnails();
    // The host's picture of moment t; pictures not asked for, or answered already, are dropped.
    void ShowThumbnail(time_t t, const QPixmap& pixmap);
    // Off shows "The camera not support thumbnail!" in the strip until ClearThumbnails.
    void SetThumbnailSurpot(bool on);
    // 0 (or below) turns thumbnails off, as they are until a height is set; the width is 4/3 of the
    // height. Both stay widget sizes.
    void SetThumbnailHeight(int height);
    int GetThumbnailHeight();
    void SetAllwaysShow(bool pinned);
    bool IsAllwaysShow();

Q_SIGNALS:
    // The user released a drag or a click in the plot: play from t (then the int form with 0).
    void SignalMouseClick(time_t t);
    void SignalMouseClick(int index, time_t t);
    // Declared for hosts; this slider never emits them.
    void SignalSelect(int index, time_t from, time_t to);
    void SignalClicked(int index);
    void SignalThumbnail(bool on);
    void SignalPopupCalendar();
    void SignalCalendarDateChanged(QDate date);
    void SignalCalenderTimeChanged(QDateTime dt);
    // The unchecked levels, after the pop-up applied a filter (a click in it, or SetFilteredLevels).
    void SignalFilterTriggered(QList<int> levels);
    void SignalThumbnail(bool on, time_t t);
    // A tag or lock icon was clicked: the press position and the record's nId. Both SignalMouseClick
    // forms follow, with the view's current time, as after any click in the plot.
    void SignalTagClicked(QPoint pos, size_t id);
    void SignalLockClicked(QPoint pos, size_t id);
    // A handle was dragged: its new moment, true for the start handle.
    void SignalTagLockTimeRangeChanged(QDateTime dt, bool start);
    // After every AddLock.
    void SignalUpadteLockFile();
    void SignalStorageTypeChanged(int first, int second);

public Q_SLOTS:
    void OnScrollBarValueChanged(int value);
    void OnPopupFilterMenu();
    void OnFilterTriggered(const QList<int>& unchecked);
    void OnFilterMenuResized(const QSize& size, const QSize& old);
    void ShowThumbnails();
    void HideThumbnails();
    void OnHoverTimerOut();
    void OnMove();
    void OnThumbnailsHided();
    void OnThumbnailClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void ZoomIn() override;
    void ZoomOut() override;

    CTimeSliderFilterPopup* m_pFilterPopup = nullptr;
    CScrollBar* m_pScrollBar = nullptr;
    QPoint m_ptPress;
    int m_nRowCount = 1;
    int m_nBandHeight = 24;
    int m_nRowHeight = 20;
    TimeSliderOneScale m_eSpanType = TimeSlider24HoursBy2Hours;
    QList<int> m_listLevels;
    int m_nHintHeight = 44;
    bool m_bLeftHandle = false;
    bool m_bSimplifyMode = false;
    bool m_bHasTime = false;
    QTimer* m_pThumbnailTimer = nullptr;
    QMap<time_t, QSharedPointer<CTimeSilderPictureLabel>> m_mapThumbnails;
    QSet<time_t> m_setRequested;
    int m_nThumbnailHeight = 0;
    int m_nThumbnailWidth = 200;
    // Handed out by the accessors: a host may delete them.
    QPointer<CThumbnailWraper> m_pThumbnailWraper;
    bool m_bResizingWraper = false;
    QPointer<QPropertyAnimation> m_pHideAnimation;
    QPointer<QPropertyAnimation> m_pShowAnimation;
    bool m_bThumbnailSupport = true;
    bool m_bWraperPinned = false;
    QPointer<QWidget> m_pLastWindow;

private:
    using ThumbnailIterator = QMap<time_t, QSharedPointer<CTimeSilderPictureLabel>>::iterator;

    bool ThumbnailsEnabled() const;
    // Drops the pictures, the requests, the application-wide filter and the animations.
    void DropThumbnails();
    // Drops the pictures and asks again later.
    void RefreshThumbnails();
    // false when a slot of SignalThumbnail deleted the slider.
    bool TryRequestThumbnailsAfter(int x);
    bool TryRequestThumbnailsBefore(int x);
    bool RequestThumbnail(time_t t);
    bool GetValidePosX(int& x, time_t t);
    int GetXByTime(time_t t);
    time_t GetFirstValideTimeAfter(int x);
    time_t GetFirstValideTimeBefore(int x);
    // The moment under view x.
    long long MomentAtX(int x) const;
    void MoveThumbnailWraper();
    ThumbnailIterator MoveThumbnail(ThumbnailIterator it);
    bool MoveThumbnails();
    // Handles the application-wide events while the strip is up; true consumes the event.
    bool FilterThumbnailEvent(QObject* watched, QEvent* event);

    void LoadChartView();
    CMultiChartView* View() const;
    QVector<CTimeRectSeries*> Rows() const;
    CTagLockEditSeries* EditSeries() const;
    // The scroll bar's range for the rows' pixel height.
    void UpdateScrollRange();
    void ApplyLevels();
    // Appends the records of the segments that overlap the range.
    void AddRecords(QVector<RecordDataTag>& records, const QVector<struTimeSliderData::TimeSegmentParam>& segments,
        int top, int bottom) const;
    bool IsOverIcon(const QPoint& pos) const;
    bool IsOverHandle(const QPoint& pos) const;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_MULTITIMESLIDER_H
