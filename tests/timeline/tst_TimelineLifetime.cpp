/*
 * Runs the timeline widgets (ruler, single and multi-row sliders, filter pop-up, chart views,
 * thumbnail strip) through two kinds of trouble: a slot that deletes the widget while it is
 * emitting, and host calls with random or extreme values. Factory functions build a shown widget
 * in a known state. A table of DeleteCase rows pairs a factory with a signal and the gesture that
 * emits it, while a FuzzCase pairs a factory with a list of Setter calls drawn at random from a
 * seeded generator. The gesture helpers hold QPointer guards, since a step may destroy the widget
 * under them. Time between the steps of a gesture is set by hand on a monotonic clock that
 * initTestCase pins before any test runs.
 */
#include "timeline/AxisSeries.h"
#include "timeline/BackGroundSeries.h"
#include "timeline/LockSeries.h"
#include "timeline/MonotonicClock_p.h"
#include "timeline/MouseTextSeries.h"
#include "timeline/MultiChartView.h"
#include "timeline/MultiTimeSlider.h"
#include "timeline/ThumbnailWraper_p.h"
#include "timeline/TimeSilderPictureLabel_p.h"
#include "timeline/SingleChartView.h"
#include "timeline/SingleTimeSlider.h"
#include "timeline/TagLockEditSeries.h"
#include "timeline/TagSeries.h"
#include "timeline/TimeRectSeries.h"
#include "timeline/TimeSliderFilterPopup_p.h"
#include "controls/CheckBox.h"

#include <QtCore/QPropertyAnimation>

#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include "Button/PushButton.h"
#include "Button/ToolButton.h"

#include "FuzzInput.h"
#include "PlatformNoise.h"
#include "SignalFuzz.h"
#include "TestRuler.h"

#include <QtTest/QtTest>

#include <functional>
#include <limits>

using namespace TalvoGUIToolkit;
using Ruler = CAnimationProgressBar;

namespace {

// ShownRuler makes the ruler this wide, so the x positions used by the gestures on it, up to 900,
// lie inside it.
constexpr int kWidth = 1200;
// UTC seconds. Even with the 20000 s of SlidingRuler added, the value 1700020000 stays below
// 4294967295 and fits the unsigned time of SetPlayBackTime.
constexpr long long kStart = 1700000000;
// Steps for each signal in the every-signal mode: most signals fire within them.
constexpr int kSignalRounds = 40;

// One widget, one of its signals, and the real gesture that emits it.
struct DeleteCase
{
    // Becomes the name of the test row, so a failure tells which signal was being emitted.
    const char* name;
    // Builds the widget, shown (inside parent when one is given).
    std::function<QWidget*(QWidget* parent)> create;
    // Connects the signal to the slot; returns the connection.
    std::function<QMetaObject::Connection(QWidget*, std::function<void()>)> connect;
    // Expects the widget that create built, as it may cast it without a check. The widget may be
    // gone when it returns.
    std::function<void(QWidget*)> gesture;
};

// Puts the ruler at kStart with the animation flag off and no duration, so a gesture starts from a
// resting ruler at a known time.
QWidget* ShownRuler(QWidget* parent)
{
    auto* ruler = new CTestRuler(parent);
    ruler->resize(kWidth, 40);
    ruler->show();
    ruler->SetPlayBackTime(kStart, false, 0, Ruler::AnimationInDuration);
    return ruler;
}

// A ruler sliding 20000 s on, landing after msecs of ticks.
QWidget* SlidingRuler(QWidget* parent, int msecs)
{
    // The cast is unchecked and relies on ShownRuler building a ruler.
    auto* ruler = static_cast<Ruler*>(ShownRuler(parent));
    ruler->SetPlayBackTime(unsigned(kStart + 20000), true, msecs, Ruler::AnimationInDuration);
    return ruler;
}

// Long enough for any number of stepped ticks before it lands.
QWidget* LongSlidingRuler(QWidget* parent)
{
    // 3000 ms is the slide's length. The landing case calls OnSlideTimeOut itself up to 200 times,
    // and the long slide keeps the ruler moving until those calls bring it in.
    return SlidingRuler(parent, 3000);
}

// Landing on its own timer, well after the window is shown.
QWidget* ShortSlidingRuler(QWidget* parent)
{
    // 600 ms leaves time for the window to be exposed and the slot connected, yet ends well within
    // the 5000 ms its case waits.
    return SlidingRuler(parent, 600);
}

// Works for a view class with a constructor that takes a parent. With a null parent the view
// becomes a window of its own.
template<typename View>
QWidget* ShownView(QWidget* parent)
{
    auto* view = new View(parent);
    view->resize(480, 120);
    view->show();
    return view;
}

// Invokes a slot of the widget (private ones too) up to count times, while it exists.
void Tick(QWidget* widget, const char* slot, int count)
{
    // A slot connected to the widget may delete it during a tick. The QPointer then turns null and
    // the loop ends, so count is an upper limit and a generous one does no harm.
    const QPointer<QWidget> guard(widget);
    for (int i = 0; i < count && guard; ++i)
        QMetaObject::invokeMethod(widget, slot, Qt::DirectConnection);
}

// Moves the real cursor as well as sending the event, so code that asks QCursor::pos() sees the
// same place as code that reads the event. sendEvent delivers before it returns, so a slot may
// already have deleted the widget when the caller goes on.
void Move(QWidget* widget, const QPoint& pos)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    // A move has no button of its own (NoButton) but reports the left one as held, which makes it
    // part of a drag.
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The cursor goes first, so it already lies at the clicked point when the press is handled.
void Click(QWidget* widget, const QPoint& pos)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// A press, a move a pixel on, then (msecs later) a move to `to` and the release, while the widget exists.
void Drag(QWidget* widget, const QPoint& from, const QPoint& to, int msecs)
{
    // The press, either move and the release can each run a slot that deletes the widget, so the
    // guard is checked again before each later step.
    const QPointer<QWidget> guard(widget);
    QCursor::setPos(widget->mapToGlobal(from));
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    if (guard)
        Move(widget, from + QPoint(1, 0));
    // Runs even when the widget is gone, so the clock moves on by the same amount however far the
    // drag got.
    AdvanceMonotonicClock(msecs);
    if (guard)
        Move(widget, to);
    if (guard)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

// After the first pixel the pointer covers 80 px (401 to 481) in 20 ms, 4 px per ms, and is
// released with no pause, which leaves the ruler running on for the inertia cases.
void Flick(QWidget* widget)
{
    Drag(widget, QPoint(400, 10), QPoint(481, 10), 20);
}

// Sends the crossing to this one widget without moving the cursor. Cross is the counterpart that
// moves the real pointer and lets Qt work out who gets the events.
void EnterAndLeave(QWidget* widget)
{
    const QPointer<QWidget> guard(widget);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
    if (guard) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
    // Lets signals that were queued by the two events arrive before the caller looks at the
    // widget.
    QCoreApplication::processEvents();
}

// The pointer comes from outside the window onto the widget and, with out, leaves again: Qt sends
// the crossing to the window and every widget under the pointer.
void Cross(QWidget* widget, bool out)
{
    const QPointer<QWidget> guard(widget);
    // Taken before events run, because afterwards the widget and its window may no longer exist.
    const QPoint outside = widget->window()->mapToGlobal(QPoint(-300, -300));
    // Starting outside makes the later step a real crossing even when an earlier case left the
    // cursor over this spot.
    QCursor::setPos(outside);
    QCoreApplication::processEvents();
    if (guard)
        QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    QCoreApplication::processEvents();
    if (out && guard)
        QCursor::setPos(outside);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The zoom buttons signal on press, the others on the click's release.
void Push(QAbstractButton* button)
{
    // Auto-repeat tells the two kinds apart. A click sends a release after the press, and a button
    // that signals on press may have been deleted by then, so that kind gets the press alone.
    if (button->autoRepeat())
        QTest::mousePress(button, Qt::LeftButton);
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// Shows the slider at the current time, so clicks and drags on its view land on times around now.
QWidget* ShownSlider(QWidget* parent)
{
    auto* slider = new CSingleTimeSlider(parent);
    slider->resize(800, 60);
    slider->show();
    slider->OnPlayTime(QDateTime::currentDateTime());
    return slider;
}

// The slider's view, with the pointer over it; null when a slot deleted the slider meanwhile.
QWidget* HoveredView(QWidget* slider)
{
    // Found before any event runs: a slot may delete the slider during processEvents, and
    // findChild could no longer be called on it. The QPointer follows the view from then on.
    const QPointer<QWidget> view = slider->findChild<CSingleChartView*>();
    QCoreApplication::processEvents();
    if (view)
        QCursor::setPos(view->mapToGlobal(QPoint(400, 30)));
    QCoreApplication::processEvents();
    // Set by hand so that underMouse() holds even where the platform sends no enter event for a
    // cursor moved by code.
    if (view)
        view->setAttribute(Qt::WA_UnderMouse);
    return view;
}

// Builds the fixture that the tag, handle, filter and picture cases depend on: play time at noon
// today, a one-minute tag at noon, level 0, and an edit range from 11:50 to 12:20. A change to
// these values must be followed in the gestures that compute positions from them.
QWidget* ShownMultiSlider(QWidget* parent)
{
    auto* slider = new CMultiTimeSlider(parent);
    slider->resize(800, 120);
    slider->show();
    // One hour is the span on show, so with noon as the play time both the tag and the half-hour
    // edit range are short enough to fit in it.
    slider->SetSpanType(TimeSlider1Hour);
    slider->OnPlayTime(QDateTime(QDate::currentDate(), QTime(12, 0)));
    QVector<struTimeSliderData::TimeSegmentParam> tags(1);
    tags[0].nStartTime = QDateTime(QDate::currentDate(), QTime(12, 0)).toSecsSinceEpoch();
    tags[0].nEndTime = tags[0].nStartTime + 60;
    slider->AddTag(tags);
    slider->AddTimeLevel(QIcon(), QStringLiteral("Normal"), 0);
    slider->SetTagLockEditShow(true);
    slider->SetTagLockTimeRange(QDateTime(QDate::currentDate(), QTime(11, 50)), QDateTime(QDate::currentDate(), QTime(12, 20)), true);
    return slider;
}

// A multi-row slider with recordings around now, thumbnails on.
QWidget* ThumbnailSlider(QWidget* parent)
{
    // The recording from 11:00 to 13:00 in row 0 spreads an hour to each side of the noon play
    // time, so the places a thumbnail is asked for have data behind them.
    auto* slider = static_cast<CMultiTimeSlider*>(ShownMultiSlider(parent));
    QVector<struTimeSliderData::TimeSegmentParam> segments(1);
    segments[0].nStartTime = QDateTime(QDate::currentDate(), QTime(11, 0)).toSecsSinceEpoch();
    segments[0].nEndTime = QDateTime(QDate::currentDate(), QTime(13, 0)).toSecsSinceEpoch();
    slider->AddTime(segments, 0);
    slider->SetThumbnailHeight(60);
    return slider;
}

// The same as a window of its own, the active one.
QWidget* ActiveThumbnailSlider(QWidget*)
{
    // The parent argument is dropped on purpose: the strip shows only in the active window, so the
    // slider has to be a window that can be activated.
    QWidget* slider = ThumbnailSlider(nullptr);
    slider->activateWindow();
    // Only warns, because QVERIFY ends in a bare return, which does not fit a function that
    // returns a pointer. The test carries on and shows the result in its own checks.
    if (!QTest::qWaitForWindowActive(slider))
        qWarning("the thumbnail slider's window did not become active");
    return slider;
}

// Renders the slider's view, so that icons and handles are known.
CMultiChartView* RenderedView(QWidget* slider)
{
    // The series and the event both go through this view, so the slider must have one. A slot run
    // by the render may delete the slider, and the returned pointer is then dangling; callers that
    // must cope with this hold a guard on the slider and check it first.
    auto* view = slider->findChild<CMultiChartView*>();
    // Gives the last series a point one second past the left end of the axis, so it has something
    // to lay out in the render that follows. last() needs at least one series in the view.
    static_cast<CMultiTimeSlider*>(slider)->findChild<CMultiChartView*>()->m_vecSeries.last()->AddPoint(
        view->m_xAxis.m_dMin + 1, 0);
    // The views draw on QEvent::User. Sending it instead of posting it means the hit areas are up
    // to date when this returns.
    QEvent render(QEvent::User);
    QCoreApplication::sendEvent(view, &render);
    return view;
}

// Two levels, 0 and 1, give the level box and "all" cases boxes to click. The storage settings go
// in before the pop-up is shown.
QWidget* ShownPopup(QWidget* parent)
{
    auto* popup = new CTimeSliderFilterPopup(parent);
    popup->AddTimeLevel(QIcon(), QStringLiteral("Normal"), 0);
    popup->AddTimeLevel(QIcon(), QStringLiteral("Alarm"), 1);
    StorageSetting setting;
    setting.nMainShow = setting.nAuxShow = 1;
    setting.nAuxFirst = 5;
    popup->SetStorageType(setting, 0, 0);
    popup->show();
    return popup;
}

// Turns a signal of any signature into the common connect function of DeleteCase. The slot takes
// no arguments, so whatever the signal carries is dropped.
template<typename Signal>
std::function<QMetaObject::Connection(QWidget*, std::function<void()>)> On(Signal signal)
{
    return [signal](QWidget* widget, std::function<void()> slot) {
        using Object = typename QtPrivate::FunctionPointer<Signal>::Object;
        // Object is the class that declares the signal, so the cast works for a signal of a base
        // class too. The widget is also the context object, so the connection ends with it.
        return QObject::connect(static_cast<Object*>(widget), signal, widget, [slot] { slot(); });
    };
}

// Builds the whole table anew on each call. The data function calls it for the names and the test
// calls it again to pick a row by index, so the order of the rows must not vary between calls.
QVector<DeleteCase> DeleteCases()
{
    // On the 1200 px ruler this is 300 px right of the middle, so the click is well away from the
    // centre.
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(900, 10)); };
    // Makes a gesture out of a timer slot: it calls the slot up to count times at once instead of
    // waiting for the timer.
    const auto step = [](const char* slot, int count) { return [slot, count](QWidget* w) { Tick(w, slot, count); }; };
    // Starts a zoom by one step and then plays its animation for up to 30 ticks. The zoom tick,
    // zoom end and level rows share it; each connects to a different signal and so stops it at a
    // different moment.
    const auto zoomAndStep = [step](QWidget* w) {
        static_cast<Ruler*>(w)->ScaleByStep(1);
        step("OnScaleAnimationTimeOut", 30)(w);
    };
    // Moves 50 px and rests before letting go, which gives both the move signal and the stop
    // signal a chance to fire.
    const auto drag = [](QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
        QPointer<QWidget> guard(w);
        Move(w, QPoint(450, 10));
        if (guard) {
            // The pointer lies still for 200 ms before the release, unlike in Flick, where the
            // release follows the last move directly. The drag thus ends in a stop and not in a
            // run-on.
            AdvanceMonotonicClock(200);
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(450, 10));
        }
    };
    // Data dragging has to be switched on before the press, since the row expects SignalDragData
    // from the press alone, with no move after it.
    const auto press = [](QWidget* w) {
        static_cast<Ruler*>(w)->SetDragEnable(true);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    };
    // 3000 ticks is only a ceiling: Tick ends as soon as the slot has deleted the ruler, on the
    // first moving signal in one row and on the final signal in the other.
    const auto inertia = [step](QWidget* w) {
        QPointer<QWidget> guard(w);
        Flick(w);
        if (guard)
            step("OnInertiaTimeOut", 3000)(w);
    };
    const auto render = [](QWidget* w) {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(w, &event);
    };
    // Finds the button by its object name, so the names in the table must match those the view
    // gives its children: Push uses the pointer directly.
    const auto pressChild = [](const char* name) {
        return [name](QWidget* w) { Push(w->findChild<QAbstractButton*>(QLatin1String(name))); };
    };
    const auto setCalendar = [](QWidget* w) { static_cast<CChartView*>(w)->SetCalendarDateTime(QDateTime::currentDateTime()); };

    // A row covers one signal, because the widget is gone after the first emission. Where a
    // gesture emits several signals, as drag and zoomAndStep do, it appears in several rows.
    return {
        {"ruler click", &ShownRuler, On(&Ruler::SignalClickedAtTime), click},
        {"ruler click-slide landing", &ShownRuler, On(&Ruler::SignalStopAtTime),
            [click, step](QWidget* w) {
                // The click starts the slide and the ticks carry it to its landing, where the slot
                // is expected to run.
                click(w);
                step("OnNolinearSlideTimeOut", 20)(w);
            }},
        {"ruler drag move", &ShownRuler, On(&Ruler::SignalDragAtTime), drag},
        {"ruler drag stop", &ShownRuler, On(&Ruler::SignalStopAtTime), drag},
        {"ruler drag data press", &ShownRuler, On(&Ruler::SignalDragData), press},
        {"ruler enter", &ShownRuler, On(&Ruler::SignalEnter), &EnterAndLeave},
        {"ruler leave", &ShownRuler, On(&Ruler::SignalLeave), &EnterAndLeave},
        {"ruler pointer in", &ShownRuler, On(&Ruler::SignalEnter), [](QWidget* w) { Cross(w, false); }},
        {"ruler pointer out", &ShownRuler, On(&Ruler::SignalLeave), [](QWidget* w) { Cross(w, true); }},
        {"ruler zoom tick", &ShownRuler, On(&Ruler::SignalScaling), zoomAndStep},
        {"ruler zoom end", &ShownRuler, On(&Ruler::SignalScalingEnded), zoomAndStep},
        {"ruler level", &ShownRuler, On(&Ruler::SignalLevelChanged), zoomAndStep},
        {"ruler inertia tick", &ShownRuler, On(&Ruler::SignalMovingAtAtTime), inertia},
        {"ruler inertia end", &ShownRuler, On(&Ruler::SignalClickedAtTime), inertia},
        // SetPlayBackTime signals the target at once: the slide starts before the slot is connected.
        {"ruler slide landing", &LongSlidingRuler, On(&Ruler::SignalStopAtTime), step("OnSlideTimeOut", 200)},
        {"ruler slide landing on its timer", &ShortSlidingRuler, On(&Ruler::SignalStopAtTime),
            [](QWidget* w) {
                const QPointer<QWidget> guard(w);
                // Keeps the event loop turning until the slot has deleted the ruler. On a timeout
                // the macro returns from this lambda only, and the test's own check for a deleted
                // widget then fails too.
                QTRY_VERIFY_WITH_TIMEOUT(!guard, 5000);
            }},
        {"multi view render", &ShownView<CMultiChartView>, On(&CChartView::SignalMove), render},
        {"multi view zoom in", &ShownView<CMultiChartView>, On(&CChartView::SignalZoomIn), pressChild("ZoomInBtn")},
        {"multi view calendar", &ShownView<CMultiChartView>, On(&CChartView::SignalCalendarBtnClicked), pressChild("CalendarBtn")},
        {"multi view filter", &ShownView<CMultiChartView>, On(&CChartView::SignalFilterRec), pressChild("m_pFilterBtn")},
        {"multi view calendar time", &ShownView<CMultiChartView>, On(&CChartView::SignalCalenderTimeChanged), setCalendar},
        {"single view render", &ShownView<CSingleChartView>, On(&CChartView::SignalMove), render},
        {"single view calendar date", &ShownView<CSingleChartView>, On(&CChartView::SignalCalendarDateChanged), setCalendar},
        {"single slider click", &ShownSlider, On(&CSingleTimeSlider::SignalMouseClick),
            [](QWidget* w) { QTest::mouseClick(HoveredView(w), Qt::LeftButton, Qt::NoModifier, QPoint(400, 30)); }},
        {"single slider drag", &ShownSlider, On(&CSingleTimeSlider::SignalMouseClick),
            [](QWidget* w) {
                // The events go to the inner chart view while the signal belongs to the slider
                // around it. The signal is expected from the release, after a drag of 100 px to
                // the left.
                QWidget* view = HoveredView(w);
                QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
                Move(view, QPoint(300, 30));
                QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 30));
            }},
        {"single slider enter", &ShownSlider, On(&CTimeSlider::SignalMouseEnter),
            [](QWidget* w) {
                QEvent enter(QEvent::Enter);
                // The slider passes on the crossing of its inner view, so the event is sent there
                // and not to the slider.
                QCoreApplication::sendEvent(w->findChild<CSingleChartView*>(), &enter);
                QCoreApplication::processEvents();
            }},
        {"single slider leave", &ShownSlider, On(&CTimeSlider::SignalMouseLeave),
            [](QWidget* w) {
                QPointer<QWidget> guard(w);
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(w->findChild<CSingleChartView*>(), &leave);
                // The leave signal may come some time after the event, so this waits up to two
                // seconds for the deletion instead of running one round of events.
                QTRY_VERIFY_WITH_TIMEOUT(!guard, 2000);
            }},
        {"multi slider click", &ShownMultiSlider, On(qOverload<time_t>(&CMultiTimeSlider::SignalMouseClick)),
            [](QWidget* w) { Click(w, QPoint(600, 80)); }},
        {"multi slider second click", &ShownMultiSlider, On(qOverload<int, time_t>(&CMultiTimeSlider::SignalMouseClick)),
            [](QWidget* w) { Click(w, QPoint(600, 80)); }},
        {"multi slider tag", &ShownMultiSlider, On(&CMultiTimeSlider::SignalTagClicked),
            [](QWidget* w) {
                // The tag can be hit only once it has been drawn, so the render has to come before
                // the click.
                CMultiChartView* view = RenderedView(w);
                // The column is worked out on the view's axis but used in the slider's
                // coordinates, which agree while the view starts at the slider's left edge. Noon
                // is the start of the tag set up in ShownMultiSlider.
                Click(w, QPoint(view->m_xAxis.ValueToPixel(QDateTime(QDate::currentDate(), QTime(12, 0)).toSecsSinceEpoch()), 15));
            }},
        {"multi slider handle", &ShownMultiSlider, On(&CMultiTimeSlider::SignalTagLockTimeRangeChanged),
            [](QWidget* w) {
                CMultiChartView* view = RenderedView(w);
                // The cast is unchecked, so type 8 must stay the edit series. Its handle rectangle
                // is filled in by the render just done.
                auto* edit = static_cast<CTagLockEditSeries*>(view->GetSeriesByType(8));
                const QPoint handle = edit->m_rcLeftHandle.center();
                QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, handle);
                // No release follows: the range signal is expected while the handle is still being
                // dragged, here 20 px to the left.
                Move(w, handle - QPoint(20, 0));
            }},
        {"multi slider enter", &ShownMultiSlider, On(&CTimeSlider::SignalMouseEnter),
            [](QWidget* w) {
                QEvent enter(QEvent::Enter);
                QCoreApplication::sendEvent(w, &enter);
                QCoreApplication::processEvents();
            }},
        {"multi slider leave", &ShownMultiSlider, On(&CTimeSlider::SignalMouseLeave),
            [](QWidget* w) {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(w, &leave);
                QCoreApplication::processEvents();
            }},
        {"multi slider pointer in", &ShownMultiSlider, On(&CTimeSlider::SignalMouseEnter), [](QWidget* w) { Cross(w, false); }},
        {"multi slider pointer out", &ShownMultiSlider, On(&CTimeSlider::SignalMouseLeave), [](QWidget* w) { Cross(w, true); }},
        {"multi slider filter", &ShownMultiSlider, On(&CMultiTimeSlider::SignalFilterTriggered),
            [](QWidget* w) {
                // Level 0 is the one ShownMultiSlider added. Running events afterwards also lets a
                // queued signal arrive.
                static_cast<CMultiTimeSlider*>(w)->SetFilteredLevels({0});
                QCoreApplication::processEvents();
            }},
        {"multi slider lock file", &ShownMultiSlider, On(&CMultiTimeSlider::SignalUpadteLockFile),
            [](QWidget* w) {
                // An empty list is enough, since the signal is expected from the call itself and
                // not from any lock in it.
                QVector<struTimeSliderData::TimeSegmentParam> none;
                static_cast<CMultiTimeSlider*>(w)->AddLock(none);
            }},
        {"multi slider calendar", &ShownMultiSlider, On(&CMultiTimeSlider::SignalCalenderTimeChanged),
            [](QWidget* w) { static_cast<CMultiTimeSlider*>(w)->SetPlayTime(0, uint(QDateTime::currentSecsSinceEpoch()), true); }},
        {"multi slider thumbnail request", &ActiveThumbnailSlider, On(qOverload<bool, time_t>(&CMultiTimeSlider::SignalThumbnail)),
            [](QWidget* w) { static_cast<CMultiTimeSlider*>(w)->OnHoverTimerOut(); }},
        {"multi slider picture click", &ActiveThumbnailSlider, On(qOverload<time_t>(&CMultiTimeSlider::SignalMouseClick)),
            [](QWidget* w) {
                auto* slider = static_cast<CMultiTimeSlider*>(w);
                // Plays the host that answers each request with a picture. This overload of the
                // signal is not the one the row deletes on, so the slider lives until the picture
                // is clicked.
                QObject::connect(slider, qOverload<bool, time_t>(&CMultiTimeSlider::SignalThumbnail), slider,
                    [slider](bool, time_t t) { slider->ShowThumbnail(t, QPixmap(8, 8)); });
                // Called directly, so the case need not wait for a hover. The answer arrives
                // within the emission, and the picture label exists when this returns.
                slider->OnHoverTimerOut();
                QPointer<QWidget> guard(w);
                auto* label = slider->findChild<CTimeSilderPictureLabel*>();
                QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                // Waits because the slider may report the click on its picture later than the
                // click itself.
                QTRY_VERIFY(!guard);
            }},
        {"filter pop-up level box", &ShownPopup, On(&CTimeSliderFilterPopup::SignalFilter),
            [](QWidget* w) {
                // The map is keyed by the check boxes' pointers, so the first key is whichever box
                // has the lowest address. Either level will do here.
                QTest::mouseClick(static_cast<CTimeSliderFilterPopup*>(w)->m_mapLevelBoxes.firstKey(), Qt::LeftButton);
                QCoreApplication::processEvents();
            }},
        {"filter pop-up all", &ShownPopup, On(&CTimeSliderFilterPopup::SignalFilter),
            [](QWidget* w) {
                QTest::mouseClick(static_cast<CTimeSliderFilterPopup*>(w)->m_pAllCheckBox, Qt::LeftButton);
                QCoreApplication::processEvents();
            }},
        {"filter pop-up storage", &ShownPopup, On(&CTimeSliderFilterPopup::SignalStorageTypeChanged),
            [](QWidget* w) { QTest::mouseClick(static_cast<CTimeSliderFilterPopup*>(w)->m_pAuxStorageRadio, Qt::LeftButton); }},
        {"filter pop-up resize", &ShownPopup, On(&CTimeSliderFilterPopup::SignalResized),
            [](QWidget* w) {
                // Any change of size serves; growing by 10 px each way cannot run into a minimum
                // size.
                w->resize(w->size() + QSize(10, 10));
                QCoreApplication::processEvents();
            }},
    };
}

// One draw in four is spread evenly from -1e9 up to 3e9 (0.5 gives 1e9). The others pick a special
// value: NaN, the infinities, huge numbers, the largest 32-bit unsigned, or two ordinary times a
// day apart.
double HostileDouble(QRandomGenerator& random)
{
    static const double values[] = {0, -1, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), 4294967295.0, 1.7e9, 1.7e9 + 86400};
    return random.bounded(4) == 0 ? random.generateDouble() * 4e9 - 1e9 : values[random.bounded(int(std::size(values)))];
}

// UTC seconds around now, or any unsigned value a host may pass.
unsigned HostileTime(QRandomGenerator& random)
{
    // Half the values are arbitrary. The other half lie within 25 hours (90000 s) of now, so they
    // often cross midnight into another day.
    if (random.bounded(2))
        return FuzzInput::HostileUnsigned(random);
    return unsigned(QDateTime::currentSecsSinceEpoch() + random.bounded(-90000, 90000));
}

QDateTime HostileDateTime(QRandomGenerator& random)
{
    // One in four is a null QDateTime, the value a host passes when it has no time to give.
    return random.bounded(4) ? QDateTime::fromSecsSinceEpoch(HostileTime(random)) : QDateTime();
}

// Returns up to four segments and sometimes none. A third of them have arbitrary 64-bit ends in
// either order; the rest start within the last 25 hours.
QVector<struTimeSliderData::TimeSegmentParam> HostileSegments(QRandomGenerator& random)
{
    QVector<struTimeSliderData::TimeSegmentParam> list;
    for (int n = random.bounded(5); n > 0; --n) {
        struTimeSliderData::TimeSegmentParam segment;
        if (random.bounded(3) == 0) {
            segment.nStartTime = qint64(random.generate64());
            segment.nEndTime = qint64(random.generate64());
        } else {
            segment.nStartTime = QDateTime::currentSecsSinceEpoch() - random.bounded(90000);
            // The length runs from -100 to 4999 s, so a few of the ordinary segments end before
            // they start, and some have no length at all.
            segment.nEndTime = segment.nStartTime + random.bounded(-100, 5000);
        }
        // Half the types come from -1 to 5, close to those in use, so that segments also get past
        // simple range checks.
        segment.nRecordType = random.bounded(2) ? random.bounded(-1, 6) : FuzzInput::Hostile(random);
        segment.nId = random.generate64();
        list.append(segment);
    }
    return list;
}

// One host call with random values; it may emit, so a call that follows checks the widget.
using Setter = std::function<void(QWidget*, QRandomGenerator&)>;

// Hides the widget's real class behind the common Setter type. The cast is unchecked, so a list of
// setters may only be paired with a factory that builds that class.
template<typename Widget, typename Call>
Setter Set(Call call)
{
    return [call](QWidget* widget, QRandomGenerator& random) { call(static_cast<Widget*>(widget), random); };
}

// Runs the calls one after the other while the widget exists.
template<typename Widget, typename... Calls>
void InTurn(Widget* widget, Calls... calls)
{
    // The fold over the comma operator runs the calls from left to right and looks at the guard
    // before each, so a call that gets the widget deleted stops the ones after it.
    const QPointer<Widget> guard(widget);
    ((guard ? calls(widget) : void()), ...);
}

StorageSetting HostileStorage(QRandomGenerator& random)
{
    StorageSetting setting;
    setting.nMainShow = FuzzInput::Hostile(random);
    setting.nAuxShow = FuzzInput::Hostile(random);
    setting.nMainFirst = FuzzInput::Hostile(random);
    setting.nMainSecond = FuzzInput::Hostile(random);
    setting.nAuxFirst = FuzzInput::Hostile(random);
    setting.nAuxSecond = FuzzInput::Hostile(random);
    return setting;
}

// A zoom step of either slider.
Setter ZoomSetter()
{
    // Goes through the common base class, so one setter serves the lists of both sliders.
    return Set<CTimeSlider>([](CTimeSlider* w, QRandomGenerator& r) {
        if (r.bounded(2))
            w->OnSlotZoomIn();
        else
            w->OnSlotZoomOut();
    });
}

// A shown button among the widget's children, pushed.
void PushAnyButton(QWidget* widget, QRandomGenerator& random)
{
    // The search goes down through all levels of children, so buttons of nested widgets take part
    // too.
    QList<QAbstractButton*> buttons = widget->findChildren<QAbstractButton*>();
    // isVisible() is false for a button in a hidden parent as well, so only those a user could
    // reach remain.
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return !b->isVisible(); }), buttons.end());
    if (!buttons.isEmpty())
        Push(buttons.at(random.bounded(buttons.size())));
}

// The calls a host may make on a ruler, mixed with the user's gestures and the ruler's own timer
// slots. One is picked per step, so an animation begun by one entry is still going when another
// comes in.
QVector<Setter> RulerSetters()
{
    return {
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) { w->MoveByOffsetX(float(HostileDouble(r))); }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            // The number is cast to the enum without a range check, so values that match none of
            // its names reach the ruler.
            w->SetPlayBackTime(HostileTime(r), r.bounded(2), FuzzInput::Hostile(r), Ruler::AnimationType(FuzzInput::Hostile(r)));
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            w->SetCurrentDateTime(HostileDateTime(r), r.bounded(2), FuzzInput::Hostile(r), Ruler::AnimationType(FuzzInput::Hostile(r)));
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) { w->SetCurrentLevel(Ruler::TotalValue(FuzzInput::Hostile(r))); }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) { w->ScaleByStep(FuzzInput::Hostile(r)); }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            Ruler::TimeZoneParam zone;
            zone.nBias = FuzzInput::Hostile(r);
            zone.nDSTBias = FuzzInput::Hostile(r);
            zone.bDST = r.bounded(2);
            zone.llDSTStart = qint64(r.generate64());
            // Start and end are drawn apart, so the summer time period may be reversed, or have
            // one end as an int and the other anywhere in 64 bits.
            zone.llDSTEnd = r.bounded(2) ? qint64(r.generate64()) : FuzzInput::Hostile(r);
            w->SetTimeZoneInfor(zone);
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) { w->SetCurrentUTCTime(qint64(r.generate64())); }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            // The results are dropped: these conversions only have to return, whatever they are
            // given.
            w->UTCSecondsAtXPos(float(HostileDouble(r)));
            w->XPosAtUTCSeconds(FuzzInput::HostileUnsigned(r));
            w->VisualXPosAtUTCSeconds(FuzzInput::HostileUnsigned(r));
            w->TimeTConvertToDateTime(float(HostileDouble(r)));
            w->GetCurrentUTCDayTime();
            w->GetCurrentDateTimeByTimeZone();
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            // Adds a delegate at any index or removes the first one. The test keeps no pointer to
            // a delegate it adds and finds it again through Delegate().
            if (r.bounded(2))
                w->InsertDelegate(new CScriptedDelegate, FuzzInput::Hostile(r));
            else if (!w->Delegate().isEmpty())
                w->RemoveDelegate(w->Delegate().first());
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            w->SetPressed(r.bounded(2));
            w->SetDragEnable(r.bounded(2));
            w->SetSimplifyMode(r.bounded(2));
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            static const char* const kSlots[] = {"OnScaleAnimationTimeOut", "OnSlideTimeOut", "OnNolinearSlideTimeOut",
                "OnInertiaTimeOut", "OnSpeedSampleTimeOut", "OnHoverTimeOut", "OnUpdateTimeTip"};
            // Ticks a slot one to five times whether or not its animation is running, so ticks
            // that arrive late or out of turn are covered.
            Tick(w, kSlots[r.bounded(int(std::size(kSlots)))], r.bounded(1, 6));
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator&) { w->grab(); }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            // The + 1 keeps the bound positive for a ruler of width 0 and also allows x equal to
            // the width, one pixel past the last column.
            const QPoint from(r.bounded(w->width() + 1), 10);
            const QPoint to = from + QPoint(r.bounded(-200, 200), 0);
            // Can be 0, in which case the two moves of the drag happen at the same instant and
            // there is no elapsed time to work out a speed from.
            const int msecs = r.bounded(0, 100);
            InTurn(w, [=](CTestRuler* x) { Drag(x, from, to, msecs); }, [](CTestRuler* x) { Tick(x, "OnInertiaTimeOut", 200); });
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            // The ticks after the click play the slide it may have started, which no timer would
            // get to do within a single step.
            const QPoint at(r.bounded(w->width() + 1), 10);
            InTurn(w, [at](CTestRuler* x) { Click(x, at); }, [](CTestRuler* x) { Tick(x, "OnNolinearSlideTimeOut", 20); });
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator& r) {
            const int step = r.bounded(-1, 1);
            InTurn(w, [step](CTestRuler* x) { x->ScaleByStep(step); }, [](CTestRuler* x) { Tick(x, "OnScaleAnimationTimeOut", 30); });
        }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator&) { EnterAndLeave(w); }),
        Set<CTestRuler>([](CTestRuler*, QRandomGenerator& r) { AdvanceMonotonicClock(r.bounded(300)); }),
        Set<CTestRuler>([](CTestRuler* w, QRandomGenerator&) {
            InTurn(w, [](CTestRuler* x) { x->StopAllAnimation(); }, [](CTestRuler* x) { x->SetStopMoving(); });
        }),
    };
}

// Mixes host calls with input on the inner chart view, which is where the single slider takes its
// clicks and crossings.
QVector<Setter> SingleSliderSetters()
{
    using Slider = CSingleTimeSlider;
    return {
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->OnPlayTime(HostileTime(r)); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->OnPlayTime(HostileDateTime(r)); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            // Both ends are drawn on their own from 60000 days, which reach into 2134, so the
            // range may be reversed.
            const QDate epoch(1970, 1, 1);
            w->SetTimeRange(epoch.addDays(r.bounded(60000)), epoch.addDays(r.bounded(60000)));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            w->AddTime(HostileDateTime(r), HostileDateTime(r), QBrush(Qt::green), QBrush(), FuzzInput::Hostile(r));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            QList<struTimeSliderData::TimeSegmentParam> segments = HostileSegments(r).toList();
            w->AddTime(segments);
        }),
        ZoomSetter(),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->SetDSTState(CTimeSlider::DSTState(FuzzInput::Hostile(r))); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            CTimeSlider::DSTTimeData data;
            data.llStart = qint64(r.generate64());
            data.llEnd = qint64(r.generate64());
            data.nBias = FuzzInput::Hostile(r);
            w->SetDST(data);
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            // Half the moves are left without their release, so later steps also meet a slider
            // whose move was never ended.
            const bool release = r.bounded(2);
            InTurn(w, [&r](Slider* x) { r.bounded(2) ? x->MoveLeft() : x->MoveRight(); },
                [release](Slider* x) {
                    if (release)
                        x->OnSlotReleaseMove();
                });
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            if (r.bounded(2))
                w->ShowMaxsize();
            else
                w->ShowNormalSize();
        }),
        Set<Slider>([](Slider* w, QRandomGenerator&) {
            InTurn(w, [](Slider* x) { x->Reset(); }, [](Slider* x) { x->OnUpdateTimeSlider(); });
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            QWidget* view = HoveredView(w);
            // HoveredView runs events, and a slot may delete the slider during them. The slider
            // must not be used after this point either, which is why the rest works on the view
            // alone.
            if (!view)
                return;
            const QPoint from(r.bounded(view->width() + 1), 30);
            if (r.bounded(2))
                Click(view, from);
            else
                Drag(view, from, from + QPoint(r.bounded(-100, 100), 0), r.bounded(0, 100));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator&) { EnterAndLeave(w->findChild<CSingleChartView*>()); }),
    };
}

// The longest of the lists, shared by the plain multi-row slider and the one whose host answers
// picture requests. With the second one, a call that asks for thumbnails leads straight back into
// ShowThumbnail.
QVector<Setter> MultiSliderSetters()
{
    using Slider = CMultiTimeSlider;
    return {
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            auto segments = HostileSegments(r);
            // Half the row numbers lie from -1 to 2, at or just beside the rows that exist; purely
            // random numbers would hardly ever reach one.
            w->AddTime(segments, r.bounded(2) ? r.bounded(-1, 3) : FuzzInput::Hostile(r));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>> rows;
            rows.insert(FuzzInput::HostileUnsigned(r), HostileSegments(r));
            w->AddTime(rows);
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            auto tags = HostileSegments(r);
            w->AddTag(tags);
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            auto locks = HostileSegments(r);
            w->AddLock(locks);
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->SetTimeSliderCount(FuzzInput::HostileUnsigned(r)); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->SetShowIndex(FuzzInput::HostileUnsigned(r)); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->SetChartName(FuzzInput::HostileUnsigned(r), QStringLiteral("row")); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            w->SetPlayTime(FuzzInput::HostileUnsigned(r), HostileTime(r), r.bounded(2));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            w->SetTagLockEditTime(FuzzInput::HostileUnsigned(r), FuzzInput::HostileUnsigned(r));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            w->SetTagLockTimeRange(HostileDateTime(r), HostileDateTime(r), r.bounded(2));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->SetSpanType(TimeSliderOneScale(FuzzInput::Hostile(r))); }),
        ZoomSetter(),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            w->AddTimeLevel(QIcon(), QStringLiteral("a&b"), FuzzInput::Hostile(r));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->AddTimeLevels({FuzzInput::Hostile(r)}); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->SetFilteredLevels({FuzzInput::Hostile(r), r.bounded(-1, 3)}); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            // Clears the levels only one time in five, so that they build up between clears and
            // the filter calls have some to work on.
            if (r.bounded(5) == 0)
                w->ClearTimeLevel();
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            w->RemoveTimeByTimeLevel(FuzzInput::Hostile(r), r.bounded(2) ? r.bounded(-1, 3) : FuzzInput::Hostile(r));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->ClearTime(r.bounded(2) ? r.bounded(-1, 3) : FuzzInput::Hostile(r)); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            w->SetStorageType(HostileStorage(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator&) { w->OnPopupFilterMenu(); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            // Simplified mode comes up one time in eight and a reset in a third of the rest, so
            // most picks do nothing and the slider keeps the state built up so far.
            if (r.bounded(8) == 0)
                w->SetShowSimplifyMode();
            else if (r.bounded(3) == 0)
                w->Reset();
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            // The queries are made for their own sake and their results dropped. SetSyncTime then
            // follows in either state, with synchronous time open or closed.
            QDateTime from;
            QDateTime to;
            w->GetCurrentTimeRange(from, to);
            RecordDataTag record;
            w->GetTagRecordDataPoint(record);
            w->GetLockRecordDataPoint(record);
            if (r.bounded(2))
                w->OpenSynTime();
            else
                w->CloseSynTime();
            w->SetSyncTime(HostileTime(r));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->SetThumbnailHeight(FuzzInput::Hostile(r)); }),
        Set<Slider>([](Slider* w, QRandomGenerator&) { w->OnHoverTimerOut(); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->ShowThumbnail(time_t(HostileTime(r)), QPixmap(r.bounded(2) ? 16 : 0, 16)); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            if (r.bounded(2))
                w->OnMove();
            else
                w->ShowThumbnails();
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            w->SetAllwaysShow(r.bounded(2));
            w->SetThumbnailSurpot(r.bounded(2));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            if (r.bounded(3) == 0)
                w->ClearThumbnails();
            else
                w->HideThumbnails();
        }),
        Set<Slider>([](Slider*, QRandomGenerator& r) {
            // The event goes to the application object alone and the platform's real state stays
            // as it was, so the widgets react to a change that QGuiApplication::applicationState()
            // does not show.
            static const Qt::ApplicationState states[] = {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden};
            QApplicationStateChangeEvent change(states[r.bounded(3)]);
            QCoreApplication::sendEvent(qApp, &change);
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            if (auto* view = w->findChild<CMultiChartView*>()) {
                // Scrolls the axis by up to 4000 s and restores a span of one hour. As 4000 is
                // more than 3600, some jumps land wholly outside the range shown before.
                view->m_xAxis.m_dMin += r.bounded(-4000, 4000);
                view->m_xAxis.m_dMax = view->m_xAxis.m_dMin + 3600;
            }
            w->OnMove();
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            // The strip is looked up each time, because other entries can take it down; without
            // one the step does nothing.
            if (CThumbnailWraper* wraper = w->findChild<CThumbnailWraper*>())
                FuzzInput::RandomInput(wraper, r);
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            const QPoint from(r.bounded(w->width() + 1), r.bounded(w->height() + 1));
            // A click or a sideways drag from any point of the slider, in any row, so it may also
            // begin on empty ground.
            if (r.bounded(2))
                Click(w, from);
            else
                Drag(w, from, from + QPoint(r.bounded(-100, 100), 0), r.bounded(0, 100));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator&) {
            // The tag of the slider's fixture and the handles of its edit range.
            const QPointer<Slider> guard(w);
            CMultiChartView* view = RenderedView(w);
            if (guard)
                Click(w, QPoint(view->m_xAxis.ValueToPixel(QDateTime(QDate::currentDate(), QTime(12, 0)).toSecsSinceEpoch()), 15));
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            // The guard must be taken before RenderedView, since the render can emit and the view
            // goes with the slider.
            const QPointer<Slider> guard(w);
            CMultiChartView* view = RenderedView(w);
            if (!guard)
                return;
            if (auto* edit = static_cast<CTagLockEditSeries*>(view->GetSeriesByType(8))) {
                // The position comes from the render just done. Dragging a handle up to 40 px left
                // or 39 px right can carry it past the other one when the range is narrow.
                const QPoint handle = (r.bounded(2) ? edit->m_rcLeftHandle : edit->m_rcRightHandle).center();
                Drag(w, handle, handle + QPoint(r.bounded(-40, 40), 0), 10);
            }
        }),
        Set<Slider>([](Slider* w, QRandomGenerator&) { EnterAndLeave(w); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { w->SetCalendarHide(r.bounded(2)); }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) {
            InTurn(w, [](Slider* x) { x->OnSlotReleaseMove(); }, [&r](Slider* x) { x->SetCurrentTime(HostileDateTime(r)); });
        }),
        Set<Slider>([](Slider* w, QRandomGenerator& r) { PushAnyButton(w, r); }),
    };
}

// Works on the pop-up's own boxes and buttons as well as its calls. Several entries may close it;
// the resize entry shows it again.
QVector<Setter> PopupSetters()
{
    using Popup = CTimeSliderFilterPopup;
    return {
        Set<Popup>([](Popup* w, QRandomGenerator& r) {
            // Qt reads an ampersand in a button's text as a shortcut mark, and the last one here
            // has no letter after it.
            w->AddTimeLevel(QIcon(), r.bounded(2) ? QStringLiteral("a&b&") : QString(), r.bounded(2) ? r.bounded(-1, 4) : FuzzInput::Hostile(r));
        }),
        Set<Popup>([](Popup* w, QRandomGenerator& r) {
            if (r.bounded(4) == 0)
                w->ClearTimeLevel();
        }),
        Set<Popup>([](Popup* w, QRandomGenerator& r) {
            w->SetStorageType(HostileStorage(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r));
        }),
        Set<Popup>([](Popup* w, QRandomGenerator& r) {
            if (!w->m_mapLevelBoxes.isEmpty()) {
                // A copy of the keys, so the list stays whole if a click changes the map.
                const QList<QCheckBox*> boxes = w->m_mapLevelBoxes.keys();
                QTest::mouseClick(boxes.at(r.bounded(boxes.size())), Qt::LeftButton);
            }
        }),
        Set<Popup>([](Popup* w, QRandomGenerator& r) {
            // The two widgets have different types, so one is cast to QWidget* to give both
            // branches a common type.
            QTest::mouseClick(r.bounded(2) ? static_cast<QWidget*>(w->m_pAllCheckBox) : w->m_pAuxStorageRadio, Qt::LeftButton);
        }),
        Set<Popup>([](Popup* w, QRandomGenerator& r) {
            if (r.bounded(4) == 0) {
                w->OnClickCancelBtn();
                return;
            }
            // An earlier step may have hidden the pop-up through its cancel or OK button, so it is
            // shown again before the resize.
            w->show();
            w->resize(w->size() + QSize(r.bounded(-20, 20), r.bounded(-20, 20)));
        }),
        Set<Popup>([](Popup* w, QRandomGenerator&) {
            QList<int> levels;
            w->GetLevels(levels);
            w->OnClickOkBtn();
        }),
    };
}

// Written against the common base class, so the same list serves the multi and the single chart
// view.
QVector<Setter> ChartViewSetters()
{
    return {
        Set<CChartView>([](CChartView* w, QRandomGenerator& r) { w->SetCalendarDateTime(HostileDateTime(r)); }),
        Set<CChartView>([](CChartView* w, QRandomGenerator&) {
            QEvent render(QEvent::User);
            QCoreApplication::sendEvent(w, &render);
        }),
        Set<CChartView>([](CChartView* w, QRandomGenerator& r) {
            // Both ends are written straight into the axis and drawn apart, so the range may be
            // reversed, empty, infinite or NaN when the render entry next draws with it.
            w->m_xAxis.m_dMin = HostileDouble(r);
            w->m_xAxis.m_dMax = HostileDouble(r);
        }),
        Set<CChartView>([](CChartView* w, QRandomGenerator& r) { PushAnyButton(w, r); }),
    };
}

// A widget the host builds (inside the given window) and the calls it makes on it.
struct FuzzCase
{
    // Gets the host window as parent, but the result may still be a window of its own; the test
    // checks isWindow() before putting it in a layout.
    std::function<QWidget*(QWidget* parent)> make;
    // May be empty, in which case the widget gets random input only.
    QVector<Setter> setters;
};

// The multi-row slider with thumbnails, whose host answers every picture request at once.
QWidget* AnsweredThumbnailSlider(QWidget* parent)
{
    auto* slider = static_cast<CMultiTimeSlider*>(ThumbnailSlider(parent));
    // The answer is given inside the emission, so ShowThumbnail runs while the slider is still in
    // the middle of asking.
    QObject::connect(slider, qOverload<bool, time_t>(&CMultiTimeSlider::SignalThumbnail), slider,
        [slider](bool, time_t t) { slider->ShowThumbnail(t, QPixmap(16, 12)); });
    return slider;
}

// A picture of the thumbnail strip, as the slider builds it.
QWidget* ThumbnailPicture(QWidget* parent)
{
    auto* label = new CTimeSilderPictureLabel(0, 0, 0, 0, parent);
    label->PutPicture(QPixmap(16, 12));
    label->show();
    return label;
}

// Crosses each widget with each seed. The seed is part of the row's name, as in "ruler seed 1", so
// a failing run can be repeated on its own.
void AddFuzzRows(const QVector<quint32>& seeds)
{
    QTest::addColumn<FuzzCase>("widget");
    QTest::addColumn<quint32>("seed");
    const auto row = [&seeds](const char* name, const FuzzCase& fuzz) {
        for (quint32 seed : seeds)
            QTest::addRow("%s seed %u", name, seed) << fuzz << seed;
    };
    row("ruler", {&ShownRuler, RulerSetters()});
    row("sliding ruler", {&LongSlidingRuler, RulerSetters()});
    row("single slider", {&ShownSlider, SingleSliderSetters()});
    row("multi slider", {&ShownMultiSlider, MultiSliderSetters()});
    row("thumbnail slider", {&AnsweredThumbnailSlider, MultiSliderSetters()});
    row("filter pop-up", {&ShownPopup, PopupSetters()});
    row("multi chart view", {&ShownView<CMultiChartView>, ChartViewSetters()});
    row("single chart view", {&ShownView<CSingleChartView>, ChartViewSetters()});
    // The label has no setters here, so the tests drive it by input alone.
    row("thumbnail picture", {&ThumbnailPicture, {}});
}

} // namespace

// Lets the test table store a FuzzCase for QFETCH. The macro has to stand outside any namespace,
// though the type itself is in one.
Q_DECLARE_METATYPE(FuzzCase)

class tst_TimelineLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DropPlatformNoise();
        // Pinned for the whole run, so the speed of a drag follows from the msecs the gestures
        // pass to AdvanceMonotonicClock and not from how fast the machine is.
        PinMonotonicClock(true);
    }

    void shouldSurviveASlotDeletingTheWidget_data()
    {
        // Stores the row's index and not the DeleteCase, which is not declared as a metatype.
        QTest::addColumn<int>("index");
        const QVector<DeleteCase> cases = DeleteCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << i;
    }
    void shouldSurviveASlotDeletingTheWidget()
    {
        QFETCH(int, index);
        const DeleteCase deleteCase = DeleteCases().at(index);
        // Built without a parent, so nothing but the slot deletes it. The QPointer shows
        // afterwards whether that happened.
        QPointer<QWidget> widget(deleteCase.create(nullptr));
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        int calls = 0;
        deleteCase.connect(widget, [&widget, &calls] {
            // Counted before the deletion, after which the slot touches nothing more. Both
            // captured variables are locals of the test and outlive the widget.
            ++calls;
            // This is the situation under test: the widget's own functions are still on the stack
            // when its memory goes, and they must return without touching it.
            delete widget.data();
        });
        deleteCase.gesture(widget);
        // A widget that still exists means the slot never ran, so the row would have proved
        // nothing.
        QVERIFY2(!widget, "the gesture did not emit");
        // One call only: after the deletion the unwinding code must not emit the signal again.
        QCOMPARE(calls, 1);
        // Runs what is still queued now, so trouble left behind by the dead widget shows up in
        // this row and not in the next.
        QCoreApplication::processEvents();
    }

    void shouldSurviveTheHostDeletingWhatAnAccessorReturned_data()
    {
        // The index picks an entry of the handed array in the test, so the rows and that array
        // must keep the same order.
        QTest::addColumn<int>("index");
        QTest::newRow("thumbnail window") << 0;
        QTest::newRow("show animation") << 1;
        QTest::newRow("hide animation") << 2;
    }
    void shouldSurviveTheHostDeletingWhatAnAccessorReturned()
    {
        // Given a slider whose strip is up with the pictures the host answered
        QFETCH(int, index);
        std::unique_ptr<CMultiTimeSlider> slider(static_cast<CMultiTimeSlider*>(ActiveThumbnailSlider(nullptr)));
        CMultiTimeSlider* raw = slider.get();
        connect(raw, qOverload<bool, time_t>(&CMultiTimeSlider::SignalThumbnail), this,
            [raw](bool, time_t t) { raw->ShowThumbnail(t, QPixmap(8, 8)); });
        slider->OnHoverTimerOut();
        // Confirms that the request was answered and the strip holds a picture; otherwise the
        // deletion below would hit an empty strip.
        QVERIFY(slider->ThumbnailWraper()->findChild<CTimeSilderPictureLabel*>());

        // When the host deletes the window or an animation
        QObject* const handed[] = {slider->ThumbnailWraper(), slider->ShowThumbnailAnimation(), slider->HideThumbnailAnimation()};
        delete handed[index];

        // Then the strip fades, comes back with new pictures and goes, as before
        slider->HideThumbnails();
        // The slider has to notice that the object it handed out is gone and do without it or make
        // a new one; the checks below fail otherwise.
        slider->ShowThumbnails();
        QVERIFY(slider->ThumbnailWraper()->isVisible());
        slider->OnHoverTimerOut();
        QVERIFY(slider->ThumbnailWraper()->findChild<CTimeSilderPictureLabel*>());
        slider->OnMove();
        slider->HideThumbnails();
        // Asked for anew, since in the hide animation row the earlier pointer is dead. The fade
        // must really run, not just be skipped.
        QCOMPARE(slider->HideThumbnailAnimation()->state(), QAbstractAnimation::Running);
        slider->ClearThumbnails();
        // Carries out pending deleteLater calls while the slider still exists, so a second
        // deletion of something the host already deleted would show here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void shouldSurviveHostileCalls_data()
    {
        AddFuzzRows(FuzzInput::Seeds());
    }
    void shouldSurviveHostileCalls()
    {
        // Given a widget in a shown window
        QFETCH(FuzzCase, widget);
        QFETCH(quint32, seed);
        // Every random choice of the row comes from this generator, so its seed repeats the same
        // sequence of steps.
        QRandomGenerator random(seed);
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        QWidget* subject = widget.make(&host);
        // A pop-up is a window even with a parent, and a layout would force it into the host; it
        // stays outside.
        if (!subject->isWindow())
            layout->addWidget(subject);
        host.resize(900, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::setActiveWindow(&host); // the thumbnail strip shows only in the active window

        // When the host calls its setters with any values and resizes it while the user works in it, nothing fails
        for (int i = 0; i < 300; ++i) {
            // One step in four is user input, or each step if there are no setters; testing for
            // the empty list first also avoids drawing an index from nothing. The input goes to
            // the subject when it is a window on show, otherwise to the host around it.
            if (widget.setters.isEmpty() || random.bounded(4) == 0)
                FuzzInput::RandomInput(subject->isVisible() && subject->isWindow() ? subject : &host, random);
            else
                widget.setters.at(random.bounded(widget.setters.size()))(subject, random);
            // About 19 of the 300 rounds resize the subject, with 0 allowed for either side, so
            // drawing without any room is covered.
            if (random.bounded(16) == 0)
                subject->resize(random.bounded(0, 3000), random.bounded(0, 400));
            // Lets timers and queued signals run between the steps, so they meet the state each
            // step leaves behind.
            QCoreApplication::processEvents();
        }
    }

    void shouldSurviveDeletionFromEverySignal_data()
    {
        // One seed is enough here, as each row already goes through the widget's signals one after
        // another.
        AddFuzzRows({1u});
    }
    void shouldSurviveDeletionFromEverySignal()
    {
        QFETCH(FuzzCase, widget);
        QFETCH(quint32, seed);
        // The step below refers to this copy, so it has to live until DeleteFromEverySignal
        // returns.
        const QVector<Setter> setters = widget.setters;
        SignalFuzz::Step step;
        // Stays empty for a widget without setters, because there would be no index to draw.
        if (!setters.isEmpty())
            step = [&setters](QWidget* w, QRandomGenerator& r) { setters.at(r.bounded(setters.size()))(w, r); };
        SignalFuzz::DeleteFromEverySignal(widget.make, step, seed, kSignalRounds);
    }

    void shouldSurviveHostileChartData()
    {
        for (quint32 seed = 1; seed <= 8; ++seed) {
            QRandomGenerator random(seed);
            std::unique_ptr<CChartView> view;
            // Odd seeds take the multi view and even ones the single view, so each gets four of
            // the eight seeds.
            if (seed % 2)
                view.reset(static_cast<CChartView*>(ShownView<CMultiChartView>(nullptr)));
            else
                view.reset(static_cast<CChartView*>(ShownView<CSingleChartView>(nullptr)));
            auto* axis = new CAxisSeries(FuzzInput::Hostile(random));
            auto* rects = new CTimeRectSeries;
            auto* tags = new CTagSeries;
            auto* locks = new CLockSeries;
            auto* edit = new CTagLockEditSeries;
            auto* text = new CMouseTextSeries;
            // Inserting at the current size appends, so the series stand in the view in the order
            // listed, background first. The test never deletes them and uses its pointers only
            // while the view lives.
            for (CChartSeries* series : std::initializer_list<CChartSeries*>{new CBackGroundSeries, axis, rects, tags, locks, edit, text})
                view->InsertSeries(view->m_vecSeries.size(), series);
            for (int i = 0; i < 300; ++i) {
                // Cases 0 to 9 change or query the data and 10 falls to the default, which
                // renders. A render comes about once in eleven rounds, so several odd changes pile
                // up before each one.
                switch (random.bounded(11)) {
                case 0:
                    view->m_xAxis.m_dMin = HostileDouble(random);
                    view->m_xAxis.m_dMax = HostileDouble(random);
                    break;
                case 1:
                    // The two corners are drawn apart, so the rectangle may be inverted or far
                    // outside the view.
                    rects->AddTimeRect(QPoint(FuzzInput::Hostile(random), FuzzInput::Hostile(random)), QPoint(FuzzInput::Hostile(random), FuzzInput::Hostile(random)),
                        QBrush(Qt::green), random.bounded(-1, 6));
                    break;
                case 2:
                    // The loop counter serves as the record's id, so ids do not repeat within a
                    // view.
                    tags->m_vecRecords.append({quint64(i), QPoint(FuzzInput::Hostile(random), 20), QPoint(FuzzInput::Hostile(random), 30), 0, 0, {}, {}});
                    locks->m_vecRecords.append({quint64(i), QPoint(FuzzInput::Hostile(random), 20), QPoint(FuzzInput::Hostile(random), 30), 0, 0, {}, {}});
                    break;
                case 3:
                    // Start and end are set directly on the series and may be reversed.
                    // m_bInitFromPoint is drawn afterwards, so the point just added counts in some
                    // rounds and not in others.
                    edit->m_nEditStart = random.generate();
                    edit->m_nEditEnd = random.generate();
                    edit->AddPoint(HostileDouble(random), 0);
                    edit->m_bInitFromPoint = random.bounded(2);
                    break;
                case 4:
                    // Written into the fields directly, so the axis meets values that no setter
                    // has checked or adjusted.
                    axis->m_nTickStep = FuzzInput::Hostile(random);
                    axis->m_nMajorEvery = FuzzInput::Hostile(random);
                    axis->m_nLabelAlign = random.bounded(3);
                    axis->m_bCompact = random.bounded(2);
                    break;
                case 5:
                    rects->FirstValidTimeAfter(FuzzInput::Hostile(random), FuzzInput::Hostile(random));
                    rects->LastValidTimeBefore(FuzzInput::Hostile(random), FuzzInput::Hostile(random));
                    // The filter holds a single type, possibly -1, and stays in force for the
                    // renders and queries that follow.
                    rects->m_listFilter = {random.bounded(-1, 6)};
                    rects->m_bYInAxisUnits = random.bounded(2);
                    break;
                case 6: {
                    // Stays 0 if the hit test finds nothing, so GetRecordAt is asked for a record
                    // either way, even while the list is empty.
                    int key = 0;
                    RecordDataTag record;
                    tags->HitTestIcon(QPoint(random.bounded(500), random.bounded(100)), key);
                    tags->GetRecordAt(key, record);
                    tags->GetRecordPoint(record);
                    rects->HidePoint(FuzzInput::Hostile(random));
                    break;
                }
                case 7:
                    text->m_dValue = HostileDouble(random);
                    text->m_strText = random.bounded(2) ? QStringLiteral("12:00") : QString();
                    break;
                case 8:
                    view->resize(random.bounded(0, 2000), random.bounded(0, 300));
                    break;
                case 9:
                    // A third are null dates. The rest are any 32-bit number of seconds, from 1970
                    // into 2106.
                    view->SetCalendarDateTime(random.bounded(3) ? QDateTime::fromSecsSinceEpoch(random.generate()) : QDateTime());
                    break;
                default: {
                    // Removes data in a quarter of the render rounds and then draws at once, so
                    // the view is also rendered just after its records have gone.
                    if (random.bounded(4) == 0) {
                        rects->RemoveByType(random.bounded(-1, 6));
                        tags->Clear();
                    }
                    QEvent render(QEvent::User);
                    QCoreApplication::sendEvent(view.get(), &render);
                    // Comes after the render, so the input meets hit areas laid out from the
                    // present data.
                    FuzzInput::RandomInput(view.get(), random);
                    break;
                }
                }
            }
        }
    }
};

// Supplies a main with a QApplication, which widgets need. The test class is declared in a .cpp,
// so its moc output has to be included below the class.
QTEST_MAIN(tst_TimelineLifetime)

#include "tst_TimelineLifetime.moc"
