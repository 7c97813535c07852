/*
 * Tests how an action drives the tool button linked to it, closes its own menu, and how a menu bar
 * shares mouse presses with its parent window. The link tests change a CAction and compare
 * ButtonState with ActionState, two strings of the same shape, so a property that fails to follow
 * shows in the failure text. Further tests destroy the button or the action first, since either
 * may outlive the other. The menu bar tests build a MenuBarWindow, wait for exposure so that
 * positions are valid, and read the events its PressRecorder window collected.
 */
#include "controls/Action.h"
#include "controls/Menu.h"
#include "controls/MenuBar.h"

#include "PlatformNoise.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The parts of a button's state that a linked action drives, as one comparable line.
QString ButtonState(const QToolButton& button)
{
    // The icon is compared by cache key, so equality means the same icon and not merely the same
    // pixels. Visibility uses isHidden because isVisible would also turn false when only a parent
    // is hidden. A parentless button starts hidden, so matching a visible action requires that
    // linking shows it.
    return QStringLiteral("text=%1 tip=%2 status=%3 help=%4 icon=%5 checkable=%6 checked=%7 enabled=%8 visible=%9")
        .arg(button.text(), button.toolTip(), button.statusTip(), button.whatsThis())
        .arg(button.icon().cacheKey())
        .arg(button.isCheckable())
        .arg(button.isChecked())
        .arg(button.isEnabled())
        .arg(!button.isHidden());
}

QString ActionState(const QAction& action)
{
    return QStringLiteral("text=%1 tip=%2 status=%3 help=%4 icon=%5 checkable=%6 checked=%7 enabled=%8 visible=%9")
        .arg(action.text(), action.toolTip(), action.statusTip(), action.whatsThis())
        .arg(action.icon().cacheKey())
        .arg(action.isCheckable())
        .arg(action.isChecked())
        .arg(action.isEnabled())
        .arg(action.isVisible());
}

QIcon ColourIcon(const QColor& colour)
{
    // Each call yields an icon with its own cache key, so two icons of one colour still count as
    // different in the state strings.
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// A window that takes every mouse event the menu bar passes on and notes its type.
class PressRecorder : public QWidget
{
public:
    QList<QEvent::Type> seen;

protected:
    void mousePressEvent(QMouseEvent* e) override { Record(e); }
    void mouseMoveEvent(QMouseEvent* e) override { Record(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Record(e); }

private:
    void Record(QMouseEvent* e)
    {
        seen.append(e->type());
        e->accept();
    }
};

// A shown window whose top row is a menu bar with one menu, "File", and empty space after it.
struct MenuBarWindow
{
    MenuBarWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new CMenuBar(&window);
        // The bar is the menu's parent and the window the bar's, so destroying the window frees
        // both. addMenu by itself would not take ownership.
        file = new CMenu(QStringLiteral("File"), bar);
        file->addAction(QStringLiteral("Open"));
        bar->addMenu(file);
        layout->addWidget(bar);
        layout->addStretch();
        window.resize(400, 200);
        window.show();
    }

    // With the bar 400 wide this is x = 390, well past the single title. Both points are in bar
    // coordinates and hold only once the layout has run, so callers wait for exposure first.
    QPoint BlankPoint() const { return QPoint(bar->width() - 10, bar->height() / 2); }
    QPoint TitlePoint() const { return bar->actionGeometry(file->menuAction()).center(); }

    void Send(QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, bar->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        // sendEvent goes straight to the bar and returns after handling, so the outcome can be
        // checked at once, and the held buttons are exactly those passed in.
        QApplication::sendEvent(bar, &event);
    }

    PressRecorder window;
    CMenuBar* bar = nullptr;
    CMenu* file = nullptr;
};

} // namespace

class tst_Menu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldShowTheActionOnTheButtonWhenLinked();
    void shouldKeepTheButtonEqualToTheAction();
    void shouldHideTheMenuOfAnUnusableAction_data();
    void shouldHideTheMenuOfAnUnusableAction();
    void shouldUnlinkTheFirstButtonWhenLinkingASecond();
    void shouldUnlinkOnANullButton();
    void shouldForgetADestroyedButton();
    void shouldSurviveTheDeathOfAButtonThatOwnsTheAction();
    void shouldReleaseTheButtonWhenTheActionIsDestroyed();
    void shouldCarryKeyValueData();

    void shouldBuildMenusWithATitle();

    void shouldPassBlankPressesToTheParent();
    void shouldOpenAMenuOnAPressOnItsTitle();
};

void tst_Menu::initTestCase()
{
    DropPlatformNoise();
}

void tst_Menu::shouldShowTheActionOnTheButtonWhenLinked()
{
    // Given an action whose every mirrored property differs from a fresh button's
    CAction action(ColourIcon(Qt::red), QStringLiteral("Record"), nullptr);
    action.setToolTip(QStringLiteral("Start recording"));
    action.setStatusTip(QStringLiteral("Records the selected camera"));
    action.setWhatsThis(QStringLiteral("Recording help"));
    action.setCheckable(true);
    action.setChecked(true);
    action.setEnabled(false);
    QToolButton button;

    // When it is linked
    action.SetLinkButton(&button);

    // Then the button shows it at once
    QCOMPARE(action.GetLinkButton(), &button);
    QCOMPARE(button.defaultAction(), &action);
    // No property changes after the link is made, so the link itself has to copy the state; change
    // signals alone would leave the button blank.
    QCOMPARE(ButtonState(button), ActionState(action));
}

void tst_Menu::shouldKeepTheButtonEqualToTheAction()
{
    CAction action(QStringLiteral("Record"), nullptr);
    QToolButton button;
    action.SetLinkButton(&button);

    action.setText(QStringLiteral("Stop"));
    action.setIcon(ColourIcon(Qt::blue));
    action.setToolTip(QStringLiteral("Stop recording"));
    action.setStatusTip(QStringLiteral("Stops"));
    action.setWhatsThis(QStringLiteral("Stop help"));
    action.setCheckable(true);
    action.setChecked(true);
    QCOMPARE(ButtonState(button), ActionState(action));

    action.setEnabled(false);
    QVERIFY(!button.isEnabled());
    action.setVisible(false);
    QVERIFY(button.isHidden());
    QCOMPARE(ButtonState(button), ActionState(action));

    action.setVisible(true);
    action.setEnabled(true);
    QCOMPARE(ButtonState(button), ActionState(action));
}

void tst_Menu::shouldHideTheMenuOfAnUnusableAction_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("hide");

    // The rows cover both ways of becoming unusable, with and without a button, because the menu
    // must close even when no button is there to react.
    QTest::newRow("hidden, linked") << true << true;
    QTest::newRow("disabled, linked") << true << false;
    QTest::newRow("hidden, no button") << false << true;
    QTest::newRow("disabled, no button") << false << false;
}

void tst_Menu::shouldHideTheMenuOfAnUnusableAction()
{
    QFETCH(bool, linked);
    QFETCH(bool, hide);

    // Given an action whose menu is open
    CAction action(QStringLiteral("Layouts"), nullptr);
    CMenu menu;
    menu.addAction(QStringLiteral("Four"));
    action.setMenu(&menu);
    QToolButton button;
    if (linked)
        action.SetLinkButton(&button);
    // popup returns at once, unlike exec, so the test goes on while the menu is open. Waiting for
    // exposure makes sure the later check sees an open menu close, not one that never appeared.
    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // When the action becomes unusable
    if (hide)
        action.setVisible(false);
    else
        action.setEnabled(false);

    // Then its menu closes
    QVERIFY(!menu.isVisible());
}

void tst_Menu::shouldUnlinkTheFirstButtonWhenLinkingASecond()
{
    CAction action(QStringLiteral("Snapshot"), nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    QToolButton first;
    QToolButton second;
    action.SetLinkButton(&first);
    // This connection is made by the test, not by the link. Relinking has to cut it as well: the
    // click on the first button below must leave the trigger count at 0.
    connect(&first, &QToolButton::clicked, &action, &QAction::trigger);

    action.SetLinkButton(&second);

    QCOMPARE(action.GetLinkButton(), &second);
    QCOMPARE(first.defaultAction(), nullptr);
    QVERIFY(!first.actions().contains(&action));
    QCOMPARE(second.defaultAction(), &action);
    first.click();
    QCOMPARE(triggered.count(), 0);
    second.click();
    QCOMPARE(triggered.count(), 1);

    // A change reaches the new button only.
    const QString firstBefore = ButtonState(first);
    action.setText(QStringLiteral("Capture"));
    QCOMPARE(ButtonState(first), firstBefore);
    QCOMPARE(second.text(), QStringLiteral("Capture"));
}

void tst_Menu::shouldUnlinkOnANullButton()
{
    CAction action(QStringLiteral("Snapshot"), nullptr);
    QToolButton button;
    action.SetLinkButton(&button);

    action.SetLinkButton(nullptr);

    QCOMPARE(action.GetLinkButton(), nullptr);
    QCOMPARE(button.defaultAction(), nullptr);
    QVERIFY(button.actions().isEmpty());
}

void tst_Menu::shouldForgetADestroyedButton()
{
    CAction action(QStringLiteral("Snapshot"), nullptr);
    auto button = std::make_unique<QToolButton>();
    action.SetLinkButton(button.get());

    button.reset();

    QCOMPARE(action.GetLinkButton(), nullptr);
    // Changes after the button's death must not reach it.
    action.setText(QStringLiteral("Capture"));
    // Each setter would normally update the linked button, so a stale pointer would be used here.
    // Clearing a link that is already gone must also do no harm.
    action.setEnabled(false);
    action.setVisible(false);
    action.ClearLinkButton();
    QCOMPARE(action.GetLinkButton(), nullptr);
}

void tst_Menu::shouldSurviveTheDeathOfAButtonThatOwnsTheAction()
{
    // Given an action owned by the button it drives
    auto button = std::make_unique<QToolButton>();
    // QPointer becomes null when its object is destroyed, which makes the action's end observable.
    // The button deletes its children after its QToolButton part is gone, so the action's cleanup
    // must not treat the parent as a full button.
    QPointer<CAction> action = new CAction(QStringLiteral("Snapshot"), button.get());
    action->SetLinkButton(button.get());

    // When the button goes, it takes the action with it without touching freed memory
    button.reset();

    QVERIFY(action.isNull());
}

void tst_Menu::shouldReleaseTheButtonWhenTheActionIsDestroyed()
{
    QToolButton button;
    auto action = std::make_unique<CAction>(QStringLiteral("Snapshot"), nullptr);
    action->SetLinkButton(&button);

    action.reset();

    QCOMPARE(button.defaultAction(), nullptr);
    QVERIFY(button.actions().isEmpty());
    // The click exercises the button after the action's death, when no leftover link may call into
    // it.
    button.click();
}

void tst_Menu::shouldCarryKeyValueData()
{
    CAction action(nullptr);
    CMultiPairData& data = action;
    data.InsertPairData(QStringLiteral("channel"), 7);
    data.InsertPairData(QStringLiteral("stream"), QStringLiteral("sub"));

    QCOMPARE(action.GetPairData(QStringLiteral("channel")).toInt(), 7);
    QCOMPARE(action.GetPairData(QStringLiteral("stream")).toString(), QStringLiteral("sub"));
    action.RemovePairData(QStringLiteral("channel"));
    QVERIFY(!action.GetPairData(QStringLiteral("channel")).isValid());

    QAction* plain = &action;
    // The cast works from a plain QAction pointer through CAction's own meta-object, so code that
    // receives a QAction can recover the derived type.
    QCOMPARE(qobject_cast<CAction*>(plain), &action);
}

void tst_Menu::shouldBuildMenusWithATitle()
{
    // The parent comes first so that it is destroyed last. In the other order it would delete
    // menus that live on the stack.
    QWidget parent;
    CMenu titled(QStringLiteral("Layouts"), &parent);
    CMenu plain(&parent);

    QCOMPARE(titled.title(), QStringLiteral("Layouts"));
    QCOMPARE(titled.parentWidget(), &parent);
    QVERIFY(plain.title().isEmpty());
    QVERIFY(qobject_cast<QMenu*>(&plain));
}

void tst_Menu::shouldPassBlankPressesToTheParent()
{
    // Given a window whose menu bar has empty space after its one menu
    MenuBarWindow fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    const QPoint blank = fixture.BlankPoint();

    // When the user presses there, drags and releases
    QTest::mousePress(fixture.bar, Qt::LeftButton, Qt::NoModifier, blank);
    // The move is sent by hand so that it carries the held left button; on a 400-pixel bar it goes
    // from x = 390 to 385.
    fixture.Send(QEvent::MouseMove, blank - QPoint(5, 0), Qt::LeftButton);
    QTest::mouseRelease(fixture.bar, Qt::LeftButton, Qt::NoModifier, blank - QPoint(5, 0));

    // Then the parent sees the whole gesture and no menu opens
    const QList<QEvent::Type> gesture{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
    QCOMPARE(fixture.window.seen, gesture);
    QVERIFY(!fixture.file->isVisible());

    // And once released, moves belong to the bar again
    fixture.Send(QEvent::MouseMove, blank, Qt::NoButton);
    QCOMPARE(fixture.window.seen, gesture);
}

void tst_Menu::shouldOpenAMenuOnAPressOnItsTitle()
{
    MenuBarWindow fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));

    QTest::mousePress(fixture.bar, Qt::LeftButton, Qt::NoModifier, fixture.TitlePoint());

    // The menu may open only after events are processed, so the check is retried for a while. The
    // press itself must not reach the window.
    QTRY_VERIFY(fixture.file->isVisible());
    QVERIFY(fixture.window.seen.isEmpty());
    fixture.file->hide();
}

// QTEST_MAIN supplies main with a QApplication. The moc file is included below because the class
// with Q_OBJECT is declared in a source file.
QTEST_MAIN(tst_Menu)

#include "tst_Menu.moc"
