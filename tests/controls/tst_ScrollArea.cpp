/*
 * Exercises two scroll area classes: touch dragging and flicking on CScrollArea, then the overlay
 * bars that CMiniScrollArea shows in place of its real ones. The window tests build an AreaWindow,
 * adjust the area if needed, show it, and feed it touch points, synthetic enter and leave events
 * or real cursor moves. Results are read from bar values, geometry, signal spies and the overlays'
 * object names. The cursor position and the read direction are global, so they are reset around
 * each test. Tests that depend on real hovering must run the event loop after moving the cursor.
 */
#include "controls/MiniScrollArea.h"
#include "controls/ScrollArea.h"
#include "Widgets/ArbaricSetting.h"

#include "OverlayNames.h"
#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <memory>

using namespace TalvoGUIToolkit;
using OverlayNames::HorizontalOverlay;
using OverlayNames::VerticalOverlay;

namespace {

// Thickness of the mini area's overlay bars.
constexpr int kBarSize = 12;
// The mini area checks this long after an enter whether the pointer is still on the bar.
constexpr int kLeaveCheckDelay = 50;
// Slack for timers on a loaded machine.
constexpr int kSlack = 1000;

const QPoint kFarAway(-500, -500);

// Object names of the overlays in their default colour. A hovered overlay is expected to carry the
// same name with "in_" appended, so the name doubles as the visible state of the bar.
const QString kVerticalWhite = QStringLiteral("ptr_vertical_scroll_bar_white_");
const QString kHorizontalWhite = QStringLiteral("ptr_horizontal_scroll_bar_white_");

// Reaches the flick computation directly.
class FlickArea : public CScrollArea
{
public:
    using CScrollArea::CScrollArea;
    using CScrollArea::InertiaSliding;
};

// A shown scroll area over a content of the given size.
template<typename Area>
struct AreaWindow
{
    // The window is not shown here, so a test can attach spies or change settings before the first
    // show. The content has a fixed size, which alone decides which directions overflow the area.
    explicit AreaWindow(const QSize& content, const QSize& size = QSize(200, 200))
        : area(new Area)
    {
        area->resize(size);
        auto* widget = new QWidget;
        widget->setFixedSize(content);
        // The scroll area takes over the content widget, so nothing else has to delete it.
        area->setWidget(widget);
    }

    // Returns false if the window is not exposed in time, so callers wrap it in QVERIFY. Geometry
    // and bar ranges are only checked after this.
    bool Show()
    {
        area->show();
        return QTest::qWaitForWindowExposed(area.get());
    }

    // Converts to screen coordinates, which QCursor::setPos expects.
    QPoint Global(const QPoint& local) const { return area->mapToGlobal(local); }

    // The area has no parent, so this pointer is its sole owner and closes the window when the
    // fixture goes out of scope, also after a failed check.
    std::unique_ptr<Area> area;
};

// A touch sequence on the viewport, the first point pressed at start.
class Touch
{
public:
    Touch(QWidget* viewport, QTouchDevice* device)
        : m_viewport(viewport)
        , m_device(device)
    {
    }

    // The sequence object returned by QTest::touchEvent is a temporary that sends its points when
    // it is destroyed at the end of the statement. Each call here therefore delivers one event
    // with one finger; several fingers in one event need a chained call.
    void Press(const QPoint& pos, int id = 0) { QTest::touchEvent(m_viewport, m_device).press(id, pos, m_viewport); }
    void Move(const QPoint& pos, int id = 0) { QTest::touchEvent(m_viewport, m_device).move(id, pos, m_viewport); }
    void Release(const QPoint& pos, int id = 0)
    {
        QTest::touchEvent(m_viewport, m_device).release(id, pos, m_viewport);
    }

private:
    QWidget* m_viewport;
    QTouchDevice* m_device;
};

// Delivers the event at once without moving the cursor, so the widget can be told of an enter
// while the pointer is really elsewhere.
void SendEnter(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

void SendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

} // namespace

// Qt Test calls the private slots in order of declaration. A slot ending in _data fills the table
// for the test of the same name, which then runs once per row, with init and cleanup around every
// run.
class tst_ScrollArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shouldFlickByDeceleratedDistance_data();
    void shouldFlickByDeceleratedDistance();
    void shouldFollowOneFinger();
    void shouldNotScrollWithTwoFingers();
    void shouldJumpOnAfterFastFlick();
    void shouldReportVerticalBarVisibility();
    void shouldReportOwnEvents();

    void shouldShowVerticalOverlayOnEnterOnlyWhenContentOverflows_data();
    void shouldShowVerticalOverlayOnEnterOnlyWhenContentOverflows();
    void shouldShareRangeAndValueWithRealBars();
    void shouldShowOverlayOnRangeChangeOnlyWhileHovered();
    void shouldMarkHoveredOverlay();
    void shouldUnmarkOverlayLeftWithoutLeaveEvent();
    void shouldRenameOverlaysByColorType_data();
    void shouldRenameOverlaysByColorType();
    void shouldKeepHorizontalOverlayHiddenWhenAsked();
    void shouldShareOneStyleAmongOverlays();

private:
    QTouchDevice* m_pTouchDevice = nullptr;
};

void tst_ScrollArea::initTestCase()
{
    DropPlatformNoise();
    m_pTouchDevice = QTest::createTouchDevice();
}

// Parks the pointer away from the place where the next window opens, so that a leftover position
// from the previous test does not count as hovering. Running the event loop delivers the effects
// of the move before the test starts.
void tst_ScrollArea::init()
{
    QCursor::setPos(kFarAway);
    QCoreApplication::processEvents();
}

// Runs even when a check has ended the test early, so a right-to-left setting cannot leak into the
// next row.
void tst_ScrollArea::cleanup()
{
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
}

void tst_ScrollArea::shouldFlickByDeceleratedDistance_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("ms");
    QTest::addColumn<double>("acceleration");
    // Expected arguments of SignalDistance; an empty list means that the signal must not be
    // emitted.
    QTest::addColumn<QVariantList>("signal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("horizontal");

    // Both bars range 0 to 2000 and start at 1000.
    const double standard = -0.004;
    // The speed is 300 / 150 = 2 px/ms. Stopping from it takes 2² / (2 * 0.004) = 500 px and 2 /
    // 0.004 = 500 ms, the first and last signal values. The middle value is ten times the speed.
    // An upward flick raises the bar from 1000 to 1500.
    QTest::newRow("300 px up in 150 ms") << 0 << -300 << 150 << standard
                                        << QVariantList{500, 20, 500} << 1500 << 1000;
    QTest::newRow("300 px down in 150 ms") << 0 << 300 << 150 << standard
                                          << QVariantList{500, 20, 500} << 500 << 1000;
    // The horizontal bar travels the same 500 px, but only vertical flicks are announced by the
    // signal.
    QTest::newRow("300 px left in 150 ms, no signal") << -300 << 0 << 150 << standard
                                                     << QVariantList() << 1000 << 1500;
    // By the formula this would still travel 0.5² / 0.008, about 31 px, so the unchanged value
    // shows that slow movements are cut off.
    QTest::newRow("0.5 px per ms") << 0 << -100 << 200 << standard << QVariantList() << 1000 << 1000;
    // This row and the next guard the division by the duration: without a positive time there is
    // no speed and nothing may move.
    QTest::newRow("0 ms") << 0 << -300 << 0 << standard << QVariantList() << 1000 << 1000;
    QTest::newRow("negative duration") << 0 << -300 << -5 << standard << QVariantList() << 1000 << 1000;
    // Without a negative acceleration the movement would never come to rest, so zero and positive
    // values must leave the bars alone.
    QTest::newRow("no deceleration") << 0 << -300 << 150 << 0.0 << QVariantList() << 1000 << 1000;
    QTest::newRow("acceleration") << 0 << -300 << 150 << 0.004 << QVariantList() << 1000 << 1000;
    // 30 px/ms would travel 112500 px: the distance stops at the range.
    QTest::newRow("beyond the range") << 0 << -3000 << 100 << standard
                                      << QVariantList{2000, 300, 7500} << 2000 << 1000;
    // Here the computed distance and time are far beyond an int. The distance must stop at the
    // range of 2000 and the time at INT_MAX instead of overflowing in the conversion.
    QTest::newRow("slight deceleration") << 0 << -300 << 150 << -1e-300
                                         << QVariantList{2000, 20, INT_MAX} << 2000 << 1000;
}

void tst_ScrollArea::shouldFlickByDeceleratedDistance()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, ms);
    QFETCH(double, acceleration);
    QFETCH(QVariantList, signal);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);
    FlickArea area;
    // This area has no content to give its bars a range, so it is set by hand. Starting in the
    // middle leaves room to move either way.
    for (QScrollBar* bar : {area.verticalScrollBar(), area.horizontalScrollBar()}) {
        bar->setRange(0, 2000);
        bar->setValue(1000);
    }
    area.SetAcceleration(acceleration);
    QSignalSpy distanceSpy(&area, &CScrollArea::SignalDistance);

    area.InertiaSliding(dx, dy, ms);

    QCOMPARE(distanceSpy.count(), signal.isEmpty() ? 0 : 1);
    // An empty spy has no first entry to read, so the arguments are compared only where a signal
    // is expected.
    if (!signal.isEmpty())
        QCOMPARE(distanceSpy.at(0), signal);
    QCOMPARE(area.verticalScrollBar()->value(), vertical);
    QCOMPARE(area.horizontalScrollBar()->value(), horizontal);
}

void tst_ScrollArea::shouldFollowOneFinger()
{
    AreaWindow<CScrollArea> fixture(QSize(600, 2000));
    QVERIFY(fixture.Show());
    CScrollArea* area = fixture.area.get();
    area->verticalScrollBar()->setValue(100);
    area->horizontalScrollBar()->setValue(50);
    QSignalSpy startSpy(area, &CScrollArea::SignalStart);
    QSignalSpy distanceSpy(area, &CScrollArea::SignalDistance);
    Touch touch(area->viewport(), m_pTouchDevice);

    // The finger goes 40 px up and 10 px left
    touch.Press(QPoint(100, 150));
    // The signal carries the vertical bar's value at the moment of the press.
    QCOMPARE(startSpy.count(), 1);
    QCOMPARE(startSpy.at(0).at(0).toInt(), 100);
    touch.Move(QPoint(95, 130));
    // 150 - 130 = 20 px up, added to the starting value of 100.
    QCOMPARE(area->verticalScrollBar()->value(), 120);
    touch.Move(QPoint(90, 110));

    // The content follows it: relative to where the touch began, not step by step
    QCOMPARE(area->verticalScrollBar()->value(), 140);
    // The vertical value is 100 + (150 - 110) = 140; adding the whole offset to the previous 120
    // would give 160. Horizontally it is 50 + (100 - 90) = 60.
    QCOMPARE(area->horizontalScrollBar()->value(), 60);

    // and a slow lift leaves it there
    QTest::qWait(100);
    touch.Release(QPoint(90, 110));
    // The finger covered 40 px in at least 100 ms, at most 0.4 px/ms on average, which is too slow
    // for a flick.
    QCOMPARE(distanceSpy.count(), 0);
    QCOMPARE(area->verticalScrollBar()->value(), 140);
}

void tst_ScrollArea::shouldNotScrollWithTwoFingers()
{
    AreaWindow<CScrollArea> fixture(QSize(180, 2000));
    QVERIFY(fixture.Show());
    CScrollArea* area = fixture.area.get();
    area->verticalScrollBar()->setValue(300);
    QWidget* viewport = area->viewport();

    // Both points are chained into one statement so that they arrive in a single event. Two
    // separate statements would look like one finger followed by another.
    QTest::touchEvent(viewport, m_pTouchDevice).press(0, QPoint(60, 150), viewport).press(1, QPoint(120, 150), viewport);
    QTest::touchEvent(viewport, m_pTouchDevice).move(0, QPoint(60, 50), viewport).move(1, QPoint(120, 50), viewport);
    QTest::touchEvent(viewport, m_pTouchDevice).release(0, QPoint(60, 50), viewport).release(1, QPoint(120, 50), viewport);

    // A single finger making the same 100 px move would have taken the bar to 400.
    QCOMPARE(area->verticalScrollBar()->value(), 300);
}

void tst_ScrollArea::shouldJumpOnAfterFastFlick()
{
    AreaWindow<CScrollArea> fixture(QSize(180, 2000));
    QVERIFY(fixture.Show());
    CScrollArea* area = fixture.area.get();
    QScrollBar* bar = area->verticalScrollBar();
    QSignalSpy distanceSpy(area, &CScrollArea::SignalDistance);
    Touch touch(area->viewport(), m_pTouchDevice);

    // 150 px up within a few ms: well above 1 px per ms
    touch.Press(QPoint(90, 180));
    QTest::qWait(10);
    touch.Move(QPoint(90, 30));
    touch.Release(QPoint(90, 30));

    QCOMPARE(distanceSpy.count(), 1);
    const int distance = distanceSpy.at(0).at(0).toInt();
    // The real elapsed time varies with the machine, so the distance is only checked against its
    // bounds.
    QVERIFY2(distance > 0 && distance <= bar->maximum(), qPrintable(QString::number(distance)));
    // The bar starts at 0, follows the finger by 150 and then jumps on by the flick distance. The
    // sum can pass the end of the range, where the bar clamps it.
    QCOMPARE(bar->value(), qMin(150 + distance, bar->maximum()));
}

void tst_ScrollArea::shouldReportVerticalBarVisibility()
{
    AreaWindow<CScrollArea> fixture(QSize(100, 100));
    QSignalSpy visibleSpy(fixture.area.get(), &CScrollArea::SignalVerticalScrollBarVisible);
    QVERIFY(fixture.Show());
    // The content fits, and a bar that was hidden from the start must not be reported.
    QCOMPARE(visibleSpy.count(), 0);

    // A taller content brings the bar, a short one takes it away again
    fixture.area->widget()->setFixedHeight(800);
    QTRY_COMPARE(visibleSpy.count(), 1);
    QCOMPARE(visibleSpy.at(0).at(0).toBool(), true);
    fixture.area->widget()->setFixedHeight(50);
    QTRY_COMPARE(visibleSpy.count(), 2);
    QCOMPARE(visibleSpy.at(1).at(0).toBool(), false);
}

void tst_ScrollArea::shouldReportOwnEvents()
{
    CScrollArea area;
    QList<QEvent::Type> types;
    // Only the type is kept, because the event is a local object of the sender and the pointer
    // must not be used after the signal.
    connect(&area, &CScrollArea::SignalEvent, &area, [&types](const QEvent* event) { types << event->type(); });

    QEvent event(QEvent::FontChange);
    QCoreApplication::sendEvent(&area, &event);

    QVERIFY(types.contains(QEvent::FontChange));
}

void tst_ScrollArea::shouldShowVerticalOverlayOnEnterOnlyWhenContentOverflows_data()
{
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("shown");
    // Expected left edge of the overlay. The first row does not use it, since its test returns
    // before the geometry check.
    QTest::addColumn<int>("x");

    // A 200 x 200 area.
    QTest::newRow("content fits") << 150 << int(ArbaricSetting::LeftToRight) << false << 0;
    QTest::newRow("taller, left to right") << 800 << int(ArbaricSetting::LeftToRight) << true << 200 - kBarSize;
    QTest::newRow("taller, right to left") << 800 << int(ArbaricSetting::RightToLeft) << true << 0;
}

void tst_ScrollArea::shouldShowVerticalOverlayOnEnterOnlyWhenContentOverflows()
{
    QFETCH(int, contentHeight);
    QFETCH(int, direction);
    QFETCH(bool, shown);
    QFETCH(int, x);
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::ReadDirection(direction));
    AreaWindow<CMiniScrollArea> fixture(QSize(150, contentHeight));
    // The direction is put back before the window is shown, yet the right-to-left row still
    // expects the bar at the left edge: the area has to pick up the direction while it is
    // constructed.
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    QVERIFY(fixture.Show());
    QScrollBar* overlay = VerticalOverlay(fixture.area.get());
    QVERIFY(overlay);
    QVERIFY(!overlay->isVisible());
    QVERIFY(!fixture.area->verticalScrollBar()->isVisible());

    SendEnter(fixture.area.get());

    QCOMPARE(overlay->isVisible(), shown);
    QVERIFY(!HorizontalOverlay(fixture.area.get())->isVisible());
    if (!shown)
        return;
    // The content is 150 wide and fits, so there is no horizontal overlay to make room for and the
    // bar takes the full height of 200.
    QCOMPARE(overlay->geometry(), QRect(x, 0, kBarSize, 200));

    // Leaving the area hides it
    SendLeave(fixture.area.get());
    QVERIFY(!overlay->isVisible());
}

void tst_ScrollArea::shouldShareRangeAndValueWithRealBars()
{
    AreaWindow<CMiniScrollArea> fixture(QSize(500, 900));
    QVERIFY(fixture.Show());
    CMiniScrollArea* area = fixture.area.get();
    QScrollBar* overlay = VerticalOverlay(area);
    QScrollBar* horizontal = HorizontalOverlay(area);
    QCOMPARE(overlay->maximum(), area->verticalScrollBar()->maximum());
    QCOMPARE(horizontal->maximum(), area->horizontalScrollBar()->maximum());
    QCOMPARE(overlay->pageStep(), area->verticalScrollBar()->pageStep());

    // The values go both ways, and each step uses a new number, so a comparison cannot pass on a
    // value left over from the step before.
    overlay->setValue(120);
    QCOMPARE(area->verticalScrollBar()->value(), 120);
    area->verticalScrollBar()->setValue(30);
    QCOMPARE(overlay->value(), 30);
    horizontal->setValue(44);
    QCOMPARE(area->horizontalScrollBar()->value(), 44);

    // Both overlays on Enter: the vertical one stops above the horizontal one
    SendEnter(area);
    QVERIFY(horizontal->isVisible());
    QCOMPARE(overlay->height(), 200 - kBarSize);
    // The horizontal overlay runs from x = 12 to 200 and y = 188 to 200. The vertical one ends at
    // 188, so the two do not overlap in the corner.
    QCOMPARE(horizontal->geometry(), QRect(kBarSize, 200 - kBarSize, 200 - kBarSize, kBarSize));
}

void tst_ScrollArea::shouldShowOverlayOnRangeChangeOnlyWhileHovered()
{
    AreaWindow<CMiniScrollArea> fixture(QSize(150, 100));
    QVERIFY(fixture.Show());
    CMiniScrollArea* area = fixture.area.get();
    QScrollBar* overlay = VerticalOverlay(area);

    // The cursor over the area: a taller content shows the overlay at once
    QCursor::setPos(fixture.Global(QPoint(50, 50)));
    QCoreApplication::processEvents();
    area->widget()->setFixedHeight(600);
    QTRY_VERIFY(overlay->isVisible());

    // The cursor away: a new range hides it on the next pass
    QCursor::setPos(kFarAway);
    QCoreApplication::processEvents();
    // Shown by force, since the leaving cursor may already have hidden it. Otherwise the check
    // below would pass without the range change doing anything.
    overlay->show();
    area->widget()->setFixedHeight(700);
    QTRY_VERIFY(!overlay->isVisible());
    QCOMPARE(overlay->maximum(), area->verticalScrollBar()->maximum());
}

void tst_ScrollArea::shouldMarkHoveredOverlay()
{
    AreaWindow<CMiniScrollArea> fixture(QSize(150, 800));
    QVERIFY(fixture.Show());
    QScrollBar* overlay = VerticalOverlay(fixture.area.get());
    QCOMPARE(overlay->objectName(), kVerticalWhite);

    // The pointer comes over the area, then onto the bar
    QCursor::setPos(fixture.Global(QPoint(50, 50)));
    // The cursor move reaches the widgets as enter and leave events only once the event loop runs.
    QCoreApplication::processEvents();
    QVERIFY(overlay->isVisible());
    // x = 6 is the middle of the 12 px thick bar.
    QCursor::setPos(overlay->mapToGlobal(QPoint(6, 100)));
    QCoreApplication::processEvents();
    QCOMPARE(overlay->objectName(), kVerticalWhite + QStringLiteral("in_"));

    // The check after the enter finds it still there
    QTest::qWait(kLeaveCheckDelay * 3);
    QCOMPARE(overlay->objectName(), kVerticalWhite + QStringLiteral("in_"));

    // A second enter adds no second mark
    SendEnter(overlay);
    QCOMPARE(overlay->objectName(), kVerticalWhite + QStringLiteral("in_"));

    // Back onto the content
    QCursor::setPos(fixture.Global(QPoint(50, 50)));
    QCoreApplication::processEvents();
    QCOMPARE(overlay->objectName(), kVerticalWhite);

    // and out of the area
    QCursor::setPos(kFarAway);
    QCoreApplication::processEvents();
    QTRY_VERIFY(!overlay->isVisible());
}

void tst_ScrollArea::shouldUnmarkOverlayLeftWithoutLeaveEvent()
{
    AreaWindow<CMiniScrollArea> fixture(QSize(150, 800));
    QVERIFY(fixture.Show());
    QScrollBar* overlay = VerticalOverlay(fixture.area.get());
    SendEnter(fixture.area.get());

    // An enter arrives, but the cursor is elsewhere and no Leave follows
    SendEnter(overlay);
    // init has left the cursor far away, so the mark set here can only be removed by the delayed
    // check, not by a real leave.
    QCOMPARE(overlay->objectName(), kVerticalWhite + QStringLiteral("in_"));

    QTRY_COMPARE_WITH_TIMEOUT(overlay->objectName(), kVerticalWhite, kLeaveCheckDelay + kSlack);
}

void tst_ScrollArea::shouldRenameOverlaysByColorType_data()
{
    // The shared helper has to supply the columns type, vertical and horizontal, which the test
    // fetches by these names.
    OverlayNames::AddColorTypeRows();
}

void tst_ScrollArea::shouldRenameOverlaysByColorType()
{
    QFETCH(int, type);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);
    CMiniScrollArea area;
    QCOMPARE(VerticalOverlay(&area)->objectName(), kVerticalWhite);
    QCOMPARE(HorizontalOverlay(&area)->objectName(), kHorizontalWhite);
    // Switches away from the default first. Without this, a row expecting the default names would
    // pass even if SetColorType did nothing.
    area.SetColorType(CMiniScrollArea::ColorBlack);

    area.SetColorType(CMiniScrollArea::ColorType(type));

    QCOMPARE(VerticalOverlay(&area)->objectName(), vertical);
    QCOMPARE(HorizontalOverlay(&area)->objectName(), horizontal);
}

void tst_ScrollArea::shouldKeepHorizontalOverlayHiddenWhenAsked()
{
    AreaWindow<CMiniScrollArea> fixture(QSize(500, 800));
    CMiniScrollArea* area = fixture.area.get();
    area->SetHoribalVeriticaleHide(true);
    QCursor::setPos(QPoint(-300, -300));
    QVERIFY(fixture.Show());
    QScrollBar* horizontal = HorizontalOverlay(area);
    QScrollBar* vertical = VerticalOverlay(area);

    // Neither hovering nor a range change while hovered shows it
    QCursor::setPos(fixture.Global(QPoint(50, 50)));
    QCoreApplication::processEvents();
    SendEnter(area);
    // Widening the content from 500 to 600 changes the horizontal range while the pointer is over
    // the area.
    area->widget()->setFixedWidth(600);
    QCoreApplication::processEvents();
    QVERIFY(!horizontal->isVisible());

    // but the vertical one still leaves room for it
    QVERIFY(vertical->isVisible());
    QCOMPARE(vertical->height(), 200 - kBarSize);
}

void tst_ScrollArea::shouldShareOneStyleAmongOverlays()
{
    CMiniScrollArea first;
    CMiniScrollArea second;

    // Compares pointers, so the overlays must use the very same style object, even across two
    // areas. QWidget::setStyle does not take ownership, and the shared style has to outlive each
    // single area.
    QStyle* style = VerticalOverlay(&first)->style();
    QCOMPARE(HorizontalOverlay(&first)->style(), style);
    QCOMPARE(VerticalOverlay(&second)->style(), style);
    QCOMPARE(style->objectName(), QStringLiteral("fusion"));
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_ScrollArea)
#include "tst_ScrollArea.moc"
