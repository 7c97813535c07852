/*
 * Drives a CSplitter with a simulated pointer and checks its handle signals, dragging, rubber
 * band, collapsed panes and handle painting. Each test with a splitter builds its own fixture,
 * adjusts it and, where input or layout matters, calls Ready to show it, park the cursor outside
 * and empty the signal log. Pointer then moves the real cursor and sends button events to the
 * window, while the fixture converts between splitter and handle coordinates. Results are read
 * from the log, the pane sizes, the band's geometry or grabbed pixels.
 */
#include "controls/Splitter.h"
#include "controls/SplitterHandle.h"
#include "controls/SplitterRubberBand.h"

#include "PlatformNoise.h"

#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The handle width that the paint tests expect to be drawn; the pixel positions in their rows
// assume it.
constexpr int kWideHandle = 6;
constexpr int kSplitterLength = 300;
constexpr int kSplitterBreadth = 100;
const QColor kBandColor(0x38, 0x7B, 0x9B);

// The user's pointer. The cursor moves through the platform, so hover and drag moves reach the
// widgets as they would on a desktop; buttons go to the window under the cursor.
struct Pointer
{
    static void MoveTo(QWidget* widget, const QPoint& pos)
    {
        // The position is mapped to the screen at the moment of the call, so a point relative to a
        // handle means something else once that handle has moved.
        QCursor::setPos(widget->mapToGlobal(pos));
        // Delivers the enter, leave and move events now, so that callers can check their effects
        // on the next line.
        QCoreApplication::processEvents();
    }
    static void Press(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // The cursor goes there first, so the widget is entered before it is pressed.
        MoveTo(widget, pos);
        // Sent to the native window and not to the widget, so Qt itself picks the receiver, as
        // with real input.
        QTest::mousePress(widget->window()->windowHandle(), button, Qt::NoModifier, WindowPos(widget, pos));
    }
    // Unlike Press, this does not move the cursor, so pos should be the point where the cursor
    // already stands.
    static void Release(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(widget->window()->windowHandle(), button, Qt::NoModifier, WindowPos(widget, pos));
    }
    static QPoint WindowPos(QWidget* widget, const QPoint& pos) { return widget->mapTo(widget->window(), pos); }
};

// A shown splitter with two panes and wide handles, and a log of the signals it re-emits.
struct SplitterFixture
{
    // The panes are created without a parent; addWidget hands them to the splitter, which deletes
    // them. The signal handlers capture this, so the fixture must stay where it was built.
    explicit SplitterFixture(Qt::Orientation orientation = Qt::Horizontal)
        : first(new QWidget)
        , second(new QWidget)
    {
        splitter.setOrientation(orientation);
        splitter.setHandleWidth(kWideHandle);
        splitter.addWidget(first);
        splitter.addWidget(second);
        // The length always runs along the splitter's direction, so positions mean the same in
        // both orientations.
        splitter.resize(orientation == Qt::Horizontal ? QSize(kSplitterLength, kSplitterBreadth)
                                                      : QSize(kSplitterBreadth, kSplitterLength));
        QObject::connect(&splitter, &CSplitter::SignalSplitterHandlePressed, &splitter,
                         [this] { log << QStringLiteral("pressed"); });
        QObject::connect(&splitter, &CSplitter::SignalSplitterHandleReleased, &splitter,
                         [this] { log << QStringLiteral("released"); });
        // The position becomes part of the log entry, for example "moved 180", so one list
        // comparison checks order and values together.
        QObject::connect(&splitter, &CSplitter::SignalSplitterHandleMoved, &splitter,
                         [this](int pos) { log << QStringLiteral("moved %1").arg(pos); });
        QObject::connect(&splitter, &CSplitter::SignalSplitterHandleEntered, &splitter,
                         [this] { log << QStringLiteral("entered"); });
        QObject::connect(&splitter, &CSplitter::SignalSplitterHandleLeaved, &splitter,
                         [this] { log << QStringLiteral("leaved"); });
    }

    // Shown and exposed, with the cursor parked outside the splitter and the log empty.
    bool Ready()
    {
        splitter.show();
        if (!QTest::qWaitForWindowExposed(&splitter))
            return false;
        // The window may open under the cursor. Moving away puts the handle in its normal state,
        // and any entry this logs is cleared next.
        Pointer::MoveTo(&splitter, QPoint(-20, -20));
        log.clear();
        return true;
    }

    // QSplitter also has a hidden handle 0 before the first pane; the one between the two panes is
    // handle 1.
    CSplitterHandle* Handle() const { return qobject_cast<CSplitterHandle*>(splitter.handle(1)); }
    // A point in the middle of the handle's breadth, offset along the splitter by grab.
    QPoint OnHandle(int grab) const
    {
        const QRect r = Handle()->rect();
        return splitter.orientation() == Qt::Horizontal ? QPoint(grab, r.height() / 2) : QPoint(r.width() / 2, grab);
    }
    // The handle-relative point at which the cursor stands when the grabbed handle is at pos.
    QPoint HandlePointFor(int pos, int grab) const
    {
        // Works in splitter coordinates first, because the answer depends on where the handle is
        // now. With the handle at 147, pos 187 and grab 2 give splitter position 189 and handle
        // position 42; once the handle has followed to 187, the same call gives 2.
        const QPoint inSplitter = splitter.orientation() == Qt::Horizontal ? QPoint(pos + grab, kSplitterBreadth / 2)
                                                                           : QPoint(kSplitterBreadth / 2, pos + grab);
        return Handle()->mapFrom(&splitter, inSplitter);
    }
    CSplitterRubberBand* Band() const
    {
        // Looks the band up by type and by the object name Qt gives a splitter's rubber band. The
        // result is null while there is no band, which the tests use to check that it is gone.
        return splitter.findChild<CSplitterRubberBand*>(QStringLiteral("qt_rubberband"));
    }

    CSplitter splitter;
    QWidget* first;
    QWidget* second;
    QStringList log;
};

// The match is exact, with no tolerance, and includes alpha. An image without pixels passes, so
// check first that the widget has a size.
bool AllPixels(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != color)
                return false;
        }
    }
    return true;
}

// The counterpart of AllPixels: an image without pixels gives false, so a negated check on one
// would prove nothing.
bool AnyPixel(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// QtTest stores row values in QVariant, so these enums must be declared as metatypes before a data
// column or QFETCH uses them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CSplitterHandle::HandleLineDirect)
Q_DECLARE_METATYPE(CSplitterHandle::HandleWidthType)

class tst_Splitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldReemitHandleSignalsOfOneGesture();
    void shouldReportPressAndReleaseOfAnyButtonButMoveOnlyWithLeft();
    void shouldMovePanesWhileDraggingOpaquely_data();
    void shouldMovePanesWhileDraggingOpaquely();
    void shouldShowBandAtNearestLegalPositionWhenNotOpaque_data();
    void shouldShowBandAtNearestLegalPositionWhenNotOpaque();

    void shouldMoveHandleManuallyWithoutSignals();
    void shouldIgnoreMissingHandles_data();
    void shouldIgnoreMissingHandles();
    void shouldTellCollapsedPanes_data();
    void shouldTellCollapsedPanes();

    void shouldPaintHandleByState_data();
    void shouldPaintHandleByState();
    void shouldPaintNothingOnNarrowHorizontalHandle_data();
    void shouldPaintNothingOnNarrowHorizontalHandle();
    void shouldUseDefaultColours();
    void shouldKeepHandleSettings();
    void shouldGivePreferredHandleWidths_data();
    void shouldGivePreferredHandleWidths();
};

void tst_Splitter::initTestCase()
{
    DropPlatformNoise();
}

void tst_Splitter::shouldReemitHandleSignalsOfOneGesture()
{
    SplitterFixture f;
    QVERIFY(f.Ready());
    const int grab = 2;
    // Read before the drag, because the expected positions are relative to where the layout first
    // put the handle.
    const int start = f.Handle()->x();

    // Given the pointer over the handle, when the user drags it 40 pixels and leaves it there
    Pointer::MoveTo(f.Handle(), f.OnHandle(grab));
    QCOMPARE(f.Handle()->GetHandleState(), CSplitterHandle::StateHover);
    Pointer::Press(f.Handle(), f.OnHandle(grab));
    Pointer::MoveTo(f.Handle(), f.HandlePointFor(start + 40, grab));
    Pointer::Release(f.Handle(), f.OnHandle(grab));
    Pointer::MoveTo(&f.splitter, QPoint(-20, -20));

    // then the splitter reports each step of it once, in order
    const QStringList expected{QStringLiteral("entered"), QStringLiteral("pressed"),
                               QStringLiteral("moved %1").arg(start + 40), QStringLiteral("released"),
                               QStringLiteral("leaved")};
    QCOMPARE(f.log, expected);
    QCOMPARE(f.Handle()->GetHandleState(), CSplitterHandle::StateNormal);
    QCOMPARE(f.Handle()->x(), start + 40);
}

void tst_Splitter::shouldReportPressAndReleaseOfAnyButtonButMoveOnlyWithLeft()
{
    SplitterFixture f;
    QVERIFY(f.Ready());
    const QList<int> sizes = f.splitter.sizes();
    Pointer::MoveTo(f.Handle(), f.OnHandle(2));
    // Drops the "entered" that the move above logged, so the list below starts with the press.
    f.log.clear();

    // A right-button drag is reported as press and release, but neither moves nor is reported as a move
    Pointer::Press(f.Handle(), f.OnHandle(2), Qt::RightButton);
    // The handle is 6 pixels wide, so this point, 32 pixels along, lies well outside it.
    Pointer::MoveTo(f.Handle(), f.OnHandle(2) + QPoint(30, 0));
    Pointer::Release(f.Handle(), f.OnHandle(2) + QPoint(30, 0), Qt::RightButton);
    // (the pointer left the handle on the way; with a button held Qt reports that once it is up)
    QCOMPARE(f.log, (QStringList{QStringLiteral("pressed"), QStringLiteral("released"), QStringLiteral("leaved")}));
    QCOMPARE(f.splitter.sizes(), sizes);

    // and hovering over the handle with no button moves nothing either
    f.log.clear();
    Pointer::MoveTo(f.Handle(), f.OnHandle(4));
    QVERIFY(f.log.filter(QStringLiteral("moved")).isEmpty());
    // With tracking on, the handle gets moves without a button too; they must not be taken for a
    // drag.
    QCOMPARE(f.splitter.sizes(), sizes);
}

void tst_Splitter::shouldMovePanesWhileDraggingOpaquely_data()
{
    QTest::addColumn<int>("distance");
    QTest::newRow("towards the start") << -50;
    QTest::newRow("towards the end") << 60;
}

void tst_Splitter::shouldMovePanesWhileDraggingOpaquely()
{
    QFETCH(int, distance);
    SplitterFixture f;
    // Set explicitly, because Qt otherwise takes the default from the style.
    f.splitter.setOpaqueResize(true);
    QVERIFY(f.Ready());
    const int grab = 3;
    const int start = f.Handle()->x();

    Pointer::Press(f.Handle(), f.OnHandle(grab));
    Pointer::MoveTo(f.Handle(), f.HandlePointFor(start + distance, grab));

    // The handle follows the pointer during the drag and no band appears
    QCOMPARE(f.Handle()->x(), start + distance);
    QCOMPARE(f.log.last(), QStringLiteral("moved %1").arg(start + distance));
    QVERIFY(!f.Band());
    // The handle has followed the pointer, so the original grab offset is again the cursor's place
    // on it.
    Pointer::Release(f.Handle(), f.OnHandle(grab));
    QCOMPARE(f.Handle()->x(), start + distance);
    QCOMPARE(f.splitter.sizes().at(0), start + distance);
}

void tst_Splitter::shouldShowBandAtNearestLegalPositionWhenNotOpaque_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("bandWidth");
    QTest::addColumn<bool>("collapsible");
    QTest::addColumn<int>("target"); // raw position the handle is dragged to
    QTest::addColumn<int>("legal"); // where the splitter lets it land

    // First pane at least 100, second at least 50: the handle may stand from 100 to 300 - 50 - 6.
    QTest::newRow("horizontal, inside the limits") << Qt::Horizontal << 1 << false << 180 << 180;
    // 40 is below the first pane's minimum, so the handle stops at 100. The band is centred on it:
    // 100 + 3 - 1 = 102, and 2 pixels wide.
    QTest::newRow("horizontal, below the first pane's minimum") << Qt::Horizontal << 1 << false << 40 << 100;
    // 300 - 50 - 6 = 244 is the last position that leaves the second pane its 50 pixels.
    QTest::newRow("horizontal, past the second pane's minimum") << Qt::Horizontal << 1 << false << 280 << 244;
    QTest::newRow("horizontal, wider band") << Qt::Horizontal << 3 << false << 40 << 100;
    // The first pane may fold here. 20 is more than halfway from the minimum of 100 to 0, so the
    // splitter goes to 0 instead of stopping at 100.
    QTest::newRow("horizontal, collapsing the first pane") << Qt::Horizontal << 1 << true << 20 << 0;
    QTest::newRow("vertical, below the first pane's minimum") << Qt::Vertical << 2 << false << 30 << 100;
    QTest::newRow("vertical, inside the limits") << Qt::Vertical << 1 << false << 200 << 200;
}

void tst_Splitter::shouldShowBandAtNearestLegalPositionWhenNotOpaque()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, bandWidth);
    QFETCH(bool, collapsible);
    QFETCH(int, target);
    QFETCH(int, legal);

    SplitterFixture f(orientation);
    f.splitter.setOpaqueResize(false);
    f.splitter.setChildrenCollapsible(collapsible);
    f.splitter.SetRubberBandWidth(bandWidth);
    const bool horizontal = orientation == Qt::Horizontal;
    // The minimum is set along the splitter's direction, since only that dimension limits the
    // handle.
    horizontal ? f.first->setMinimumWidth(100) : f.first->setMinimumHeight(100);
    horizontal ? f.second->setMinimumWidth(50) : f.second->setMinimumHeight(50);
    QVERIFY(f.Ready());
    // Taken after Ready, when the layout has settled, to show later that the drag alone leaves the
    // panes as they were.
    const QList<int> sizes = f.splitter.sizes();
    const int grab = 2;

    // When the user drags the handle to target
    Pointer::Press(f.Handle(), f.OnHandle(grab));
    Pointer::MoveTo(f.Handle(), f.HandlePointFor(target, grab));

    // then a band of twice the band width marks the nearest legal position, the raw position is
    // reported, and the panes wait
    CSplitterRubberBand* band = f.Band();
    QVERIFY(band);
    QVERIFY(band->isVisible());
    const QRect r = f.splitter.contentsRect();
    // Half the handle's width leads to its middle, and the band reaches bandWidth to each side.
    // With legal 100 and width 3 that is 100 + 3 - 3 = 100, so the 6-pixel band covers the
    // handle's place exactly.
    const int start = legal + kWideHandle / 2 - bandWidth;
    const QRect expected = horizontal ? QRect(start, r.y(), 2 * bandWidth, r.height())
                                      : QRect(r.x(), start, r.width(), 2 * bandWidth);
    QCOMPARE(band->geometry(), expected);
    // The signal carries the pointer's raw position, not the legal one: a drag to 40 reports 40
    // while the band stands for 100.
    QCOMPARE(f.log.last(), QStringLiteral("moved %1").arg(target));
    QCOMPARE(f.splitter.sizes(), sizes);
    // QSplitter can take a new child widget for a pane. The band is such a child and must not be
    // counted as one.
    QCOMPARE(f.splitter.count(), 2);
    QVERIFY(AllPixels(Grab(band), kBandColor));

    // and on release the band goes and the panes move
    Pointer::Release(f.Handle(), f.HandlePointFor(target, grab));
    // The handle has waited at its old place, so the release point is mapped from the target
    // again, not from the grab offset. The check is repeated for a while because the band may need
    // the event loop to disappear.
    QTRY_VERIFY(!f.Band());
    QCOMPARE(f.splitter.sizes().at(0), legal);
}

void tst_Splitter::shouldMoveHandleManuallyWithoutSignals()
{
    SplitterFixture f;
    QVERIFY(f.Ready());
    QSignalSpy movedSpy(&f.splitter, &CSplitter::SignalSplitterHandleMoved);

    f.splitter.MoveSplitterManually(1, 120);

    QCOMPARE(f.splitter.GetHandlePos(1), QPoint(120, 0));
    // The second pane gets what is left: 300 - 120 - 6 = 174.
    QCOMPARE(f.splitter.sizes(), (QList<int>{120, kSplitterLength - 120 - kWideHandle}));
    QCOMPARE(movedSpy.count(), 0);
}

void tst_Splitter::shouldIgnoreMissingHandles_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    // Two panes have handles 0 and 1, so 2 is the first index without one.
    QTest::newRow("past the last pane") << 2;
    QTest::newRow("far away") << 100;
}

void tst_Splitter::shouldIgnoreMissingHandles()
{
    QFETCH(int, index);
    SplitterFixture f;
    QVERIFY(f.Ready());
    const QList<int> sizes = f.splitter.sizes();

    f.splitter.MoveSplitterManually(index, 50);

    // A missing handle reads as the origin, so a caller cannot tell it from a real handle standing
    // there.
    QCOMPARE(f.splitter.GetHandlePos(index), QPoint(0, 0));
    QCOMPARE(f.splitter.sizes(), sizes);
}

void tst_Splitter::shouldTellCollapsedPanes_data()
{
    QTest::addColumn<int>("firstSize");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("collapsed");

    QTest::newRow("collapsed first pane") << 0 << 0 << true;
    QTest::newRow("its open neighbour") << 0 << 1 << false;
    QTest::newRow("open first pane") << 100 << 0 << false;
    // An index without a pane counts as collapsed, so callers need no range check before they ask.
    QTest::newRow("missing pane") << 100 << 2 << true;
    QTest::newRow("negative index") << 100 << -1 << true;
}

void tst_Splitter::shouldTellCollapsedPanes()
{
    QFETCH(int, firstSize);
    QFETCH(int, index);
    QFETCH(bool, collapsed);
    SplitterFixture f;
    QVERIFY(f.Ready());

    // Both sizes and the handle add up to 300, so the splitter has nothing to scale: 0 gives 0 and
    // 294, 100 gives 100 and 194. Size 0 is what collapses a pane.
    f.splitter.setSizes({firstSize, kSplitterLength - firstSize - kWideHandle});

    QCOMPARE(f.splitter.IsCollapsed(index), collapsed);
}

void tst_Splitter::shouldPaintHandleByState_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<CSplitterHandle::HandleLineDirect>("direct");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QPoint>("linePoint"); // on the line (normal) or the grip (hovered)
    QTest::addColumn<QPoint>("fillPoint"); // elsewhere on the handle

    // The horizontal splitter's handle is 6 x 100, the vertical one's 100 x 6.
    QTest::newRow("vertical bar, line on the right") << Qt::Horizontal << CSplitterHandle::LineRightTop << false
                                                     << QPoint(5, 40) << QPoint(1, 40);
    QTest::newRow("vertical bar, line on the left") << Qt::Horizontal << CSplitterHandle::LineLeftBottom << false
                                                    << QPoint(1, 40) << QPoint(5, 40);
    QTest::newRow("vertical bar hovered, grip") << Qt::Horizontal << CSplitterHandle::LineRightTop << true
                                                << QPoint(2, 50) << QPoint(2, 20);
    // Together with the row above, this pins the grip to columns 2 and 3, around the middle of the
    // 100-pixel bar; column 4 is already fill.
    QTest::newRow("vertical bar hovered, grip's other column") << Qt::Horizontal << CSplitterHandle::LineRightTop
                                                               << true << QPoint(3, 74) << QPoint(4, 50);
    // On a horizontal bar the "top" line is expected at row 3 of rows 0 to 5, not at row 0; the
    // "bottom" one is at row 5.
    QTest::newRow("horizontal bar, line at the top") << Qt::Vertical << CSplitterHandle::LineRightTop << false
                                                     << QPoint(50, 3) << QPoint(50, 5);
    QTest::newRow("horizontal bar, line at the bottom") << Qt::Vertical << CSplitterHandle::LineLeftBottom << false
                                                        << QPoint(50, 5) << QPoint(50, 3);
    QTest::newRow("horizontal bar hovered, grip") << Qt::Vertical << CSplitterHandle::LineRightTop << true
                                                  << QPoint(15, 2) << QPoint(10, 2);
    // 84 is the grip's last column and 85 is fill again, which catches an error of one pixel in
    // its length.
    QTest::newRow("horizontal bar hovered, grip's end") << Qt::Vertical << CSplitterHandle::LineRightTop << true
                                                        << QPoint(84, 3) << QPoint(85, 3);
}

void tst_Splitter::shouldPaintHandleByState()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(CSplitterHandle::HandleLineDirect, direct);
    QFETCH(bool, hovered);
    QFETCH(QPoint, linePoint);
    QFETCH(QPoint, fillPoint);

    // Four different colours, so a single pixel tells which part of the painting produced it.
    const QColor normal(10, 20, 30);
    const QColor line(200, 0, 0);
    const QColor hover(0, 200, 0);
    const QColor grip(0, 0, 200);
    SplitterFixture f(orientation);
    QVERIFY(f.Ready());
    CSplitterHandle* handle = f.Handle();
    handle->SetHandleNormalColors(normal);
    handle->SetHandleLineColor(line);
    handle->SetHandleHoverColor(hover);
    handle->SetShortLineColor(grip);
    handle->SetHandleLineDirect(direct);

    if (hovered)
        Pointer::MoveTo(handle, handle->rect().center());
    // Checked before the grab, so that a lost hover shows up as a wrong state and not as a
    // puzzling colour.
    QCOMPARE(handle->GetHandleState(), hovered ? CSplitterHandle::StateHover : CSplitterHandle::StateNormal);

    const QImage image = Grab(handle);
    QCOMPARE(image.pixelColor(linePoint), hovered ? grip : line);
    QCOMPARE(image.pixelColor(fillPoint), hovered ? hover : normal);
}

void tst_Splitter::shouldPaintNothingOnNarrowHorizontalHandle_data()
{
    QTest::addColumn<int>("handleWidth");
    QTest::addColumn<bool>("hovered");
    QTest::newRow("thin") << 1 << false;
    QTest::newRow("thin, hovered") << 1 << true;
    QTest::newRow("eight pixels, hovered") << 8 << true;
}

void tst_Splitter::shouldPaintNothingOnNarrowHorizontalHandle()
{
    QFETCH(int, handleWidth);
    QFETCH(bool, hovered);
    const QColor normal(10, 20, 30);
    const QColor hover(0, 200, 0);
    SplitterFixture f;
    // Replaces the fixture's width of 6 before the splitter is shown, so the first layout already
    // uses it.
    f.splitter.setHandleWidth(handleWidth);
    QVERIFY(f.Ready());
    CSplitterHandle* handle = f.Handle();
    // Qt widens a 1-pixel handle to 5 for grabbing; either way it is not 6.
    QVERIFY(handle->width() != kWideHandle);
    // Both fill colours are set to values unlikely to occur otherwise, so finding neither of them
    // shows that the handle was not filled.
    handle->SetHandleNormalColors(normal);
    handle->SetHandleHoverColor(hover);
    if (hovered)
        Pointer::MoveTo(handle, handle->rect().center());

    const QImage image = Grab(handle);
    QVERIFY(!AnyPixel(image, normal));
    QVERIFY(!AnyPixel(image, hover));
}

void tst_Splitter::shouldUseDefaultColours()
{
    SplitterFixture f;
    QVERIFY(f.Ready());
    CSplitterHandle* handle = f.Handle();

    // Normal: white with a black line on the right
    QImage image = Grab(handle);
    QCOMPARE(image.pixelColor(1, 10), QColor(Qt::white));
    // The handle is 6 pixels wide, so column 5 is its right edge.
    QCOMPARE(image.pixelColor(5, 10), QColor(Qt::black));

    // Hovered: grey with a translucent white grip in the middle
    Pointer::MoveTo(handle, handle->rect().center());
    image = Grab(handle);
    const QColor hover(0xB1, 0xB1, 0xB1);
    QCOMPARE(image.pixelColor(1, 10), hover);
    const QColor gripPixel = image.pixelColor(2, 50);
    // Translucent white over 0xB1, which is 177, must end up strictly between 177 and 255. The
    // exact alpha is left open.
    QVERIFY2(gripPixel.red() > hover.red() && gripPixel.red() < 255, qPrintable(gripPixel.name()));
}

void tst_Splitter::shouldKeepHandleSettings()
{
    SplitterFixture f;
    // Ready is not called: the handle exists as soon as the second pane is added, and its settings
    // need no window.
    CSplitterHandle* handle = f.Handle();
    QCOMPARE(handle->GetHandleLineDirection(), CSplitterHandle::LineRightTop);
    QCOMPARE(handle->GetHandleState(), CSplitterHandle::StateNormal);
    handle->SetHandleLineDirect(CSplitterHandle::LineLeftBottom);
    QCOMPARE(handle->GetHandleLineDirection(), CSplitterHandle::LineLeftBottom);
    // Without mouse tracking Qt sends move events only while a button is held.
    QVERIFY(f.splitter.hasMouseTracking());
}

void tst_Splitter::shouldGivePreferredHandleWidths_data()
{
    QTest::addColumn<CSplitterHandle::HandleWidthType>("type");
    QTest::addColumn<int>("width");
    QTest::newRow("thin") << CSplitterHandle::HandleWidthThin << 1;
    QTest::newRow("wide") << CSplitterHandle::HandleWidthWide << 6;
    QTest::newRow("none") << CSplitterHandle::HandleWidthNone << 0;
    // 3 is none of the three named values above; such a type must give -1, which is distinct from
    // the 0 of "none".
    QTest::newRow("unknown") << static_cast<CSplitterHandle::HandleWidthType>(3) << -1;
}

void tst_Splitter::shouldGivePreferredHandleWidths()
{
    QFETCH(CSplitterHandle::HandleWidthType, type);
    QFETCH(int, width);
    // The width is looked up through a static function, so this test needs neither a splitter nor
    // a window.
    QCOMPARE(CSplitterHandle::GetPrefferedHandleWidth(type), width);
}

// Provides main with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_Splitter)
#include "tst_Splitter.moc"
