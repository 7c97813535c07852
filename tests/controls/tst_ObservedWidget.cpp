/*
 * Tests a widget that edits a camera's viewing sector, given by a direction in degrees, an opening
 * angle and a value that sets the radius. Parameters enter through OnDrawObservedArea, a left drag
 * or the wheel; results are read from SignalParamChange and from pixels of the grabbed widget.
 * Drawing and wheel tests use a bare editor, while drag tests use Fixture, which must be exposed
 * before events are sent to its window. Where reports are counted, the drag tests clear the spy
 * after setting the start sector, so that just the drag's own reports remain.
 */
#include "controls/ObservedWidget.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <cmath>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kSide = 170;
constexpr double kCenter = 85.0;
// Pixels of radius per unit of value: 5 gives 34, and 10, the largest value a drag reaches, gives
// 68.
constexpr double kScale = 6.8;
const QRgb kRed = qRgb(255, 0, 0);

// A point at a distance from the camera in a direction, counter-clockwise from the positive x axis.
QPoint Polar(double degrees, double distance)
{
    const double radians = qDegreesToRadians(degrees);
    // The sine is subtracted because y grows downwards: Polar(90, 30) is (85, 55). Rounding to
    // whole pixels shifts the true angle a little, more so near the centre.
    return QPoint(qRound(kCenter + distance * std::cos(radians)), qRound(kCenter - distance * std::sin(radians)));
}

QImage Picture(QWidget& widget)
{
    // grab paints the widget even if it was never shown. The conversion gives every pixel full
    // alpha, so it compares equal to a qRgb colour.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The editor at the top-left of a larger shown window, so the pointer can leave the editor while
// the window keeps receiving the drag.
struct Fixture
{
    Fixture()
        : editor(new CObservedWidget(&window))
        , spy(editor, &CObservedWidget::SignalParamChange)
    {
        // The editor is in no layout and stays at (0, 0), so window and editor coordinates
        // coincide. At 440 by 440 the window still contains points like (230, 85) that lie outside
        // the editor.
        window.resize(2 * kSide + 100, 2 * kSide + 100);
        window.show();
    }
    // The native window exists only after show. Sending events to it rather than to the editor
    // leaves Qt to route a drag to the widget that was pressed, as with a real mouse.
    QWindow* Handle() const { return window.windowHandle(); }
    void Press(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Handle(), button, Qt::NoModifier, pos);
    }
    void Move(const QPoint& pos) { QTest::mouseMove(Handle(), pos); }
    void Release(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Handle(), button, Qt::NoModifier, pos);
    }
    // The last report as "direction opening value".
    QString LastReport() const
    {
        if (spy.isEmpty())
            return QStringLiteral("none");
        const QList<QVariant> args = spy.last();
        return QStringLiteral("%1 %2 %3").arg(args.at(0).toInt()).arg(args.at(1).toInt()).arg(args.at(2).toDouble());
    }

    QWidget window;
    CObservedWidget* editor;
    QSignalSpy spy;
};

} // namespace

class tst_ObservedWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldStartWithDefaults();
    void shouldReportOnlyChangedParameters();
    void shouldWrapDirectionOfSlot_data();
    void shouldWrapDirectionOfSlot();
    void shouldDrawSector_data();
    void shouldDrawSector();
    void shouldDrawFrame();

    void shouldTurnAndResizeByDragging();
    void shouldWrapDraggedDirection_data();
    void shouldWrapDraggedDirection();
    void shouldLimitRadiusWhileDragging_data();
    void shouldLimitRadiusWhileDragging();
    void shouldIgnoreOtherButtons();

    void shouldChangeOpeningByWheel_data();
    void shouldChangeOpeningByWheel();
};

void tst_ObservedWidget::shouldStartWithDefaults()
{
    CObservedWidget editor;
    QCOMPARE(editor.minimumSize(), QSize(kSide, kSide));
    QCOMPARE(editor.maximumSize(), QSize(kSide, kSide));
    QCOMPARE(editor.cursor().shape(), Qt::OpenHandCursor);
    QCOMPARE(editor.toolTip(), QStringLiteral("Use wheel to change the angle, use mouse to change the direction and radius."));

    // Opening and radius 0: no sector (sampled above the camera picture at the centre).
    editor.SetShowFrame(false);
    const QImage image = Picture(editor);
    QCOMPARE(image.pixelColor(85, 60), image.pixelColor(20, 20));
}

void tst_ObservedWidget::shouldReportOnlyChangedParameters()
{
    CObservedWidget editor;
    QSignalSpy spy(&editor, &CObservedWidget::SignalParamChange);

    editor.OnDrawObservedArea(90, 60, 5.0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), QVariantList({90, 60, 5.0}));

    editor.OnDrawObservedArea(90, 60, 5.0);
    QCOMPARE(spy.count(), 1);

    // Any one of the three differing is a change.
    editor.OnDrawObservedArea(91, 60, 5.0);
    editor.OnDrawObservedArea(91, 61, 5.0);
    editor.OnDrawObservedArea(91, 61, 5.5);
    QCOMPARE(spy.count(), 4);
    // The value is not bounded here.
    editor.OnDrawObservedArea(91, 61, 50.0);
    QCOMPARE(spy.last(), QVariantList({91, 61, 50.0}));
}

void tst_ObservedWidget::shouldWrapDirectionOfSlot_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("reported");

    QTest::newRow("in range") << 359 << 359;
    QTest::newRow("full turn") << 360 << 0;
    QTest::newRow("past a turn") << 370 << 10;
    QTest::newRow("negative") << -30 << 330;
    QTest::newRow("several turns back") << -750 << 330;
    // The remainder of -2147483648 by 360 is -128, and adding 360 gives 232. The value has no
    // positive counterpart in int, so negating it first would overflow.
    QTest::newRow("int minimum") << std::numeric_limits<int>::min() << 232;
}

void tst_ObservedWidget::shouldWrapDirectionOfSlot()
{
    QFETCH(int, direction);
    QFETCH(int, reported);

    CObservedWidget editor;
    QSignalSpy spy(&editor, &CObservedWidget::SignalParamChange);
    editor.OnDrawObservedArea(direction, 60, 5.0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), reported);

    // The same sector given in its wrapped form is no change.
    editor.OnDrawObservedArea(reported, 60, 5.0);
    QCOMPARE(spy.count(), 1);
}

void tst_ObservedWidget::shouldDrawSector_data()
{
    QTest::addColumn<bool>("centerIcon");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("opening");
    QTest::addColumn<double>("value");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("red");

    // 90 over 60 at value 5: radius 34 plus the icon margin 12, the square from (39, 39) of side 92.
    QTest::newRow("inside the pie") << true << 90 << 60 << 5.0 << Polar(120, 44) << true;
    QTest::newRow("pie's start edge") << true << 90 << 60 << 5.0 << Polar(92, 40) << true;
    QTest::newRow("past the pie's end") << true << 90 << 60 << 5.0 << Polar(155, 40) << false;
    QTest::newRow("before the pie's start") << true << 90 << 60 << 5.0 << Polar(60, 40) << false;
    QTest::newRow("beyond the radius and margin") << true << 90 << 60 << 5.0 << Polar(120, 49) << false;
    QTest::newRow("square's top edge") << true << 90 << 60 << 5.0 << QPoint(85, 40) << true;
    QTest::newRow("above the square") << true << 90 << 60 << 5.0 << QPoint(85, 37) << false;
    QTest::newRow("without icon, no margin") << false << 90 << 60 << 5.0 << Polar(120, 40) << false;
    QTest::newRow("without icon, inside") << false << 90 << 60 << 5.0 << Polar(120, 30) << true;
    QTest::newRow("360 is a full circle") << true << 0 << 360 << 5.0 << Polar(270, 40) << true;
    QTest::newRow("opening 0 draws nothing") << true << 90 << 0 << 5.0 << Polar(120, 30) << false;
    // A distance of 8 lies within the 12-pixel margin, so the margin must not be drawn by itself
    // when the radius is 0.
    QTest::newRow("radius 0 draws nothing") << true << 90 << 60 << 0.0 << Polar(120, 8) << false;
}

void tst_ObservedWidget::shouldDrawSector()
{
    QFETCH(bool, centerIcon);
    QFETCH(int, direction);
    QFETCH(int, opening);
    QFETCH(double, value);
    QFETCH(QPoint, point);
    QFETCH(bool, red);

    CObservedWidget editor;
    editor.SetCenterIcon(centerIcon);
    editor.OnDrawObservedArea(direction, opening, value);
    QCOMPARE(Picture(editor).pixel(point) == kRed, red);
}

void tst_ObservedWidget::shouldDrawFrame()
{
    CObservedWidget editor;
    const QColor gray(Qt::gray);
    QCOMPARE(Picture(editor).pixelColor(2, 85), gray);
    QCOMPARE(Picture(editor).pixelColor(85, 168), gray);
    // Rounded with radius 20: the corner itself stays clear.
    QVERIFY(Picture(editor).pixelColor(3, 3) != gray);

    editor.SetShowFrame(false);
    editor.SetColor(Qt::blue);
    // This circle reaches 68 + 12 = 80 pixels from the centre, so it starts at x = 5. The sample
    // at x = 2 is therefore decided by the frame and not by the sector.
    editor.OnDrawObservedArea(0, 360, 10.0);
    const QImage image = Picture(editor);
    QVERIFY(image.pixelColor(2, 85) != gray);
    // Above the camera picture at the centre.
    QCOMPARE(image.pixelColor(85, 60), QColor(Qt::blue));
}

void tst_ObservedWidget::shouldTurnAndResizeByDragging()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.editor->OnDrawObservedArea(0, 60, 2.0);
    f.spy.clear();

    // Given a press 20 pixels right of the camera
    f.Press(Polar(0, 20));
    QCOMPARE(f.editor->cursor().shape(), Qt::ClosedHandCursor);
    QCOMPARE(f.spy.count(), 0);

    // When the pointer goes 10 pixels farther out, then a quarter turn up at the same distance
    f.Move(Polar(0, 30));
    // The change in distance counts, not the distance itself: 30 - 20 adds 10 to the starting
    // radius of 2 * 6.8 = 13.6, so the value is 23.6 / 6.8, about 3.47.
    QCOMPARE(f.LastReport(), QStringLiteral("0 60 %1").arg((13.6 + 10) / kScale));
    f.Move(Polar(90, 30));
    QCOMPARE(f.LastReport(), QStringLiteral("90 60 %1").arg((13.6 + 10) / kScale));
    QCOMPARE(f.spy.count(), 2);

    // Then the sector follows, and after the release moves change nothing
    QCOMPARE(Picture(*f.editor).pixel(Polar(120, 30)), kRed);
    QVERIFY(Picture(*f.editor).pixel(Polar(30, 30)) != kRed);
    f.Release(Polar(90, 30));
    QCOMPARE(f.editor->cursor().shape(), Qt::OpenHandCursor);
    f.Move(Polar(200, 10));
    QCOMPARE(f.spy.count(), 2);
}

void tst_ObservedWidget::shouldWrapDraggedDirection_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("pressAngle");
    QTest::addColumn<double>("moveAngle");
    QTest::addColumn<int>("direction");

    // The sector keeps its offset to the pointer's angle.
    QTest::newRow("turn past 360") << 350 << 0.0 << 30.0 << 20;
    QTest::newRow("turn below 0") << 10 << 45.0 << 0.0 << 325;
    QTest::newRow("pointer across the x axis") << 0 << 300.0 << 330.0 << 30;
    QTest::newRow("plain turn") << 100 << 90.0 << 180.0 << 190;
}

void tst_ObservedWidget::shouldWrapDraggedDirection()
{
    QFETCH(int, start);
    QFETCH(double, pressAngle);
    QFETCH(double, moveAngle);
    QFETCH(int, direction);

    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.editor->OnDrawObservedArea(start, 60, 5.0);
    f.Press(Polar(pressAngle, 40));
    f.Move(Polar(moveAngle, 40));
    QVERIFY(!f.spy.isEmpty());
    const int reported = f.spy.last().at(0).toInt();
    // The pointer lands on whole pixels: allow a degree either way.
    QVERIFY2(qAbs(reported - direction) <= 1, qPrintable(f.LastReport()));
    QVERIFY(reported >= 0 && reported < 360);
    f.Release(Polar(moveAngle, 40));
}

void tst_ObservedWidget::shouldLimitRadiusWhileDragging_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<double>("reported");

    // Radius 34 at value 5, 68 at value 10.
    QTest::newRow("grows by the distance gained") << 5.0 << Polar(0, 20) << Polar(0, 30) << 44 / kScale;
    // 34 + 60 = 94 is cut to 68, and in the next row 34 - 55 = -21 is raised to 0.
    QTest::newRow("grows up to 68") << 5.0 << Polar(0, 20) << Polar(0, 80) << 10.0;
    QTest::newRow("shrinks down to 0") << 5.0 << Polar(0, 60) << Polar(0, 5) << 0.0;
    QTest::newRow("below 68 it grows outside the widget") << 9.0 << Polar(0, 20) << QPoint(kSide + 60, 85) << 10.0;
    QTest::newRow("at 68 outside the widget it stays") << 10.0 << Polar(0, 80) << QPoint(kSide + 60, 85) << 10.0;
}

void tst_ObservedWidget::shouldLimitRadiusWhileDragging()
{
    QFETCH(double, value);
    QFETCH(QPoint, press);
    QFETCH(QPoint, move);
    QFETCH(double, reported);

    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.editor->OnDrawObservedArea(0, 60, value);
    f.spy.clear();
    f.Press(press);
    f.Move(move);
    // One report is expected even in the last row, where direction, opening and value all end as
    // they began. A drag move has to report without a change, unlike OnDrawObservedArea, which
    // stays silent then.
    QCOMPARE(f.spy.count(), 1);
    QCOMPARE(f.spy.last().at(2).toDouble(), reported);
    f.Release(move);
}

void tst_ObservedWidget::shouldIgnoreOtherButtons()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.editor->OnDrawObservedArea(0, 60, 5.0);
    f.spy.clear();

    f.Press(Polar(0, 20), Qt::RightButton);
    // The hand stays open because a right press starts no drag, so the move that follows must
    // report nothing.
    QCOMPARE(f.editor->cursor().shape(), Qt::OpenHandCursor);
    f.Move(Polar(90, 40));
    f.Release(Polar(90, 40), Qt::RightButton);
    QCOMPARE(f.spy.count(), 0);

    // A right release in a left drag does not end it.
    f.Press(Polar(0, 20));
    f.Release(Polar(0, 20), Qt::RightButton);
    QCOMPARE(f.editor->cursor().shape(), Qt::ClosedHandCursor);
    f.Release(Polar(0, 20));
    QCOMPARE(f.editor->cursor().shape(), Qt::OpenHandCursor);
}

void tst_ObservedWidget::shouldChangeOpeningByWheel_data()
{
    QTest::addColumn<int>("opening");
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<int>("reported");

    // A notch is 120 units and changes the opening by 5 degrees, so 24 units make one degree. A
    // step of 47 gives 1.96, cut to 1, and -47 gives -1, hence 101 and 99. Limits apply after
    // adding: 358 + 5 = 363 becomes 360, and 3 - 5 = -2 becomes 0.
    QTest::newRow("one notch forward") << 100 << QPoint(0, 120) << 105;
    QTest::newRow("two notches back") << 100 << QPoint(0, -240) << 90;
    QTest::newRow("up to 360") << 358 << QPoint(0, 120) << 360;
    QTest::newRow("down to 0") << 3 << QPoint(0, -120) << 0;
    QTest::newRow("fine steps round toward zero") << 100 << QPoint(0, 47) << 101;
    QTest::newRow("fine steps back round toward zero") << 100 << QPoint(0, -47) << 99;
    // With no vertical movement the horizontal delta is used the same way: -120 takes off 5.
    QTest::newRow("horizontal wheel") << 100 << QPoint(-120, 0) << 95;
}

void tst_ObservedWidget::shouldChangeOpeningByWheel()
{
    QFETCH(int, opening);
    QFETCH(QPoint, angleDelta);
    QFETCH(int, reported);

    CObservedWidget editor;
    editor.OnDrawObservedArea(30, opening, 5.0);
    QSignalSpy spy(&editor, &CObservedWidget::SignalParamChange);
    const QPointF pos(85, 85);
    QWheelEvent wheel(pos, QPointF(editor.mapToGlobal(pos.toPoint())), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // A wheel event starts out accepted; clearing the flag makes the check below depend on how the
    // event is handled.
    wheel.setAccepted(false);
    QApplication::sendEvent(&editor, &wheel);

    QVERIFY(wheel.isAccepted());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), QVariantList({30, reported, 5.0}));
}

QTEST_MAIN(tst_ObservedWidget)
#include "tst_ObservedWidget.moc"
