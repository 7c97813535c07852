/*
 * Drives the plain slider, the rank slider and the frame that pairs a slider with a line edit,
 * using hand-built mouse, key and wheel events, then checks the value, the order of signals, the
 * tip's text and the painted pixels. QtTest runs each test slot once per row that the slot of the
 * same name ending in _data supplies. Small helpers at the top build the events, log the signals
 * and measure painted text, so that the tests deal in values and ranks. The mouse pointer and the
 * tooltip are shared by the whole process, so both are reset around each row. Signal logs and
 * spies are attached after the set-up calls, because a test counts only what its own action
 * causes.
 */
#include "controls/RankSlider.h"
#include "controls/Slider.h"
#include "controls/SliderLineEdit.h"
#include "controls/LineEdit.h"
#include "Widgets/ToolTip.h"

#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStyleOptionSlider>

#include <climits>

using namespace TalvoGUIToolkit;

namespace {

// A point well away from every test window.
const QPoint kFarAway(-500, -500);

// Exposes the style option, to find the handle and the groove as the slider's style lays them out.
template<typename Base>
class Probe : public Base
{
public:
    using Base::Base;

    // Rectangles are worked out from the option as it is at this call, so one fetched before a
    // value change no longer tells where the handle is. The explicit this-> is needed because Base
    // is a template parameter, and its inherited members are not found otherwise.
    QRect SubControl(QStyle::SubControl control) const
    {
        QStyleOptionSlider option;
        this->initStyleOption(&option);
        return this->style()->subControlRect(QStyle::CC_Slider, &option, control, this);
    }
};
using SliderProbe = Probe<CSlider>;
using RankSliderProbe = Probe<CRankSlider>;

// Sends one mouse event as the window system would and tells whether the slider accepted it.
bool SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The position is given twice: local to the widget and on the screen. The event can live on
    // the stack because sendEvent returns only after it has been handled. A press that the slider
    // ignores passes on to its parent, a plain QWidget that ignores it as well, so the result
    // stays false.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

bool Press(QWidget* widget, const QPoint& pos)
{
    // Qt counts the button that caused a press among the held ones, so the left button stands in
    // both arguments.
    return SendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

void Release(QWidget* widget, const QPoint& pos)
{
    // On a release the held buttons no longer include the one let go, hence NoButton here.
    SendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// Records the slider's signals in the order they came, as one line.
struct SignalLog
{
    // The lambdas keep a pointer to this log and stay connected for the slider's lifetime. A log
    // must therefore not be copied or moved, and the slider must send nothing more once its log is
    // gone.
    explicit SignalLog(CSlider* slider)
    {
        QObject::connect(slider, &CSlider::SignalPressed, slider, [this] { entries << "pressed"; });
        QObject::connect(slider, &QSlider::valueChanged, slider,
                         [this](int value) { entries << QStringLiteral("value %1").arg(value); });
        QObject::connect(slider, &CSlider::SignalValueChangedReleased, slider,
                         [this](int value) { entries << QStringLiteral("changedReleased %1").arg(value); });
        QObject::connect(slider, &CSlider::SignalReleased, slider, [this] { entries << "released"; });
    }

    QString Text() const { return entries.join(QStringLiteral(", ")); }

    QStringList entries;
};

// A shown window holding one horizontal 0 to 100 slider.
struct SliderWindow
{
    SliderWindow()
        : slider(new SliderProbe(Qt::Horizontal, &window))
    {
        // The slider is laid out and given its range before the window appears. show() only asks
        // for the window, so a test waits for exposure before it sends events or reads style
        // rectangles.
        window.resize(260, 80);
        slider->setRange(0, 100);
        slider->setGeometry(20, 20, 220, 30);
        window.show();
    }

    // Must stay declared before slider: members are built in declaration order, and the slider
    // needs a finished parent. The window owns the slider and deletes it.
    QWidget window;
    SliderProbe* slider;
};

// Types text into the edit as the user would.
void Type(QLineEdit* edit, const QString& text)
{
    QTest::keyClicks(edit, text);
}

// The bounding box of the pixels painted in pure red, the text colour of the painting tests.
QRect RedInk(const QImage& image)
{
    // Starts as a null rectangle. Uniting that with the first red pixel gives just the pixel, and
    // an image without red returns an empty rectangle, which callers test with isEmpty().
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The limits leave room for smoothed glyph edges: on white, a pixel of (255, 60, 60)
            // still counts, while a half-covered one of (255, 128, 128) does not.
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Empties the edit through Backspace keys from the end, so that validation and the edit's signals
// run at each step as they do for a user. A plain clear() would skip the states in between.
void Erase(QLineEdit* edit)
{
    edit->end(false);
    while (!edit->text().isEmpty()) {
        const QString before = edit->text();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // An edit may put a number back instead of staying empty. With a range of 10 to 100 it
        // ends showing "10", and without this check the loop would never finish.
        if (edit->text() == before)
            break;
    }
}

// Four rank names, lowest first.
QStringList FourRanks()
{
    return {QStringLiteral("low"), QStringLiteral("medium"), QStringLiteral("high"), QStringLiteral("max")};
}

} // namespace

// QtTest finds the tests through the private slots, so a new test has to be declared here as well
// as defined. A data slot must carry its test's full name plus _data, or its rows are not used.
class tst_Slider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shouldJumpHandleCentreUnderPointerOnGrooveClick_data();
    void shouldJumpHandleCentreUnderPointerOnGrooveClick();
    void shouldReportOnlyPressAndReleaseWhenValueUnchanged();
    void shouldKeepRangeSpanInsideInt_data();
    void shouldKeepRangeSpanInsideInt();
    void shouldIgnorePress_data();
    void shouldIgnorePress();
    void shouldShowValueTipOnlyWhenAskedAndHovered_data();
    void shouldShowValueTipOnlyWhenAskedAndHovered();
    void shouldShowValueTipOnEnter();

    void shouldPlaceRanksEvenly_data();
    void shouldPlaceRanksEvenly();
    void shouldSnapHostValueToNearestRank_data();
    void shouldSnapHostValueToNearestRank();
    void shouldSnapDragOnlyAtRelease();
    void shouldStepOneRankByKeyOrWheel_data();
    void shouldStepOneRankByKeyOrWheel();
    void shouldIgnoreTooFewTickStrings();
    void shouldBoundSnapWithoutStrings();
    void shouldReturnToFirstRankOnNewStrings();
    void shouldShowRankStringAsTip();
    void shouldPaintRankStringsOnlyBelowWithThreeOrMore_data();
    void shouldPaintRankStringsOnlyBelowWithThreeOrMore();

    void shouldPaintFirstRankAtMinimumEnd_data();
    void shouldPaintFirstRankAtMinimumEnd();

    void shouldBuildSliderEditForm();
    void shouldMoveSliderWhenNumberTyped();
    void shouldShowSliderValueInEdit();
    void shouldAcceptOnlyNumbersInRange_data();
    void shouldAcceptOnlyNumbersInRange();
    void shouldSetSliderNearZeroWhenEditEmptied_data();
    void shouldSetSliderNearZeroWhenEditEmptied();
    void shouldSetValueBoundedAndSilently();
    void shouldMakeEditReadOnly();
};

void tst_Slider::initTestCase()
{
    DropPlatformNoise();
}

// Runs before each data row, not just before each test function. Without it, a pointer left over a
// slider by one row could raise a tip in the next.
void tst_Slider::init()
{
    QCursor::setPos(kFarAway);
    CToolTip::HideTipImmediately();
}

// Also runs after a row that failed and returned early, so a tip still on screen then does not
// outlive its test.
void tst_Slider::cleanup()
{
    CToolTip::HideTipImmediately();
}

void tst_Slider::shouldJumpHandleCentreUnderPointerOnGrooveClick_data()
{
    QTest::addColumn<double>("fraction");

    // The slider starts at 0 with its handle at the left end. In a groove 220 pixels wide, 0.2
    // puts the click 44 pixels in, which has to be clear of the handle or the press would grab it
    // instead of jumping.
    QTest::newRow("near the start") << 0.2;
    QTest::newRow("middle") << 0.5;
    QTest::newRow("near the end") << 0.85;
}

void tst_Slider::shouldJumpHandleCentreUnderPointerOnGrooveClick()
{
    QFETCH(double, fraction);
    SliderWindow fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    SliderProbe* slider = fixture.slider;
    const QRect groove = slider->SubControl(QStyle::SC_SliderGroove);
    const QPoint click(groove.left() + int(groove.width() * fraction), groove.center().y());
    // Guards the test's own premise: under a style with a very wide handle the click would test
    // grabbing, not jumping.
    QVERIFY(!slider->SubControl(QStyle::SC_SliderHandle).contains(click));
    SignalLog log(slider);

    // When the groove is clicked
    QVERIFY(Press(slider, click));
    // Read between press and release, because the jump belongs to the press. A further move at the
    // release would add a second value entry to the log and fail the comparison.
    const int value = slider->value();
    Release(slider, click);

    // Then the handle's centre lies under the pointer, within one value's width
    const QRect handle = slider->SubControl(QStyle::SC_SliderHandle);
    // The handle travels the groove's width less its own. With a 220 pixel groove and a 20 pixel
    // handle, 200 pixels over 100 values give 2 pixels per value, so the centre may be 3 off, the
    // extra pixel covering rounding. Dividing by the maximum alone works because the minimum is 0.
    const double pixelsPerValue = double(groove.width() - handle.width()) / slider->maximum();
    QVERIFY2(qAbs(handle.center().x() - click.x()) <= pixelsPerValue + 1,
             qPrintable(QStringLiteral("handle centre %1, click %2").arg(handle.center().x()).arg(click.x())));
    // and the press came first, the release reported the new value
    QCOMPARE(log.Text(), QStringLiteral("pressed, value %1, changedReleased %1, released").arg(value));
    QVERIFY(!slider->isSliderDown());
}

void tst_Slider::shouldReportOnlyPressAndReleaseWhenValueUnchanged()
{
    SliderWindow fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    SliderProbe* slider = fixture.slider;
    slider->setValue(40);
    // Attached after setValue(40), whose value entry would otherwise come first in the log.
    SignalLog log(slider);

    // A click on the handle grabs it and leaves the value alone
    const QPoint onHandle = slider->SubControl(QStyle::SC_SliderHandle).center();
    QVERIFY(Press(slider, onHandle));
    // Shows that the press took hold of the handle. Without this, a press that did nothing could
    // pass the value check below.
    QVERIFY(slider->isSliderDown());
    Release(slider, onHandle);

    QCOMPARE(slider->value(), 40);
    QCOMPARE(log.Text(), QStringLiteral("pressed, released"));
}

void tst_Slider::shouldKeepRangeSpanInsideInt_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expectedMaximum");
    // The maximum is cut to minimum + INT_MAX, the furthest a span can reach inside an int:
    // -2147483648 + 2147483647 = -1.
    QTest::newRow("whole int") << INT_MIN << INT_MAX << -1;
    QTest::newRow("negative half and one") << INT_MIN << 1 << -1;
    // The boundary case: from -1 to INT_MAX - 1 the span is exactly INT_MAX, so the maximum stays
    // as given.
    QTest::newRow("span of INT_MAX") << -1 << INT_MAX - 1 << INT_MAX - 1;
    QTest::newRow("small") << 0 << 100 << 100;
}

void tst_Slider::shouldKeepRangeSpanInsideInt()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expectedMaximum);

    // A host range wider than an int keeps its minimum; Qt's slider divides by the span
    SliderWindow fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.slider->setRange(minimum, maximum);
    // Asks for the host's maximum, not the reduced one, so the value check below also covers
    // bounding to the new end.
    fixture.slider->setValue(maximum);

    QCOMPARE(fixture.slider->minimum(), minimum);
    QCOMPARE(fixture.slider->maximum(), expectedMaximum);
    QCOMPARE(fixture.slider->value(), expectedMaximum);
    // Grabbing paints the slider, which runs the style's handle arithmetic over the widest span.
    QVERIFY(!fixture.slider->grab().isNull());
}

void tst_Slider::shouldIgnorePress_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // Both button columns hold plain ints, which the test casts back to Qt's types. The second
    // holds the full set of buttons down at the press, the pressed one included.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("held");

    QTest::newRow("minimum equals maximum") << 5 << 5 << int(Qt::LeftButton) << int(Qt::LeftButton);
    // The left button goes down while the right one is already held; the left button alone would
    // be a normal press.
    QTest::newRow("second button already held")
        << 0 << 100 << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton);
    QTest::newRow("right button does not page") << 0 << 100 << int(Qt::RightButton) << int(Qt::RightButton);
}

void tst_Slider::shouldIgnorePress()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, button);
    QFETCH(int, held);
    SliderWindow fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    SliderProbe* slider = fixture.slider;
    slider->setRange(minimum, maximum);
    // Read after setRange, which may itself move the value: the range 5 to 5 pulls the starting 0
    // up to 5.
    const int before = slider->value();
    SignalLog log(slider);
    // Near the right end, away from a handle resting at the minimum, so a press that was wrongly
    // handled would show as a changed value.
    const QPoint onGroove(slider->width() - 10, slider->height() / 2);

    // The press is left to the parent, and its release reports nothing either
    const auto pressed = Qt::MouseButton(button);
    QVERIFY(!SendMouse(slider, QEvent::MouseButtonPress, onGroove, pressed, Qt::MouseButtons(held)));
    // Clears the released button from the held set. Left and right together leave right, and a
    // single held button leaves none.
    SendMouse(slider, QEvent::MouseButtonRelease, onGroove, pressed, Qt::MouseButtons(held & ~button));

    QCOMPARE(slider->value(), before);
    QCOMPARE(log.Text(), QString());
}

void tst_Slider::shouldShowValueTipOnlyWhenAskedAndHovered_data()
{
    QTest::addColumn<bool>("tipVisible");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("shown");

    QTest::newRow("asked, hovered") << true << true << true;
    // This row and the next each drop one of the two conditions, showing that neither is enough
    // alone.
    QTest::newRow("asked, pointer away") << true << false << false;
    QTest::newRow("not asked, hovered") << false << true << false;
}

void tst_Slider::shouldShowValueTipOnlyWhenAskedAndHovered()
{
    QFETCH(bool, tipVisible);
    QFETCH(bool, hovered);
    QFETCH(bool, shown);
    SliderWindow fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    SliderProbe* slider = fixture.slider;
    slider->SetToolTipVisible(tipVisible);
    // Moving the pointer onto the slider can raise a tip by itself. The events are delivered and
    // that tip is hidden first, so whatever appears later comes from the value change.
    QCursor::setPos(hovered ? slider->mapToGlobal(QPoint(4, 4)) : kFarAway);
    QCoreApplication::processEvents();
    CToolTip::HideTipImmediately();

    // When the value changes, the tip follows one event-loop pass later
    slider->setValue(37);
    // Checked before events run: the tip is not shown from inside setValue.
    QCOMPARE(CToolTip::IsVisible(), false);
    QCoreApplication::processEvents();

    QCOMPARE(CToolTip::IsVisible(), shown);
    if (shown)
        QCOMPARE(CToolTip::Text(), QStringLiteral("37"));
}

void tst_Slider::shouldShowValueTipOnEnter()
{
    SliderWindow fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    SliderProbe* slider = fixture.slider;
    slider->setValue(12);
    // Lets the tip update queued by setValue run while tips are still off. Left pending, it could
    // show the tip later and hide a fault in the enter handling.
    QCoreApplication::processEvents();
    slider->SetToolTipVisible(true);

    // The pointer comes over the slider
    QCursor::setPos(slider->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::processEvents();
    // Sent by hand so that the test does not depend on the platform turning the moved cursor into
    // an enter event. The cursor is moved all the same, since the tip needs the pointer over the
    // slider.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(slider, &enter);

    QVERIFY(CToolTip::IsVisible());
    QCOMPARE(CToolTip::Text(), QStringLiteral("12"));
}

// Rank i of n lies at minimum + span * i / (n - 1), with the fraction dropped. For 0 to 7 in five
// ranks the offsets 1.75, 3.5 and 5.25 become 1, 3 and 5. For the whole int range the span is
// 2147483647, whose half drops to 1073741823, so the middle rank is -1073741825.
void tst_Slider::shouldPlaceRanksEvenly_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("rankValues");

    QTest::newRow("0 to 10, four ranks") << 0 << 10 << QList<int>{0, 3, 6, 10};
    QTest::newRow("-10 to 10, three ranks") << -10 << 10 << QList<int>{-10, 0, 10};
    QTest::newRow("0 to 7, five ranks") << 0 << 7 << QList<int>{0, 1, 3, 5, 7};
    // The span stays inside int: the range keeps its minimum.
    QTest::newRow("whole int range, three ranks") << INT_MIN << INT_MAX << QList<int>{INT_MIN, -1073741825, -1};
}

void tst_Slider::shouldPlaceRanksEvenly()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QList<int>, rankValues);
    CRankSlider slider(Qt::Horizontal);
    slider.setRange(minimum, maximum);
    QStringList strings;
    for (int rank = 0; rank < rankValues.size(); ++rank)
        strings << QStringLiteral("R%1").arg(rank);
    slider.SetTickStrings(strings);
    QCOMPARE(slider.tickPosition(), QSlider::TicksBelow);

    // Walk down from the top rank, so that every step changes the rank
    QList<int> reached;
    for (int rank = rankValues.size() - 1; rank >= 0; --rank) {
        slider.OnSetRankValue(rank);
        // Prepending turns the downward walk back into ascending order for the comparison.
        reached.prepend(slider.value());
        QCOMPARE(slider.GetCurTickString(), strings.at(rank));
    }
    QCOMPARE(reached, rankValues);
}

void tst_Slider::shouldSnapHostValueToNearestRank_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    QTest::addColumn<int>("rank");

    // Ranks of 0 to 10 in four: 0, 3, 6, 10.
    QTest::newRow("1 to 0") << 1 << 0 << 0;
    // 2 is one away from 3 but two away from 0, so the nearer rank wins even when it lies above.
    QTest::newRow("2 to 3") << 2 << 3 << 1;
    QTest::newRow("5 to 6") << 5 << 6 << 2;
    // 8 is two away from both 6 and 10, and the tie goes up.
    QTest::newRow("halfway 8 to the higher 10") << 8 << 10 << 3;
    QTest::newRow("maximum stays") << 10 << 10 << 3;
}

void tst_Slider::shouldSnapHostValueToNearestRank()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    QFETCH(int, rank);
    CRankSlider slider(Qt::Horizontal);
    slider.setRange(0, 10);
    const QStringList strings = FourRanks();
    slider.SetTickStrings(strings);
    // Both overloads write into one list, because two separate spies could not tell which signal
    // came first. The index is expected before its string.
    QStringList order;
    connect(&slider, qOverload<int>(&CRankSlider::SignalRankChanged), &slider,
            [&order](int r) { order << QString::number(r); });
    connect(&slider, qOverload<const QString&>(&CRankSlider::SignalRankChanged), &slider,
            [&order](const QString& s) { order << s; });

    // With the handle not held, the snap is finished when setValue returns, so no event processing
    // is needed before the checks.
    slider.setValue(value);

    QCOMPARE(slider.value(), snapped);
    QCOMPARE(slider.GetCurTickString(), strings.at(rank));
    // New strings already make rank 0 current, so going from 1 back to 0 changes no rank and
    // reports nothing. Setting 5 gives "2", then "high".
    const QStringList expected =
        rank == 0 ? QStringList() : QStringList{QString::number(rank), strings.at(rank)};
    QCOMPARE(order, expected);
}

void tst_Slider::shouldSnapDragOnlyAtRelease()
{
    QWidget window;
    auto* slider = new RankSliderProbe(Qt::Horizontal, &window);
    slider->setRange(0, 10);
    slider->setGeometry(10, 10, 300, 30);
    slider->SetTickStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    window.resize(320, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy rankSpy(slider, qOverload<int>(&CRankSlider::SignalRankChanged));

    // Given the handle grabbed
    const QRect handle = slider->SubControl(QStyle::SC_SliderHandle);
    QPoint pos = handle.center();
    QVERIFY(Press(slider, pos));
    QVERIFY(slider->isSliderDown());

    // When it is dragged until the value reads 8, halfway between the ranks 6 and 10
    const QRect groove = slider->SubControl(QStyle::SC_SliderGroove);
    // The handle's travel in pixels, from the first value to the last.
    const int span = groove.width() - handle.width();
    // With a range of 0 to 10, eight tenths of the travel should read 8: a travel of 280 pixels
    // gives a move of 224.
    pos.rx() += span * 8 / 10;
    SendMouse(slider, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
    // Styles round pixels to values differently, so the pointer is nudged one pixel at a time
    // until the value fits. The cap on steps keeps a slider that never reads 8 from hanging the
    // test; the check after the loop fails instead.
    for (int step = 0; step < span && slider->value() != 8; ++step) {
        pos.rx() += slider->value() < 8 ? 1 : -1;
        SendMouse(slider, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
    }
    QCOMPARE(slider->value(), 8);
    // Then the value moves freely and no rank is reported
    QCOMPARE(rankSpy.count(), 0);

    // and the release snaps to the higher rank
    Release(slider, pos);
    QCOMPARE(slider->value(), 10);
    // One report for the whole drag, although the pointer passed the ranks 3 and 6 on its way.
    QCOMPARE(rankSpy.count(), 1);
    QCOMPARE(rankSpy.at(0).at(0).toInt(), 3);
    QCOMPARE(slider->GetCurTickString(), QStringLiteral("d"));
}

void tst_Slider::shouldStepOneRankByKeyOrWheel_data()
{
    QTest::addColumn<int>("startRank");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wheelDelta");
    QTest::addColumn<int>("rank");

    // Ranks of 0 to 10 in four: 0, 3, 6, 10; a key of 0 stands for a wheel notch.
    QTest::newRow("right arrow") << 1 << int(Qt::Key_Right) << 0 << 2;
    QTest::newRow("up arrow") << 1 << int(Qt::Key_Up) << 0 << 2;
    QTest::newRow("left arrow") << 2 << int(Qt::Key_Left) << 0 << 1;
    QTest::newRow("down arrow") << 2 << int(Qt::Key_Down) << 0 << 1;
    // Paging also moves one rank. A page of 10 values, Qt's default, would run from the first rank
    // to the last in this range.
    QTest::newRow("page up") << 0 << int(Qt::Key_PageUp) << 0 << 1;
    QTest::newRow("page down") << 3 << int(Qt::Key_PageDown) << 0 << 2;
    QTest::newRow("right arrow at the last rank") << 3 << int(Qt::Key_Right) << 0 << 3;
    QTest::newRow("left arrow at the first rank") << 0 << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("home") << 2 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("end") << 1 << int(Qt::Key_End) << 0 << 3;
    // 120 is one notch of a common mouse wheel in the units of Qt's angle delta; a positive value
    // turns away from the user.
    QTest::newRow("wheel up") << 1 << 0 << 120 << 2;
    QTest::newRow("wheel down") << 1 << 0 << -120 << 0;
    QTest::newRow("wheel up at the last rank") << 3 << 0 << 120 << 3;
}

void tst_Slider::shouldStepOneRankByKeyOrWheel()
{
    QFETCH(int, startRank);
    QFETCH(int, key);
    QFETCH(int, wheelDelta);
    QFETCH(int, rank);
    CRankSlider slider(Qt::Horizontal);
    slider.setRange(0, 10);
    const QStringList strings = FourRanks();
    slider.SetTickStrings(strings);
    slider.OnSetRankValue(startRank);
    slider.resize(300, 30);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy rankSpy(&slider, qOverload<int>(&CRankSlider::SignalRankChanged));

    if (key) {
        QTest::keyClick(&slider, Qt::Key(key));
    } else {
        const QPoint pos = slider.rect().center();
        // The empty point is the pixel delta and the next one the angle delta, so the slider sees
        // a classic notched wheel, not a touchpad.
        QWheelEvent wheel(pos, slider.mapToGlobal(pos), QPoint(), QPoint(0, wheelDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&slider, &wheel);
    }

    const QList<int> ranks{0, 3, 6, 10};
    QCOMPARE(slider.GetCurTickString(), strings.at(rank));
    QCOMPARE(slider.value(), ranks.at(rank));
    // A step against either end reports nothing. A longer jump, such as Home from rank 2 to 0, is
    // reported once, without the rank in between.
    QCOMPARE(rankSpy.count(), rank == startRank ? 0 : 1);
}

void tst_Slider::shouldIgnoreTooFewTickStrings()
{
    CRankSlider slider(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.setValue(7);
    QSignalSpy rankSpy(&slider, qOverload<int>(&CRankSlider::SignalRankChanged));

    // One string leaves no interval between ranks to divide the range by, so the list is refused
    // and the ticks stay off. Two strings are enough for a list to be taken.
    slider.SetTickStrings({QStringLiteral("only")});

    QCOMPARE(slider.tickPosition(), QSlider::NoTicks);
    QCOMPARE(slider.GetCurTickString(), QString());
    QCOMPARE(rankSpy.count(), 0);
}

void tst_Slider::shouldBoundSnapWithoutStrings()
{
    CRankSlider slider(Qt::Horizontal);
    // The range lies above 0, so a result of 20 can come only from bounding to the minimum, not
    // from a default of 0.
    slider.setRange(20, 30);

    // Every snap asks for -1, which the range bounds
    slider.setValue(25);

    QCOMPARE(slider.value(), 20);
    QCOMPARE(slider.GetCurTickString(), QString());
}

void tst_Slider::shouldReturnToFirstRankOnNewStrings()
{
    CRankSlider slider(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.SetTickStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    slider.OnSetRankValue(2);
    QCOMPARE(slider.value(), 10);
    QSignalSpy rankSpy(&slider, qOverload<int>(&CRankSlider::SignalRankChanged));
    QSignalSpy stringSpy(&slider, qOverload<const QString&>(&CRankSlider::SignalRankChanged));

    // Unknown ranks and the current one change nothing
    slider.OnSetRankValue(3);
    // Three strings make 0 to 2 the known ranks, so 3 and -1 lie just past each end.
    slider.OnSetRankValue(-1);
    slider.OnSetRankValue(2);
    QCOMPARE(rankSpy.count(), 0);

    // The new list is shorter: the old rank 2 has no string in it. The slider goes back to rank 0,
    // taking the value from 10 to 0, and reports the change once with the new string.
    slider.SetTickStrings({QStringLiteral("x"), QStringLiteral("y")});

    QCOMPARE(slider.value(), 0);
    QCOMPARE(rankSpy.count(), 1);
    QCOMPARE(rankSpy.at(0).at(0).toInt(), 0);
    QCOMPARE(stringSpy.count(), 1);
    QCOMPARE(stringSpy.at(0).at(0).toString(), QStringLiteral("x"));
}

void tst_Slider::shouldShowRankStringAsTip()
{
    QWidget window;
    auto* slider = new CRankSlider(Qt::Horizontal, &window);
    slider->setRange(0, 10);
    slider->setGeometry(10, 10, 200, 30);
    slider->SetTickStrings({QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("High")});
    slider->SetToolTipVisible(true);
    window.resize(220, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(slider->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::processEvents();

    QCOMPARE(CToolTip::Text(), QStringLiteral("Low"));

    // 4 lies nearest to the middle rank
    slider->setValue(4);
    // Retries while events run, since the tip's text follows the value change later.
    QTRY_COMPARE(CToolTip::Text(), QStringLiteral("Normal"));
    QVERIFY(CToolTip::IsVisible());
}

void tst_Slider::shouldPaintRankStringsOnlyBelowWithThreeOrMore_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("painted");

    QTest::newRow("horizontal, three") << Qt::Horizontal << 3 << true;
    QTest::newRow("vertical, four") << Qt::Vertical << 4 << true;
    QTest::newRow("horizontal, two") << Qt::Horizontal << 2 << false;
}

void tst_Slider::shouldPaintRankStringsOnlyBelowWithThreeOrMore()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, count);
    QFETCH(bool, painted);
    const QColor textColor(255, 0, 0);
    QStringList strings;
    for (int rank = 0; rank < count; ++rank)
        strings << QStringLiteral("MM");

    // The same slider with the strings below and without a text position
    auto paint = [&](CRankSlider::TextPosition position) {
        // Built afresh for each image, so that the text position is the only difference between
        // the two. It is never shown; grab() renders it anyway.
        CRankSlider slider(orientation);
        slider.resize(orientation == Qt::Horizontal ? QSize(240, 50) : QSize(60, 200));
        slider.SetTickStrings(strings);
        slider.SetTextColor(textColor);
        slider.SetTextPosition(position);
        return slider.grab().toImage();
    };
    const QImage below = paint(CRankSlider::TextBelow);
    const QImage none = paint(CRankSlider::NoText);

    // With two strings the position makes no difference to the image. Those rows stop here, as
    // there is no text to locate.
    QCOMPARE(below != none, painted);
    if (!painted)
        return;
    // The text lies along the bottom edge (horizontal) or the right edge (vertical)
    const QRect ink = RedInk(below);
    QVERIFY(!ink.isEmpty());
    const int reach = orientation == Qt::Horizontal ? ink.bottom() : ink.right();
    const int edge = orientation == Qt::Horizontal ? below.height() : below.width();
    // The text must come within one line height of the edge: in an image 50 pixels high with a 16
    // pixel font, the lowest red pixel has to be at 34 or below that on screen.
    QVERIFY2(reach >= edge - QFontMetrics(QFont()).height(), qPrintable(QString::number(reach)));
}

void tst_Slider::shouldPaintFirstRankAtMinimumEnd_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("atLeft");

    QTest::newRow("left to right") << Qt::LeftToRight << false << true;
    // A right-to-left layout and an inverted appearance each move the minimum, and the first
    // string with it, to the right end.
    QTest::newRow("right to left") << Qt::RightToLeft << false << false;
    QTest::newRow("inverted") << Qt::LeftToRight << true << false;
}

void tst_Slider::shouldPaintFirstRankAtMinimumEnd()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, inverted);
    QFETCH(bool, atLeft);
    CRankSlider slider(Qt::Horizontal);
    slider.setLayoutDirection(direction);
    slider.setInvertedAppearance(inverted);
    slider.resize(300, 50);
    // Only rank 0 has ink
    slider.SetTickStrings({QStringLiteral("MMMM"), QString(), QString()});
    slider.SetTextColor(QColor(255, 0, 0));
    slider.SetTextPosition(CRankSlider::TextBelow);

    const QImage image = slider.grab().toImage();
    const QRect ink = RedInk(image);
    QVERIFY(!ink.isEmpty());
    // In an image 300 pixels wide the text must end before 100 or start after 200. Text drawn at
    // the middle rank would fail both ways.
    if (atLeft)
        QVERIFY2(ink.right() < image.width() / 3, qPrintable(QString::number(ink.right())));
    else
        QVERIFY2(ink.left() > image.width() * 2 / 3, qPrintable(QString::number(ink.left())));
}

void tst_Slider::shouldBuildSliderEditForm()
{
    CSliderLineEdit frame;

    // The object names are part of what is tested: the tests below reach the slider and the edit
    // by them, and after a renaming findChild would return null.
    QCOMPARE(frame.objectName(), QStringLiteral("UiSliderLineEditClass"));
    auto* slider = frame.findChild<CSlider*>(QStringLiteral("ptr_horizontal_slider_"));
    auto* edit = frame.findChild<CLineEdit*>(QStringLiteral("ptr_edit_"));
    auto* layout = frame.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QVERIFY(slider);
    QVERIFY(edit);
    QVERIFY(layout);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(edit->alignment(), Qt::AlignCenter);
    QCOMPARE(edit->maximumWidth(), 40);
    // The edit agrees with the slider from the start, before a host has set a range or a value.
    QCOMPARE(edit->text(), QString::number(slider->value()));
    QVERIFY(edit->validator());
}

void tst_Slider::shouldMoveSliderWhenNumberTyped()
{
    CSliderLineEdit frame;
    frame.SetRange(0, 100);
    auto* slider = frame.findChild<CSlider*>(QStringLiteral("ptr_horizontal_slider_"));
    auto* edit = frame.findChild<CLineEdit*>(QStringLiteral("ptr_edit_"));
    Erase(edit);
    QSignalSpy sliderSpy(slider, &QSlider::valueChanged);

    // The keys arrive one by one, so the slider goes to 4 and then to 42, and neither move sends
    // valueChanged.
    Type(edit, QStringLiteral("42"));

    QCOMPARE(frame.GetValue(), 42);
    QCOMPARE(edit->text(), QStringLiteral("42"));
    // The slider's own signal never ran back into the edit
    QCOMPARE(sliderSpy.count(), 0);
}

void tst_Slider::shouldShowSliderValueInEdit()
{
    CSliderLineEdit frame;
    frame.SetRange(0, 100);
    auto* slider = frame.findChild<CSlider*>(QStringLiteral("ptr_horizontal_slider_"));
    auto* edit = frame.findChild<CLineEdit*>(QStringLiteral("ptr_edit_"));

    // The user moves the slider with the keyboard
    slider->setFocus();
    // The other direction, from slider to edit. The slider starts at 0, so one page up leaves it
    // at exactly its page step.
    QTest::keyClick(slider, Qt::Key_PageUp);

    QCOMPARE(edit->text(), QString::number(slider->value()));
    QCOMPARE(slider->value(), slider->pageStep());
}

void tst_Slider::shouldAcceptOnlyNumbersInRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // 1 and 15 fit, but 150 is above 100, so the last key is dropped and the slider keeps the 15
    // it already had.
    QTest::newRow("digit beyond the maximum refused") << 0 << 100 << "150" << "15" << 15;
    QTest::newRow("letters refused") << 0 << 100 << "4x2" << "42" << 42;
    // A minus alone may be the start of a number, so it stays in the edit, while the slider keeps
    // the 0 it got when the edit was emptied.
    QTest::newRow("lone minus with a negative minimum") << -10 << 10 << "-" << "-" << 0;
    QTest::newRow("negative number") << -10 << 10 << "-7" << "-7" << -7;
    QTest::newRow("minus refused without negatives") << 0 << 10 << "-" << "" << 0;
}

void tst_Slider::shouldAcceptOnlyNumbersInRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, value);
    CSliderLineEdit frame;
    frame.SetRange(minimum, maximum);
    auto* edit = frame.findChild<CLineEdit*>(QStringLiteral("ptr_edit_"));
    Erase(edit);

    Type(edit, typed);

    QCOMPARE(edit->text(), text);
    QCOMPARE(frame.GetValue(), value);
}

void tst_Slider::shouldSetSliderNearZeroWhenEditEmptied_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    // An empty edit stands for 0, bounded to the range. Where 0 is allowed the text stays empty;
    // otherwise the nearest end is taken and written back, 10 for 10 to 100 and -10 for -100 to
    // -10.
    QTest::newRow("zero in the range") << -5 << 100 << 0 << "";
    QTest::newRow("range above zero") << 10 << 100 << 10 << "10";
    QTest::newRow("range below zero") << -100 << -10 << -10 << "-10";
}

void tst_Slider::shouldSetSliderNearZeroWhenEditEmptied()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, text);
    CSliderLineEdit frame;
    frame.SetMinimum(minimum);
    frame.SetMaximum(maximum);
    QCOMPARE(frame.Minimum(), minimum);
    QCOMPARE(frame.Maximum(), maximum);
    // Starts at the maximum, so in the first two rows the value has to move for the test to pass.
    // In the third the maximum, -10, is already the expected end.
    frame.SetValue(maximum);
    auto* edit = frame.findChild<CLineEdit*>(QStringLiteral("ptr_edit_"));

    Erase(edit);

    QCOMPARE(frame.GetValue(), value);
    QCOMPARE(edit->text(), text);
}

void tst_Slider::shouldSetValueBoundedAndSilently()
{
    CSliderLineEdit frame;
    frame.SetRange(0, 50);
    auto* slider = frame.findChild<CSlider*>(QStringLiteral("ptr_horizontal_slider_"));
    auto* edit = frame.findChild<CLineEdit*>(QStringLiteral("ptr_edit_"));
    QSignalSpy sliderSpy(slider, &QSlider::valueChanged);
    QSignalSpy editSpy(edit, &QLineEdit::textChanged);

    // A value set by the host is bounded to 50 in both the slider and the edit. Neither sends its
    // change signal, so a host that sets the value gets no echo back.
    frame.SetValue(80);

    QCOMPARE(frame.GetValue(), 50);
    QCOMPARE(edit->text(), QStringLiteral("50"));
    QCOMPARE(sliderSpy.count(), 0);
    QCOMPARE(editSpy.count(), 0);
}

void tst_Slider::shouldMakeEditReadOnly()
{
    CSliderLineEdit frame;
    auto* edit = frame.findChild<CLineEdit*>(QStringLiteral("ptr_edit_"));

    // Disabling goes through the read-only flag, so the test looks at isReadOnly(), and it
    // switches back to show that the change can be undone.
    frame.SetEditEnable(false);
    QVERIFY(edit->isReadOnly());
    frame.SetEditEnable(true);
    QVERIFY(!edit->isReadOnly());
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_Slider)
#include "tst_Slider.moc"
