/*
 * Moves a CFullScreenWidget panel between a host dialog and full screen, on a primary and a second
 * screen, and checks geometry, window flags, signals, key handling and the CFullScreenHint shown
 * on top. Host builds the dialog with its panel and logs the panel's signals as text in signals_,
 * so a test compares their order as well as their number. A test shows the host first, which
 * clears the log, then acts on the panel and reads the log. The screens are set up once in
 * initTestCase and stay in m_screens for all the tests.
 */
#include "Widgets/FullScreenHint.h"
#include "Widgets/FullScreenWidget.h"

#include "PlatformNoise.h"
#include "ScopedScreens.h"

#include <QtTest/QtTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

const QRect kPrimaryHost(100, 100, 400, 300);
// A negative x places this host left of the primary screen, inside kSecondCover.
const QRect kSecondHost(-1000, 100, 400, 300);
// The screen of the host, one pixel beyond each edge.
const QRect kPrimaryCover(QPoint(-1, -1), QPoint(1920, 1080));
// A QRect built from two corner points includes both, so this is 1282 by 1026 pixels: a screen of
// 1280 by 1024 spanning x -1280 to -1, plus one pixel on each side.
const QRect kSecondCover(QPoint(-1281, -1), QPoint(0, 1024));
constexpr int kHintDelayMs = 3000;
// Added to the hint delay when waiting for the hint to hide, so a busy machine has up to 4500 ms
// before the test fails.
constexpr int kTimerSlackMs = 1500;

// A frameless host dialog with the panel filling its layout.
struct Host
{
    explicit Host(const QRect& geometry = kPrimaryHost, Qt::WindowFlags panelFlags = Qt::WindowFlags())
        : dialog(nullptr, Qt::FramelessWindowHint)
        , panel(new CFullScreenWidget(&dialog))
    {
        if (panelFlags)
            panel->setWindowFlags(panelFlags);
        auto* layout = new QVBoxLayout(&dialog);
        // Without margins the panel is as wide as the dialog, so a host of kPrimaryHost reports
        // "EnterSreenFull 400" when its panel is shown.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(panel);
        dialog.setGeometry(geometry);
        // Each handler appends one entry, so signals_ keeps the order of emission across all five
        // signals, which separate signal spies would not show.
        QObject::connect(panel, &CFullScreenWidget::SignalScreenChanged, [this] { signals_ << "ScreenChanged"; });
        QObject::connect(panel, &CFullScreenWidget::SignalExitFullScreen, [this] { signals_ << "ExitFullScreen"; });
        QObject::connect(panel, &CFullScreenWidget::RestoreLayout, [this] { signals_ << "RestoreLayout"; });
        QObject::connect(panel, &CFullScreenWidget::SignalExitSreenFull, [this] { signals_ << "ExitSreenFull"; });
        QObject::connect(panel, &CFullScreenWidget::SignalEnterSreenFull,
                         [this](int width) { signals_ << QStringLiteral("EnterSreenFull %1").arg(width); });
    }

    // Shows the host and hands the panel the focus, as a user clicking into it would.
    bool Show()
    {
        dialog.show();
        // Returns false on a timeout instead of failing here, so the caller must wrap Show in
        // QVERIFY.
        if (!QTest::qWaitForWindowExposed(&dialog))
            return false;
        // Showing the panel with its host already reports a width; the log starts empty after
        // that.
        signals_.clear();
        return true;
    }

    // Enters full screen and makes the panel the active window with the focus.
    bool EnterAndFocus()
    {
        panel->SetFullScreen(true);
        // The host's window is the panel's transient parent: wait for the panel itself to be active
        panel->activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == panel; }))
            return false;
        // A widget receives the keyboard focus only while its window is active, hence the wait
        // before this call.
        panel->setFocus();
        // Drops the signals of entering, so the log holds only what the test does next.
        signals_.clear();
        return panel->hasFocus();
    }

    // Declared before panel because members are initialised in this order and the panel needs the
    // dialog as its parent.
    QDialog dialog;
    // Owned by dialog as its child. After a test deletes the panel itself, this pointer dangles
    // and must not be used.
    CFullScreenWidget* panel;
    QStringList signals_;
};

// The window type is a value in one bit field, not a set of independent flags: Qt::Dialog,
// Qt::Tool and Qt::SubWindow have further bits of their own there. Flags are therefore masked with
// this and compared whole, since testing the Qt::Window bit alone would also accept a dialog.
const Qt::WindowFlags kWindowTypeOnly = Qt::WindowType_Mask;

} // namespace

class tst_FullScreenWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void enterShouldTakePanelOutOverParentScreen_data();
    void enterShouldTakePanelOutOverParentScreen();
    void leaveShouldPutPanelBackIntoHost();
    void windowFlagsShouldFollowEnterAndLeave_data();
    void windowFlagsShouldFollowEnterAndLeave();
    void repeatedCallsShouldOnlySignal();
    void parentlessPanelShouldOnlyShow();
    void escapeShouldLeaveFullScreen_data();
    void escapeShouldLeaveFullScreen();
    void escapeKeyPressShouldNotReachHostDialog();
    void deletingThePanelShouldGiveTheHostWindowBack();
    void deletingTheHostOfAFullScreenPanelShouldNotShowIt();
    void everyShowShouldReportWidth();
    void toggleShouldShowHintOnPanelScreen_data();
    void toggleShouldShowHintOnPanelScreen();
    void hintShouldStayOffWhenNotEnabled();
    void hintShouldHideThreeSecondsAfterShowing();
    void hintShouldWaitWhilePointerRestsOnIt();
    void hintShouldHideOnButtonAndOnLeavingFullScreen();
    void hintShouldBuildItsForm();
    void panelsShouldBeListedWhileAlive();

private:
    std::unique_ptr<ScopedScreens> m_screens;
};

void tst_FullScreenWidget::initTestCase()
{
    DropPlatformNoise();
    m_screens = std::make_unique<ScopedScreens>(ScopedScreens::TwoMonitors());
}

void tst_FullScreenWidget::enterShouldTakePanelOutOverParentScreen_data()
{
    QTest::addColumn<QRect>("hostGeometry");
    QTest::addColumn<QRect>("cover");

    QTest::newRow("primary") << kPrimaryHost << kPrimaryCover;
    QTest::newRow("second") << kSecondHost << kSecondCover;
}

void tst_FullScreenWidget::enterShouldTakePanelOutOverParentScreen()
{
    QFETCH(QRect, hostGeometry);
    QFETCH(QRect, cover);

    Host host(hostGeometry);
    QVERIFY(host.Show());

    host.panel->SetFullScreen(true);

    QVERIFY(host.panel->isWindow());
    QVERIFY(host.panel->isVisible());
    QVERIFY(host.panel->IsFullScreen());
    // The property is 2 in full screen and 0 again after leaving.
    QCOMPARE(host.panel->property("_scc_WidgetSizeFactory_").toInt(), 2);
    QCOMPARE(host.panel->geometry(), cover);
    QVERIFY(host.dialog.isHidden());
    // it stays resizable
    QVERIFY(host.panel->minimumSize() != host.panel->maximumSize());
    // The width comes from the show and so precedes ScreenChanged: 1922 on the primary screen,
    // 1282 on the second.
    QCOMPARE(host.signals_, (QStringList{QStringLiteral("EnterSreenFull %1").arg(cover.width()),
                                         QStringLiteral("ScreenChanged")}));
}

void tst_FullScreenWidget::leaveShouldPutPanelBackIntoHost()
{
    Host host;
    QVERIFY(host.Show());
    // Taken after Show, when the layout has placed the panel, to compare with its place after the
    // round trip.
    const QRect inHost = host.panel->geometry();
    host.panel->SetFullScreen(true);
    host.signals_.clear();

    host.panel->SetFullScreen(false);

    QVERIFY(!host.panel->isWindow());
    QCOMPARE(host.panel->parentWidget(), &host.dialog);
    QVERIFY(!host.panel->IsFullScreen());
    QCOMPARE(host.panel->property("_scc_WidgetSizeFactory_").toInt(), 0);
    QVERIFY(host.dialog.isVisible());
    QVERIFY(host.panel->isVisible());
    // the host's layout takes the panel back before it is shown
    QCOMPARE(host.panel->geometry(), inHost);
    // The order matters to listeners: the panel is already visible in the host at its old width
    // when RestoreLayout arrives, and ScreenChanged closes the sequence.
    QCOMPARE(host.signals_, (QStringList{QStringLiteral("EnterSreenFull %1").arg(inHost.width()),
                                         QStringLiteral("RestoreLayout"), QStringLiteral("ExitFullScreen"),
                                         QStringLiteral("ScreenChanged")}));
}

void tst_FullScreenWidget::windowFlagsShouldFollowEnterAndLeave_data()
{
    QTest::addColumn<Qt::WindowFlags>("start");

    // Empty flags leave the panel as the layout made it, so this row also runs without the
    // stays-on-top hint.
    QTest::newRow("plain child") << Qt::WindowFlags();
    QTest::newRow("sub-window") << Qt::WindowFlags(Qt::SubWindow);
    // the window type is replaced, never toggled into Qt::Desktop
    QTest::newRow("dialog") << Qt::WindowFlags(Qt::Dialog);
    QTest::newRow("tool") << Qt::WindowFlags(Qt::Tool);
}

void tst_FullScreenWidget::windowFlagsShouldFollowEnterAndLeave()
{
    QFETCH(Qt::WindowFlags, start);

    Host host(kPrimaryHost);
    QVERIFY(host.Show());
    if (start)
        host.panel->setWindowFlags(start | Qt::WindowStaysOnTopHint);

    host.panel->SetFullScreen(true);
    QCOMPARE(host.panel->windowFlags() & kWindowTypeOnly, Qt::WindowFlags(Qt::Window));
    QVERIFY(host.panel->windowFlags() & Qt::FramelessWindowHint);
    // Entering replaces the type bits but must keep other hints. The hint was set only for rows
    // with a non-empty start, so bool(start) is also the expected answer.
    QCOMPARE(bool(host.panel->windowFlags() & Qt::WindowStaysOnTopHint), bool(start));

    host.panel->SetFullScreen(false);
    // The panel comes back as a sub-window whatever type it started with, even from a plain child.
    QCOMPARE(host.panel->windowFlags() & kWindowTypeOnly, Qt::WindowFlags(Qt::SubWindow));
    QVERIFY(host.panel->windowFlags() & Qt::FramelessWindowHint);

    // The second entry starts from the flags that leaving set, not from those of the row, so it
    // checks that a round trip leaves nothing behind that spoils the next one.
    host.panel->SetFullScreen(true);
    QCOMPARE(host.panel->windowFlags() & kWindowTypeOnly, Qt::WindowFlags(Qt::Window));
    QVERIFY(host.panel->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(host.panel->geometry(), kPrimaryCover);
}

void tst_FullScreenWidget::repeatedCallsShouldOnlySignal()
{
    Host host;
    QVERIFY(host.Show());

    // Leaving while in the window changes nothing
    host.panel->ExitFullScreen();
    // ScreenChanged is sent even when the state stays the same, so it does not prove a change;
    // listeners have to ask IsFullScreen.
    QCOMPARE(host.signals_, QStringList{QStringLiteral("ScreenChanged")});
    QVERIFY(!host.panel->isWindow());

    host.panel->EnterFullScreen();
    host.signals_.clear();
    host.panel->EnterFullScreen();
    // No width is reported here, as the panel is already visible and is not shown again.
    QCOMPARE(host.signals_, QStringList{QStringLiteral("ScreenChanged")});
    QVERIFY(host.panel->IsFullScreen());
    QVERIFY(host.dialog.isHidden());
}

void tst_FullScreenWidget::parentlessPanelShouldOnlyShow()
{
    CFullScreenWidget panel;
    panel.setGeometry(kPrimaryHost);
    QSignalSpy changed(&panel, &CFullScreenWidget::SignalScreenChanged);

    // With no parent there is no host to leave, so the call shows the panel where it is.
    // IsFullScreen stays false and the geometry is kept, but ScreenChanged is still sent once.
    panel.SetFullScreen(true);

    QVERIFY(panel.isVisible());
    QVERIFY(!panel.IsFullScreen());
    QCOMPARE(panel.geometry(), kPrimaryHost);
    QCOMPARE(changed.count(), 1);
}

void tst_FullScreenWidget::escapeShouldLeaveFullScreen_data()
{
    QTest::addColumn<bool>("playControl");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("hostRejected");
    QTest::addColumn<QStringList>("signals_");

    // The panel is shown again with its host, inside the host's layout, before the host is told
    const QStringList leave{QStringLiteral("ExitFullScreen"), QStringLiteral("EnterSreenFull %1").arg(kPrimaryHost.width()),
                            QStringLiteral("RestoreLayout"), QStringLiteral("ExitFullScreen"),
                            QStringLiteral("ScreenChanged")};
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // ExitFullScreen comes twice in this list. The first is sent on the key before anything moves;
    // the second belongs to leaving itself and follows RestoreLayout, as it does in
    // leaveShouldPutPanelBackIntoHost.
    QTest::newRow("escape leaves full screen") << false << true << none << false << leave;
    QTest::newRow("shift+escape does nothing") << false << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                                               << QStringList();
    // The panel lets the key pass up to the dialog, and QDialog rejects itself on a plain Escape.
    QTest::newRow("escape in the window goes to the host") << false << false << none << true << QStringList();
    QTest::newRow("play control: escape leaves full screen") << true << true << none << false << leave;
    // With the play control flag the panel keeps the key even in the window, so the dialog stays
    // open. Leaving then has nothing to undo: the key's own ExitFullScreen is followed only by the
    // ScreenChanged of a repeated call.
    QTest::newRow("play control: escape in the window is taken too")
        << true << false << none << false
        << QStringList{QStringLiteral("ExitFullScreen"), QStringLiteral("ScreenChanged")};
    QTest::newRow("play control: shift+escape is not taken")
        << true << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << QStringList();
}

void tst_FullScreenWidget::escapeShouldLeaveFullScreen()
{
    QFETCH(bool, playControl);
    QFETCH(bool, fullScreen);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, hostRejected);
    QFETCH(QStringList, signals_);

    Host host;
    // Set before the host is shown and the key is sent, as the flag decides whether the panel
    // takes an Escape in the window.
    host.panel->SetPlayControlFlag(playControl);
    QVERIFY(host.Show());
    if (fullScreen) {
        QVERIFY(host.EnterAndFocus());
    } else {
        // In the window the dialog, not the panel, has to be active before the panel can take the
        // focus.
        host.dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.dialog));
        host.panel->setFocus();
        host.signals_.clear();
    }
    QSignalSpy rejected(&host.dialog, &QDialog::rejected);

    QTest::keyClick(host.panel, Qt::Key_Escape, modifiers);

    QCOMPARE(host.signals_, signals_);
    // The panel stays full screen only if it began so and the key caused no signals. That holds
    // for Shift+Escape in full screen alone; a plain Escape there has a filled list, and the other
    // rows start in the window.
    QCOMPARE(host.panel->IsFullScreen(), fullScreen && signals_.isEmpty());
    QCOMPARE(rejected.count(), hostRejected ? 1 : 0);
}

// Qt offers a key first as a ShortcutOverride and then, if that is accepted, as a KeyPress. If the
// panel left full screen on the override, the press would find it back in the window, pass on to
// the dialog and close it. The events are sent by hand to check the state between the two steps.
void tst_FullScreenWidget::escapeKeyPressShouldNotReachHostDialog()
{
    // Given a full-screen panel of a dialog
    Host host;
    QVERIFY(host.Show());
    QVERIFY(host.EnterAndFocus());
    QSignalSpy rejected(&host.dialog, &QDialog::rejected);

    // When the shortcut override of an Escape arrives, the panel claims the key and stays
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(QApplication::sendEvent(host.panel, &override));
    // Acceptance is what claims the key; the return value of sendEvent alone does not show it.
    QVERIFY(override.isAccepted());
    QVERIFY(host.panel->IsFullScreen());

    // Then its key press leaves full screen and is taken by the panel: the dialog stays open
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(QApplication::sendEvent(host.panel, &press));
    QVERIFY(!host.panel->IsFullScreen());
    QCOMPARE(rejected.count(), 0);
    QVERIFY(host.dialog.isVisible());

    // And the next Escape is the host's again
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The panel is in the window without the play control flag, so this press travels up to the
    // dialog. The rejected count is checked rather than the return value.
    QApplication::sendEvent(host.panel, &again);
    QCOMPARE(rejected.count(), 1);
}

void tst_FullScreenWidget::deletingThePanelShouldGiveTheHostWindowBack()
{
    // Given a full-screen panel over its hidden host
    auto host = std::make_unique<Host>();
    QVERIFY(host->Show());
    QVERIFY(host->EnterAndFocus());
    QVERIFY(!host->dialog.isVisible());

    // When the host deletes the panel while it is full screen
    delete host->panel;

    // Then the host window is shown again, and deleting the host later is quiet
    QVERIFY(host->dialog.isVisible());
    // A destroyed QObject takes itself off its parent's list of children, so the dialog does not
    // delete the panel a second time.
    host.reset();
}

void tst_FullScreenWidget::deletingTheHostOfAFullScreenPanelShouldNotShowIt()
{
    auto host = std::make_unique<Host>();
    QVERIFY(host->Show());
    QVERIFY(host->EnterAndFocus());
    // A QPointer turns null when its object is destroyed, so it can be read after the host is
    // gone, unlike host->panel.
    const QPointer<CFullScreenWidget> panel(host->panel);

    host.reset();

    // The panel goes with its host even while it is a window of its own, so full screen does not
    // end the dialog's ownership.
    QVERIFY(!panel);
}

void tst_FullScreenWidget::everyShowShouldReportWidth()
{
    Host host;
    QVERIFY(host.Show());
    // Both shows below must start from a hidden panel, as showing a visible widget again does
    // nothing.
    host.panel->hide();
    host.signals_.clear();

    host.panel->show();
    host.panel->hide();
    host.panel->show();

    const QString expected = QStringLiteral("EnterSreenFull %1").arg(host.panel->width());
    // Two shows give two entries, and the hide between them adds none.
    QCOMPARE(host.signals_, (QStringList{expected, expected}));
}

void tst_FullScreenWidget::toggleShouldShowHintOnPanelScreen_data()
{
    QTest::addColumn<QRect>("hostGeometry");

    QTest::newRow("primary") << kPrimaryHost;
    QTest::newRow("second") << kSecondHost;
}

void tst_FullScreenWidget::toggleShouldShowHintOnPanelScreen()
{
    QFETCH(QRect, hostGeometry);

    Host host(hostGeometry);
    // Enabled before the toggle, because OnChangeScreen brings up the hint only when it is
    // enabled.
    host.panel->SetEnableFullScreenHint(true);
    QVERIFY(host.Show());

    host.panel->OnChangeScreen();

    QVERIFY(host.panel->IsFullScreen());
    // The hint is found among the panel's children although it is a window, so it is destroyed
    // along with the panel.
    auto* hint = host.panel->findChild<CFullScreenHint*>();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QVERIFY(!hint->IsHide());
    QVERIFY(hint->isWindow());
    QVERIFY(hint->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(hint->windowFlags() & Qt::FramelessWindowHint);
    // centred on the panel, 19 pixels below its top, on the panel's screen
    const QPoint expected =
        host.panel->mapToGlobal(QPoint(host.panel->width() / 2 - hint->width() / 2, 19));
    // For a hint 300 pixels wide on the primary screen, the panel's 1922 pixels give 961 - 150 =
    // 811. The panel starts at -1, -1, so the hint belongs at 810, 18 in global coordinates.
    QCOMPARE(hint->pos(), expected);
    QVERIFY(host.panel->geometry().contains(hint->geometry()));
    auto* timer = hint->findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), kHintDelayMs);

    // The toggle back leaves full screen and hides the hint
    host.panel->OnChangeScreen();
    QVERIFY(!host.panel->IsFullScreen());
    QVERIFY(hint->isHidden());
    QVERIFY(hint->IsHide());
    // A timer left running would fire for a hint that is already hidden, or cut short the next
    // showing.
    QVERIFY(!timer->isActive());
}

void tst_FullScreenWidget::hintShouldStayOffWhenNotEnabled()
{
    Host host;
    QVERIFY(host.Show());

    host.panel->OnChangeScreen();
    QVERIFY(host.panel->IsFullScreen());
    QVERIFY(!host.panel->findChild<CFullScreenHint*>());

    // Entering by SetFullScreen never shows it, enabled or not
    host.panel->OnChangeScreen();
    // Enabling creates no hint by itself. The search below still finds none after SetFullScreen,
    // so the hint object first appears when an enabled panel enters through OnChangeScreen.
    host.panel->SetEnableFullScreenHint(true);
    host.panel->SetFullScreen(true);
    QVERIFY(!host.panel->findChild<CFullScreenHint*>());
}

void tst_FullScreenWidget::hintShouldHideThreeSecondsAfterShowing()
{
    Host host;
    host.panel->SetEnableFullScreenHint(true);
    QVERIFY(host.Show());
    // Started before the toggle, so the measured time cannot be shorter than the hint's real
    // delay. The check below accepts 2850 ms, which is 95 percent of 3000.
    QElapsedTimer shown;
    shown.start();

    host.panel->OnChangeScreen();

    auto* hint = host.panel->findChild<CFullScreenHint*>();
    QVERIFY(hint);
    QTRY_VERIFY_WITH_TIMEOUT(hint->IsHide(), kHintDelayMs + kTimerSlackMs);
    // a coarse timer may fire up to 5 % early
    QVERIFY2(shown.elapsed() >= kHintDelayMs * 95 / 100, QByteArray::number(shown.elapsed()));
    QVERIFY(hint->isHidden());
    QVERIFY(!hint->findChild<QTimer*>()->isActive());
    // Only the hint goes away when its time is up; the panel stays full screen.
    QVERIFY(host.panel->IsFullScreen());
}

void tst_FullScreenWidget::hintShouldWaitWhilePointerRestsOnIt()
{
    CFullScreenHint hint;
    hint.Show();
    hint.StartTimer();
    auto* timer = hint.findChild<QTimer*>();

    // The enter and leave events are sent directly, so the result does not depend on where the
    // real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&hint, &enter);
    QVERIFY(!timer->isActive());
    QVERIFY(!hint.IsHide());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&hint, &leave);
    // Leaving starts the timer again with the full 3000 ms, not with what was left when the
    // pointer came.
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), kHintDelayMs);
}

void tst_FullScreenWidget::hintShouldHideOnButtonAndOnLeavingFullScreen()
{
    Host host;
    host.panel->SetEnableFullScreenHint(true);
    QVERIFY(host.Show());
    host.panel->OnChangeScreen();
    auto* hint = host.panel->findChild<CFullScreenHint*>();
    QVERIFY(hint);
    // Looked up by object name, so renaming the button in the form breaks this test and
    // hintShouldBuildItsForm.
    auto* button = hint->findChild<QPushButton*>(QStringLiteral("pushButton"));
    QVERIFY(button);

    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(hint->isHidden());
    QVERIFY(hint->IsHide());
    QVERIFY(!hint->findChild<QTimer*>()->isActive());
    QVERIFY(host.panel->IsFullScreen());

    // A second toggle pair shows the same hint again
    host.panel->OnChangeScreen();
    host.panel->OnChangeScreen();
    // The first toggle leaves and the second enters. One child in total shows that the hint is
    // reused, so the pointer taken earlier still names the visible one.
    QCOMPARE(host.panel->findChildren<CFullScreenHint*>().size(), 1);
    QVERIFY(hint->isVisible());
    QVERIFY(!hint->IsHide());
}

void tst_FullScreenWidget::hintShouldBuildItsForm()
{
    QWidget parent;
    CFullScreenHint hint(&parent);

    QCOMPARE(hint.objectName(), QStringLiteral("CFullScreenHint"));
    QCOMPARE(hint.windowTitle(), QStringLiteral("CFullScreenHint"));
    QVERIFY(!hint.isWindow());
    // Compared whole: a new hint is a frameless child without the stays-on-top flag. It is a
    // window on top only once the panel's toggle has shown it, as
    // toggleShouldShowHintOnPanelScreen checks.
    QCOMPARE(hint.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    QCOMPARE(hint.focusPolicy(), Qt::NoFocus);
    // Together with the focus policy this keeps the panel active while the hint is up, so Escape
    // still reaches the panel.
    QVERIFY(hint.testAttribute(Qt::WA_ShowWithoutActivating));
    // A hint that was never shown counts as hidden.
    QVERIFY(hint.IsHide());

    auto* label = hint.findChild<QLabel*>(QStringLiteral("label"));
    auto* button = hint.findChild<QPushButton*>(QStringLiteral("pushButton"));
    QVERIFY(label);
    QVERIFY(button);
    QCOMPARE(label->text(), QStringLiteral("Press ESC to exit Full Screen Keyboard."));
    QVERIFY(button->text().isEmpty());
    QCOMPARE(button->size(), QSize(24, 24));
    // The width follows the text: a label text of 250 pixels gives 24 + 48 + 250 = 322.
    QCOMPARE(hint.width(), 24 + 48 + label->fontMetrics().horizontalAdvance(label->text()));
    QCOMPARE(hint.layout()->objectName(), QStringLiteral("horizontalLayout_2"));
    // SetFixedSize holds the widget at the layout's size hint, so a longer text widens the hint
    // and nothing else can resize it.
    QCOMPARE(hint.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(hint.layout()->contentsMargins(), QMargins(11, 11, 11, 11));
}

void tst_FullScreenWidget::panelsShouldBeListedWhileAlive()
{
    // A copy, not a reference: AllFullScreens returns the live list, which grows with the panels
    // created below. Comparing against the copy also allows for panels that already exist.
    const QList<CFullScreenWidget*> before = CFullScreenWidget::AllFullScreens();
    auto first = std::make_unique<CFullScreenWidget>();
    auto second = std::make_unique<CFullScreenWidget>();
    QCOMPARE(CFullScreenWidget::AllFullScreens(), (before + QList<CFullScreenWidget*>{first.get(), second.get()}));
    // Equal addresses show that the accessor hands out the static list itself, so callers see
    // later changes.
    QCOMPARE(&CFullScreenWidget::AllFullScreens(), &CFullScreenWidget::all_fullscreens_);

    first.reset();

    // A destroyed panel removes only its own entry, and the others keep their order of creation.
    QCOMPARE(CFullScreenWidget::AllFullScreens(), (before + QList<CFullScreenWidget*>{second.get()}));
}

QTEST_MAIN(tst_FullScreenWidget)
#include "tst_FullScreenWidget.moc"
