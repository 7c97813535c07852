/*
 * Runs one table-driven Qt test in which every row deletes a widget from inside a slot connected
 * to that widget's own signal. The `_data` function fills the table through `Case`, which packs a
 * builder, a signal and a gesture into a type-erased `LifetimeCase`. The test body then builds the
 * widget in a fresh host, shows it, plays the gesture and checks that the widget is gone. Builders
 * need a host that already has a layout. Gestures must treat their widget pointer as dead once the
 * event that emits the signal has been sent.
 */
#include "Button/DelayButton.h"
#include "Button/DelayMouseEnterToolButton.h"
#include "Button/IConButton.h"
#include "Button/IconButton.h"
#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "Label/Label.h"
#include "controls/CustomToolBox.h"
#include "controls/FancyLineEdit.h"
#include "controls/FilterLineEdit.h"
#include "controls/LineEdit.h"
#include "controls/ObservedWidget.h"
#include "controls/RadioEditComb.h"
#include "controls/RankSlider.h"
#include "controls/SearchLine.h"
#include "controls/SelfDefinedMenu.h"
#include "controls/Slider.h"
#include "controls/Splitter.h"
#include "controls/SvgWidget.h"
#include "controls/TextEdit.h"
#include "controls/ValidateLineEdit.h"
#include "controls/ValidateTextEdit.h"
#include "WidgetLayout/SelectCutNum.h"
#include "WidgetLayout/WidgetLayoutMgr.h"
#include "Widgets/FullScreenWidget.h"

#include "FakeCell.h"
#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace TalvoGUIToolkit;
using SelfDefinedMenuGeneralDef::StructItemParams;

namespace {

// One widget and one real gesture: `make` builds the widget inside the host and connects the
// signal under test to `kill`, a slot that deletes the widget; `gesture` is what the user does.
struct LifetimeCase
{
    // Runs before the host is shown. The result is kept in a `QPointer` by the test, so a builder
    // hands over a plain pointer and does not track its lifetime.
    std::function<QWidget*(QWidget* host, const std::function<void()>& kill)> make;
    // May return with its argument already deleted, so the caller must not use the raw pointer
    // afterwards.
    std::function<void(QWidget* widget)> gesture;
};

// A row for widget type W whose signal `signal` is to delete it.
template<typename W, typename Signal>
LifetimeCase Case(std::function<W*(QWidget* host)> build, Signal signal, std::function<void(W*)> gesture)
{
    // Both lambdas capture by value because the row is copied into the test table and called long
    // after this function has returned.
    LifetimeCase row;
    row.make = [build, signal](QWidget* host, const std::function<void()>& kill) -> QWidget* {
        // The builder finishes before the connection is made, so signals emitted while it
        // configures the widget cannot delete it early.
        W* widget = build(host);
        // The slot takes no parameters, which lets the same lambda connect to signals with any
        // argument list. Emitter and context live in one thread, so a plain emission calls `kill`
        // at once, with the emitting member function still on the stack; that is the situation
        // under test.
        QObject::connect(widget, signal, widget, [kill] { kill(); });
        return widget;
    };
    // The downcast holds because the widget given to a row's gesture is the one its own `make`
    // built as a `W`.
    row.gesture = [gesture](QWidget* widget) { gesture(static_cast<W*>(widget)); };
    return row;
}

// A widget of type W in the host's layout, built with default arguments.
template<typename W>
W* InLayout(QWidget* host)
{
    // `host->layout()` is used unchecked, so the host needs its layout before any builder runs;
    // the test body installs one first.
    auto* widget = new W(host);
    host->layout()->addWidget(widget);
    return widget;
}

// A press and, unless the press deleted the widget, a release.
void Click(QWidget* widget, QPoint pos = QPoint())
{
    // A null point stands for "the centre", and `QPoint(0, 0)` is null too, so the exact top-left
    // corner cannot be requested. For a 100 x 40 widget the default works out as (49, 19), since
    // `QRect::center` halves the inclusive edges 99 and 39.
    if (pos.isNull())
        pos = widget->rect().center();
    // The synthetic events carry their own position but leave the cursor where it was; moving it
    // keeps `QCursor::pos()` in agreement with the press.
    QCursor::setPos(widget->mapToGlobal(pos));
    // A signal emitted on press may delete the widget within the next call. The guarded pointer
    // then turns null and the release is skipped, so one helper serves signals of either half of a
    // click.
    const QPointer<QWidget> alive(widget);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, pos);
    if (alive)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// For signals emitted by the press itself: no release follows and the cursor stays put. A null
// position means the centre, as in `Click`.
void Press(QWidget* widget, QPoint pos = QPoint())
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, pos.isNull() ? widget->rect().center() : pos);
}

// The pointer entering or leaving, as the windowing system reports it to the widget.
void Cross(QWidget* widget, QEvent::Type type)
{
    // `sendEvent` delivers before it returns, so an event on the stack is enough, and nothing here
    // touches the widget after delivery.
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// `delta` is the vertical angle in eighths of a degree: 120 is 15 degrees, one notch of a common
// wheel. The pixel delta stays empty, as with a plain mouse.
void Wheel(QWidget* widget, int delta)
{
    const QPoint pos = widget->rect().center();
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

QPixmap Swatch()
{
    // A new pixmap has undefined contents until it is filled.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    return pixmap;
}

StructItemParams Entry(const QString& text, int id, const QList<StructItemParams>& subItems = {})
{
    StructItemParams entry;
    entry.strItemText = text;
    entry.nItemId = id;
    entry.listSubItems = subItems;
    return entry;
}

// `visualRect` answers in viewport coordinates, so the click goes to the viewport rather than the
// menu. The viewport is the menu's child and dies with it, which is what the guard in `Click` then
// notices.
void ClickMenuRow(CSelfDefinedMenu* menu, int row)
{
    Click(menu->viewport(), menu->visualRect(menu->model()->index(row, 0)).center());
}

// Direct children only, so the result is a submenu of this very menu and not one nested deeper;
// null if there is none.
CSelfDefinedMenu* SubMenu(CSelfDefinedMenu* menu)
{
    return menu->findChild<CSelfDefinedMenu*>(QString(), Qt::FindDirectChildrenOnly);
}

// A top-level menu "Live view" (1), "Playback" > ["Today" (21)].
CSelfDefinedMenu* ShownMenu(QWidget*)
{
    // The menu has no parent and ignores the host, so it is a window of its own that the host does
    // not destroy; the slot under test is what deletes it. It also means `window()` in the test
    // body returns the menu itself.
    auto* menu = new CSelfDefinedMenu;
    menu->AddItems({Entry(QStringLiteral("Live view"), 1),
                    Entry(QStringLiteral("Playback"), 2, {Entry(QStringLiteral("Today"), 21)})});
    menu->MoveToPos(200, 200);
    menu->show();
    return menu;
}

// Puts the panel full screen, with the focus, over its hidden host.
void EnterFullScreen(CFullScreenWidget* panel)
{
    // Order matters: the panel has to be the active window before `setFocus` can give it the
    // keyboard focus, and activation arrives asynchronously, hence the wait. On a timeout
    // `QVERIFY` records the failure and returns from this helper only, not from the gesture
    // calling it.
    panel->SetFullScreen(true);
    panel->activateWindow();
    QVERIFY(QTest::qWaitFor([panel] { return QApplication::activeWindow() == panel; }));
    panel->setFocus();
}

CSlider* HorizontalSlider(QWidget* host)
{
    // The range is set after the slider joins the layout but before `Case` connects, so no signal
    // from the setup reaches the slot.
    auto* slider = new CSlider(Qt::Horizontal, host);
    host->layout()->addWidget(slider);
    slider->setRange(0, 100);
    return slider;
}

CRankSlider* RankSlider(QWidget* host)
{
    auto* slider = new CRankSlider(Qt::Horizontal, host);
    host->layout()->addWidget(slider);
    // The rows press an arrow key, drag and turn the wheel, and each needs another rank to move
    // to, so more than one tick is required.
    slider->SetTickStrings({QStringLiteral("Low"), QStringLiteral("Middle"), QStringLiteral("High")});
    return slider;
}

// A split picker over a manager that knows the layouts of its buttons.
CSelectCutNum* SplitPicker(QWidget* host)
{
    // Manager, container and picker are all children of the host. The slot deletes the picker
    // alone, and the manager it was given stays alive until the host goes.
    auto* manager = new CWidgetLayoutMgr(host);
    // `QFINDTESTDATA` resolves the path against the test's source and build locations, so the test
    // does not depend on the working directory.
    manager->Init(QFINDTESTDATA("../WidgetLayout/data/PickerCounts.xml"), new QWidget(host), {},
                  struSplitTypeData::SplitType(1));
    auto* picker = new CSelectCutNum(manager, nullptr, host);
    host->layout()->addWidget(picker);
    return picker;
}

// Two panes give the splitter a usable handle: `handle(1)` sits between them, while `handle(0)`
// exists but is always hidden. The labels are created without a parent because `addWidget` makes
// the splitter their owner.
CSplitter* TwoPanes(QWidget* host)
{
    auto* splitter = InLayout<CSplitter>(host);
    splitter->addWidget(new QLabel(QStringLiteral("left")));
    splitter->addWidget(new QLabel(QStringLiteral("right")));
    return splitter;
}

} // namespace

// Lets the row travel through the `QVariant`-style storage of the test table. It has to stand
// outside the unnamed namespace, after the complete type and before `addColumn` and `QFETCH` use
// it.
Q_DECLARE_METATYPE(LifetimeCase)

class tst_DeleteFromSignal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name: `initTestCase` runs once before the rows, the slot with
    // the `_data` suffix fills the table, and its namesake then runs once for each row.
    void initTestCase();
    void shouldSurviveASlotDeletingTheEmitter_data();
    void shouldSurviveASlotDeletingTheEmitter();
};

void tst_DeleteFromSignal::initTestCase()
{
    DropPlatformNoise();
}

void tst_DeleteFromSignal::shouldSurviveASlotDeletingTheEmitter_data()
{
    // The column's name and type must match the `QFETCH` in the test body.
    QTest::addColumn<LifetimeCase>("row");

    // `W` is spelled out in every row because a lambda cannot be used to deduce a `std::function`
    // parameter; only the signal's type is deduced.
    QTest::newRow("CLabel press") << Case<CLabel>(InLayout<CLabel>, &CLabel::SignalMouseClicked,
                                                  [](CLabel* w) { Click(w); });
    QTest::newRow("CPushButton enter") << Case<CPushButton>(InLayout<CPushButton>, &CPushButton::SignalMouseEnter,
                                                            [](CPushButton* w) { Cross(w, QEvent::Enter); });
    QTest::newRow("CPushButton leave") << Case<CPushButton>(InLayout<CPushButton>, &CPushButton::SignalMouseLeave,
                                                            [](CPushButton* w) { Cross(w, QEvent::Leave); });
    // The signal may belong to a base class of `W`; `connect` accepts the inherited member
    // pointer.
    QTest::newRow("CDelayButton click") << Case<CDelayButton>(InLayout<CDelayButton>, &QAbstractButton::clicked,
                                                              [](CDelayButton* w) { Click(w); });
    QTest::newRow("CDelayButton delayed release")
        << Case<CDelayButton>(
               [](QWidget* host) {
                   auto* button = InLayout<CDelayButton>(host);
                   // The short response time keeps the row quick.
                   button->SetResponseTime(10);
                   return button;
               },
               &CDelayButton::SignalDelayRelease, [](CDelayButton* w) {
                   // This signal comes after `Click` has returned, so the gesture spins the event
                   // loop until the button is gone. It watches a guarded pointer because `w`
                   // dangles by then.
                   const QPointer<CDelayButton> button(w);
                   Click(w);
                   QTRY_VERIFY(!button);
               });
    QTest::newRow("CDelayMouseEnterToolButton leave")
        << Case<CDelayMouseEnterToolButton>(InLayout<CDelayMouseEnterToolButton>,
                                            &CDelayMouseEnterToolButton::SignalMouseLeave,
                                            [](CDelayMouseEnterToolButton* w) { Cross(w, QEvent::Leave); });
    QTest::newRow("CSelfDrawnButton release")
        << Case<CSelfDrawnButton>(
               [](QWidget* host) {
                   auto* button = InLayout<CSelfDrawnButton>(host);
                   // Two entries are shown and the gesture clicks 10 pixels from the right edge.
                   // At a width of 200 that is x = 190, well past the middle at 100, so the click
                   // aims at the second entry.
                   button->SetTextList({QStringLiteral("Day"), QStringLiteral("Week")});
                   button->SetCurShowCount(2);
                   return button;
               },
               &CSelfDrawnButton::SignalCurChanged,
               [](CSelfDrawnButton* w) { Click(w, QPoint(w->width() - 10, w->height() / 2)); });
    QTest::newRow("CIConButton release") << Case<CIConButton>(
        [](QWidget* host) {
            auto* button = InLayout<CIConButton>(host);
            button->SetText(QStringLiteral("Record"), true, true);
            return button;
        },
        &CIConButton::SignalClicked, [](CIConButton* w) { Click(w); });
    // `keyPress` sends no release. `keyClick` would go on to send one to a widget the press has
    // just deleted.
    QTest::newRow("CLineEdit Enter") << Case<CLineEdit>(InLayout<CLineEdit>, &CLineEdit::SignalEnterClicked,
                                                        [](CLineEdit* w) { QTest::keyPress(w, Qt::Key_Return); });
    QTest::newRow("CSearchLine typing") << Case<CSearchLine>(InLayout<CSearchLine>, &CSearchLine::SignalFilterChanged,
                                                             [](CSearchLine* w) { QTest::keyPress(w, Qt::Key_A); });
    // `Key_Enter` is the keypad's key and `Key_Return` the main one; Qt reports them as different
    // keys.
    QTest::newRow("CSearchLine Enter")
        << Case<CSearchLine>(InLayout<CSearchLine>, &CSearchLine::SignalSearchButtonClicked,
                             [](CSearchLine* w) { QTest::keyPress(w, Qt::Key_Enter); });
    QTest::newRow("CLineEdit focus out") << Case<CLineEdit>(InLayout<CLineEdit>, &CLineEdit::SignalFousOut, [](CLineEdit* w) {
        // The edit must hold the focus before it can lose it. The second edit is shown explicitly,
        // since a child added to a visible parent starts hidden and a hidden widget cannot take
        // the focus. `w` is last read when the parent is fetched, before the final call moves the
        // focus and fires the signal.
        w->setFocus();
        auto* other = new CLineEdit(w->parentWidget());
        other->show();
        other->setFocus();
    });
    // Qt's focus code goes on with the edit after the focus event.
    QTest::newRow("CLineEdit focus in") << Case<CLineEdit>(InLayout<CLineEdit>, &CLineEdit::SignalFocusIn,
                                                           [](CLineEdit* w) { w->setFocus(); });
    QTest::newRow("CLineEdit editing finished by clearFocus")
        << Case<CLineEdit>(InLayout<CLineEdit>, &CLineEdit::SignalEditingFinished, [](CLineEdit* w) {
               w->setFocus();
               // `keyClick` includes a release, which is fine here because the edit has to survive
               // until `clearFocus` ends the editing.
               QTest::keyClick(w, Qt::Key_A);
               w->clearFocus();
           });
    QTest::newRow("CLineEdit editing finished by Enter")
        << Case<CLineEdit>(InLayout<CLineEdit>, &CLineEdit::SignalEditingFinished,
                           [](CLineEdit* w) { QTest::keyPress(w, Qt::Key_Return); });
    QTest::newRow("CTextEdit typing") << Case<CTextEdit>(InLayout<CTextEdit>, &CTextEdit::SignalTextChanged,
                                                         [](CTextEdit* w) { QTest::keyPress(w, Qt::Key_A); });
    // Qt's setter goes on with the edit after the text change.
    QTest::newRow("CTextEdit text set by the host")
        << Case<CTextEdit>(InLayout<CTextEdit>, &CTextEdit::SignalTextChanged,
                           [](CTextEdit* w) { w->setPlainText(QStringLiteral("Lobby")); });
    QTest::newRow("CValidateLineEdit text set by the host")
        << Case<CValidateLineEdit>(InLayout<CValidateLineEdit>, &CValidateLineEdit::SignalTextChanged,
                                   [](CValidateLineEdit* w) { w->setText(QStringLiteral("Lobby")); });
    QTest::newRow("CTextEdit focus in") << Case<CTextEdit>(InLayout<CTextEdit>, &CTextEdit::SignalFocusIn,
                                                           [](CTextEdit* w) { w->setFocus(); });
    QTest::newRow("CValidateLineEdit typing")
        << Case<CValidateLineEdit>(InLayout<CValidateLineEdit>, &CValidateLineEdit::SignalTextChanged,
                                   [](CValidateLineEdit* w) { QTest::keyPress(w, Qt::Key_A); });
    QTest::newRow("CFilterLineEdit typing") << Case<CFilterLineEdit>(InLayout<CFilterLineEdit>, &CFilterLineEdit::SignalFilterChanged,
                                                                     [](CFilterLineEdit* w) { QTest::keyPress(w, Qt::Key_A); });
    QTest::newRow("CValidateTextEdit typing")
        << Case<CValidateTextEdit>(
               [](QWidget* host) {
                   auto* edit = InLayout<CValidateTextEdit>(host);
                   // The one typed character stays within the limit of five. The signal comes from
                   // the base class `CTextEdit`.
                   edit->SetMaxTextLength(5);
                   return edit;
               },
               &CTextEdit::SignalTextChanged, [](CValidateTextEdit* w) { QTest::keyPress(w, Qt::Key_A); });
    QTest::newRow("CFancyLineEdit icon click")
        << Case<CFancyLineEdit>(
               [](QWidget* host) {
                   auto* edit = InLayout<CFancyLineEdit>(host);
                   edit->SetButtonPixmap(CFancyLineEdit::Right, Swatch());
                   // Only the right-hand button is switched on, so the visibility check in the
                   // gesture singles it out among the edit's icon buttons.
                   edit->SetButtonVisible(CFancyLineEdit::Right, true);
                   return edit;
               },
               &CFancyLineEdit::SignalButtonClicked,
               [](CFancyLineEdit* w) {
                   for (CIconButton* button : w->findChildren<CIconButton*>()) {
                       if (button->isVisible())
                           Click(button);
                   }
               });
    // A text edit receives its mouse events through its viewport, so the press is sent there.
    QTest::newRow("CTextEdit press") << Case<CTextEdit>(InLayout<CTextEdit>, &CTextEdit::SignalMousePress,
                                                        [](CTextEdit* w) { Press(w->viewport()); });
    QTest::newRow("CSlider press") << Case<CSlider>(HorizontalSlider, &CSlider::SignalPressed,
                                                    [](CSlider* w) { Press(w, QPoint(w->width() - 3, w->height() / 2)); });
    // This click lands 3 pixels from the right end, far from the low end where the slider starts,
    // so the value changes. The plain release row clicks at x = 3 instead, since it needs no new
    // value.
    QTest::newRow("CSlider release with a new value")
        << Case<CSlider>(HorizontalSlider, &CSlider::SignalValueChangedReleased,
                         [](CSlider* w) { Click(w, QPoint(w->width() - 3, w->height() / 2)); });
    QTest::newRow("CSlider release") << Case<CSlider>(HorizontalSlider, &CSlider::SignalReleased,
                                                      [](CSlider* w) { Click(w, QPoint(3, w->height() / 2)); });
    // The signal is overloaded, so `qOverload<int>` selects the version to connect.
    QTest::newRow("CRankSlider arrow key")
        << Case<CRankSlider>(RankSlider, qOverload<int>(&CRankSlider::SignalRankChanged),
                             [](CRankSlider* w) { QTest::keyPress(w, Qt::Key_Right); });
    QTest::newRow("CRankSlider drag release")
        << Case<CRankSlider>(RankSlider, qOverload<int>(&CRankSlider::SignalRankChanged), [](CRankSlider* w) {
               // A drag has to begin on the handle, and only the style knows where that is. The
               // option is filled by hand with the geometry, orientation, range and position the
               // style uses to place it.
               QStyleOptionSlider option;
               option.initFrom(w);
               option.orientation = Qt::Horizontal;
               option.minimum = w->minimum();
               option.maximum = w->maximum();
               option.sliderPosition = w->sliderPosition();
               const QRect handle = w->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, w);
               // The target keeps the handle's height and stops 2 pixels short of the width: x =
               // 198 for a slider 200 wide.
               const QPoint to(w->width() - 2, handle.center().y());
               QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, handle.center());
               // A move changes no button, hence `NoButton`, but reports the left one as held,
               // which is what makes it a drag. The release is sent without a guard, so the row
               // relies on the rank signal waiting for it.
               QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
               QApplication::sendEvent(w, &move);
               QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
           });
    QTest::newRow("CRankSlider wheel") << Case<CRankSlider>(RankSlider, qOverload<int>(&CRankSlider::SignalRankChanged),
                                                            [](CRankSlider* w) { Wheel(w, 120); });
    // The handle relays to its splitter, which the host holds.
    QTest::newRow("CSplitter handle press") << Case<CSplitter>(TwoPanes, &CSplitter::SignalSplitterHandlePressed,
                                                               [](CSplitter* w) { Press(w->handle(1)); });
    QTest::newRow("CSplitter handle release")
        << Case<CSplitter>(TwoPanes, &CSplitter::SignalSplitterHandleReleased, [](CSplitter* w) { Click(w->handle(1)); });
    QTest::newRow("CSplitter handle enter") << Case<CSplitter>(TwoPanes, &CSplitter::SignalSplitterHandleEntered,
                                                               [](CSplitter* w) { Cross(w->handle(1), QEvent::Enter); });
    QTest::newRow("CSvgWidget press") << Case<CSvgWidget>(InLayout<CSvgWidget>, &CSvgWidget::SignalMouseClicked,
                                                          [](CSvgWidget* w) { Click(w); });
    QTest::newRow("CObservedWidget wheel")
        << Case<CObservedWidget>(InLayout<CObservedWidget>, &CObservedWidget::SignalParamChange,
                                 [](CObservedWidget* w) { Wheel(w, 120); });
    QTest::newRow("CRadioEditComb label press")
        << Case<CRadioEditComb>(
               [](QWidget* host) {
                   auto* comb = InLayout<CRadioEditComb>(host);
                   comb->SetShowOption(CRadioEditComb::ShowLabel);
                   return comb;
               },
               &CRadioEditComb::SignalMousePressLabel, [](CRadioEditComb* w) { Press(w); });
    QTest::newRow("CCustomToolBox title click")
        << Case<CCustomToolBox>(
               [](QWidget* host) {
                   auto* box = InLayout<CCustomToolBox>(host);
                   // The page is a label, not a button, so the gesture's search for a
                   // `QAbstractButton` does not pick the page itself.
                   box->InsertItem(0, new QLabel(QStringLiteral("page")), QStringLiteral("Cameras"));
                   return box;
               },
               qOverload<int>(&CCustomToolBox::SignalClickedItem),
               [](CCustomToolBox* w) { Click(w->findChild<QAbstractButton*>()); });
    // Row 0 is "Live view", an entry without a submenu, so clicking it is a final choice.
    QTest::newRow("CSelfDefinedMenu choice") << Case<CSelfDefinedMenu>(
        ShownMenu, qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease),
        [](CSelfDefinedMenu* w) { ClickMenuRow(w, 0); });
    QTest::newRow("CSelfDefinedMenu choice in a submenu") << Case<CSelfDefinedMenu>(
        ShownMenu, qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease), [](CSelfDefinedMenu* w) {
            // The signal is connected on the top menu while the click lands on "Today" in its
            // child, so the choice must travel up. Deleting the top menu then destroys the submenu
            // whose event is still being handled.
            CSelfDefinedMenu* sub = SubMenu(w);
            // `right()` is the last column inside the menu: at x = 200 and a width of 150 it is
            // 349, so the submenu starts at 350 without overlap.
            sub->MoveToPos(w->geometry().right() + 1, w->y());
            sub->show();
            QVERIFY(QTest::qWaitForWindowExposed(sub));
            ClickMenuRow(sub, 0);
        });
    QTest::newRow("CSelectCutNum button click")
        << Case<CSelectCutNum>(SplitPicker, &CSelectCutNum::SignalClickedBtn, [](CSelectCutNum* w) {
               // The button is looked up by its object name, so renaming it in the picker breaks
               // this row.
               Click(w->findChild<QWidget*>(QStringLiteral("m_pBtn2_4")));
               // The picker reports the click once its button has handled it.
               QCoreApplication::processEvents();
           });
    QTest::newRow("CFullScreenWidget Escape")
        << Case<CFullScreenWidget>(InLayout<CFullScreenWidget>, &CFullScreenWidget::SignalExitFullScreen,
                                   [](CFullScreenWidget* w) {
                                       // Going full screen comes first because the key must reach
                                       // a panel that can leave that state; the key press is the
                                       // last use of `w`.
                                       EnterFullScreen(w);
                                       QTest::keyPress(w, Qt::Key_Escape);
                                   });
    QTest::newRow("CFullScreenWidget restore layout")
        << Case<CFullScreenWidget>(InLayout<CFullScreenWidget>, &CFullScreenWidget::RestoreLayout,
                                   [](CFullScreenWidget* w) {
                                       EnterFullScreen(w);
                                       w->SetFullScreen(false);
                                   });
    QTest::newRow("CFullScreenWidget exit signal")
        << Case<CFullScreenWidget>(InLayout<CFullScreenWidget>, &CFullScreenWidget::SignalExitFullScreen,
                                   [](CFullScreenWidget* w) {
                                       EnterFullScreen(w);
                                       w->SetFullScreen(false);
                                   });
    // The slot is called directly, so the row does not need a second screen.
    QTest::newRow("CFullScreenWidget screen changed")
        << Case<CFullScreenWidget>(InLayout<CFullScreenWidget>, &CFullScreenWidget::SignalScreenChanged,
                                   [](CFullScreenWidget* w) { w->OnChangeScreen(); });
    // `FakeCell` is the concrete widget built here, while the signal is the one declared by
    // `CGUIBaseWidget`.
    QTest::newRow("CGUIBaseWidget press") << Case<FakeCell>(InLayout<FakeCell>, &CGUIBaseWidget::SignalMousePressed,
                                                            [](FakeCell* w) { Click(w); });
}

void tst_DeleteFromSignal::shouldSurviveASlotDeletingTheEmitter()
{
    QFETCH(LifetimeCase, row);

    // Given a widget in a shown host, whose signal is connected to a slot deleting it
    QWidget host;
    // Must precede `row.make`, whose builders add their widget to this layout.
    new QVBoxLayout(&host);
    host.setGeometry(100, 100, 400, 300);
    QPointer<QWidget> widget;
    bool deleted = false;
    // The slot captures the guarded pointer by reference because the widget does not exist yet;
    // the assignment fills it once `make` returns. If the signal fires again after the deletion,
    // `delete` receives null and does nothing.
    widget = row.make(&host, [&widget, &deleted] {
        deleted = true;
        delete widget.data();
    });
    QVERIFY(widget);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // A pop-up of its own is shown as its host would show it.
    widget->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget->window()));

    // When the user makes the gesture
    row.gesture(widget);

    // Then the slot ran (a queued signal once Qt is done with the gesture), the widget is gone and
    // nothing read it afterwards (the sanitizer watches)
    QTRY_VERIFY(deleted);
    // `deleted` is set before the `delete`, so it proves only that the slot ran; the null pointer
    // proves the widget was destroyed.
    QVERIFY(!widget);
    // Objects handed to `deleteLater` would otherwise wait for an event loop. Flushing them here,
    // with the host still alive, ties any late access to the row that caused it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Supplies `main` with the application object widgets need. The `.moc` include after it is
// required because the `Q_OBJECT` class is defined in this source file.
QTEST_MAIN(tst_DeleteFromSignal)
#include "tst_DeleteFromSignal.moc"
