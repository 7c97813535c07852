#ifndef TALVOGUITOOLKIT_TIMELINE_TIMESLIDER_H
#define TALVOGUITOOLKIT_TIMELINE_TIMESLIDER_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QDateTime>
#include <QtCore/QMultiHash>
#include <QtCore/QPoint>
#include <QtGui/QBrush>
#include <QtWidgets/QFrame>

class QTimer;

namespace TalvoGUIToolkit {

class CChartView;
class CChartSeries;

// Base of the playback time sliders: a frame driving one chart view. It keeps which days are
// shown, how wide a window of time the view shows (the zoom type, 7 to 14: 24 h to 12 min), where
// that window stands (centred on the play position) and the time under the mouse. Axis values are
// UTC seconds plus the zone shift, the change of the machine's zone offset since construction.
class TALVOGUITOOLKIT_EXPORT CTimeSlider : public QFrame
{
    Q_OBJECT

public:
    // The daylight-saving state of the shown day: the length of a "24h" span.
    enum DSTState : int {
        DSTNone = 0,  // 86400 s
        DSTStart = 1, // 82800 s
        DSTEnd = 2    // 90000 s
    };
    Q_ENUM(DSTState)

    // Stored by SetDST for the host; the sliders do not read it.
    struct DSTTimeData
    {
        long long llStart = 0;
        long long llEnd = 0;
        int nBias = 0;
    };

    // Neither lays out nor reparents the view: the subclass does.
    CTimeSlider(CChartView* view, QWidget* parent);
    ~CTimeSlider() override;

    // The days from..to (local); ignored when from is after to. Neither moves the view nor repaints.
    void SetTimeRange(const QDate& from, const QDate& to);
    // 00:00 of the first day and 23:59:59 of the last.
    void GetTimeRange(QDateTime& begin, QDateTime& end);
    // The view's calendar date-time.
    QDateTime CurrentTime() const;

    virtual void Reset();

Q_SIGNALS:
    void SignalMouseEnter();
    void SignalMouseLeave();

public Q_SLOTS:
    // Centres the view on the play time, clamped into the range; ignored while moving (a drag or a
    // held move button). Sets the view's calendar date-time, which emits the view's calendar signals.
    void OnPlayTime(const QDateTime& dt);
    void OnPlayTime(uint t);
    // Run `ZoomIn()` and `ZoomOut()`: in widens the window, out narrows it.
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    // One step later or earlier; the moving state holds until OnSlotReleaseMove.
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();
    void SetDST(TalvoGUIToolkit::CTimeSlider::DSTTimeData data);
    // Stored only: the span changes at the next zoom change or size switch.
    void SetDSTState(TalvoGUIToolkit::CTimeSlider::DSTState state);

protected:
    // Against their names, `ZoomIn()` widens the window (zoom type down one, to 9: the day, 2-hour
    // ticks) and `ZoomOut()` narrows it (up one, to 14: 12 minutes). A wheel event away from the user
    // calls `ZoomIn()`, any other (towards the user or sideways) `ZoomOut()`.
    virtual void ZoomIn();
    virtual void ZoomOut();

    void wheelEvent(QWheelEvent* event) override;

    void ShowZoomByType(int type);
    void SetMinMaxBySpan(double span);
    int GetOneStepSpan(int type);
    int GetLeftSpace(int type);
    // Asks the view for a render, unless a request of this slider is still pending.
    void RepaintTimeSlider();
    void Clear();
    QRect GetCameraNameRect();
    // GetTimeZoneOffset() now minus the offset at construction.
    int ZoneShift() const;
    // Shows a moment as the view's hover text and calendar date-time; false when a slot of the view's
    // calendar signals deleted the slider.
    bool ShowCalendarTime(const QDateTime& dt);
    // The axis value at view x for an axis from min to max.
    double ValueAtX(int x, double min, double max) const;
    // A press at x that may start a drag: keeps the axis and the offset of x from its minimum.
    void SavePress(int x);
    // Drags the view so that the pressed point follows x, keeping its centre inside the range (by
    // the zoom's margin); false when a slot deleted the slider.
    bool DragTo(int x);
    // The moment of an axis value.
    time_t MomentOf(double value) const;
    // A play time inside the range: before it, its first moment; past it, the next day's first.
    uint ClampToRange(uint t) const;
    // The range's first moment and its end (time_t), read once for a batch of segments: each read
    // converts through the local zone.
    struct RangeSecs
    {
        long long llBegin = 0;
        long long llEnd = 0;
    };
    RangeSecs GetRangeSecs() const;
    // The axis x of a segment from start to end (time_t) clipped to the range; false when the
    // segment lies outside it.
    bool ClipToRange(const RangeSecs& range, long long start, long long end, long long& x1, long long& x2) const;
    // The copy of the brush the segments share: hosts often make one per segment, and equal values
    // need one copy. Valid until the next call.
    const QBrush& SharedBrush(const QBrush& brush);

    CChartView* m_pChartView = nullptr;
    bool m_bMoving = false;
    int m_nTimeZoneOffset = 0;
    QDateTime m_dtBegin;
    QDateTime m_dtEnd;
    long long m_nMinTime = 0;
    long long m_nMaxTime = 0;
    long long m_nPlayTime = 0;
    int m_nZoomType = 7;
    int m_nDragOffset = 0;
    QPoint m_ptMouse;
    double m_dPressMin = 0;
    double m_dPressMax = 0;
    QTimer* m_pHoverTimer = nullptr;
    DSTState m_eDSTState = DSTNone;
    DSTTimeData m_stDSTData;

private:
    bool m_bRenderPending = false;
    // The brushes SharedBrush handed out, by colour; those no segment holds go as the pool doubles.
    QMultiHash<QRgb, QBrush> m_hashBrushes;
    int m_nBrushSweepSize = 0;
};

} // namespace TalvoGUIToolkit

Q_DECLARE_METATYPE(TalvoGUIToolkit::CTimeSlider::DSTTimeData)

#endif // TALVOGUITOOLKIT_TIMELINE_TIMESLIDER_H
