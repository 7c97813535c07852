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
#include "Button/PushButton.h"
#include "Button/ToolButton.h"

#include "PlatformNoise.h"
#include "TestRuler.h"

#include <QtTest/QtTest>

#include <functional>
#include <limits>

using namespace TalvoGUIToolkit;
using Ruler = CAnimationProgressBar;

namespace {

constexpr int kWidth = 1200;
constexpr long long kStart = 1700000000;

// One widget, one of its signals, and the real gesture that emits it.
struct DeleteCase
{
    const char* name;
    std::function<QWidget*()> create;
    // Connects the signal to the slot; returns the connection.
    std::function<QMetaObject::Connection(QWidget*, std::function<void()>)> connect;
    std::function<void(QWidget*)> gesture;
};

QWidget* ShownRuler()
{
    auto* ruler = new CTestRuler;
    ruler->resize(kWidth, 40);
    ruler->show();
    ruler->SetPlayBackTime(kStart, false, 0, Ruler::AnimationInDuration);
    return ruler;
}

// A ruler sliding 20000 s on, landing after 3 s of ticks.
QWidget* SlidingRuler()
{
    auto* ruler = static_cast<Ruler*>(ShownRuler());
    ruler->SetPlayBackTime(unsigned(kStart + 20000), true, 3000, Ruler::AnimationInDuration);
    return ruler;
}

template<typename View>
QWidget* ShownView()
{
    auto* view = new View;
    view->resize(480, 120);
    view->show();
    return view;
}

void Move(QWidget* widget, const QPoint& pos)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget, const QPoint& pos)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

void Flick(QWidget* widget)
{
    QCursor::setPos(widget->mapToGlobal(QPoint(400, 10)));
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    Move(widget, QPoint(401, 10));
    AdvanceMonotonicClock(20);
    Move(widget, QPoint(481, 10));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(481, 10));
}

QWidget* ShownSlider()
{
    auto* slider = new CSingleTimeSlider;
    slider->resize(800, 60);
    slider->show();
    slider->OnPlayTime(QDateTime::currentDateTime());
    return slider;
}

// The slider's view, with the pointer over it.
QWidget* HoveredView(QWidget* slider)
{
    auto* view = slider->findChild<CSingleChartView*>();
    QCoreApplication::processEvents();
    QCursor::setPos(view->mapToGlobal(QPoint(400, 30)));
    QCoreApplication::processEvents();
    view->setAttribute(Qt::WA_UnderMouse);
    return view;
}

QWidget* ShownMultiSlider()
{
    auto* slider = new CMultiTimeSlider;
    slider->resize(800, 120);
    slider->show();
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

// A multi-row slider with recordings around now, thumbnails on, in the active window.
QWidget* ThumbnailSlider()
{
    auto* slider = static_cast<CMultiTimeSlider*>(ShownMultiSlider());
    QVector<struTimeSliderData::TimeSegmentParam> segments(1);
    segments[0].nStartTime = QDateTime(QDate::currentDate(), QTime(11, 0)).toSecsSinceEpoch();
    segments[0].nEndTime = QDateTime(QDate::currentDate(), QTime(13, 0)).toSecsSinceEpoch();
    slider->AddTime(segments, 0);
    slider->SetThumbnailHeight(60);
    slider->activateWindow();
    if (!QTest::qWaitForWindowActive(slider))
        qWarning("the thumbnail slider's window did not become active");
    return slider;
}

// Renders the slider's view, so that icons and handles are known.
CMultiChartView* RenderedView(QWidget* slider)
{
    auto* view = slider->findChild<CMultiChartView*>();
    static_cast<CMultiTimeSlider*>(slider)->findChild<CMultiChartView*>()->m_vecSeries.last()->AddPoint(
        view->m_xAxis.m_dMin + 1, 0);
    QEvent render(QEvent::User);
    QCoreApplication::sendEvent(view, &render);
    return view;
}

QWidget* ShownPopup()
{
    auto* popup = new CTimeSliderFilterPopup(nullptr);
    popup->AddTimeLevel(QIcon(), QStringLiteral("Normal"), 0);
    popup->AddTimeLevel(QIcon(), QStringLiteral("Alarm"), 1);
    StorageSetting setting;
    setting.nMainShow = setting.nAuxShow = 1;
    setting.nAuxFirst = 5;
    popup->SetStorageType(setting, 0, 0);
    popup->show();
    return popup;
}

template<typename Signal>
std::function<QMetaObject::Connection(QWidget*, std::function<void()>)> On(Signal signal)
{
    return [signal](QWidget* widget, std::function<void()> slot) {
        using Object = typename QtPrivate::FunctionPointer<Signal>::Object;
        return QObject::connect(static_cast<Object*>(widget), signal, widget, [slot] { slot(); });
    };
}

QVector<DeleteCase> DeleteCases()
{
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(900, 10)); };
    const auto step = [](const char* slot, int count) {
        return [slot, count](QWidget* w) {
            QPointer<QWidget> guard(w);
            for (int i = 0; i < count && guard; ++i)
                QMetaObject::invokeMethod(w, slot, Qt::DirectConnection);
        };
    };
    const auto zoomAndStep = [step](QWidget* w) {
        static_cast<Ruler*>(w)->ScaleByStep(1);
        step("OnScaleAnimationTimeOut", 30)(w);
    };
    const auto drag = [](QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
        QPointer<QWidget> guard(w);
        Move(w, QPoint(450, 10));
        if (guard) {
            AdvanceMonotonicClock(200);
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(450, 10));
        }
    };
    const auto press = [](QWidget* w) {
        static_cast<Ruler*>(w)->SetDragEnable(true);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    };
    const auto enterLeave = [](QWidget* w) {
        QPointer<QWidget> guard(w);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w, &enter);
        if (guard) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(w, &leave);
        }
    };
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
    // The zoom buttons signal on press, the others on the click's release.
    const auto pressChild = [](const char* name) {
        return [name](QWidget* w) {
            auto* button = w->findChild<QAbstractButton*>(QLatin1String(name));
            if (button->autoRepeat())
                QTest::mousePress(button, Qt::LeftButton);
            else
                QTest::mouseClick(button, Qt::LeftButton);
        };
    };
    const auto setCalendar = [](QWidget* w) { static_cast<CChartView*>(w)->SetCalendarDateTime(QDateTime::currentDateTime()); };

    return {
        {"ruler click", &ShownRuler, On(&Ruler::SignalClickedAtTime), click},
        {"ruler click-slide landing", &ShownRuler, On(&Ruler::SignalStopAtTime),
            [click, step](QWidget* w) {
                click(w);
                step("OnNolinearSlideTimeOut", 20)(w);
            }},
        {"ruler drag move", &ShownRuler, On(&Ruler::SignalDragAtTime), drag},
        {"ruler drag stop", &ShownRuler, On(&Ruler::SignalStopAtTime), drag},
        {"ruler drag data press", &ShownRuler, On(&Ruler::SignalDragData), press},
        {"ruler enter", &ShownRuler, On(&Ruler::SignalEnter), enterLeave},
        {"ruler leave", &ShownRuler, On(&Ruler::SignalLeave), enterLeave},
        {"ruler zoom tick", &ShownRuler, On(&Ruler::SignalScaling), zoomAndStep},
        {"ruler zoom end", &ShownRuler, On(&Ruler::SignalScalingEnded), zoomAndStep},
        {"ruler level", &ShownRuler, On(&Ruler::SignalLevelChanged), zoomAndStep},
        {"ruler inertia tick", &ShownRuler, On(&Ruler::SignalMovingAtAtTime), inertia},
        {"ruler inertia end", &ShownRuler, On(&Ruler::SignalClickedAtTime), inertia},
        // SetPlayBackTime signals the target at once: the slide starts before the slot is connected.
        {"ruler slide landing", &SlidingRuler, On(&Ruler::SignalStopAtTime), step("OnSlideTimeOut", 200)},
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
                QWidget* view = HoveredView(w);
                QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
                Move(view, QPoint(300, 30));
                QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 30));
            }},
        {"single slider enter", &ShownSlider, On(&CTimeSlider::SignalMouseEnter),
            [](QWidget* w) {
                QEvent enter(QEvent::Enter);
                QCoreApplication::sendEvent(w->findChild<CSingleChartView*>(), &enter);
                QCoreApplication::processEvents();
            }},
        {"single slider leave", &ShownSlider, On(&CTimeSlider::SignalMouseLeave),
            [](QWidget* w) {
                QPointer<QWidget> guard(w);
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(w->findChild<CSingleChartView*>(), &leave);
                QTRY_VERIFY_WITH_TIMEOUT(!guard, 2000);
            }},
        {"multi slider click", &ShownMultiSlider, On(qOverload<time_t>(&CMultiTimeSlider::SignalMouseClick)),
            [](QWidget* w) { Click(w, QPoint(600, 80)); }},
        {"multi slider second click", &ShownMultiSlider, On(qOverload<int, time_t>(&CMultiTimeSlider::SignalMouseClick)),
            [](QWidget* w) { Click(w, QPoint(600, 80)); }},
        {"multi slider tag", &ShownMultiSlider, On(&CMultiTimeSlider::SignalTagClicked),
            [](QWidget* w) {
                CMultiChartView* view = RenderedView(w);
                Click(w, QPoint(view->m_xAxis.ValueToPixel(QDateTime(QDate::currentDate(), QTime(12, 0)).toSecsSinceEpoch()), 15));
            }},
        {"multi slider handle", &ShownMultiSlider, On(&CMultiTimeSlider::SignalTagLockTimeRangeChanged),
            [](QWidget* w) {
                CMultiChartView* view = RenderedView(w);
                auto* edit = static_cast<CTagLockEditSeries*>(view->GetSeriesByType(8));
                const QPoint handle = edit->m_rcLeftHandle.center();
                QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, handle);
                Move(w, handle - QPoint(20, 0));
            }},
        {"multi slider enter", &ShownMultiSlider, On(&CTimeSlider::SignalMouseEnter),
            [](QWidget* w) {
                QEvent enter(QEvent::Enter);
                QCoreApplication::sendEvent(w, &enter);
            }},
        {"multi slider leave", &ShownMultiSlider, On(&CTimeSlider::SignalMouseLeave),
            [](QWidget* w) {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(w, &leave);
            }},
        {"multi slider filter", &ShownMultiSlider, On(&CMultiTimeSlider::SignalFilterTriggered),
            [](QWidget* w) {
                static_cast<CMultiTimeSlider*>(w)->SetFilteredLevels({0});
                QCoreApplication::processEvents();
            }},
        {"multi slider lock file", &ShownMultiSlider, On(&CMultiTimeSlider::SignalUpadteLockFile),
            [](QWidget* w) {
                QVector<struTimeSliderData::TimeSegmentParam> none;
                static_cast<CMultiTimeSlider*>(w)->AddLock(none);
            }},
        {"multi slider calendar", &ShownMultiSlider, On(&CMultiTimeSlider::SignalCalenderTimeChanged),
            [](QWidget* w) { static_cast<CMultiTimeSlider*>(w)->SetPlayTime(0, uint(QDateTime::currentSecsSinceEpoch()), true); }},
        {"multi slider thumbnail request", &ThumbnailSlider, On(qOverload<bool, time_t>(&CMultiTimeSlider::SignalThumbnail)),
            [](QWidget* w) { static_cast<CMultiTimeSlider*>(w)->OnHoverTimerOut(); }},
        {"multi slider picture click", &ThumbnailSlider, On(qOverload<time_t>(&CMultiTimeSlider::SignalMouseClick)),
            [](QWidget* w) {
                auto* slider = static_cast<CMultiTimeSlider*>(w);
                QObject::connect(slider, qOverload<bool, time_t>(&CMultiTimeSlider::SignalThumbnail), slider,
                    [slider](bool, time_t t) { slider->ShowThumbnail(t, QPixmap(8, 8)); });
                slider->OnHoverTimerOut();
                QPointer<QWidget> guard(w);
                auto* label = slider->findChild<CTimeSilderPictureLabel*>();
                QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                QTRY_VERIFY(!guard);
            }},
        {"filter pop-up level box", &ShownPopup, On(&CTimeSliderFilterPopup::SignalFilter),
            [](QWidget* w) {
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
                w->resize(w->size() + QSize(10, 10));
                QCoreApplication::processEvents();
            }},
    };
}

double HostileDouble(QRandomGenerator& random)
{
    static const double values[] = {0, -1, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), 4294967295.0, 1.7e9, 1.7e9 + 86400};
    return random.bounded(4) == 0 ? random.generateDouble() * 4e9 - 1e9 : values[random.bounded(int(std::size(values)))];
}

int HostileInt(QRandomGenerator& random)
{
    static const int values[] = {0, -1, 1, 7, 60, -480, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return random.bounded(3) == 0 ? int(random.generate()) : values[random.bounded(int(std::size(values)))];
}

void RandomMouse(QWidget* widget, QRandomGenerator& random)
{
    const QPoint pos(random.bounded(-50, widget->width() + 50), random.bounded(-20, widget->height() + 20));
    const QPoint global = widget->mapToGlobal(pos);
    QCursor::setPos(global);
    const Qt::MouseButton button = random.bounded(4) == 0 ? Qt::RightButton : Qt::LeftButton;
    switch (random.bounded(5)) {
    case 0: {
        QMouseEvent event(QEvent::MouseButtonPress, pos, global, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
        break;
    }
    case 1: {
        QMouseEvent event(QEvent::MouseButtonRelease, pos, global, button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
        break;
    }
    case 2: {
        QWheelEvent event(pos, global, QPoint(), QPoint(0, random.bounded(-3, 4) * 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &event);
        break;
    }
    default: {
        QMouseEvent event(QEvent::MouseMove, pos, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
        break;
    }
    }
}

} // namespace

class tst_TimelineLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DropPlatformNoise();
        PinMonotonicClock(true);
    }

    void shouldSurviveASlotDeletingTheWidget_data()
    {
        QTest::addColumn<int>("index");
        const QVector<DeleteCase> cases = DeleteCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << i;
    }
    void shouldSurviveASlotDeletingTheWidget()
    {
        QFETCH(int, index);
        const DeleteCase deleteCase = DeleteCases().at(index);
        QPointer<QWidget> widget(deleteCase.create());
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        int calls = 0;
        deleteCase.connect(widget, [&widget, &calls] {
            ++calls;
            delete widget.data();
        });
        deleteCase.gesture(widget);
        QVERIFY2(!widget, "the gesture did not emit");
        QCOMPARE(calls, 1);
        QCoreApplication::processEvents();
    }

    void shouldSurviveTheHostDeletingWhatAnAccessorReturned_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("thumbnail window") << 0;
        QTest::newRow("show animation") << 1;
        QTest::newRow("hide animation") << 2;
    }
    void shouldSurviveTheHostDeletingWhatAnAccessorReturned()
    {
        // Given a slider whose strip is up with the pictures the host answered
        QFETCH(int, index);
        std::unique_ptr<CMultiTimeSlider> slider(static_cast<CMultiTimeSlider*>(ThumbnailSlider()));
        CMultiTimeSlider* raw = slider.get();
        connect(raw, qOverload<bool, time_t>(&CMultiTimeSlider::SignalThumbnail), this,
            [raw](bool, time_t t) { raw->ShowThumbnail(t, QPixmap(8, 8)); });
        slider->OnHoverTimerOut();
        QVERIFY(slider->ThumbnailWraper()->findChild<CTimeSilderPictureLabel*>());

        // When the host deletes the window or an animation
        QObject* const handed[] = {slider->ThumbnailWraper(), slider->ShowThumbnailAnimation(), slider->HideThumbnailAnimation()};
        delete handed[index];

        // Then the strip fades, comes back with new pictures and goes, as before
        slider->HideThumbnails();
        slider->ShowThumbnails();
        QVERIFY(slider->ThumbnailWraper()->isVisible());
        slider->OnHoverTimerOut();
        QVERIFY(slider->ThumbnailWraper()->findChild<CTimeSilderPictureLabel*>());
        slider->OnMove();
        slider->HideThumbnails();
        QCOMPARE(slider->HideThumbnailAnimation()->state(), QAbstractAnimation::Running);
        slider->ClearThumbnails();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void shouldSurviveHostileRulerCalls()
    {
        for (quint32 seed = 1; seed <= 8; ++seed) {
            QRandomGenerator random(seed);
            std::unique_ptr<CTestRuler> ruler(static_cast<CTestRuler*>(ShownRuler()));
            for (int i = 0; i < 400; ++i) {
                switch (random.bounded(16)) {
                case 0:
                    ruler->MoveByOffsetX(float(HostileDouble(random)));
                    break;
                case 1:
                    ruler->SetPlayBackTime(random.generate(), random.bounded(2), HostileInt(random),
                        Ruler::AnimationType(random.bounded(3)));
                    break;
                case 2:
                    ruler->SetCurrentDateTime(QDateTime::fromSecsSinceEpoch(qint64(random.generate()) - 1000000),
                        random.bounded(2), HostileInt(random), Ruler::AnimationType(random.bounded(2)));
                    break;
                case 3:
                    ruler->SetCurrentLevel(Ruler::TotalValue(random.bounded(-3, 9)));
                    break;
                case 4:
                    ruler->ScaleByStep(HostileInt(random));
                    break;
                case 5: {
                    Ruler::TimeZoneParam zone;
                    zone.nBias = HostileInt(random);
                    zone.nDSTBias = HostileInt(random);
                    zone.bDST = random.bounded(2);
                    zone.llDSTStart = qint64(random.generate64());
                    zone.llDSTEnd = qint64(random.generate());
                    ruler->SetTimeZoneInfor(zone);
                    break;
                }
                case 6:
                    ruler->SetCurrentUTCTime(qint64(random.generate64()));
                    break;
                case 7:
                    ruler->UTCSecondsAtXPos(float(HostileDouble(random)));
                    ruler->XPosAtUTCSeconds(random.generate());
                    ruler->TimeTConvertToDateTime(float(HostileDouble(random)));
                    ruler->GetCurrentUTCDayTime();
                    ruler->GetCurrentDateTimeByTimeZone();
                    break;
                case 8:
                    if (random.bounded(2))
                        ruler->InsertDelegate(new CScriptedDelegate, HostileInt(random));
                    else if (!ruler->Delegate().isEmpty())
                        ruler->RemoveDelegate(ruler->Delegate().first());
                    break;
                case 9:
                    ruler->SetPressed(random.bounded(2));
                    ruler->SetDragEnable(random.bounded(2));
                    ruler->SetSimplifyMode(random.bounded(2));
                    break;
                case 10:
                    ruler->resize(random.bounded(0, 3000), random.bounded(0, 80));
                    break;
                case 11:
                    ruler->Step("OnScaleAnimationTimeOut", random.bounded(5));
                    ruler->Step("OnSlideTimeOut", random.bounded(5));
                    ruler->Step("OnNolinearSlideTimeOut", random.bounded(5));
                    ruler->Step("OnInertiaTimeOut", random.bounded(5));
                    ruler->Step("OnSpeedSampleTimeOut");
                    ruler->Step("OnHoverTimeOut");
                    ruler->Step("OnUpdateTimeTip");
                    break;
                case 12:
                    ruler->grab();
                    break;
                case 13:
                    AdvanceMonotonicClock(random.bounded(300));
                    break;
                case 14:
                    ruler->StopAllAnimation();
                    ruler->SetStopMoving();
                    break;
                default:
                    RandomMouse(ruler.get(), random);
                    break;
                }
            }
        }
    }

    void shouldSurviveHostileSliderCalls()
    {
        for (quint32 seed = 1; seed <= 6; ++seed) {
            QRandomGenerator random(seed);
            std::unique_ptr<CSingleTimeSlider> slider(static_cast<CSingleTimeSlider*>(ShownSlider()));
            QWidget* view = slider->findChild<CSingleChartView*>();
            for (int i = 0; i < 300; ++i) {
                switch (random.bounded(10)) {
                case 0:
                    slider->OnPlayTime(random.generate());
                    break;
                case 1:
                    slider->SetTimeRange(QDate(1970, 1, 1).addDays(random.bounded(60000)), QDate(1970, 1, 1).addDays(random.bounded(60000)));
                    break;
                case 2:
                    slider->AddTime(QDateTime::fromSecsSinceEpoch(qint64(random.generate())), QDateTime::fromSecsSinceEpoch(qint64(random.generate())),
                        QBrush(Qt::green), QBrush(), HostileInt(random));
                    break;
                case 3: {
                    QList<struTimeSliderData::TimeSegmentParam> segments;
                    for (int n = random.bounded(4); n > 0; --n) {
                        struTimeSliderData::TimeSegmentParam segment;
                        segment.nStartTime = qint64(random.generate64());
                        segment.nEndTime = qint64(random.generate());
                        segments.append(segment);
                    }
                    slider->AddTime(segments);
                    break;
                }
                case 4:
                    if (random.bounded(2))
                        slider->OnSlotZoomIn();
                    else
                        slider->OnSlotZoomOut();
                    slider->SetDSTState(CTimeSlider::DSTState(random.bounded(0, 4))); // 3: no state of the list
                    break;
                case 5:
                    if (random.bounded(2))
                        slider->MoveLeft();
                    else
                        slider->MoveRight();
                    if (random.bounded(2))
                        slider->OnSlotReleaseMove();
                    break;
                case 6:
                    if (random.bounded(2))
                        slider->ShowMaxsize();
                    else
                        slider->ShowNormalSize();
                    break;
                case 7:
                    slider->resize(random.bounded(0, 2000), random.bounded(0, 100));
                    QCoreApplication::processEvents();
                    break;
                case 8:
                    slider->Reset();
                    slider->OnUpdateTimeSlider();
                    break;
                default:
                    RandomMouse(view, random);
                    break;
                }
            }
        }
    }

    void shouldSurviveHostilePopupCalls()
    {
        for (quint32 seed = 1; seed <= 6; ++seed) {
            QRandomGenerator random(seed);
            std::unique_ptr<CTimeSliderFilterPopup> popup(static_cast<CTimeSliderFilterPopup*>(ShownPopup()));
            for (int i = 0; i < 200; ++i) {
                switch (random.bounded(6)) {
                case 0:
                    popup->AddTimeLevel(QIcon(), random.bounded(2) ? QStringLiteral("a&b&") : QString(), HostileInt(random));
                    break;
                case 1:
                    if (random.bounded(4) == 0)
                        popup->ClearTimeLevel();
                    break;
                case 2: {
                    StorageSetting setting;
                    setting.nMainShow = HostileInt(random);
                    setting.nAuxShow = HostileInt(random);
                    setting.nMainFirst = HostileInt(random);
                    setting.nAuxFirst = HostileInt(random);
                    popup->SetStorageType(setting, HostileInt(random), HostileInt(random));
                    break;
                }
                case 3:
                    if (!popup->m_mapLevelBoxes.isEmpty()) {
                        const QList<QCheckBox*> boxes = popup->m_mapLevelBoxes.keys();
                        QTest::mouseClick(boxes.at(random.bounded(boxes.size())), Qt::LeftButton);
                    }
                    break;
                case 4:
                    QTest::mouseClick(random.bounded(2) ? static_cast<QWidget*>(popup->m_pAllCheckBox) : popup->m_pAuxStorageRadio, Qt::LeftButton);
                    break;
                default:
                    popup->show();
                    RandomMouse(popup.get(), random);
                    break;
                }
            }
            QList<int> levels;
            popup->GetLevels(levels);
        }
    }

    void shouldSurviveHostileMultiSliderCalls()
    {
        for (quint32 seed = 1; seed <= 6; ++seed) {
            QRandomGenerator random(seed);
            std::unique_ptr<CMultiTimeSlider> slider(static_cast<CMultiTimeSlider*>(ShownMultiSlider()));
            const auto segments = [&random] {
                QVector<struTimeSliderData::TimeSegmentParam> list;
                for (int n = random.bounded(5); n > 0; --n) {
                    struTimeSliderData::TimeSegmentParam segment;
                    segment.nStartTime = random.bounded(2) ? qint64(random.generate64()) : QDateTime::currentSecsSinceEpoch() - random.bounded(90000);
                    segment.nEndTime = segment.nStartTime + random.bounded(-100, 5000);
                    segment.nRecordType = random.bounded(-2, 8);
                    segment.nId = random.generate64();
                    list.append(segment);
                }
                return list;
            };
            for (int i = 0; i < 300; ++i) {
                switch (random.bounded(14)) {
                case 0: {
                    auto list = segments();
                    slider->AddTime(list, HostileInt(random) % 70);
                    break;
                }
                case 1: {
                    auto tags = segments();
                    auto locks = segments();
                    slider->AddTag(tags);
                    slider->AddLock(locks);
                    break;
                }
                case 2:
                    slider->SetTimeSliderCount(random.generate() % 200);
                    break;
                case 3:
                    slider->SetShowIndex(random.generate() % 100);
                    slider->SetChartName(random.generate(), QStringLiteral("row"));
                    break;
                case 4:
                    slider->SetPlayTime(random.generate() % 3, random.bounded(2) ? random.generate() : uint(QDateTime::currentSecsSinceEpoch()),
                        random.bounded(2));
                    break;
                case 5:
                    slider->SetTagLockEditTime(random.generate() % 3, random.generate());
                    slider->SetTagLockTimeRange(QDateTime::fromSecsSinceEpoch(random.generate()), QDateTime::fromSecsSinceEpoch(random.generate()),
                        random.bounded(2));
                    break;
                case 6:
                    slider->SetSpanType(TimeSliderOneScale(random.bounded(7, 15)));
                    if (random.bounded(2))
                        slider->OnSlotZoomIn();
                    else
                        slider->OnSlotZoomOut();
                    break;
                case 7:
                    slider->AddTimeLevels({HostileInt(random)});
                    slider->SetFilteredLevels({HostileInt(random)});
                    if (random.bounded(5) == 0)
                        slider->ClearTimeLevel();
                    break;
                case 8:
                    slider->RemoveTimeByTimeLevel(HostileInt(random), HostileInt(random) % 70);
                    slider->ClearTime(HostileInt(random) % 70);
                    break;
                case 9:
                    if (random.bounded(6) == 0)
                        slider->SetShowSimplifyMode();
                    else if (random.bounded(3) == 0)
                        slider->Reset();
                    break;
                case 10: {
                    QDateTime from;
                    QDateTime to;
                    slider->GetCurrentTimeRange(from, to);
                    RecordDataTag record;
                    slider->GetTagRecordDataPoint(record);
                    slider->GetLockRecordDataPoint(record);
                    slider->SetSyncTime(random.generate());
                    break;
                }
                case 11:
                    slider->resize(random.bounded(0, 2000), random.bounded(0, 400));
                    QCoreApplication::processEvents();
                    break;
                default:
                    RandomMouse(slider.get(), random);
                    break;
                }
            }
        }
    }

    void shouldSurviveHostileThumbnailCalls()
    {
        for (quint32 seed = 1; seed <= 4; ++seed) {
            QRandomGenerator random(seed);
            std::unique_ptr<CMultiTimeSlider> slider(static_cast<CMultiTimeSlider*>(ThumbnailSlider()));
            QList<time_t> asked;
            connect(slider.get(), qOverload<bool, time_t>(&CMultiTimeSlider::SignalThumbnail), this,
                [&asked](bool, time_t t) { asked.append(t); });
            for (int i = 0; i < 200; ++i) {
                switch (random.bounded(11)) {
                case 0:
                    slider->SetThumbnailHeight(random.bounded(3) ? random.bounded(-10, 300) : HostileInt(random) % 100000);
                    break;
                case 1:
                    slider->OnHoverTimerOut();
                    break;
                case 2:
                    if (!asked.isEmpty())
                        slider->ShowThumbnail(asked.at(random.bounded(asked.size())), QPixmap(16, 16));
                    slider->ShowThumbnail(time_t(random.generate()), QPixmap());
                    break;
                case 3:
                    slider->OnMove();
                    slider->ShowThumbnails();
                    break;
                case 4:
                    slider->SetAllwaysShow(random.bounded(2));
                    slider->SetThumbnailSurpot(random.bounded(2));
                    break;
                case 5:
                    if (random.bounded(3) == 0)
                        slider->ClearThumbnails();
                    else
                        slider->HideThumbnails();
                    break;
                case 6: {
                    static const Qt::ApplicationState states[] = {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden};
                    QApplicationStateChangeEvent change(states[random.bounded(3)]);
                    QCoreApplication::sendEvent(qApp, &change);
                    break;
                }
                case 7:
                    if (auto* view = slider->findChild<CMultiChartView*>()) {
                        view->m_xAxis.m_dMin += random.bounded(-4000, 4000);
                        view->m_xAxis.m_dMax = view->m_xAxis.m_dMin + 3600;
                    }
                    slider->OnMove();
                    break;
                case 8:
                    if (random.bounded(2))
                        slider->hide();
                    else
                        slider->show();
                    break;
                case 9:
                    slider->OnSlotZoomIn();
                    slider->OnSlotZoomOut();
                    break;
                default:
                    if (CThumbnailWraper* wraper = slider->findChild<CThumbnailWraper*>())
                        RandomMouse(wraper, random);
                    RandomMouse(slider.get(), random);
                    break;
                }
            }
        }
    }

    void shouldSurviveHostileChartData()
    {
        for (quint32 seed = 1; seed <= 8; ++seed) {
            QRandomGenerator random(seed);
            std::unique_ptr<CChartView> view;
            if (seed % 2)
                view.reset(static_cast<CChartView*>(ShownView<CMultiChartView>()));
            else
                view.reset(static_cast<CChartView*>(ShownView<CSingleChartView>()));
            auto* axis = new CAxisSeries(HostileInt(random));
            auto* rects = new CTimeRectSeries;
            auto* tags = new CTagSeries;
            auto* locks = new CLockSeries;
            auto* edit = new CTagLockEditSeries;
            auto* text = new CMouseTextSeries;
            for (CChartSeries* series : std::initializer_list<CChartSeries*>{new CBackGroundSeries, axis, rects, tags, locks, edit, text})
                view->InsertSeries(view->m_vecSeries.size(), series);
            for (int i = 0; i < 300; ++i) {
                switch (random.bounded(11)) {
                case 0:
                    view->m_xAxis.m_dMin = HostileDouble(random);
                    view->m_xAxis.m_dMax = HostileDouble(random);
                    break;
                case 1:
                    rects->AddTimeRect(QPoint(HostileInt(random), HostileInt(random)), QPoint(HostileInt(random), HostileInt(random)),
                        QBrush(Qt::green), random.bounded(-1, 6));
                    break;
                case 2:
                    tags->m_vecRecords.append({quint64(i), QPoint(HostileInt(random), 20), QPoint(HostileInt(random), 30), 0, 0, {}, {}});
                    locks->m_vecRecords.append({quint64(i), QPoint(HostileInt(random), 20), QPoint(HostileInt(random), 30), 0, 0, {}, {}});
                    break;
                case 3:
                    edit->m_nEditStart = random.generate();
                    edit->m_nEditEnd = random.generate();
                    edit->AddPoint(HostileDouble(random), 0);
                    edit->m_bInitFromPoint = random.bounded(2);
                    break;
                case 4:
                    axis->m_nTickStep = HostileInt(random);
                    axis->m_nMajorEvery = HostileInt(random);
                    axis->m_nLabelAlign = random.bounded(3);
                    axis->m_bCompact = random.bounded(2);
                    break;
                case 5:
                    rects->FirstValidTimeAfter(HostileInt(random), HostileInt(random));
                    rects->LastValidTimeBefore(HostileInt(random), HostileInt(random));
                    rects->m_listFilter = {random.bounded(-1, 6)};
                    rects->m_bYInAxisUnits = random.bounded(2);
                    break;
                case 6: {
                    int key = 0;
                    RecordDataTag record;
                    tags->HitTestIcon(QPoint(random.bounded(500), random.bounded(100)), key);
                    tags->GetRecordAt(key, record);
                    tags->GetRecordPoint(record);
                    rects->HidePoint(HostileInt(random));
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
                    view->SetCalendarDateTime(random.bounded(3) ? QDateTime::fromSecsSinceEpoch(random.generate()) : QDateTime());
                    break;
                default: {
                    if (random.bounded(4) == 0) {
                        rects->RemoveByType(random.bounded(-1, 6));
                        tags->Clear();
                    }
                    QEvent render(QEvent::User);
                    QCoreApplication::sendEvent(view.get(), &render);
                    RandomMouse(view.get(), random);
                    break;
                }
                }
            }
        }
    }
};

QTEST_MAIN(tst_TimelineLifetime)

#include "tst_TimelineLifetime.moc"
