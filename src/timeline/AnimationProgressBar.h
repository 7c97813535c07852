#ifndef TALVOGUITOOLKIT_TIMELINE_ANIMATIONPROGRESSBAR_H
#define TALVOGUITOOLKIT_TIMELINE_ANIMATIONPROGRESSBAR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <ctime>
#include <string>

class QLabel;

namespace TalvoGUIToolkit {

class CAbstractDelegate;

// The animated time ruler of a playback window. Its centre is the current moment; ticks and
// "hh:mm" labels scroll under a red middle line. The user drags it (with inertia), clicks a point
// to slide there and turns the wheel to zoom between six levels (24 h to 12 min across). The ruler
// keeps its own time zone record and converts UTC to that zone's wall clock with it. Subclasses
// implement DateTimeStringToUTC, the conversion of a wall-clock text to UTC seconds, and may add
// painters (CAbstractDelegate). The wheel zooms only for an event of one notch (an angle of 120 to
// 239 either way): finer steps of a high-resolution wheel or touch pad, larger jumps, and the wheel
// during inertia or a slide do nothing. The scale's ticks follow the zone's standard offset, without
// daylight saving. Every signal may be answered by a slot that deletes the ruler.
class TALVOGUITOOLKIT_EXPORT CAnimationProgressBar : public QWidget
{
    Q_OBJECT

public:
    // Zoom levels: seconds of one of the 12 units across the width.
    enum TotalValue : int {
        Level24Hours = 0, // 7200 s a unit
        Level12Hours = 1, // 3600 s
        Level6Hours = 2,  // 1800 s
        Level2Hours = 3,  // 600 s
        Level1Hour = 4,   // 300 s
        Level12Minutes = 5 // 60 s
    };
    Q_ENUM(TotalValue)

    // 0 slides in the given duration unless that is slower than 0.02 px/ms; other values always
    // slide at 0.02 px/ms.
    enum AnimationType : int {
        AnimationInDuration = 0,
        AnimationAtMinimumSpeed = 1
    };
    Q_ENUM(AnimationType)

    // The ruler's zone. Wall clock = UTC - nBias x 60 s, inside the daylight-saving window
    // UTC - (nBias + nDSTBias) x 60 s. A window whose start is not before its end wraps over the
    // year end.
    struct TimeZoneParam
    {
        long long llDSTStart = 0;
        long long llDSTEnd = 0;
        int nBias = 0;
        int nDSTBias = 0;
        bool bDST = false;
    };

    // One report of SignalDragData: kind 0 press, 1 move, 2 hover (pointer held still), 3 release.
    struct DragData
    {
        long long time = 0; // UTC seconds
        int kind = 0;
    };

    explicit CAnimationProgressBar(QWidget* parent = nullptr);
    ~CAnimationProgressBar() override;

    // Move to a wall-clock date-time of the ruler's zone, clamped into the range; ignored while
    // pressed or during inertia. Converts through DateTimeStringToUTC and emits SignalStopAtTime,
    // as SetPlayBackTime and SetTimeZoneInfor do, so calling them from a slot of that signal recurses.
    void SetCurrentDateTime(const QDateTime& dt, bool animate, int durationMs, AnimationType type);
    // Move to UTC seconds t, clamped into the range; ignored while pressed or during inertia.
    void SetPlayBackTime(unsigned int t, bool animate, int durationMs, AnimationType type);
    // Sets the current time, clamped into the range, without repainting or signalling.
    void SetCurrentUTCTime(long long secs);
    long long GetCurrentUTCTime() const;
    // UTC seconds of the zone's midnight that starts the current wall-clock day.
    long long GetCurrentUTCDayTime() const;
    // The zone's wall clock of the current time, in UTC spec.
    QDateTime GetCurrentDateTime() const;
    // The current moment in a fixed-offset zone of the wall clock's offset.
    QDateTime GetCurrentDateTimeByTimeZone() const;
    // The moment under local x in a fixed-offset zone of the wall clock's offset.
    QDateTime TimeTConvertToDateTime(float x) const;
    unsigned int UTCSecondsAtXPos(float x) const;
    // -1 for a time more than 12 hours away or off the widget.
    float XPosAtUTCSeconds(unsigned int t) const;
    float VisualXPosAtUTCSeconds(unsigned int t) const;
    // Levels outside 0 to 5 are ignored; emits SignalLevelChanged.
    void SetCurrentLevel(TotalValue level);
    TotalValue GetCurrentLevel() const;
    // One zoom step, animated; a positive (or zero) step zooms in.
    void ScaleByStep(int step);
    bool isScaling() const;
    bool IsSimplifyMode() const;
    float UnitScaleLength() const;
    float UnitTimeLength() const;
    void SetSimplifyMode(bool simplify);
    void SetDrawMiddleLine(bool draw);
    // From the next repaint.
    void SetBackgroundColor(const QColor& color);
    // Whether a press starts the SignalDragData reports; off by default.
    void SetDragEnable(bool enable);
    void SetPressed(bool pressed);
    // Stops the inertia timer only.
    void SetStopMoving();
    void StopAllAnimation();
    // Moves the content by dx pixels: right goes back in time.
    void MoveByOffsetX(float dx);
    void SetTimeZoneInfor(const TimeZoneParam& param);
    void GetTimeRange(QDateTime& from, QDateTime& to) const;
    // Takes ownership of the delegate and paints it at index (clamped into 0..count). Null and an
    // already listed delegate are ignored. A delegate deleted elsewhere leaves the list.
    void InsertDelegate(CAbstractDelegate* delegate, int index);
    // Removing deletes the delegate.
    void RemoveDelegate(CAbstractDelegate* delegate);
    void RemoveAllDelegate();
    QVector<CAbstractDelegate*> Delegate() const;
    // Presses are ignored from now on.
    void DisableMouseEvent();
    void Redraw();
    void EmitDragInMove(long long t, bool storeForHover);
    void EmitDragInRelease(long long t);

Q_SIGNALS:
    // The user chose a time: a drag without inertia or an inertia run ended, or a click started a
    // slide (with its target).
    void SignalClickedAtTime(time_t t);
    // Every pointer move while pressed, with the current UTC seconds.
    void SignalDragAtTime(uint t);
    // The ruler came to rest, as wall clock in UTC spec; also sent by SetCurrentDateTime,
    // SetPlayBackTime and SetTimeZoneInfor.
    void SignalStopAtTime(QDateTime dt);
    // Every inertia tick, with the current UTC seconds.
    void SignalMovingAtAtTime(uint t);
    void SignalLevelChanged(TalvoGUIToolkit::CAnimationProgressBar::TotalValue level);
    // Queued: they arrive once Qt has finished the crossing.
    void SignalEnter();
    void SignalLeave();
    void SignalScalingStarted();
    void SignalScaling();
    void SignalScalingEnded();
    void SignalDragData(TalvoGUIToolkit::CAnimationProgressBar::DragData data, bool hover);

public Q_SLOTS:
    void OnScaleAnimationTimeOut();
    void OnHoverTimeOut();
    void OnUpdateTimeTip();

protected:
    // The click-to-slide to UTC seconds: slow, fast, slow in 480 ms.
    void StartNolinearSliding(long long target);
    // The host's conversion of an ISO 8601 wall-clock text with a "[+-]H:MM" suffix to UTC seconds.
    virtual long long DateTimeStringToUTC(const std::string& text) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Corner areas (sizes only) at the bottom left and right in which the time tip hides.
    QRect m_rcTipExcludeLeft;
    QRect m_rcTipExcludeRight;

private Q_SLOTS:
    void OnSlideTimeOut();
    void OnNolinearSlideTimeOut();
    void OnInertiaTimeOut();
    void OnSpeedSampleTimeOut();

private:
    void SetTimeRange(const QDateTime& from, const QDateTime& to);
    QDateTime GetAvailableDateTime(const QDateTime& dt) const;
    bool IsDatetimeValid(const QDateTime& dt) const;
    bool IsDatetimeValid(const long long& secs) const;
    bool IsWithinDST(unsigned int t) const;
    QString UTCSecondsToString(unsigned int t) const;
    void UpdateCalendarLabelTime(long long t);
    void UpdateTimeSpecOffset();
    void UpdateDSTSecs();
    void SetTimeTipTimerState(bool on);
    void CalculateUnit();
    void StartScaling();
    void StopScaling();
    // Stops a slide, then jumps to target or slides there; false when a slot deleted the ruler.
    bool GoTo(long long target, bool animate, int durationMs, AnimationType type);
    void StartSliding(long long target, int durationMs, AnimationType type);
    void StopSliding();
    void StartMovingX();
    void StopMovingX();
    // Ends an inertia run as a slow one does, with its two signals.
    void FinishInertia();
    void DrawBackground(QPainter* painter);
    void DrawScale(QPainter* painter);
    void DrawMiddleLine(QPainter* painter);
    void RestartTimer(void (CAnimationProgressBar::*slot)());
    void StopTimer();
    long long CurrentSeconds() const;
    long long ClampSeconds(long long secs) const;
    // Wall-clock offset of UTC seconds t: -nBias x 60, or -(nBias + nDSTBias) x 60 inside daylight time.
    int WallClockOffset(long long t) const;

    bool m_bSimplifyMode = false;
    bool m_bDirty = true;
    bool m_bScaling = false;
    bool m_bInertia = false;
    bool m_bSliding = false;
    bool m_bPressed = false;
    bool m_bInertiaStoppedByPress = false;
    int m_nDragSide = 2;
    int m_nTimerInterval = 30;
    TotalValue m_eLevel = Level24Hours;
    int m_nFromLevel = 0;
    int m_nToLevel = 0;
    int m_nScaleDuration = 800;
    int m_nScaleElapsed = 0;
    int m_nSlideDuration = 0;
    int m_nSlideElapsed = 0;
    int m_nScaleHeight = 0;
    int m_nTimeSpecOffset = 0;
    int m_nLastCursorX = 0;
    quint32 m_nSlideTarget = 0;
    float m_fBaseUnitLength = 0;
    float m_fUnitScaleLength = 0;
    float m_fUnitTimeLength = 0;
    float m_fScaleRatio = 0;
    float m_fPressX = 0;
    long long m_llCurrentMSecs = 0;
    long long m_llDragStartMSecs = 0;
    long long m_llLastMoveMSecs = 0;
    long long m_llMinMSecs = 0;
    long long m_llMaxMSecs = 0;
    double m_dSpeed = 0;
    QTimer m_animationTimer;
    QTimer m_inertiaTimer;
    QTimer m_speedTimer;
    QTimer* m_pTimeTipTimer = nullptr;
    QLabel* m_pTimeTipLabel = nullptr;
    QVector<CAbstractDelegate*> m_vecDelegate;
    bool m_bDragDataEnable = false;
    bool m_bDragDataActive = false;
    int m_nLastDragClock = -1;
    float m_fNolinearStep = 0;
    bool m_bDrawMiddleLine = true;
    QTimer m_hoverTimer;
    long long m_llHoverTime = -1;
    bool m_bHoverPending = false;
    QColor m_colorBackground;
    TimeZoneParam m_timeZone;
    bool m_bMouseEnable = true;
};

} // namespace TalvoGUIToolkit

Q_DECLARE_METATYPE(TalvoGUIToolkit::CAnimationProgressBar::DragData)
Q_DECLARE_METATYPE(TalvoGUIToolkit::CAnimationProgressBar::TimeZoneParam)

#endif // TALVOGUITOOLKIT_TIMELINE_ANIMATIONPROGRESSBAR_H
