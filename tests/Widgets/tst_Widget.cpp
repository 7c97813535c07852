/*
 * Exercises how CWidget turns pointer input on its border band into resizing, and how screens are
 * found for points and window corners. A left press on the band is withheld from Qt and posted
 * back as a non-client press with a hit code; a non-client press in turn posts a size command; a
 * move picks the cursor. Some tests hand messages straight to the widget through
 * ProbeWidget::Send, others send Qt mouse events to a shown window, and both read the outcome from
 * the recorded posts, press count and cursor. The screen tests use a layout of two monitors.
 */
#include "Widgets/DesktopWidget.h"
#include "Widgets/Widget.h"

#include "ScopedScreens.h"

#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

// Doubles as the hit code expected from OnNcHitTest off the border and as the mark in the tables
// for "no message".
constexpr unsigned int kNoPost = 1; // the client-area hit code: nothing is posted

// Packs x into the low and y into the high 16 bits: (2, 96) gives 0x00600002. The masks keep a
// negative coordinate within its own half, so x = -1 becomes 0xFFFF and leaves y intact.
qintptr LParam(int x, int y)
{
    return static_cast<qintptr>((static_cast<unsigned int>(y & 0xFFFF) << 16) | static_cast<unsigned int>(x & 0xFFFF));
}

CWidgetMessage Message(unsigned int message, int x, int y, quintptr wParam = 0)
{
    CWidgetMessage msg;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = LParam(x, y);
    return msg;
}

// Opens the protocol to the test and records what it posts and which presses reach Qt.
class ProbeWidget : public CWidget
{
public:
    // The sink records posts instead of letting them be carried out, so tests can inspect them.
    // The 100 x 100 size is the base of the positions in the tables: 96 is 4 pixels short of the
    // far edge.
    explicit ProbeWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags())
        : CWidget(parent, f)
    {
        SetPostSink([this](const CWidgetMessage& msg) { posted.append(msg); });
        resize(100, 100);
    }

    using CWidget::nativeEvent;
    using CWidget::OnNcHitTest;
    using CWidget::SetPostSink;
    using CWidget::winEvent;

    // Calls winEvent directly, without a shown window or an event loop, and answers whether the
    // widget consumed the message.
    bool Send(unsigned int message, int x, int y, quintptr wParam = 0)
    {
        CWidgetMessage msg = Message(message, x, y, wParam);
        long result = 0;
        return winEvent(&msg, &result);
    }

    // In the order of posting, and not cleared between steps, so a later size check covers the
    // earlier posts too.
    QVector<CWidgetMessage> posted;
    int presses = 0;

protected:
    // Runs for a press that was let through, whichever button it was; a count of 0 after a click
    // shows that the press was withheld.
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        CWidget::mousePressEvent(event);
    }
};

} // namespace

// A slot ending in _data is not a test itself: Qt Test calls it to fill the table, then runs the
// slot of the same name once for each row.
class tst_Widget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressShouldPostHitCodeOnBorders_data();
    void pressShouldPostHitCodeOnBorders();
    void nonClientPressShouldPostSizeCommand_data();
    void nonClientPressShouldPostSizeCommand();
    void moveShouldChooseCursorOnBorders_data();
    void moveShouldChooseCursorOnBorders();
    void moveInsideFromStartShouldSetNoCursor();
    void shouldLeaveEverythingToQtWhenNotResizable();
    void nativeEventShouldOnlyReadOwnMessages();
    void framelessWindowShouldResizeFromQtMouseEvents();
    void framelessWindowShouldLeavePressesOffBorderToQt();
    void platformSinkShouldTakeBorderPressFromQt();
    void childWidgetShouldNotStealPressesNearItsEdges();
    void framedWindowShouldLeaveBordersToSystem();
    void onScreenClickedShouldSpanScreensUnderCorners_data();
    void onScreenClickedShouldSpanScreensUnderCorners();
    void screenNumberShouldFindScreenOfPoint_data();
    void screenNumberShouldFindScreenOfPoint();
};

void tst_Widget::pressShouldPostHitCodeOnBorders_data()
{
    // The values streamed into a row must have exactly the column's type, hence the u suffix on
    // the numbers below.
    QTest::addColumn<unsigned int>("border");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<unsigned int>("hit");

    // The band includes the pixel at the margin itself: with a margin of 4, x = 4 is on the border
    // and x = 5 is not.
    QTest::newRow("left band, last pixel") << 4u << QPoint(4, 50) << 10u;
    QTest::newRow("just inside the left band") << 4u << QPoint(5, 50) << kNoPost;
    QTest::newRow("left edge") << 4u << QPoint(0, 50) << 10u;
    QTest::newRow("right") << 4u << QPoint(96, 50) << 11u;
    QTest::newRow("top") << 4u << QPoint(50, 4) << 12u;
    // Where two bands overlap, the corner code must win over those of both edges.
    QTest::newRow("top left") << 4u << QPoint(2, 2) << 13u;
    QTest::newRow("top right") << 4u << QPoint(96, 2) << 14u;
    QTest::newRow("bottom") << 4u << QPoint(50, 96) << 15u;
    QTest::newRow("bottom left") << 4u << QPoint(2, 96) << 16u;
    QTest::newRow("bottom right") << 4u << QPoint(96, 96) << 17u;
    QTest::newRow("centre") << 4u << QPoint(50, 50) << kNoPost;
    // The band ends with the widget: 150 lies beyond the width of 100 and must not count as the
    // right border.
    QTest::newRow("past the right edge") << 4u << QPoint(150, 50) << kNoPost;
    QTest::newRow("wider margin, inside it") << 10u << QPoint(10, 50) << 10u;
    QTest::newRow("wider margin, past it") << 10u << QPoint(11, 50) << kNoPost;
    // A margin of 0 still leaves the outermost pixel as a border, so it does not switch resizing
    // off.
    QTest::newRow("no margin, on the edge") << 0u << QPoint(50, 0) << 12u;
}

void tst_Widget::pressShouldPostHitCodeOnBorders()
{
    QFETCH(unsigned int, border);
    QFETCH(QPoint, pos);
    QFETCH(unsigned int, hit);

    // Given a 100 x 100 widget with the border band under test
    ProbeWidget widget;
    // The other tests keep the default width and rely on it covering the outer pixels they use,
    // such as 2 and 96.
    widget.setMargin(border);

    // When the left button goes down
    const bool consumed = widget.Send(CWidgetMessage::LButtonDown, pos.x(), pos.y());

    // Then a border press is posted back as a non-client press and hidden from Qt
    QCOMPARE(widget.OnNcHitTest(pos.x(), pos.y()), hit);
    if (hit == kNoPost) {
        QVERIFY(!consumed);
        QVERIFY(widget.posted.isEmpty());
        return;
    }
    QVERIFY(consumed);
    QCOMPARE(widget.posted.size(), 1);
    // Compared with a literal instead of a CWidgetMessage constant, so a change to the constant's
    // value would be noticed here.
    QCOMPARE(widget.posted.at(0).message, 0x00A1u);
    QCOMPARE(widget.posted.at(0).wParam, quintptr(hit));
    QCOMPARE(widget.posted.at(0).lParam, LParam(pos.x(), pos.y()));
}

void tst_Widget::nonClientPressShouldPostSizeCommand_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<quintptr>("command");

    // The command is 0xF000 plus the hit code less 9: left is 10 and gives 0xF001, bottom right is
    // 17 and gives 0xF008.
    QTest::newRow("left") << QPoint(1, 50) << quintptr(0xF001);
    QTest::newRow("right") << QPoint(99, 50) << quintptr(0xF002);
    QTest::newRow("top") << QPoint(50, 1) << quintptr(0xF003);
    QTest::newRow("top left") << QPoint(1, 1) << quintptr(0xF004);
    QTest::newRow("top right") << QPoint(99, 1) << quintptr(0xF005);
    QTest::newRow("bottom") << QPoint(50, 99) << quintptr(0xF006);
    QTest::newRow("bottom left") << QPoint(1, 99) << quintptr(0xF007);
    QTest::newRow("bottom right") << QPoint(99, 99) << quintptr(0xF008);
    // A command of 0 marks a row in which nothing may be posted.
    QTest::newRow("client area") << QPoint(50, 50) << quintptr(0);
}

void tst_Widget::nonClientPressShouldPostSizeCommand()
{
    QFETCH(QPoint, pos);
    QFETCH(quintptr, command);

    // The 13 sent below is the top-left code; a widget that relied on it would post 0xF004 in each
    // row, whatever the position.
    ProbeWidget widget;
    // wParam is ignored: the hit code is computed again from the position.
    const bool consumed = widget.Send(CWidgetMessage::NcLButtonDown, pos.x(), pos.y(), 13);

    // Unlike a client press on the border, this message is not consumed even when a command is
    // posted.
    QVERIFY(!consumed);
    if (command == 0) {
        QVERIFY(widget.posted.isEmpty());
        return;
    }
    QCOMPARE(widget.posted.size(), 1);
    QCOMPARE(widget.posted.at(0).message, 0x0112u);
    QCOMPARE(widget.posted.at(0).wParam, command);
    QCOMPARE(widget.posted.at(0).lParam, LParam(pos.x(), pos.y()));
}

void tst_Widget::moveShouldChooseCursorOnBorders_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<Qt::CursorShape>("shape");

    // Opposite corners share a diagonal cursor, so four shapes serve the eight border parts.
    QTest::newRow("bottom left") << QPoint(2, 96) << Qt::SizeBDiagCursor;
    QTest::newRow("top right") << QPoint(96, 2) << Qt::SizeBDiagCursor;
    QTest::newRow("bottom right") << QPoint(96, 96) << Qt::SizeFDiagCursor;
    QTest::newRow("top left") << QPoint(2, 2) << Qt::SizeFDiagCursor;
    QTest::newRow("left") << QPoint(2, 50) << Qt::SizeHorCursor;
    QTest::newRow("right") << QPoint(96, 50) << Qt::SizeHorCursor;
    QTest::newRow("top") << QPoint(50, 2) << Qt::SizeVerCursor;
    QTest::newRow("bottom") << QPoint(50, 96) << Qt::SizeVerCursor;
}

void tst_Widget::moveShouldChooseCursorOnBorders()
{
    QFETCH(QPoint, pos);
    QFETCH(Qt::CursorShape, shape);

    ProbeWidget widget;
    // The move is not consumed even on the border, so Qt still gets it.
    QVERIFY(!widget.Send(CWidgetMessage::MouseMove, pos.x(), pos.y()));
    // Qt sets this attribute in setCursor, so it tells a cursor of the widget's own from an
    // inherited one.
    QVERIFY(widget.testAttribute(Qt::WA_SetCursor));
    QCOMPARE(widget.cursor().shape(), shape);

    // Leaving the border puts the arrow back.
    QVERIFY(!widget.Send(CWidgetMessage::MouseMove, 50, 50));
    QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
    // Still set, so the arrow was assigned explicitly; unsetCursor would have cleared the
    // attribute.
    QVERIFY(widget.testAttribute(Qt::WA_SetCursor));
    QVERIFY(widget.posted.isEmpty());
}

// Without an earlier border cursor there is nothing to undo. Setting an arrow here would override
// the cursor that the widget inherits from its parent.
void tst_Widget::moveInsideFromStartShouldSetNoCursor()
{
    ProbeWidget widget;
    widget.Send(CWidgetMessage::MouseMove, 50, 50);
    widget.Send(CWidgetMessage::MouseMove, 30, 70);
    QVERIFY(!widget.testAttribute(Qt::WA_SetCursor));
}

void tst_Widget::shouldLeaveEverythingToQtWhenNotResizable()
{
    ProbeWidget widget;
    widget.setResizable(false);

    QVERIFY(!widget.Send(CWidgetMessage::LButtonDown, 2, 2));
    QVERIFY(!widget.Send(CWidgetMessage::NcLButtonDown, 2, 2));
    QVERIFY(!widget.Send(CWidgetMessage::MouseMove, 2, 50));
    // The same press also goes through nativeEvent, which is a separate way in and must respect
    // the switch too.
    CWidgetMessage msg = Message(CWidgetMessage::LButtonDown, 2, 2);
    long result = 0;
    QVERIFY(!widget.nativeEvent(CWidgetMessage::EventType(), &msg, &result));

    QVERIFY(widget.posted.isEmpty());
    QVERIFY(!widget.testAttribute(Qt::WA_SetCursor));

    // Switched on again, the same press is a border press.
    widget.setResizable(true);
    QVERIFY(widget.Send(CWidgetMessage::LButtonDown, 2, 2));
    // Nothing had been posted before, so this one message comes from the press just sent.
    QCOMPARE(widget.posted.size(), 1);
}

void tst_Widget::nativeEventShouldOnlyReadOwnMessages()
{
    ProbeWidget widget;
    // An unlikely value, so that a write of 0 to the result would show up.
    constexpr long kUntouched = -7;
    long result = kUntouched;

    CWidgetMessage press = Message(CWidgetMessage::LButtonDown, 2, 50);
    QVERIFY(widget.nativeEvent(CWidgetMessage::EventType(), &press, &result));
    QCOMPARE(result, kUntouched);
    QCOMPARE(widget.posted.size(), 1);
    QCOMPARE(widget.posted.at(0).wParam, quintptr(10));

    // A native event of the platform is not a window message of the protocol.
    QVERIFY(!widget.nativeEvent(QByteArrayLiteral("xcb_generic_event_t"), &press, &result));
    QVERIFY(!widget.nativeEvent(CWidgetMessage::EventType(), nullptr, &result));
    // Still the one post from the first press: neither the foreign event type nor the null message
    // added another.
    QCOMPARE(widget.posted.size(), 1);
}

void tst_Widget::framelessWindowShouldResizeFromQtMouseEvents()
{
    // Given a frameless window whose whole area is covered by a child, as a dialog's insides are
    ProbeWidget window(nullptr, Qt::FramelessWindowHint);
    // Zero margins let the child cover the border band as well; otherwise the window would receive
    // the border events directly and the test would prove less.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* inside = new QWidget(&window);
    layout->addWidget(inside);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Events sent to the QWindow go through Qt's choice of the receiving widget, here the child,
    // so the window has to notice them on its child's behalf.
    QWindow* handle = window.windowHandle();
    QVERIFY(handle);

    // When the pointer moves onto the right border, then the cursor follows it
    QTest::mouseMove(handle, QPoint(97, 50));
    QCOMPARE(window.cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(handle, QPoint(97, 97));
    QCOMPARE(window.cursor().shape(), Qt::SizeFDiagCursor);

    // When the left button goes down on the corner, then the press is posted and kept from Qt
    QTest::mousePress(handle, Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(97, 97));
    QCOMPARE(window.posted.size(), 1);
    QCOMPARE(window.posted.at(0).message, 0x00A1u);
    QCOMPARE(window.posted.at(0).wParam, quintptr(17));
    QCOMPARE(window.posted.at(0).lParam, LParam(97, 97));
    // A plain QWidget ignores presses, and Qt passes an ignored press on to the parent. Had it
    // reached the child, the window would have counted it.
    QCOMPARE(window.presses, 0);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(97, 97));

    // Other buttons on a border are not resize presses.
    QTest::mousePress(handle, Qt::RightButton, Qt::KeyboardModifiers(), QPoint(2, 50));
    QTest::mouseRelease(handle, Qt::RightButton, Qt::KeyboardModifiers(), QPoint(2, 50));
    // Still the one post from the left press on the corner.
    QCOMPARE(window.posted.size(), 1);
}

void tst_Widget::framelessWindowShouldLeavePressesOffBorderToQt()
{
    ProbeWidget window(nullptr, Qt::FramelessWindowHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(window.windowHandle(), QPoint(50, 50));
    // No border was touched, so the window must not have set a cursor of its own.
    QVERIFY(!window.testAttribute(Qt::WA_SetCursor));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(50, 50));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(50, 50));
    QCOMPARE(window.presses, 1);
    QVERIFY(window.posted.isEmpty());
}

void tst_Widget::platformSinkShouldTakeBorderPressFromQt()
{
    // Given a frameless window with the platform's own handling of posted messages
    ProbeWidget window(nullptr, Qt::FramelessWindowHint);
    // A null sink selects the platform's handling in place of the recorder, so the press count and
    // cursor are what remains to check.
    window.SetPostSink(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // When the left button goes down on the bottom border, the window system is asked to resize
    // (the offscreen platform declines) and Qt does not see the press
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(50, 98));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(50, 98));
    QCOMPARE(window.presses, 0);
    // The test sends no separate move, so this cursor has to come from handling the click itself.
    QCOMPARE(window.cursor().shape(), Qt::SizeVerCursor);
}

void tst_Widget::childWidgetShouldNotStealPressesNearItsEdges()
{
    // Given a panel inside a frameless window, away from the window's borders
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(200, 200);
    auto* panel = new ProbeWidget(&window);
    // The panel spans 50 to 149 in the window, so the press at x = 51 is 1 pixel inside the panel,
    // within its band, but far from the window's own border.
    panel->setGeometry(50, 50, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // When the pointer moves onto the panel's left edge and presses there
    QTest::mouseMove(window.windowHandle(), QPoint(51, 100));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(51, 100));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(51, 100));

    // Then the panel gets its press as any child does
    QCOMPARE(panel->presses, 1);
    // A message handed over by Send would act on this band; Qt mouse events must not, because the
    // panel is not a window.
    QVERIFY(panel->posted.isEmpty());
    QVERIFY(!panel->testAttribute(Qt::WA_SetCursor));
}

void tst_Widget::framedWindowShouldLeaveBordersToSystem()
{
    // No frameless hint here, so the window system's frame does the resizing. The same position in
    // a frameless window is a left border press.
    ProbeWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(window.windowHandle(), QPoint(2, 50));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(2, 50));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(2, 50));

    QCOMPARE(window.presses, 1);
    QVERIFY(window.posted.isEmpty());
    QVERIFY(!window.testAttribute(Qt::WA_SetCursor));
}

void tst_Widget::onScreenClickedShouldSpanScreensUnderCorners_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("expected");

    const QRect primary(0, 0, 1920, 1080);
    const QRect left(-1280, 0, 1280, 1024);
    QTest::newRow("inside the primary") << QRect(100, 100, 400, 300) << primary;
    QTest::newRow("inside the left monitor") << QRect(-1000, 100, 300, 200) << left;
    // The widget covers x from -200 to 199, so its corners lie on both monitors and the result is
    // their bounding rectangle, x from -1280 to 1919.
    QTest::newRow("across both") << QRect(-200, 100, 400, 300) << primary.united(left);
    // The top-left corner (1800, 1000) is on the primary; the other three are on no screen and add
    // nothing.
    QTest::newRow("one corner on the primary") << QRect(1800, 1000, 400, 300) << primary;
    // With no screen under a corner, the geometry must stay as it was instead of becoming empty.
    QTest::newRow("no corner on a screen") << QRect(5000, 5000, 100, 100) << QRect(5000, 5000, 100, 100);
}

void tst_Widget::onScreenClickedShouldSpanScreensUnderCorners()
{
    QFETCH(QRect, geometry);
    QFETCH(QRect, expected);

    ScopedScreens screens(ScopedScreens::TwoMonitors());
    CWidget widget;
    widget.setGeometry(geometry);

    widget.OnScreenClicked();

    QCOMPARE(widget.geometry(), expected);
}

void tst_Widget::screenNumberShouldFindScreenOfPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("screen");

    QTest::newRow("primary origin") << QPoint(0, 0) << 0;
    // The last pixel of a 1920 x 1080 screen at the origin; x = 1920 in the last row is the first
    // one outside.
    QTest::newRow("primary far corner") << QPoint(1919, 1079) << 0;
    QTest::newRow("left monitor") << QPoint(-1, 500) << 1;
    // The left monitor is 1024 high and the primary starts at x = 0, so this point falls into the
    // gap beneath the shorter screen.
    QTest::newRow("below the left monitor") << QPoint(-10, 1050) << -1;
    QTest::newRow("right of every screen") << QPoint(1920, 10) << -1;
}

void tst_Widget::screenNumberShouldFindScreenOfPoint()
{
    QFETCH(QPoint, point);
    QFETCH(int, screen);

    // Set up before the desktop object and the lookup, so that both work with the two-monitor
    // layout.
    ScopedScreens screens(ScopedScreens::TwoMonitors());
    const CDesktopWidget desktop;
    QCOMPARE(desktop.screenNumber(point), screen);
}

QTEST_MAIN(tst_Widget)
#include "tst_Widget.moc"
