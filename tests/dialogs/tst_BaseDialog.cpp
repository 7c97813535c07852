/*
 * Checks the frameless dialog base CBaseDialog and its variant with a Confirm and Cancel bar,
 * CBaseDialogWithBottom, from the outside: windows are shown, clicked and typed at, and results
 * are read through signals, object names, dynamic properties and geometry. Tests that apply to
 * both classes build the dialog from a Base value in their data rows and treat it through the
 * common base pointer. Key tests need the dialog to be the active window, so they show it and wait
 * for exposure first. Reading direction and maximize mode are application-wide settings, so tests
 * change them through scoped guards that put the default back on every exit, including a failed
 * check.
 */
#include "dialogs/BaseDialog.h"
#include "dialogs/BaseDialogWithBottom.h"

#include "Button/PushButton.h"
#include "ModalDriver.h"
#include "PlatformNoise.h"
#include "Widgets/ArbaricSetting.h"
#include "Widgets/TitleWidget.h"
#include "Widgets/WidgetMaximizeManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

enum class Base { Plain, WithBottom };

// The caller owns the dialog. Deleting it through the base pointer is sound because QObject's
// destructor is virtual.
std::unique_ptr<CBaseDialog> MakeDialog(Base base)
{
    if (base == Base::WithBottom)
        return std::make_unique<CBaseDialogWithBottom>();
    return std::make_unique<CBaseDialog>();
}

// Looks through all levels of children by object name, so the tests depend on those names. Gives
// null when the name is missing or the widget is not a T.
template <class T = QWidget>
T* Child(const QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

// A failed check here marks the test as failed but returns only from this helper, so the calling
// test carries on.
void KeyClick(QWidget* dialog, int key)
{
    QVERIFY2(ModalDriver::SendKey(dialog, key), "the dialog is not the active window");
}

// Waits until the window system has really shown the window; before that, geometry and key focus
// cannot be relied on. As in KeyClick, a failure leaves only the helper.
void ShowAndWait(QWidget& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// Sets the reading direction for one test and puts left to right back.
class ScopedDirection
{
public:
    explicit ScopedDirection(ArbaricSetting::ReadDirection direction)
    {
        ArbaricSetting::Instance().SetReadDirection(direction);
    }
    // Puts back a fixed value, not the one found at construction, so nested guards would not
    // restore an outer right to left setting.
    ~ScopedDirection() { ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight); }
};

// Sets the maximize mode for one test. Its destructor returns to MaximizeToAvailableGeometry, also
// when a failed QCOMPARE leaves the test early.
class ScopedMaximizeMode
{
public:
    explicit ScopedMaximizeMode(WidgetMaximizeMode mode)
    {
        CWidgetMaximizeManager::Instance().SetWidgetMaximizeMode(mode);
    }
    ~ScopedMaximizeMode() { CWidgetMaximizeManager::Instance().SetWidgetMaximizeMode(MaximizeToAvailableGeometry); }
};

// Records whether the dialog was already accepted and hidden when SignalOk came.
struct OkProbe
{
    int count = 0;
    // Starts true so that rows where no signal is expected pass this check; count tells whether
    // the signal came at all.
    bool acceptedFirst = true;
};

} // namespace

// Types used as test data columns must be known to QVariant. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Base)
Q_DECLARE_METATYPE(ArbaricSetting::ReadDirection)
Q_DECLARE_METATYPE(WidgetMaximizeMode)
Q_DECLARE_METATYPE(QMargins)

class tst_BaseDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void freshDialogShouldShowNoWindowButtons_data();
    void freshDialogShouldShowNoWindowButtons();
    void bottomFormShouldBoundTheDialog();
    void keysShouldCloseOnlyThroughAVisibleConfirm_data();
    void keysShouldCloseOnlyThroughAVisibleConfirm();
    void confirmClickShouldAcceptBeforeSignalOk();
    void keysOnAClickedTitleButtonShouldFollowTheDialog_data();
    void keysOnAClickedTitleButtonShouldFollowTheDialog();
    void cancelAndCloseButtonShouldReject_data();
    void cancelAndCloseButtonShouldReject();
    void sizeToggleShouldWaitForDoubleClickEnable_data();
    void sizeToggleShouldWaitForDoubleClickEnable();
    void maximizeShouldFollowTheMaximizeMode_data();
    void maximizeShouldFollowTheMaximizeMode();
    void titleMarginsShouldMirrorRightToLeft_data();
    void titleMarginsShouldMirrorRightToLeft();
    void titleShouldCarryTextToolTipAndExtras();
    void reConnectShouldTakeConfirmOver();
    void nullContentShouldWarnAndChangeNothing();
    void secondContentShouldReplaceTheFirst();
    void hideBottomShouldLeaveNoBar();
};

void tst_BaseDialog::initTestCase()
{
    DropPlatformNoise();
}

void tst_BaseDialog::freshDialogShouldShowNoWindowButtons_data()
{
    QTest::addColumn<Base>("base");
    QTest::newRow("base") << Base::Plain;
    QTest::newRow("with bottom") << Base::WithBottom;
}

void tst_BaseDialog::freshDialogShouldShowNoWindowButtons()
{
    QFETCH(Base, base);
    const auto dialog = MakeDialog(base);

    // Both variants carry the same object name.
    QCOMPARE(dialog->objectName(), QStringLiteral("CBaseDialogClass"));
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog->isHidden());
    // isHidden() and not isVisible(), because no child is visible before its window is shown. Only
    // an explicitly hidden button passes here.
    QVERIFY(Child(*dialog, "m_pDialogCloseBtn")->isHidden());
    QVERIFY(Child(*dialog, "m_pDialogMinBtn")->isHidden());
    // GetSizeBtn() gives the button for the current state, told apart by name: m_pFullSizeBtn
    // while normal, m_pNormalSizeBtn once maximized.
    QCOMPARE(dialog->GetSizeBtn()->objectName(), QStringLiteral("m_pFullSizeBtn"));
    QVERIFY(dialog->GetSizeBtn()->isHidden());
    QCOMPARE(dialog->GetSizeBtn()->toolTip(), QStringLiteral("Maximize"));
    QCOMPARE(dialog->GetCloseBtn()->toolTip(), QStringLiteral("Close"));
    QCOMPARE(dialog->GetCloseBtn()->size(), QSize(32, 32));
    QCOMPARE(dialog->GetCloseBtn()->focusPolicy(), Qt::ClickFocus);
    QVERIFY(!dialog->IsMaximize());

    ShowAndWait(*dialog);
    // Checked again after the show: showing the window must not bring explicitly hidden buttons
    // back.
    QVERIFY(!dialog->GetCloseBtn()->isVisible());
    QVERIFY(!dialog->GetSizeBtn()->isVisible());
    QVERIFY(Child(*dialog, "m_pTitleWidget")->isVisible());
    // The host for a subclass's content differs: the variant with a bar offers its own inner frame
    // instead of the base's content frame.
    const char* frame = base == Base::Plain ? "m_pContentFrame" : "m_pWithBottomFrame";
    QCOMPARE(dialog->GetSetUpUiWidget()->objectName(), QLatin1String(frame));
}

void tst_BaseDialog::bottomFormShouldBoundTheDialog()
{
    // Given a dialog with a bottom bar whose subclass sets no size
    CBaseDialogWithBottom dialog;
    ShowAndWait(dialog);

    // Then the bar's form bounds it and titles it
    QCOMPARE(dialog.height(), 50);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Confirm"));
    QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.GetLeftBtn()->text(), QStringLiteral("Online Devices"));
    // The left button and the separator line exist from the start but stay hidden until they are
    // switched on below.
    QVERIFY(!dialog.GetLeftBtn()->isVisible());
    QVERIFY(!Child(dialog, "ptr_line")->isVisible());
    // Matches the class by its meta-object name, so the namespace is part of the string.
    QVERIFY(dialog.GetConfirmBtn()->inherits("TalvoGUIToolkit::CCommandButton"));
    QVERIFY(dialog.GetCancelBtn()->inherits("TalvoGUIToolkit::CSecondCommandButton"));
    QVERIFY(dialog.BottomIsVisible());

    dialog.SetLineVisible(true);
    dialog.SetLeftBtnVisible(true);
    QVERIFY(Child(dialog, "ptr_line")->isVisible());
    QVERIFY(dialog.GetLeftBtn()->isVisible());
    dialog.SetYesAndNoText();
    QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Yes"));
    QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("No"));
}

void tst_BaseDialog::keysShouldCloseOnlyThroughAVisibleConfirm_data()
{
    QTest::addColumn<Base>("base");
    QTest::addColumn<bool>("confirmShown");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");

    // Four keys in three set-ups give twelve rows.
    const QVector<QPair<const char*, int>> keys{{"Escape", Qt::Key_Escape},
                                                {"Return", Qt::Key_Return},
                                                {"Enter", Qt::Key_Enter},
                                                {"Select", Qt::Key_Select}};
    for (const auto& key : keys) {
        QTest::addRow("base, %s", key.first) << Base::Plain << false << key.second << false;
        // With Confirm visible, Return, Enter and Select accept while Escape does nothing. In the
        // other two set-ups no key has an effect.
        QTest::addRow("bottom with Confirm, %s", key.first)
            << Base::WithBottom << true << key.second << (key.second != Qt::Key_Escape);
        QTest::addRow("bottom without Confirm, %s", key.first) << Base::WithBottom << false << key.second << false;
    }
}

void tst_BaseDialog::keysShouldCloseOnlyThroughAVisibleConfirm()
{
    QFETCH(Base, base);
    QFETCH(bool, confirmShown);
    QFETCH(int, key);
    QFETCH(bool, accepted);

    const auto dialog = MakeDialog(base);
    // Null for the plain dialog, which has no Confirm and no SignalOk; its probe then stays at
    // count 0, as those rows expect.
    auto* withBottom = qobject_cast<CBaseDialogWithBottom*>(dialog.get());
    if (withBottom)
        withBottom->SetConfirmBtnVisible(confirmShown);
    OkProbe probe;
    if (withBottom) {
        connect(withBottom, &CBaseDialogWithBottom::SignalOk, this, [&] {
            ++probe.count;
            // Combined with the earlier value, so a single signal that came before the result was
            // set leaves the flag false for good.
            probe.acceptedFirst = probe.acceptedFirst && withBottom->result() == QDialog::Accepted;
        });
    }
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    QSignalSpy acceptedSpy(dialog.get(), &QDialog::accepted);
    ShowAndWait(*dialog);

    KeyClick(dialog.get(), key);

    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    QCOMPARE(probe.count, accepted ? 1 : 0);
    QVERIFY(probe.acceptedFirst);
    // Escape must not reject either: keys close the dialog by accepting or not at all.
    QCOMPARE(rejected.count(), 0);
    // Exactly the accepted rows hide the dialog.
    QCOMPARE(dialog->isVisible(), !accepted);
}

void tst_BaseDialog::keysOnAClickedTitleButtonShouldFollowTheDialog_data()
{
    QTest::addColumn<Base>("base");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");
    // Escape is left out, since the keys of interest are those a focused button could take as a
    // click.
    const QVector<QPair<const char*, int>> keys{
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Select", Qt::Key_Select}};
    for (const auto& key : keys) {
        QTest::addRow("base, %s", key.first) << Base::Plain << key.second << false;
        QTest::addRow("bottom with Confirm, %s", key.first) << Base::WithBottom << key.second << true;
    }
}

void tst_BaseDialog::keysOnAClickedTitleButtonShouldFollowTheDialog()
{
    QFETCH(Base, base);
    QFETCH(int, key);
    QFETCH(bool, accepted);
    const auto dialog = MakeDialog(base);
    // Without this the size button ignores clicks, and the dialog could not be maximized by the
    // mouse below.
    dialog->SetTitleDoubleClickEnable(true);
    dialog->SetSizeBtnVisible(true);
    QSignalSpy acceptedSpy(dialog.get(), &QDialog::accepted);
    ShowAndWait(*dialog);

    // Given the size button clicked, which maximises the dialog and takes the focus
    QTest::mouseClick(dialog->GetSizeBtn(), Qt::LeftButton);
    QVERIFY(dialog->IsMaximize());
    // GetSizeBtn() is called after the click, so this compares the focus with the button offered
    // in the maximized state.
    QCOMPARE(QApplication::focusWidget(), dialog->GetSizeBtn());

    // When a confirming key follows, it goes by the dialog's rule, not to the button
    KeyClick(dialog.get(), key);

    // Had the focused button taken the key as a click, the dialog would be back to its normal
    // size.
    QVERIFY(dialog->IsMaximize());
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
}

void tst_BaseDialog::confirmClickShouldAcceptBeforeSignalOk()
{
    CBaseDialogWithBottom dialog;
    OkProbe probe;
    connect(&dialog, &CBaseDialogWithBottom::SignalOk, this, [&] {
        ++probe.count;
        // Stricter than the key test: a slot on SignalOk must find the result set and the dialog
        // already hidden.
        probe.acceptedFirst = dialog.result() == QDialog::Accepted && !dialog.isVisible();
    });
    ShowAndWait(dialog);

    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);

    QCOMPARE(probe.count, 1);
    QVERIFY(probe.acceptedFirst);
}

void tst_BaseDialog::cancelAndCloseButtonShouldReject_data()
{
    QTest::addColumn<QString>("button");
    // Rows hold object names, so one test body can find and click either button.
    QTest::newRow("Cancel") << QStringLiteral("m_pCancelBtn");
    QTest::newRow("close button") << QStringLiteral("m_pDialogCloseBtn");
}

void tst_BaseDialog::cancelAndCloseButtonShouldReject()
{
    QFETCH(QString, button);
    CBaseDialogWithBottom dialog;
    // The close button is hidden by default and has to be shown to take a click.
    dialog.SetCloseBtnVisible(true);
    QSignalSpy ok(&dialog, &CBaseDialogWithBottom::SignalOk);
    QSignalSpy finished(&dialog, &QDialog::finished);
    ShowAndWait(dialog);

    QTest::mouseClick(dialog.findChild<QAbstractButton*>(button), Qt::LeftButton);

    QCOMPARE(finished.count(), 1);
    // finished carries the result code as its first argument, so one spy covers both the number of
    // closings and their kind.
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QCOMPARE(ok.count(), 0);
    QVERIFY(!dialog.isVisible());
}

void tst_BaseDialog::sizeToggleShouldWaitForDoubleClickEnable_data()
{
    QTest::addColumn<WidgetMaximizeMode>("mode");
    // The value expected in the dialog's size property: 1 for the available screen area, 2 for
    // full screen.
    QTest::addColumn<int>("state");
    QTest::newRow("maximise mode 0") << MaximizeToAvailableGeometry << 1;
    QTest::newRow("maximise mode 1") << MaximizeToFullScreen << 2;
}

void tst_BaseDialog::sizeToggleShouldWaitForDoubleClickEnable()
{
    QFETCH(WidgetMaximizeMode, mode);
    QFETCH(int, state);
    ScopedMaximizeMode scopedMode(mode);
    CBaseDialog dialog;
    dialog.SetSizeBtnVisible(true);
    dialog.resize(300, 200);
    ShowAndWait(dialog);
    auto* title = Child(dialog, "m_pTitleWidget");
    // A point near the left end of the title bar and at half its height, away from the buttons at
    // the other end.
    const QPoint onTitle(10, title->height() / 2);

    // Given the toggle is off, neither the size button nor a double click changes the state
    QTest::mouseClick(dialog.GetSizeBtn(), Qt::LeftButton);
    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, onTitle);
    QVERIFY(!dialog.IsMaximize());
    QCOMPARE(dialog.GetSizeBtn()->objectName(), QStringLiteral("m_pFullSizeBtn"));

    // When it is switched on, the size button maximises and the button turns into the restore button
    dialog.SetTitleDoubleClickEnable(true);
    QTest::mouseClick(dialog.GetSizeBtn(), Qt::LeftButton);
    QVERIFY(dialog.IsMaximize());
    // The state is kept as a dynamic property on the dialog, which tells the two kinds of
    // maximizing apart where IsMaximize() only says yes or no.
    QCOMPARE(dialog.property("_scc_WidgetSizeFactory_").toInt(), state);
    QCOMPARE(dialog.GetSizeBtn()->objectName(), QStringLiteral("m_pNormalSizeBtn"));
    QCOMPARE(dialog.GetSizeBtn()->toolTip(), QStringLiteral("Restore Down"));

    // And a double click on the title restores it
    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, onTitle);
    QVERIFY(!dialog.IsMaximize());
    QCOMPARE(dialog.GetSizeBtn()->objectName(), QStringLiteral("m_pFullSizeBtn"));
    QCOMPARE(dialog.GetSizeBtn()->toolTip(), QStringLiteral("Maximize"));
}

void tst_BaseDialog::maximizeShouldFollowTheMaximizeMode_data()
{
    // Same modes and states as the toggle test, so the two cannot drift apart.
    sizeToggleShouldWaitForDoubleClickEnable_data();
}

void tst_BaseDialog::maximizeShouldFollowTheMaximizeMode()
{
    QFETCH(WidgetMaximizeMode, mode);
    QFETCH(int, state);
    ScopedMaximizeMode scopedMode(mode);
    CBaseDialog dialog;
    ShowAndWait(dialog);

    // The direct call works without SetTitleDoubleClickEnable(true); that switch holds back only
    // the user's clicks.
    dialog.Maximize();

    QCOMPARE(dialog.property("_scc_WidgetSizeFactory_").toInt(), state);
    QVERIFY(dialog.IsMaximize());
    // Maximizing must also leave a valid rectangle in this property.
    QVERIFY(dialog.property("_scc_WidgetGeometry_").toRect().isValid());
}

void tst_BaseDialog::titleMarginsShouldMirrorRightToLeft_data()
{
    QTest::addColumn<ArbaricSetting::ReadDirection>("direction");
    QTest::addColumn<QMargins>("built");
    QTest::addColumn<QMargins>("set");
    // Margins are left, top, right, bottom. Right to left swaps only the first and third: the call
    // with 1, 2, 3, 4 ends as 3, 2, 1, 4, and the built 0, 2, 2, 1 as 2, 2, 0, 1.
    QTest::newRow("left to right") << ArbaricSetting::LeftToRight << QMargins(0, 2, 2, 1) << QMargins(1, 2, 3, 4);
    QTest::newRow("right to left") << ArbaricSetting::RightToLeft << QMargins(2, 2, 0, 1) << QMargins(3, 2, 1, 4);
}

void tst_BaseDialog::titleMarginsShouldMirrorRightToLeft()
{
    QFETCH(ArbaricSetting::ReadDirection, direction);
    QFETCH(QMargins, built);
    QFETCH(QMargins, set);
    // Must come before the dialog, whose constructor already lays out the title row for the
    // current direction.
    ScopedDirection scoped(direction);
    CBaseDialog dialog;
    QLayout* row = Child(dialog, "m_pTitleWidget")->layout();

    QCOMPARE(row->contentsMargins(), built);
    QCOMPARE(row->spacing(), 1);
    dialog.SetTitleWidgetLayoutContentsMargins(1, 2, 3, 4);
    QCOMPARE(row->contentsMargins(), set);
}

void tst_BaseDialog::titleShouldCarryTextToolTipAndExtras()
{
    CBaseDialog dialog;
    dialog.SetMinBtnVisible(true);
    dialog.SetCloseBtnVisible(true);
    // The dialog as parent keeps the label owned from the start, before it is handed to the title
    // row.
    auto* extra = new QLabel(QStringLiteral("extra"), &dialog);
    dialog.AddTitleWidget(extra);
    dialog.SetTitle(QStringLiteral("Camera 7"));
    dialog.resize(400, 200);
    ShowAndWait(dialog);

    QCOMPARE(dialog.GetTitle(), QStringLiteral("Camera 7"));
    QCOMPARE(Child(dialog, "pTitleLabel")->toolTip(), QStringLiteral("Camera 7"));
    // Title, extras, then the minimise and close buttons, from the start of the row
    QWidget* title = Child(dialog, "pTitleLabel");
    QWidget* minimise = Child(dialog, "m_pDialogMinBtn");
    // mapTo turns the label's corner into the coordinates of the title's parent, so the comparison
    // holds even if the extras sit in a container of their own.
    QVERIFY(title->geometry().right() < extra->mapTo(title->parentWidget(), QPoint(0, 0)).x());
    // The mapped point lies one pixel past the label's right edge, so touching the button is
    // allowed and overlapping is not.
    QVERIFY(extra->mapTo(title->parentWidget(), QPoint(extra->width(), 0)).x() <= minimise->x());
    QVERIFY(minimise->x() < dialog.GetCloseBtn()->x());

    dialog.HideTitle();
    QVERIFY(!Child(dialog, "m_pTitleWidget")->isVisible());
}

void tst_BaseDialog::reConnectShouldTakeConfirmOver()
{
    // Given Confirm's clicked() moved to another receiver's slot
    CBaseDialogWithBottom dialog;
    // A timer serves as receiver because it has a ready-made slot, start(), and isActive() shows
    // whether that slot ran.
    QTimer receiver;
    // A minute is long enough that the timer does not fire during the test.
    receiver.setInterval(60000);
    QSignalSpy ok(&dialog, &CBaseDialogWithBottom::SignalOk);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // A static call that replaces what clicked() was connected to. Otherwise the click below would
    // also accept the dialog and emit SignalOk.
    CBaseDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()), &receiver, SLOT(start()),
                                     Qt::DirectConnection);
    ShowAndWait(dialog);

    // When Confirm is clicked
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);

    // Then only the new slot ran
    QVERIFY(receiver.isActive());
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(ok.count(), 0);
    QVERIFY(dialog.isVisible());
}

void tst_BaseDialog::nullContentShouldWarnAndChangeNothing()
{
    CBaseDialog dialog;
    // Has to be announced before the call that warns. The test also fails if this exact message
    // does not come.
    QTest::ignoreMessage(QtWarningMsg, "CBaseDialog::SetContentWnd: Attempt to insert null QWidget");
    dialog.SetContentWnd(nullptr);
    // No layout was installed, so the rejected content left the frame as it was.
    QCOMPARE(dialog.GetSetUpUiWidget()->layout(), nullptr);
}

void tst_BaseDialog::secondContentShouldReplaceTheFirst()
{
    CBaseDialog dialog;
    dialog.resize(400, 300);
    // The guarded pointer turns null if the label is deleted, which lets the test tell hiding from
    // deleting below.
    QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
    auto* second = new QLabel(QStringLiteral("second"));
    dialog.SetContentWnd(first);
    ShowAndWait(dialog);
    QWidget* frame = dialog.GetSetUpUiWidget();
    QCOMPARE(first->parentWidget(), frame);
    // The content fills the frame completely, with no margins around it.
    QCOMPARE(first->size(), frame->size());

    dialog.SetContentWnd(second);
    // The new layout may take effect only when posted events are handled, so the sizes are
    // compared until they match.
    QTRY_COMPARE(second->size(), frame->size());

    // The replaced widget is taken out of the layout and hidden but not deleted.
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QCOMPARE(frame->layout()->count(), 1);
    QCOMPARE(frame->layout()->itemAt(0)->widget(), second);
}

void tst_BaseDialog::hideBottomShouldLeaveNoBar()
{
    // HideBottom is protected: a subclass opens it.
    struct NoBottom : CBaseDialogWithBottom
    {
        // Called from the constructor, so the bar is gone before the dialog is first shown.
        NoBottom() { HideBottom(); }
    } dialog;
    dialog.setFixedSize(300, 200);
    ShowAndWait(dialog);

    QVERIFY(!dialog.BottomIsVisible());
    QVERIFY(!Child(dialog, "m_pBottomFrame")->isVisible());
    QCOMPARE(Child(dialog, "m_pNoBottomWidget")->objectName(), QStringLiteral("m_pNoBottomWidget"));
    // With the bar hidden, Return leaves the dialog open, just as it does when only Confirm is
    // hidden.
    KeyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(tst_BaseDialog)
#include "tst_BaseDialog.moc"
