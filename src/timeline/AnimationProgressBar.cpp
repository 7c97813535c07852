/*
 * Draws a time ruler around one value, m_llCurrentMSecs, the UTC time at the widget's centre,
 * which drags, inertia, slides and setters change. Painting derives ticks and labels from that
 * value, the unit lengths set by CalculateUnit and the zone record. Zooms and slides share
 * m_animationTimer, so one has to end before the other starts, and the pressed, inertia, sliding
 * and scaling flags decide which input is accepted. Signals run host slots that may delete the
 * ruler, so code that goes on after an emit first checks a QPointer to it.
 */
#include "timeline/AnimationProgressBar.h"

#include "timeline/AbstractDelegate.h"
#include "timeline/MonotonicClock_p.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <limits>

namespace TalvoGUIToolkit {

namespace {

// Seconds of one unit at each level; twelve units span the width.
constexpr float kLevelSeconds[] = {7200.f, 3600.f, 1800.f, 600.f, 300.f, 60.f};
constexpr int kLevelCount = 6;
constexpr int kUnitsAcross = 12;
constexpr int kMainTickHeight = 8;
constexpr int kSecondsPerDay = 86400;
constexpr long long kMSecsPerDay = 86400000LL;
// The ruler shows at most half a day to either side of its centre.
constexpr long long kHalfDaySeconds = 43200;
constexpr int kSpeedSampleInterval = 150;
constexpr int kTimeTipInterval = 10;
constexpr int kHoverInterval = 500;
constexpr int kDragReportInterval = 200;
// A release later than this after the last move starts no inertia.
constexpr long long kInertiaMoveAge = 71;
// Speeds are pixels per millisecond: 0.012 is 1.8 pixels per 150 ms sample, so one pixel (0.0067)
// counts as standing still and two (0.0133) as moving.
constexpr double kInertiaMinSpeed = 0.012;
constexpr double kInertiaFastSpeed = 0.36;
constexpr float kMinSlideSpeed = 0.02f;
constexpr int kNolinearSlideDuration = 480;
constexpr int kTimeTipOffset = 15;

// A float product turned into whole milliseconds without overflowing the 64-bit time.
long long TruncToMSecs(double value)
{
    constexpr double kLimit = 4.0e15; // beyond any time the range admits
    // The negated comparison also catches NaN, the one value unequal to itself, and turns it into
    // 0. Converting NaN or an out-of-range number to an integer is undefined behaviour.
    if (!(value > -kLimit))
        return value != value ? 0 : -static_cast<long long>(kLimit);
    if (value > kLimit)
        return static_cast<long long>(kLimit);
    return static_cast<long long>(value);
}

// Offsets from a zone record the host filled with nonsense stay ints.
int ClampToInt(long long value)
{
    return static_cast<int>(qBound<long long>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

int ToInt(double value)
{
    if (!(value > std::numeric_limits<int>::min()))
        return value != value ? 0 : std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Whether a host delegate takes the press at pos. HitTest may delete delegates or the bar, so the
// delegates are walked through pointers that follow them; the caller checks bar afterwards.
bool DelegateTakes(const QVector<CAbstractDelegate*>& delegates, const QPoint& pos,
                   const QPointer<CAnimationProgressBar>& bar)
{
    const QVector<QPointer<CAbstractDelegate>> held(delegates.cbegin(), delegates.cend());
    for (const QPointer<CAbstractDelegate>& delegate : held) {
        if (delegate && delegate->HitTest(pos))
            return true;
        if (!bar)
            return false;
    }
    return false;
}

} // namespace

CAnimationProgressBar::CAnimationProgressBar(QWidget* parent)
    : QWidget(parent)
    , m_pTimeTipTimer(new QTimer(this))
    , m_pTimeTipLabel(new QLabel(this))
    , m_colorBackground(QStringLiteral("#1F1F1F"))
{
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<DragData>();
    qRegisterMetaType<TotalValue>();

    m_llCurrentMSecs = QDateTime::currentMSecsSinceEpoch();
    m_animationTimer.setInterval(m_nTimerInterval);
    m_inertiaTimer.setInterval(m_nTimerInterval);
    m_speedTimer.setInterval(kSpeedSampleInterval);
    m_hoverTimer.setInterval(kHoverInterval);
    m_pTimeTipTimer->setInterval(kTimeTipInterval);
    m_pTimeTipLabel->setObjectName(QStringLiteral("ptr_time_tip_lb_"));
    m_pTimeTipLabel->setFixedSize(54, 13);
    m_pTimeTipLabel->setAlignment(Qt::AlignCenter);
    m_pTimeTipLabel->hide();
    setMouseTracking(true);
    // Comes before SetTimeRange, where a system clock outside the range starts a slide that is
    // measured in these unit lengths.
    CalculateUnit();

    // This range fits an unsigned 32-bit count of seconds, which runs out in February 2106;
    // m_nSlideTarget and the drawing code hold times in that type.
    SetTimeRange(QDateTime(QDate(1971, 1, 1), QTime(0, 0, 0), Qt::LocalTime),
        QDateTime(QDate(2105, 1, 1), QTime(0, 0, 0), Qt::LocalTime));

    // m_animationTimer is not connected here because RestartTimer attaches the slot of whichever
    // animation begins.
    connect(&m_speedTimer, &QTimer::timeout, this, &CAnimationProgressBar::OnSpeedSampleTimeOut);
    connect(&m_inertiaTimer, &QTimer::timeout, this, &CAnimationProgressBar::OnInertiaTimeOut);
    connect(&m_hoverTimer, &QTimer::timeout, this, &CAnimationProgressBar::OnHoverTimeOut);
    connect(m_pTimeTipTimer, &QTimer::timeout, this, &CAnimationProgressBar::OnUpdateTimeTip);
}

CAnimationProgressBar::~CAnimationProgressBar()
{
    // Deleted here rather than with the children, while the list their destroyed() edits still exists.
    qDeleteAll(std::exchange(m_vecDelegate, {}));
}

void CAnimationProgressBar::SetCurrentDateTime(const QDateTime& dt, bool animate, int durationMs, AnimationType type)
{
    if (m_bPressed || m_bInertia)
        return;
    QString text = dt.toString(Qt::ISODate);
    if (text.isEmpty() && dt.date().isValid()) {
        // A wall-clock time the machine's zone skips: shift it by the daylight bias.
        const QTime time = dt.time();
        // A daylight bias of -60 minutes adds one hour, so 02:30 in the spring gap becomes 03:30.
        const QDateTime shifted(dt.date(), QTime(time.hour() - m_timeZone.nDSTBias / 60, time.minute(), time.second()),
            Qt::LocalTime);
        text = shifted.toString(Qt::ISODate);
    }
    if (text.isEmpty())
        return;
    // nBias is UTC minus local time in minutes, the reverse of the ISO sign: -330 gives +5:30 and
    // 300 gives -5:00.
    const long long bias = m_timeZone.nBias;
    if (bias < 0) {
        const long long hours = -bias / 60;
        text += QStringLiteral("+%1:%2").arg(hours).arg(-bias - 60 * hours, 2, 10, QLatin1Char('0'));
    } else {
        const long long hours = bias / 60;
        text += QStringLiteral("-%1:%2").arg(hours).arg(bias - 60 * hours, 2, 10, QLatin1Char('0'));
    }

    QPointer<CAnimationProgressBar> self(this);
    long long utc = ClampSeconds(DateTimeStringToUTC(text.toStdString()));
    if (!self)
        return;
    // Subtracting the bias restores the wall clock: with -480, 04:00 UTC is reported as 12:00. The
    // UTC label keeps Qt from applying a zone of its own.
    Q_EMIT SignalStopAtTime(QDateTime::fromSecsSinceEpoch(utc - bias * 60LL, Qt::UTC));
    if (!self)
        return;
    if (m_timeZone.bDST) {
        const long long start = m_timeZone.llDSTStart;
        const long long end = m_timeZone.llDSTEnd;
        // A start later than the end means that daylight time spans the new year, as in southern
        // zones.
        const bool inside = start < end ? (start < utc && utc <= end) : (utc < end || utc >= start);
        // So far the wall clock was taken as standard time. With a daylight bias of -60, the same
        // clock reading is one hour earlier in UTC.
        if (inside)
            utc = ClampSeconds(utc + m_timeZone.nDSTBias * 60LL);
    }
    GoTo(utc, animate, durationMs, type);
}

void CAnimationProgressBar::SetPlayBackTime(unsigned int t, bool animate, int durationMs, AnimationType type)
{
    if (m_bPressed || m_bInertia)
        return;
    const long long target = ClampSeconds(t);
    if (GoTo(target, animate, durationMs, type))
        UpdateCalendarLabelTime(target);
}

// Returns false if a slot run by StopSliding or StopScaling deleted the ruler; the caller must
// then leave its members alone. A running slide first lands on its old target.
bool CAnimationProgressBar::GoTo(long long target, bool animate, int durationMs, AnimationType type)
{
    QPointer<CAnimationProgressBar> self(this);
    StopSliding();
    if (!self)
        return false;
    if (!animate) {
        m_llCurrentMSecs = target * 1000;
        Redraw();
        return true;
    }
    // A zoom has to end first because both animations use m_animationTimer.
    StopScaling();
    if (!self)
        return false;
    StartSliding(target, durationMs, type);
    return true;
}

void CAnimationProgressBar::SetCurrentUTCTime(long long secs)
{
    m_llCurrentMSecs = ClampSeconds(secs) * 1000;
}

long long CAnimationProgressBar::GetCurrentUTCTime() const
{
    return CurrentSeconds();
}

// Gives the UTC second of the current wall-clock midnight. At 02:00 UTC, eight hours ahead, the
// clock reads 10:00; taking off 36000 seconds gives 16:00 UTC the day before.
long long CAnimationProgressBar::GetCurrentUTCDayTime() const
{
    const QTime time = GetCurrentDateTime().time();
    return CurrentSeconds() - (time.hour() * 3600 + time.minute() * 60 + time.second());
}

// Carries wall-clock digits under a UTC label, so its epoch value can differ from the real
// instant; GetCurrentDateTimeByTimeZone keeps the instant and attaches the offset.
QDateTime CAnimationProgressBar::GetCurrentDateTime() const
{
    const long long secs = CurrentSeconds();
    return QDateTime::fromSecsSinceEpoch(secs + WallClockOffset(secs), Qt::UTC);
}

QDateTime CAnimationProgressBar::GetCurrentDateTimeByTimeZone() const
{
    const long long secs = CurrentSeconds();
    return QDateTime::fromSecsSinceEpoch(secs, Qt::OffsetFromUTC, WallClockOffset(secs));
}

QDateTime CAnimationProgressBar::TimeTConvertToDateTime(float x) const
{
    const unsigned int secs = UTCSecondsAtXPos(x);
    return QDateTime::fromSecsSinceEpoch(secs, Qt::OffsetFromUTC, WallClockOffset(secs));
}

// Turns the distance from the centre into time. With a width of 1200 and 100 pixels per hour, x =
// 750 gives the current time plus 5400 seconds. The result is not limited to the time range.
unsigned int CAnimationProgressBar::UTCSecondsAtXPos(float x) const
{
    if (m_fUnitScaleLength == 0)
        return static_cast<unsigned int>(CurrentSeconds());
    const long long shift = TruncToMSecs(double((x - width() / 2) * m_fUnitTimeLength / m_fUnitScaleLength) * 1000);
    return static_cast<unsigned int>((m_llCurrentMSecs + shift) / 1000);
}

float CAnimationProgressBar::XPosAtUTCSeconds(unsigned int t) const
{
    const long long distance = static_cast<long long>(t) - CurrentSeconds();
    if (distance > kHalfDaySeconds || distance < -kHalfDaySeconds)
        return -1;
    const float x = VisualXPosAtUTCSeconds(t);
    return x < 0 || x > width() ? -1 : x;
}

// Has no bounds, unlike XPosAtUTCSeconds: times off the ruler give negative positions or ones
// beyond the width.
float CAnimationProgressBar::VisualXPosAtUTCSeconds(unsigned int t) const
{
    const long long distance = static_cast<long long>(t) - CurrentSeconds();
    return distance * m_fUnitScaleLength / m_fUnitTimeLength + width() / 2;
}

void CAnimationProgressBar::SetCurrentLevel(TotalValue level)
{
    if (level < 0 || level >= kLevelCount)
        return;
    QPointer<CAnimationProgressBar> self(this);
    // Has to precede the assignment below: ending a zoom sets m_eLevel to the zoom's target and
    // would overwrite the new level.
    StopAllAnimation();
    if (!self)
        return;
    m_eLevel = level;
    CalculateUnit();
    Q_EMIT SignalLevelChanged(m_eLevel);
}

CAnimationProgressBar::TotalValue CAnimationProgressBar::GetCurrentLevel() const
{
    return m_eLevel;
}

// Uses the sign of step alone, with 0 as positive. A positive step picks the next, shorter unit in
// kLevelSeconds and so zooms in.
void CAnimationProgressBar::ScaleByStep(int step)
{
    const int direction = step >= 0 ? 1 : -1;
    if (m_bScaling) {
        // A step against the running zoom turns it round where it stands: 90 of 300 ms elapsed
        // becomes 210 of 300 with the levels swapped, so the picture does not jump. A step the
        // same way is dropped.
        if (m_nFromLevel - m_nToLevel == direction) {
            std::swap(m_nFromLevel, m_nToLevel);
            m_nScaleElapsed = m_nScaleDuration - m_nScaleElapsed;
        }
        return;
    }
    const int level = m_eLevel + direction;
    if (level < 0 || level >= kLevelCount)
        return;
    m_nToLevel = level;
    m_nFromLevel = m_eLevel;
    // During a zoom m_eLevel holds the coarser level whichever way it goes, and DrawScale relies
    // on that. The ratio is therefore above 1, for example 1800 / 600 = 3.
    m_eLevel = static_cast<TotalValue>(qMin(m_nFromLevel, m_nToLevel));
    m_fScaleRatio = kLevelSeconds[m_eLevel] / kLevelSeconds[m_eLevel + 1];
    StartScaling();
}

bool CAnimationProgressBar::isScaling() const
{
    return m_bScaling;
}

bool CAnimationProgressBar::IsSimplifyMode() const
{
    return m_bSimplifyMode;
}

float CAnimationProgressBar::UnitScaleLength() const
{
    return m_fUnitScaleLength;
}

float CAnimationProgressBar::UnitTimeLength() const
{
    return m_fUnitTimeLength;
}

void CAnimationProgressBar::SetSimplifyMode(bool simplify)
{
    m_bSimplifyMode = simplify;
    Redraw();
}

void CAnimationProgressBar::SetDrawMiddleLine(bool draw)
{
    m_bDrawMiddleLine = draw;
    Redraw();
}

void CAnimationProgressBar::SetBackgroundColor(const QColor& color)
{
    m_colorBackground = color;
}

void CAnimationProgressBar::SetDragEnable(bool enable)
{
    m_bDragDataEnable = enable;
}

void CAnimationProgressBar::SetPressed(bool pressed)
{
    m_bPressed = pressed;
}

void CAnimationProgressBar::SetStopMoving()
{
    m_inertiaTimer.stop();
}

void CAnimationProgressBar::StopAllAnimation()
{
    QPointer<CAnimationProgressBar> self(this);
    StopScaling();
    if (!self)
        return;
    // Inertia ends before the slide because StopSliding moves to its target only when no inertia
    // runs. StopSliding may emit, so nothing follows it.
    StopMovingX();
    StopSliding();
}

void CAnimationProgressBar::MoveByOffsetX(float dx)
{
    if (m_fUnitScaleLength == 0)
        return;
    // Moving the scale right brings earlier times to the centre, hence the minus. At 100 pixels
    // per hour, 50 pixels take off 1,800,000 ms.
    m_llCurrentMSecs -= TruncToMSecs(double(dx * m_fUnitTimeLength * 1000 / m_fUnitScaleLength));
    if (m_llCurrentMSecs >= m_llMinMSecs && m_llCurrentMSecs <= m_llMaxMSecs) {
        Redraw();
        return;
    }
    const long long limit = m_llCurrentMSecs < m_llMinMSecs ? m_llMinMSecs : m_llMaxMSecs;
    if (m_bPressed || m_bInertia) {
        // A drag or an inertia run stops at the limit; OnInertiaTimeOut ends the run there.
        m_llCurrentMSecs = limit;
        Redraw();
        return;
    }
    // Reached by a slide or a host call that crosses the limit; GoTo then also ends the slide.
    // This is the one path here that emits, so drag and inertia code can go on without a check.
    SetCurrentDateTime(QDateTime::fromMSecsSinceEpoch(limit), false, 1000, AnimationInDuration);
}

void CAnimationProgressBar::SetTimeZoneInfor(const TimeZoneParam& param)
{
    m_timeZone = param;
    UpdateTimeSpecOffset();
    Redraw();
    UpdateCalendarLabelTime(CurrentSeconds());
}

void CAnimationProgressBar::GetTimeRange(QDateTime& from, QDateTime& to) const
{
    from = QDateTime::fromSecsSinceEpoch(m_llMinMSecs / 1000);
    to = QDateTime::fromSecsSinceEpoch(m_llMaxMSecs / 1000);
}

void CAnimationProgressBar::InsertDelegate(CAbstractDelegate* delegate, int index)
{
    if (!delegate || m_vecDelegate.contains(delegate))
        return;
    delegate->SetAnimationProgressBar(this);
    // List order is both paint order and press order: a later delegate paints over earlier ones,
    // but an earlier one is asked first about a press.
    m_vecDelegate.insert(qBound(0, index, m_vecDelegate.size()), delegate);
    connect(delegate, &QObject::destroyed, this, [this](QObject* object) {
        // Only the QObject part is left: compare as QObjects.
        m_vecDelegate.erase(std::remove_if(m_vecDelegate.begin(), m_vecDelegate.end(),
                                [object](CAbstractDelegate* listed) { return static_cast<QObject*>(listed) == object; }),
            m_vecDelegate.end());
        Redraw();
    });
    Redraw();
}

// Deletes the delegate, so the caller's pointer is no longer valid.
void CAnimationProgressBar::RemoveDelegate(CAbstractDelegate* delegate)
{
    if (!delegate || !m_vecDelegate.contains(delegate))
        return;
    // Taken out first, so that the destroyed() handler from InsertDelegate finds nothing to
    // remove.
    m_vecDelegate.removeAll(delegate);
    delete delegate;
    Redraw();
}

void CAnimationProgressBar::RemoveAllDelegate()
{
    // The exchange empties the member first; otherwise the destroyed() handlers would erase from
    // the very vector that qDeleteAll is walking.
    qDeleteAll(std::exchange(m_vecDelegate, {}));
    Redraw();
}

QVector<CAbstractDelegate*> CAnimationProgressBar::Delegate() const
{
    return m_vecDelegate;
}

// Refuses new presses alone; wheel zoom and the time tip go on.
void CAnimationProgressBar::DisableMouseEvent()
{
    m_bMouseEnable = false;
}

void CAnimationProgressBar::Redraw()
{
    m_bDirty = true;
    update();
}

// The number in DragData tells the stage: 0 at the press, 1 on a move, 2 after a pause, 3 at the
// release. Each move report restarts the hover timer, so stage 2 follows once 500 ms pass without
// another.
void CAnimationProgressBar::EmitDragInMove(long long t, bool storeForHover)
{
    QPointer<CAnimationProgressBar> self(this);
    Q_EMIT SignalDragData(DragData{t, 1}, false);
    if (!self)
        return;
    if (storeForHover) {
        m_llHoverTime = t;
        m_bHoverPending = true;
    }
    m_hoverTimer.start();
}

void CAnimationProgressBar::EmitDragInRelease(long long t)
{
    QPointer<CAnimationProgressBar> self(this);
    Q_EMIT SignalDragData(DragData{t, 3}, false);
    if (!self)
        return;
    m_hoverTimer.stop();
    m_llHoverTime = -1;
    m_bHoverPending = false;
}

void CAnimationProgressBar::OnScaleAnimationTimeOut()
{
    if (!m_bScaling)
        return;
    m_nScaleElapsed += m_animationTimer.interval();
    QPointer<CAnimationProgressBar> self(this);
    if (m_nScaleElapsed <= m_nScaleDuration)
        CalculateUnit();
    else
        StopScaling();
    if (self)
        Q_EMIT SignalScaling();
}

void CAnimationProgressBar::OnHoverTimeOut()
{
    m_hoverTimer.stop();
    if (m_bHoverPending) {
        // Copied and cleared before the emit, as a slot may store a new time or delete the ruler.
        const long long t = m_llHoverTime;
        m_llHoverTime = -1;
        m_bHoverPending = false;
        Q_EMIT SignalDragData(DragData{t, 2}, true);
    } else {
        Q_EMIT SignalDragData(DragData{CurrentSeconds(), 2}, true);
    }
}

void CAnimationProgressBar::OnUpdateTimeTip()
{
    if (!m_pTimeTipLabel)
        return;
    const QPoint p = mapFromGlobal(QCursor::pos());
    const int w = width();
    const int h = height();
    // The exclusion rectangles count by size alone: they are anchored to the bottom left and
    // bottom right corners.
    const bool inLeft = 0 < p.x() && p.x() < m_rcTipExcludeLeft.width()
        && h - m_rcTipExcludeLeft.height() < p.y() && p.y() < h;
    const bool inRight = w - m_rcTipExcludeRight.width() < p.x() && p.x() < w
        && h - m_rcTipExcludeRight.height() < p.y() && p.y() < h;
    if (inLeft || inRight) {
        m_pTimeTipLabel->hide();
        return;
    }
    m_pTimeTipLabel->setText(TimeTConvertToDateTime(p.x()).toString(QStringLiteral("hh:mm:ss")));
    QPoint pos(p.x() + kTimeTipOffset, p.y() + kTimeTipOffset);
    if (pos.y() + m_pTimeTipLabel->height() > rect().bottom())
        pos.setY(rect().bottom() - m_pTimeTipLabel->height());
    m_pTimeTipLabel->move(pos);
    m_pTimeTipLabel->show();
}

void CAnimationProgressBar::StartNolinearSliding(long long target)
{
    QPointer<CAnimationProgressBar> self(this);
    StopSliding();
    if (!self)
        return;
    StopScaling();
    if (!self)
        return;
    m_bSliding = true;
    m_nSlideTarget = static_cast<quint32>(target);
    m_nSlideElapsed = 0;
    m_nSlideDuration = kNolinearSlideDuration;
    // The weights in OnNolinearSlideTimeOut add up to 56, so one step is the distance over 56: 280
    // pixels give 5, with a peak of 35 per tick. Computed after StopScaling, which changes the
    // unit length.
    m_fNolinearStep = (target - CurrentSeconds()) * m_fUnitScaleLength / m_fUnitTimeLength * 0.5f / 28;
    RestartTimer(&CAnimationProgressBar::OnNolinearSlideTimeOut);
}

void CAnimationProgressBar::mousePressEvent(QMouseEvent* event)
{
    if (!m_bMouseEnable || event->button() == Qt::RightButton || m_bScaling || m_bSliding)
        return;
    if (m_bInertia) {
        StopMovingX();
        m_bInertiaStoppedByPress = true;
    }
    m_bPressed = true;
    m_fPressX = event->localPos().x();
    m_dSpeed = 0;
    m_nLastCursorX = QCursor::pos().x();
    m_llDragStartMSecs = MonotonicMSecs();
    // 0 stands for no move since the press; mouseReleaseEvent tells a click from a drag by it.
    m_llLastMoveMSecs = 0;
    // 2 matches neither side value in mouseMoveEvent, so the first move starts a fresh speed
    // measurement.
    m_nDragSide = 2;
    setCursor(Qt::ArrowCursor);

    QPointer<CAnimationProgressBar> self(this);
    const bool taken = DelegateTakes(m_vecDelegate, event->pos(), self);
    if (!self)
        return;
    if (m_bDragDataEnable && !taken) {
        Q_EMIT SignalDragData(DragData{CurrentSeconds(), 0}, false);
        if (!self)
            return;
        m_bDragDataActive = true;
        // Set one interval into the past so that the first move is reported at once.
        m_nLastDragClock = static_cast<int>(quint32(MonotonicMSecs()) - quint32(kDragReportInterval));
    }
}

// Ends a press in one of three ways. After a move it starts inertia or reports the stop; after a
// press that halted inertia it reports the stop without a click; otherwise it is a click, offered
// to the delegates before it slides the ruler.
void CAnimationProgressBar::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<CAnimationProgressBar> self(this);
    if (event->button() != Qt::RightButton && m_bPressed) {
        setCursor(Qt::ArrowCursor);
        // Cleared before the signals below, since SetCurrentDateTime and SetPlayBackTime ignore
        // calls from slots while it is set.
        m_bPressed = false;
        m_speedTimer.stop();
        if (m_llLastMoveMSecs != 0) {
            StartMovingX();
            // With inertia under way, these two signals wait for FinishInertia.
            if (!m_bInertia) {
                Q_EMIT SignalStopAtTime(GetCurrentDateTime());
                if (!self)
                    return;
                Q_EMIT SignalClickedAtTime(static_cast<time_t>(CurrentSeconds()));
                if (!self)
                    return;
            }
        } else if (m_bInertiaStoppedByPress) {
            Q_EMIT SignalStopAtTime(GetCurrentDateTime());
            if (!self)
                return;
        } else {
            const bool taken = DelegateTakes(m_vecDelegate, event->pos(), self);
            if (!self)
                return;
            if (!taken && m_fUnitScaleLength != 0) {
                const long long shift = TruncToMSecs(double((m_fPressX - width() / 2) * m_fUnitTimeLength / m_fUnitScaleLength) * 1000);
                const long long target = (m_llCurrentMSecs + shift) / 1000;
                // A click beyond the time range does nothing. Otherwise the click signal goes out
                // as the slide starts, not on arrival.
                if (IsDatetimeValid(target)) {
                    StartNolinearSliding(target);
                    if (!self)
                        return;
                    Q_EMIT SignalClickedAtTime(static_cast<time_t>(target));
                    if (!self)
                        return;
                }
            }
        }
        if (m_bDragDataActive) {
            EmitDragInRelease(CurrentSeconds());
            if (!self)
                return;
        }
        m_fPressX = 0;
        m_nDragSide = 2;
        m_nLastCursorX = 0;
        m_llDragStartMSecs = 0;
        m_llLastMoveMSecs = 0;
        m_bInertiaStoppedByPress = false;
    } else if (event->button() == Qt::RightButton) {
        m_bPressed = false;
    }
    m_speedTimer.stop();
    m_bDragDataActive = false;
    setCursor(Qt::ArrowCursor);
}

void CAnimationProgressBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPressed)
        return;
    setCursor(Qt::OpenHandCursor);
    const float x = event->localPos().x();
    const float dx = x - m_fPressX;
    m_fPressX = x;
    MoveByOffsetX(dx);
    m_llLastMoveMSecs = MonotonicMSecs();
    // Tells whether the pointer is past the left edge. Crossing it resets speed, start time and
    // cursor position together, so measuring begins anew.
    const int side = event->x() > 0 ? 1 : 0;
    if (side != m_nDragSide) {
        m_nDragSide = side;
        m_dSpeed = 0;
        m_llDragStartMSecs = m_llLastMoveMSecs;
        m_nLastCursorX = QCursor::pos().x();
        m_speedTimer.start();
    } else if (!m_speedTimer.isActive()) {
        m_speedTimer.start();
    }
    QPointer<CAnimationProgressBar> self(this);
    const int clock = static_cast<int>(MonotonicMSecs());
    // Unsigned: the difference stays right when the int clock wraps.
    if (m_bDragDataActive && quint32(clock) - quint32(m_nLastDragClock) >= quint32(kDragReportInterval)) {
        m_nLastDragClock = clock;
        EmitDragInMove(CurrentSeconds(), false);
        if (!self)
            return;
    }
    Q_EMIT SignalDragAtTime(static_cast<uint>(CurrentSeconds()));
}

void CAnimationProgressBar::wheelEvent(QWheelEvent* event)
{
    if (m_bInertia || m_bSliding) {
        event->ignore();
        return;
    }
    event->accept();
    // A standard notch is 120 units. Finer touchpad deltas divide to 0 and do nothing, as do two
    // or more notches in one event.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 1 || notches == -1)
        ScaleByStep(notches);
}

// Both crossing signals are queued: Qt goes on sending the crossing to the widgets it lists with
// the ruler, and a slot may delete the ruler.
void CAnimationProgressBar::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    SetTimeTipTimerState(true);
    QMetaObject::invokeMethod(this, &CAnimationProgressBar::SignalEnter, Qt::QueuedConnection);
}

void CAnimationProgressBar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    SetTimeTipTimerState(false);
    QMetaObject::invokeMethod(this, &CAnimationProgressBar::SignalLeave, Qt::QueuedConnection);
}

void CAnimationProgressBar::paintEvent(QPaintEvent*)
{
    m_bDirty = false;
    QPainter painter(this);
    QFont font = this->font();
    font.setFamily(QStringLiteral("Segoe UI"));
    font.setPixelSize(10);
    painter.setFont(font);
    DrawBackground(&painter);
    DrawScale(&painter);
    // Guarded pointers, because a Paint call may delete a delegate. The painter is not saved
    // between delegates, so a pen or opacity set by one carries over to the next.
    const QVector<QPointer<CAbstractDelegate>> delegates(m_vecDelegate.cbegin(), m_vecDelegate.cend());
    for (const QPointer<CAbstractDelegate>& delegate : delegates) {
        if (delegate)
            delegate->Paint(&painter);
    }
    if (m_bDrawMiddleLine)
        DrawMiddleLine(&painter);
}

void CAnimationProgressBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nScaleHeight = kMainTickHeight;
    CalculateUnit();
}

void CAnimationProgressBar::OnSlideTimeOut()
{
    if (!m_bSliding)
        return;
    m_nSlideElapsed += m_nTimerInterval;
    const int remaining = m_nSlideDuration - m_nSlideElapsed;
    if (remaining >= m_nTimerInterval && m_fUnitTimeLength != 0) {
        // The distance left is measured afresh on each tick, so rounding errors do not add up.
        // With a 30 ms tick and a 300 ms slide, the steps are 1/9 of the rest, then 1/8 and so on,
        // an even pace.
        const float pixels = (static_cast<long long>(m_nSlideTarget) - CurrentSeconds()) * m_fUnitScaleLength / m_fUnitTimeLength;
        MoveByOffsetX(-pixels * m_nTimerInterval / remaining);
    } else {
        StopSliding();
    }
}

void CAnimationProgressBar::OnNolinearSlideTimeOut()
{
    if (!m_bSliding)
        return;
    m_nSlideElapsed += m_nTimerInterval;
    if (m_nSlideElapsed >= kNolinearSlideDuration) {
        StopSliding();
        return;
    }
    // With a 30 ms tick, k runs from 1 to 15: the weights climb from 0 to 7 at tick 8, stay there
    // for tick 9 and drop to 1. Tick 16 calls StopSliding, which sets the exact target.
    const int k = m_nSlideElapsed / m_nTimerInterval;
    const int weight = k <= 8 ? k - 1 : 16 - k;
    MoveByOffsetX(-weight * m_fNolinearStep);
}

void CAnimationProgressBar::OnInertiaTimeOut()
{
    if (!m_bInertia)
        return;
    // Whole pixels per tick: a speed of 1.25 moves 12. Below 0.1 the ruler rests while the speed
    // runs out.
    MoveByOffsetX(static_cast<float>(std::trunc(qBound(-1.0e6, m_dSpeed * 10, 1.0e6))));
    QPointer<CAnimationProgressBar> self(this);
    Q_EMIT SignalMovingAtAtTime(static_cast<uint>(CurrentSeconds()));
    // A slot may have deleted the ruler or ended the inertia, for example through SetCurrentLevel.
    if (!self || !m_bInertia)
        return;
    const bool atLimit = m_llCurrentMSecs <= m_llMinMSecs || m_llCurrentMSecs >= m_llMaxMSecs;
    if (atLimit || (m_dSpeed < kInertiaMinSpeed && m_dSpeed > -kInertiaMinSpeed)) {
        FinishInertia();
        return;
    }
    // Fast runs lose a thirtieth of their speed per tick, slow ones a fixed 0.012. At 0.36 both
    // amounts are equal, so the braking has no jump.
    if (m_dSpeed > kInertiaFastSpeed || m_dSpeed < -kInertiaFastSpeed)
        m_dSpeed -= m_dSpeed / 30;
    else if (m_dSpeed > 0)
        m_dSpeed -= kInertiaMinSpeed;
    else
        m_dSpeed += kInertiaMinSpeed;
}

void CAnimationProgressBar::OnSpeedSampleTimeOut()
{
    const int x = QCursor::pos().x();
    // 30 pixels to the right in 150 ms give 0.2; a resting cursor gives 0 and wipes out the speed
    // of an earlier fling.
    m_dSpeed = x == m_nLastCursorX ? 0 : double(x - m_nLastCursorX) / m_speedTimer.interval();
    m_nLastCursorX = x;
}

void CAnimationProgressBar::SetTimeRange(const QDateTime& from, const QDateTime& to)
{
    constexpr long long kInvalidTime = std::numeric_limits<quint32>::max();
    const long long fromMSecs = from.toMSecsSinceEpoch();
    const long long toMSecs = to.toMSecsSinceEpoch();
    if (!from.isValid() || !to.isValid() || fromMSecs >= toMSecs || fromMSecs / 1000 == kInvalidTime
        || toMSecs / 1000 == kInvalidTime)
        return;
    m_llMinMSecs = fromMSecs;
    m_llMaxMSecs = toMSecs;
    // Slides to the new start if the current time fell outside. During a drag or inertia run the
    // call is ignored, and MoveByOffsetX applies the new limits on the next move.
    if (!IsDatetimeValid(CurrentSeconds()))
        SetCurrentDateTime(from, true, 1000, AnimationInDuration);
}

QDateTime CAnimationProgressBar::GetAvailableDateTime(const QDateTime& dt) const
{
    const long long msecs = dt.toMSecsSinceEpoch();
    if (msecs < m_llMinMSecs)
        return QDateTime::fromSecsSinceEpoch(m_llMinMSecs / 1000);
    if (msecs > m_llMaxMSecs)
        return QDateTime::fromSecsSinceEpoch(m_llMaxMSecs / 1000);
    return dt;
}

bool CAnimationProgressBar::IsDatetimeValid(const QDateTime& dt) const
{
    const long long msecs = dt.toMSecsSinceEpoch();
    return msecs >= m_llMinMSecs && msecs <= m_llMaxMSecs;
}

bool CAnimationProgressBar::IsDatetimeValid(const long long& secs) const
{
    return secs >= m_llMinMSecs / 1000 && secs <= m_llMaxMSecs / 1000;
}

// Includes the start and excludes the end. WallClockOffset checks bDST first, as equal ends make
// each t count as daylight time.
bool CAnimationProgressBar::IsWithinDST(unsigned int t) const
{
    const long long start = m_timeZone.llDSTStart;
    const long long end = m_timeZone.llDSTEnd;
    if (start < end)
        return start <= t && t < end;
    return t < end || t >= start;
}

QString CAnimationProgressBar::UTCSecondsToString(unsigned int t) const
{
    return QDateTime::fromSecsSinceEpoch(static_cast<long long>(t) + WallClockOffset(t), Qt::UTC)
        .time()
        .toString(QStringLiteral("hh:mm"));
}

void CAnimationProgressBar::UpdateCalendarLabelTime(long long t)
{
    Q_EMIT SignalStopAtTime(QDateTime::fromSecsSinceEpoch(t + WallClockOffset(t), Qt::UTC));
}

void CAnimationProgressBar::UpdateTimeSpecOffset()
{
    m_nTimeSpecOffset = ClampToInt(-60LL * m_timeZone.nBias);
}

void CAnimationProgressBar::UpdateDSTSecs()
{
}

void CAnimationProgressBar::SetTimeTipTimerState(bool on)
{
    if (on) {
        if (!m_pTimeTipTimer->isActive())
            m_pTimeTipTimer->start();
        m_pTimeTipLabel->show();
        m_pTimeTipLabel->raise();
    } else {
        m_pTimeTipTimer->stop();
        m_pTimeTipLabel->hide();
    }
}

void CAnimationProgressBar::CalculateUnit()
{
    const float base = width() / float(kUnitsAcross);
    m_fBaseUnitLength = base;
    if (!m_bScaling) {
        m_fUnitTimeLength = kLevelSeconds[m_eLevel];
        m_fUnitScaleLength = base;
    } else {
        const float r = m_fScaleRatio;
        const float p = float(m_nScaleElapsed) / m_nScaleDuration;
        // The time unit stays that of the coarser level while its pixel length runs between base
        // and r times base. From 3600 to 1800 seconds, r is 2: the hour ends 2 base long, which
        // equals half an hour per base, so the change of level shows no jump.
        m_fUnitTimeLength = kLevelSeconds[qMin(m_nFromLevel, m_nToLevel)];
        m_fUnitScaleLength = m_nToLevel > m_nFromLevel ? base * ((r - 1) * p + 1) : base * (r - (r - 1) * p);
    }
    Redraw();
}

void CAnimationProgressBar::StartScaling()
{
    m_bScaling = true;
    m_nScaleElapsed = 0;
    RestartTimer(&CAnimationProgressBar::OnScaleAnimationTimeOut);
    Q_EMIT SignalScalingStarted();
}

void CAnimationProgressBar::StopScaling()
{
    if (!m_bScaling)
        return;
    // The target level applies even when the zoom is cut short. The flag is cleared before
    // CalculateUnit, which would otherwise compute another zoom frame.
    m_eLevel = static_cast<TotalValue>(m_nToLevel);
    m_bScaling = false;
    StopTimer();
    CalculateUnit();
    QPointer<CAnimationProgressBar> self(this);
    Q_EMIT SignalScalingEnded();
    if (self)
        Q_EMIT SignalLevelChanged(m_eLevel);
}

void CAnimationProgressBar::StartSliding(long long target, int durationMs, AnimationType type)
{
    m_nSlideTarget = static_cast<quint32>(target);
    m_bSliding = true;
    m_nSlideElapsed = 0;
    const qint32 d = static_cast<qint32>(target - CurrentSeconds());
    long long travel = d % kSecondsPerDay;
    // Whole days leave no remainder. For a target three days ahead, two are jumped at once and the
    // last one slides.
    if (travel == 0) {
        const long long days = d / kSecondsPerDay;
        m_llCurrentMSecs += (days > 0 ? days - 1 : days + 1) * kMSecsPerDay;
        travel = d > 0 ? kSecondsPerDay : -kSecondsPerDay;
    }
    const double pixels = travel * double(m_fUnitScaleLength) / kLevelSeconds[m_eLevel];
    // If the asked duration means less than 0.02 pixels per ms, the distance sets the duration
    // instead: 100 pixels in 1000 ms stand, while 10 pixels get 10 / 0.02 = 500 ms. Other
    // animation types use that fixed speed throughout.
    const double speed = pixels / durationMs;
    const bool inDuration = type == AnimationInDuration && (speed >= kMinSlideSpeed || speed <= -kMinSlideSpeed);
    m_nSlideDuration = inDuration ? durationMs : ToInt(std::abs(pixels) / kMinSlideSpeed);
    RestartTimer(&CAnimationProgressBar::OnSlideTimeOut);
}

// Ends a slide on arrival as well as on interruption and lands on the target both times, unless a
// drag or inertia run owns the position.
void CAnimationProgressBar::StopSliding()
{
    if (!m_bSliding)
        return;
    m_bSliding = false;
    StopTimer();
    m_nSlideDuration = 0;
    m_nSlideElapsed = 0;
    // The state is reset before UpdateCalendarLabelTime emits, so a slot may start another slide
    // or delete the ruler.
    const quint32 target = m_nSlideTarget;
    m_nSlideTarget = 0;
    if (!m_bPressed && !m_bInertia) {
        m_llCurrentMSecs = target * 1000LL;
        Redraw();
        UpdateCalendarLabelTime(target);
    }
}

void CAnimationProgressBar::StartMovingX()
{
    if (m_bInertia)
        return;
    const long long now = MonotonicMSecs();
    if (now - m_llLastMoveMSecs >= kInertiaMoveAge) {
        m_dSpeed = 0;
        return;
    }
    // A flick shorter than one 150 ms sample has no sampled speed yet, so it is taken from the
    // start of the drag: 60 pixels in 100 ms give 0.6.
    if (m_dSpeed < kInertiaMinSpeed && m_dSpeed > -kInertiaMinSpeed) {
        const long long dt = now - m_llDragStartMSecs;
        if (dt > kDragReportInterval) {
            m_dSpeed = 0;
            return;
        }
        m_dSpeed = double(QCursor::pos().x() - m_nLastCursorX) / qMax(dt, 1LL);
        if (m_dSpeed <= kInertiaMinSpeed && m_dSpeed >= -kInertiaMinSpeed) {
            m_dSpeed = 0;
            return;
        }
    }
    m_bInertia = true;
    m_inertiaTimer.start();
}

void CAnimationProgressBar::StopMovingX()
{
    m_bInertia = false;
    m_inertiaTimer.stop();
    m_dSpeed = 0;
}

void CAnimationProgressBar::FinishInertia()
{
    StopMovingX();
    QPointer<CAnimationProgressBar> self(this);
    Q_EMIT SignalStopAtTime(GetCurrentDateTime());
    if (self)
        Q_EMIT SignalClickedAtTime(static_cast<time_t>(CurrentSeconds()));
}

void CAnimationProgressBar::DrawBackground(QPainter* painter)
{
    painter->fillRect(QRect(0, 0, width(), height()), m_colorBackground);
}

void CAnimationProgressBar::DrawScale(QPainter* painter)
{
    const QPen scalePen(QColor(QStringLiteral("#CCCCCC")));
    const QColor mainTickColor(128, 128, 128);
    const QColor labelColor(204, 204, 204);
    const long long current = CurrentSeconds();
    const long long local = current + m_nTimeSpecOffset;
    const int u = static_cast<int>(kLevelSeconds[m_eLevel]);
    // Seconds since the last unit boundary in local standard time; the double remainder keeps it
    // from going negative. At 10:20 with one-hour units of 100 pixels it is 1200, which puts the
    // 10:00 tick 33.3 pixels left of the centre.
    const long long rem = ((local % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay) % u;
    const float unit = m_fUnitScaleLength;
    const float x0 = width() / 2 - rem * unit / u;
    const quint32 t0 = static_cast<quint32>(current - rem);
    const auto isLabelPoint = [this](quint32 t, long long every) {
        return every > 0 && ((m_nTimeSpecOffset + static_cast<long long>(t)) % kSecondsPerDay) % every == 0;
    };
    const auto drawLabel = [&](float x, quint32 t, const QPen& pen) {
        painter->setPen(pen);
        painter->drawText(QRectF(x - 17, kMainTickHeight + 2, 34, 10), Qt::AlignCenter, UTCSecondsToString(t));
    };
    painter->setPen(scalePen);

    if (!m_bScaling) {
        const bool fifths = m_eLevel == Level2Hours || m_eLevel == Level1Hour;
        // Units of one or two hours split into five parts, shorter ones into six, where the third
        // tick marks the half and is longer.
        const int minorCount = fifths ? 4 : 5;
        const float minorStep = unit / (fifths ? 5 : 6);
        const auto drawMinor = [&](float x, int side) {
            painter->setPen(scalePen);
            for (int j = 1; j <= minorCount; ++j) {
                const float mx = x + side * j * minorStep;
                const int length = !fifths && j == 3 ? 6 : 4;
                painter->drawLine(QPointF(mx, 0), QPointF(mx, length));
            }
        };
        const auto drawMain = [&](float x, quint32 t, bool bothSides) {
            painter->setPen(mainTickColor);
            painter->drawLine(QPointF(x, 0), QPointF(x, kMainTickHeight));
            drawMinor(x, -1);
            if (bothSides)
                drawMinor(x, 1);
            if (!m_bSimplifyMode || isLabelPoint(t, 3LL * u))
                drawLabel(x, t, QPen(labelColor));
        };
        // Half the width is six units and x0 lies less than one unit left of the centre, so seven
        // ticks on each side cover the ruler. The right-hand loop fills the gap next to x0.
        for (int i = 0; i < 7; ++i)
            drawMain(x0 - i * unit, t0 - static_cast<quint32>(i * u), false);
        for (int i = 1; i <= 7; ++i)
            drawMain(x0 + i * unit, t0 + static_cast<quint32>(i * u), true);
        return;
    }

    // During a zoom, ticks stand at the finer level's spacing: between two-hour and one-hour units
    // r is 2 and a step is 3600 seconds.
    const int r = qMax(1, qRound(m_fScaleRatio));
    const float step = unit / r;
    const quint32 stepSecs = static_cast<quint32>(m_fUnitTimeLength / r);
    const float base = m_fBaseUnitLength;
    // Goes from 0 at the coarse scale to 1 at the fine one; at 1.5 base with r = 2 it is 0.5.
    // Ticks at multiples of r belong to both levels and stay opaque.
    const float fadeOpacity = base > 0 && r > 1 ? (unit - base) / ((r - 1) * base) : 1;
    const float p = float(m_nScaleElapsed) / m_nScaleDuration;
    const long long fromEvery = 3LL * static_cast<long long>(kLevelSeconds[m_nFromLevel]);
    const long long toEvery = 3LL * static_cast<long long>(kLevelSeconds[m_nToLevel]);
    const auto drawFine = [&](int index, float x, quint32 t) {
        const bool coarse = index % r == 0;
        const qreal opacity = coarse ? 1 : fadeOpacity;
        painter->setOpacity(opacity);
        painter->setPen(scalePen);
        painter->drawLine(QPointF(x, 0), QPointF(x, kMainTickHeight));
        qreal labelOpacity = opacity;
        if (m_bSimplifyMode) {
            if (!isLabelPoint(t, 3LL * stepSecs))
                return;
            if (coarse) {
                // Crossfades labels that one of the two levels lacks. From 30 to 10 minute units,
                // 01:30 is labelled in both and stays, while 00:30 belongs to the target alone and
                // fades in with p.
                const bool ofFrom = isLabelPoint(t, fromEvery);
                const bool ofTo = isLabelPoint(t, toEvery);
                labelOpacity = ofFrom == ofTo ? 1 : (ofFrom ? 1 - p : p);
            }
        }
        painter->setOpacity(labelOpacity);
        drawLabel(x, t, scalePen);
    };
    for (int i = 0; i < 6 * r; ++i) {
        const float x = x0 - i * step;
        if (x < -m_fUnitTimeLength)
            break;
        drawFine(i, x, t0 - static_cast<quint32>(i) * stepSecs);
    }
    // drawFine leaves its last opacity on the painter.
    painter->setOpacity(1);
    for (int i = 1; i < 6 * r; ++i) {
        const float x = x0 + i * step;
        drawFine(i, x, t0 + static_cast<quint32>(i) * stepSecs);
        if (x > width())
            break;
    }
    painter->setOpacity(1);
}

void CAnimationProgressBar::DrawMiddleLine(QPainter* painter)
{
    // Keeps the antialiasing, pen and opacity set here from leaking into other drawing.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const int x = width() / 2;
    const int h = height();
    painter->setPen(QPen(QColor(QStringLiteral("#FA3239")), 3));
    painter->drawLine(QPoint(x - 3, h), QPoint(x - 3, 0));
    painter->setOpacity(0.58);
    painter->setPen(QPen(QColor(QStringLiteral("#2e2e2e")), 3));
    painter->drawLine(QPoint(x, 0), QPoint(x, h));
    painter->restore();
}

// The timer serves zooms and both kinds of slide; a leftover connection would add a second handler
// call per tick.
void CAnimationProgressBar::RestartTimer(void (CAnimationProgressBar::*slot)())
{
    m_animationTimer.stop();
    disconnect(&m_animationTimer, &QTimer::timeout, this, nullptr);
    connect(&m_animationTimer, &QTimer::timeout, this, slot);
    m_animationTimer.start(m_nTimerInterval);
}

void CAnimationProgressBar::StopTimer()
{
    m_animationTimer.stop();
    disconnect(&m_animationTimer, &QTimer::timeout, this, nullptr);
}

long long CAnimationProgressBar::CurrentSeconds() const
{
    return m_llCurrentMSecs / 1000;
}

long long CAnimationProgressBar::ClampSeconds(long long secs) const
{
    return qBound(m_llMinMSecs / 1000, secs, m_llMaxMSecs / 1000);
}

// Seconds to add to UTC for the wall clock: a bias of -480 with a daylight bias of -60 gives
// 32400, nine hours. Times outside the unsigned 32-bit range count as standard time.
int CAnimationProgressBar::WallClockOffset(long long t) const
{
    const bool daylight = m_timeZone.bDST && t >= 0 && t <= std::numeric_limits<quint32>::max()
        && IsWithinDST(static_cast<unsigned int>(t));
    return ClampToInt(-60LL * (static_cast<long long>(m_timeZone.nBias) + (daylight ? m_timeZone.nDSTBias : 0)));
}

} // namespace TalvoGUIToolkit
