/*
 * Drives the toolkit's tool buttons with mouse, hover, enter and tool-tip events and checks the
 * signals, icons, style sheets and tips that come of them. Click tests send their events straight
 * to the widget through SendMouse and read back the accepted flag, while the hover tests move the
 * cursor over a shown window held by HoverFixture. That fixture has to be made ready before use,
 * since the window must be exposed and the cursor parked before the spies count. Functions ending
 * in _data feed rows to the test of the same name. Several tests depend on real waiting times, so
 * the order of moves, timers and waits matters.
 */
#include "Button/BorderImageToolButton.h"
#include "Button/DelayMouseEnterToolButton.h"
#include "Button/IconStatusButton.h"
#include "Button/ToolButton.h"
#include "Button/ToolPushButton.h"

#include "StateIcons.h"

#include <QtTest/QtTest>
#include <QtWidgets/QToolTip>

#include <memory>

using namespace TalvoGUIToolkit;
using StateIcons::GiveStateIcons;
using StateIcons::IconRole;

namespace {

// The hover delay of CDelayMouseEnterToolButton.
constexpr int kHoverDelay = 500;

// Sends one mouse event as the window system would and tells whether the widget accepted it.
bool SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos = QPoint(5, 5))
{
    // Qt gives the buttons still held after the event, so a release of the left button carries
    // none and a press carries the left one.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
    // The flag is read from the event because sendEvent returns whether the event was handled,
    // which is a different thing. Qt passes an ignored mouse event on to the parent widget, so the
    // result is the button's own answer only for a button without a parent, as in the tests that
    // use this.
    return event.isAccepted();
}

// A press and a release; true when both were taken.
bool Click(QWidget* widget)
{
    // Both events are sent before the results are combined. Joining the two calls with && would
    // skip the release after a refused press.
    const bool pressed = SendMouse(widget, QEvent::MouseButtonPress);
    const bool released = SendMouse(widget, QEvent::MouseButtonRelease);
    return pressed && released;
}

// Turns a class name from a data row into a new button, which the caller owns. Test rows can hold
// a string but not a type, hence the lookup. An unknown name gives null.
CToolButton* CreateToolButton(const QString& className)
{
    if (className == QLatin1String("CToolButton"))
        return new CToolButton;
    if (className == QLatin1String("CBorderImageToolButton"))
        return new CBorderImageToolButton;
    if (className == QLatin1String("CDelayMouseEnterToolButton"))
        return new CDelayMouseEnterToolButton;
    if (className == QLatin1String("CIconStatusButton"))
        return new CIconStatusButton;
    return nullptr;
}

// The tool-tip window Qt shows, if any.
QWidget* ToolTipWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // QTipLabel is private to Qt, so it can be recognised only by its class name. The
        // visibility test passes over a label that exists but is hidden.
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// A window with a tool button inside it, away from the window's edges, and spies on the button.
struct HoverFixture
{
    HoverFixture()
        : button(new CDelayMouseEnterToolButton(&window))
        , enterSpy(button, &CDelayMouseEnterToolButton::SignalMouseEnter)
        , leaveSpy(button, &CDelayMouseEnterToolButton::SignalMouseLeave)
    {
        window.resize(200, 200);
        // The button covers x 50 to 89 and y 50 to 79 of the window. The tests rely on this: (60,
        // 60) and (70, 65) lie on it, (10, 10) and (150, 150) lie off it.
        button->setGeometry(50, 50, 40, 30);
        window.show();
    }

    // Exposed, with the cursor parked off the button and the spies empty.
    bool Ready()
    {
        // Returns false instead of using QVERIFY, which can only leave a function returning void.
        // Each test wraps the call in its own QVERIFY.
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QTest::mouseMove(&window, QPoint(10, 10));
        // Cleared after the move, so that signals caused by a cursor that happened to lie on the
        // button when the window appeared are not counted.
        enterSpy.clear();
        leaveSpy.clear();
        return true;
    }

    // The order of these members matters: they are initialised from top to bottom, the button
    // needs the window as its parent and the spies need the button. On destruction the spies go
    // first, then the window deletes the button as its child.
    QWidget window;
    CDelayMouseEnterToolButton* button;
    QSignalSpy enterSpy;
    QSignalSpy leaveSpy;
};

} // namespace

// Qt Test runs the private slots as tests in the order of declaration, except for cleanup and the
// _data functions, which it calls around them.
class tst_ToolButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void shouldSwallowClicksInsideGuardInterval();
    void shouldClickEveryTimeWithGuardOff();
    void shouldKeepExtraWidgetAndVisibleProperty();
    void shouldShowToolTipAtCursor_data();
    void shouldShowToolTipAtCursor();

    void shouldPadAroundBorderImage_data();
    void shouldPadAroundBorderImage();

    void shouldReportOnlyLeaveWhenLeftBeforeDelay();
    void shouldReportEnterOnceAfterDelay();
    void shouldNotReportEnterWhenCursorIsGoneAtDelay();
    void shouldTellWhetherCursorIsIn_data();
    void shouldTellWhetherCursorIsIn();

    void shouldPickStateIconByEvent_data();
    void shouldPickStateIconByEvent();
    void shouldKeepIconOfStateBeforeClick();
    void shouldShowDisabledIconAtOnce();
};

// Runs after each test and each data row. The tool tip is shared by the whole process, so one left
// showing could be mistaken for the next row's.
void tst_ToolButton::cleanup()
{
    QToolTip::hideText();
}

void tst_ToolButton::shouldSwallowClicksInsideGuardInterval()
{
    constexpr int interval = 1000;
    CToolButton button;
    button.resize(30, 30);
    button.SetClickIntervalEnable(true);
    button.SetClickInterval(interval);
    QSignalSpy clickedSpy(&button, &QToolButton::clicked);

    // Given a click
    QVERIFY(Click(&button));
    // Started just after the first click, so the last wait is shortened by the time already spent.
    // If 310 ms have passed, it lasts 890 ms, which ends beyond the guard of 1000 ms.
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QCOMPARE(clickedSpy.count(), 1);

    // When clicked again 300 ms later, the press and the release are ignored
    QTest::qWait(300);
    QVERIFY(!SendMouse(&button, QEvent::MouseButtonPress));
    QVERIFY(!SendMouse(&button, QEvent::MouseButtonRelease));
    QCOMPARE(clickedSpy.count(), 1);

    // and a click 1200 ms after the first counts again
    QTest::qWait(qMax<qint64>(0, 1200 - sinceFirst.elapsed()));
    QVERIFY(Click(&button));
    QCOMPARE(clickedSpy.count(), 2);
}

void tst_ToolButton::shouldClickEveryTimeWithGuardOff()
{
    CToolButton button;
    button.resize(30, 30);
    // Setting an interval does not switch the guard on. The three clicks below follow one another
    // far faster than 1000 ms and all count.
    button.SetClickInterval(1000);
    QSignalSpy clickedSpy(&button, &QToolButton::clicked);

    for (int i = 0; i < 3; ++i)
        QVERIFY(Click(&button));
    QCOMPARE(clickedSpy.count(), 3);

    // Switched on and off again, the guard started by a click no longer applies
    button.SetClickIntervalEnable(true);
    // This fourth click starts a guard of 1000 ms. The fifth comes well inside it and still counts
    // because the guard is off by then, which makes 3 + 1 + 1 = 5.
    QVERIFY(Click(&button));
    button.SetClickIntervalEnable(false);
    QVERIFY(Click(&button));
    QCOMPARE(clickedSpy.count(), 5);
}

void tst_ToolButton::shouldKeepExtraWidgetAndVisibleProperty()
{
    QWidget window;
    auto* button = new CToolButton(&window);
    QCOMPARE(button->GetExtraWidget(), nullptr);
    auto* extra = new QWidget;
    button->SetExtraWidget(extra);
    QCOMPARE(button->GetExtraWidget(), extra);
    // The host's widget is not owned: deleting it leaves no dangling pointer behind.
    delete extra;
    QCOMPARE(button->GetExtraWidget(), nullptr);

    // Showing the window also shows the button, which was created inside it beforehand and never
    // hidden.
    window.show();
    QVERIFY(button->property("visible").toBool());
    // Written by name and then checked through isVisible(), because setProperty would quietly
    // store an unknown name as a dynamic property without hiding anything.
    button->setProperty("visible", false);
    QVERIFY(!button->isVisible());

    button->setIconSize(QSize(20, 18));
    QCOMPARE(button->iconSize(), QSize(20, 18));
}

void tst_ToolButton::shouldShowToolTipAtCursor_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("shown");

    QTest::newRow("CToolButton") << QStringLiteral("CToolButton") << true;
    QTest::newRow("CBorderImageToolButton") << QStringLiteral("CBorderImageToolButton") << true;
    QTest::newRow("CDelayMouseEnterToolButton") << QStringLiteral("CDelayMouseEnterToolButton") << true;
    QTest::newRow("CIconStatusButton shows none") << QStringLiteral("CIconStatusButton") << false;
}

void tst_ToolButton::shouldShowToolTipAtCursor()
{
    QFETCH(QString, className);
    QFETCH(bool, shown);

    // Given a button far from the cursor
    const std::unique_ptr<CToolButton> button(CreateToolButton(className));
    button->setToolTip(QStringLiteral("A tip"));
    button->setGeometry(500, 400, 30, 30);
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    const QPoint cursor(100, 100);
    QCursor::setPos(cursor);

    // When the tool-tip event arrives
    if (shown && QGuiApplication::platformName() == QLatin1String("offscreen"))
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    // The event's own position is on the button, around (505, 405) on the screen. A tip placed
    // from the event instead of the cursor would therefore fail the distance check below.
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    // The event must count as handled in every row, also for the class that shows no tip.
    QVERIFY(QCoreApplication::sendEvent(button.get(), &event));

    // Then the tip shows at the cursor, not at the button
    QCOMPARE(QToolTip::isVisible(), shown);
    if (!shown)
        return;
    QCOMPARE(QToolTip::text(), QStringLiteral("A tip"));
    const QWidget* tip = ToolTipWindow();
    QVERIFY(tip);
    // Qt sets a tip slightly off the point it is given, so some distance is allowed. A tip at
    // (102, 116) is 2 + 16 = 18 away and passes, while one near the button would be about 700
    // away.
    QVERIFY2((tip->pos() - cursor).manhattanLength() <= 40, qPrintable(QStringLiteral("tip at %1, %2")
                                                                           .arg(tip->x())
                                                                           .arg(tip->y())));
}

void tst_ToolButton::shouldPadAroundBorderImage_data()
{
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");

    // Padding is half the room left on each axis, rounded down and never below 0. Here (40 - 24) /
    // 2 = 8 and (30 - 24) / 2 = 3; with the odd size, 17 / 2 and 7 / 2 give 8 and 3 again.
    QTest::newRow("smaller box") << QSize(40, 30) << QSize(24, 24) << 8 << 3;
    QTest::newRow("larger box") << QSize(40, 30) << QSize(50, 50) << 0 << 0;
    QTest::newRow("odd room rounds down") << QSize(41, 31) << QSize(24, 24) << 8 << 3;
    QTest::newRow("equal box") << QSize(40, 30) << QSize(40, 30) << 0 << 0;
    // The axes are independent: 40 - 50 is negative and gives 0, while (30 - 20) / 2 gives 5.
    QTest::newRow("wider only") << QSize(40, 30) << QSize(50, 20) << 0 << 5;
}

void tst_ToolButton::shouldPadAroundBorderImage()
{
    QFETCH(QSize, buttonSize);
    QFETCH(QSize, boxSize);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);

    CBorderImageToolButton button;
    button.resize(buttonSize);
    button.SetBorderImageSize(boxSize);

    // The sheet is compared as text, so its spacing and the order of its properties count too. One
    // arg() call fills both places of the same number.
    const QString expected = QStringLiteral("QToolButton{padding-left: %1px; padding-right: %1px; "
                                            "padding-top: %2px; padding-bottom: %2px;}")
                                 .arg(horizontal)
                                 .arg(vertical);
    QCOMPARE(button.styleSheet(), expected);

    // A later resize keeps the padding
    button.resize(buttonSize * 2);
    // At twice the size, the first row would have given 28 and 18 if the padding were worked out
    // anew.
    QCOMPARE(button.styleSheet(), expected);
}

void tst_ToolButton::shouldReportOnlyLeaveWhenLeftBeforeDelay()
{
    HoverFixture fixture;
    QVERIFY(fixture.Ready());

    // Given the cursor on the button for 300 ms
    QTest::mouseMove(&fixture.window, QPoint(60, 60));
    // Without this check the test could pass for the wrong reason, as a button never entered
    // reports no enter either.
    QVERIFY(fixture.button->underMouse());
    QTest::qWait(300);
    QTest::mouseMove(&fixture.window, QPoint(150, 150));

    // Then only the leave is reported, also after the delay
    QCOMPARE(fixture.leaveSpy.count(), 1);
    // Together with the 300 ms before it this makes 800 ms since entering, so a delay still
    // running after the leave would have ended and shown up in the spy.
    QTest::qWait(kHoverDelay);
    QCOMPARE(fixture.enterSpy.count(), 0);
    QCOMPARE(fixture.leaveSpy.count(), 1);
}

void tst_ToolButton::shouldReportEnterOnceAfterDelay()
{
    // Coarse timers may fire up to 5 % early.
    constexpr int earliest = kHoverDelay * 95 / 100;
    HoverFixture fixture;
    QVERIFY(fixture.Ready());

    // Given the cursor kept on the button
    QTest::mouseMove(&fixture.window, QPoint(60, 60));
    QElapsedTimer sinceEnter;
    sinceEnter.start();
    // A move within the button must not lead to a second enter.
    QTest::mouseMove(&fixture.window, QPoint(70, 65));

    // Then one enter, the hover delay after entering
    QTRY_COMPARE_WITH_TIMEOUT(fixture.enterSpy.count(), 1, kHoverDelay + 1000);
    // The bound is 500 * 95 / 100 = 475 ms.
    QVERIFY2(sinceEnter.elapsed() >= earliest, qPrintable(QString::number(sinceEnter.elapsed())));
    // Waits one more full delay to catch a repeated report.
    QTest::qWait(kHoverDelay);
    QCOMPARE(fixture.enterSpy.count(), 1);
    QCOMPARE(fixture.leaveSpy.count(), 0);
}

void tst_ToolButton::shouldNotReportEnterWhenCursorIsGoneAtDelay()
{
    HoverFixture fixture;
    QVERIFY(fixture.Ready());

    // Given an enter whose leave never comes, with the cursor off the button
    QEvent enter(QEvent::Enter);
    // Sent directly, so the real cursor stays at (10, 10) where Ready() left it. The enter can be
    // held back only by looking at the cursor when the delay ends.
    QCoreApplication::sendEvent(fixture.button, &enter);

    // Then the delay ends without an enter
    QTest::qWait(kHoverDelay + 300);
    QCOMPARE(fixture.enterSpy.count(), 0);
}

void tst_ToolButton::shouldTellWhetherCursorIsIn_data()
{
    QTest::addColumn<QPoint>("pos"); // in the button's coordinates
    QTest::addColumn<bool>("in");

    QTest::newRow("centre") << QPoint(20, 15) << true;
    QTest::newRow("top-left corner") << QPoint(0, 0) << true;
    // The button is 40 by 30, so its last pixel is (39, 29); x = 40 is already outside.
    QTest::newRow("bottom-right corner") << QPoint(39, 29) << true;
    QTest::newRow("right of it") << QPoint(40, 15) << false;
    QTest::newRow("above it") << QPoint(20, -1) << false;
}

void tst_ToolButton::shouldTellWhetherCursorIsIn()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, in);

    HoverFixture fixture;
    QVERIFY(fixture.Ready());
    // No events are processed between this line and the next, so the answer has to come from the
    // cursor position and not from an earlier enter or leave.
    QCursor::setPos(fixture.button->mapToGlobal(pos));
    QCOMPARE(fixture.button->IsMouseIn(), in);
}

void tst_ToolButton::shouldPickStateIconByEvent_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("underMouse");
    QTest::addColumn<QString>("icon");

    const QEvent::Type press = QEvent::MouseButtonPress;
    QTest::newRow("press") << press << true << false << true << "pressed";
    QTest::newRow("press, checked") << press << true << true << true << "checkedPressed";
    // Here "none" means that the event leaves the cleared icon alone. A disabled button does not
    // react to a press or a hover enter, whereas the events listed below do give it its disabled
    // icon.
    QTest::newRow("press, disabled") << press << false << false << true << "none";
    QTest::newRow("hover enter") << QEvent::HoverEnter << true << false << true << "hover";
    QTest::newRow("hover enter, checked") << QEvent::HoverEnter << true << true << true << "checkedHover";
    QTest::newRow("hover enter, disabled") << QEvent::HoverEnter << false << true << true << "none";

    // The other events pick by the enabled, checked and under-mouse states.
    const QList<QPair<QEvent::Type, const char*>> updating = {
        {QEvent::MouseButtonRelease, "release"}, {QEvent::Show, "show"},
        {QEvent::PaletteChange, "palette change"}, {QEvent::FontChange, "font change"},
        {QEvent::EnabledChange, "enabled change"}, {QEvent::HoverLeave, "hover leave"},
    };
    // Six rows for each of the six events. Being disabled outranks being under the mouse, which is
    // why the disabled row keeps the mouse over the button.
    for (const auto& event : updating) {
        QTest::addRow("%s, under the mouse", event.second) << event.first << true << false << true << "hover";
        QTest::addRow("%s, checked, under the mouse", event.second)
            << event.first << true << true << true << "checkedHover";
        QTest::addRow("%s, away", event.second) << event.first << true << false << false << "normal";
        QTest::addRow("%s, checked, away", event.second) << event.first << true << true << false << "checkedNormal";
        QTest::addRow("%s, disabled", event.second) << event.first << false << false << true << "disabled";
        QTest::addRow("%s, checked, disabled", event.second)
            << event.first << false << true << false << "checkedDisabled";
    }
}

void tst_ToolButton::shouldPickStateIconByEvent()
{
    QFETCH(QEvent::Type, type);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(bool, underMouse);
    QFETCH(QString, icon);

    // Given a button in that state showing none of its icons
    CIconStatusButton button;
    button.resize(30, 30);
    GiveStateIcons(&button);
    button.setCheckable(true);
    button.setChecked(checked);
    button.setEnabled(enabled);
    // underMouse() reads this attribute, so the state can be set without showing the button or
    // moving the cursor.
    button.setAttribute(Qt::WA_UnderMouse, underMouse);
    // Must come after the state is set: setEnabled(false) itself sends an EnabledChange, which
    // picks an icon. Clearing last ensures that the icon found at the end came from the event
    // under test.
    button.setIcon(QIcon());

    // When the event arrives
    std::unique_ptr<QEvent> event;
    // Qt casts mouse and hover events to their own classes by type, so these cannot be plain
    // QEvents. The release comes without a press and thus does not toggle the button, leaving the
    // checked state as the row set it.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        event.reset(new QMouseEvent(type, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)), Qt::LeftButton, buttons,
                                    Qt::NoModifier));
    } else if (type == QEvent::HoverEnter || type == QEvent::HoverLeave) {
        event.reset(new QHoverEvent(type, QPoint(5, 5), QPoint(-1, -1)));
    } else {
        event.reset(new QEvent(type));
    }
    QCoreApplication::sendEvent(&button, event.get());

    // Then the icon of that state
    QCOMPARE(IconRole(button), icon);
}

void tst_ToolButton::shouldKeepIconOfStateBeforeClick()
{
    HoverFixture fixture;
    QVERIFY(fixture.Ready());
    auto* button = new CIconStatusButton(&fixture.window);
    // Clear of the fixture's own button, which ends at x 89 and y 79. Of the points used below,
    // (110, 110) is on this button and (190, 190) is off it.
    button->setGeometry(100, 100, 30, 30);
    button->setCheckable(true);
    GiveStateIcons(button);
    // Needed because a child added to a window that is already visible stays hidden until shown.
    button->show();
    QTest::mouseMove(&fixture.window, QPoint(110, 110));
    QVERIFY(button->underMouse());

    // A click checks the button, but the icon stays that of the unchecked state
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(button->isChecked());
    // The release picks the icon while the button is still unchecked, and the toggle that follows
    // picks none.
    QCOMPARE(IconRole(*button), QStringLiteral("hover"));

    // until the next event of the list
    QTest::mouseMove(&fixture.window, QPoint(190, 190));
    // Leaving picks again, now from a button that is checked and no longer under the mouse.
    QCOMPARE(IconRole(*button), QStringLiteral("checkedNormal"));
}

void tst_ToolButton::shouldShowDisabledIconAtOnce()
{
    CIconStatusButton button;
    GiveStateIcons(&button);
    // Set by hand and kept throughout, so the disabled icon has to win over hovering, and hovering
    // counts again once the button is enabled.
    button.setAttribute(Qt::WA_UnderMouse, true);

    // Disabled: the disabled icon with no wait for the event queue
    button.setEnabled(false);
    QCOMPARE(IconRole(button), QStringLiteral("disabled"));

    // and hovering it changes nothing
    QHoverEvent hover(QEvent::HoverEnter, QPoint(5, 5), QPoint(-1, -1));
    QCoreApplication::sendEvent(&button, &hover);
    QCOMPARE(IconRole(button), QStringLiteral("disabled"));

    button.setCheckable(true);
    button.setChecked(true);
    // Enabling is what picks the new icon, from the checked state set just before and the
    // attribute set at the start.
    button.setEnabled(true);
    QCOMPARE(IconRole(button), QStringLiteral("checkedHover"));
}

// Creates the QApplication that widgets need and runs the tests. The moc output is included
// afterwards because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_ToolButton)
#include "tst_ToolButton.moc"
