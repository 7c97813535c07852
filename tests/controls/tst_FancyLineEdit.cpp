#include "Button/IconButton.h"
#include "controls/FancyLineEdit.h"
#include "controls/FilterLineEdit.h"
#include "controls/SearchLineEdit.h"

#include "PlatformNoise.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>

#include <memory>

using namespace TalvoGUIToolkit;
using Side = CFancyLineEdit::Side;
Q_DECLARE_METATYPE(Qt::LayoutDirection)
Q_DECLARE_METATYPE(QMargins)

// Any style whose class is named so gets the wider minimum margins.
class OxygenStyle : public QProxyStyle
{
    Q_OBJECT

public:
    OxygenStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
};

namespace {

// CIconButton fades over 160 ms; the slack covers slow sanitizer builds.
constexpr int kFadeTimeout = 160 + 1000;
constexpr int kEditWidth = 200;
constexpr int kEditHeight = 30;

// A field of the date-range kind: it mirrors its buttons itself through the protected operations.
class MirroringEdit : public CFancyLineEdit
{
public:
    using CFancyLineEdit::CFancyLineEdit;

protected:
    void changeEvent(QEvent* event) override
    {
        CFancyLineEdit::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange)
            UpdateMargins();
    }
};

QPixmap Pixmap(int width)
{
    QPixmap pixmap(width, 16);
    pixmap.fill(Qt::darkGray);
    return pixmap;
}

CIconButton* Button(const CFancyLineEdit& edit, Side side)
{
    const auto buttons = edit.findChildren<CIconButton*>(QString(), Qt::FindDirectChildrenOnly);
    return buttons.size() == 2 ? buttons.at(side) : nullptr;
}

std::unique_ptr<CFancyLineEdit> ShownEdit(Qt::LayoutDirection direction)
{
    auto edit = std::make_unique<CFancyLineEdit>();
    edit->setLayoutDirection(direction);
    edit->setFixedSize(kEditWidth, kEditHeight);
    edit->show();
    if (!QTest::qWaitForWindowExposed(edit.get()))
        return nullptr;
    return edit;
}

// Runs the menu's exec() loop for one turn, notes where the menu opened, and closes it.
class MenuProbe : public QObject
{
public:
    explicit MenuProbe(QMenu* menu)
        : m_menu(menu)
    {
        menu->addAction(QStringLiteral("Item"));
        connect(menu, &QMenu::aboutToShow, this, [this] {
            ++shown;
            QTimer::singleShot(0, m_menu, [this] {
                position = m_menu->pos();
                m_menu->close();
            });
        });
    }

    int shown = 0;
    QPoint position;

private:
    QMenu* m_menu;
};

} // namespace

class tst_FancyLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldStartWithoutMarginsOrButtons();
    void shouldReserveMarginsAndPlaceButtons_data();
    void shouldReserveMarginsAndPlaceButtons();
    void shouldLetSubclassMirrorThroughProtectedUpdate();
    void shouldFadeAutoHideButtonWithText();
    void shouldShareLastButtonToolTipAcrossSides();
    void shouldSignalClickBySide_data();
    void shouldSignalClickBySide();
    void shouldOpenMenuAtCursorInsteadOfSignalling();
    void shouldOpenMenuWhenTabbedOntoButton();
    void shouldForgetDeletedMenu();
    void shouldIgnoreUnknownSide();

    void filterEditShouldShowClearButtonOnlyWithText();
    void filterEditShouldReportEachChangeOnce();

    void searchEditShouldBuildItsForm();
    void searchEditShouldRelayFilterAndReturn();
    void searchEditShouldPassThroughToInnerEdit();
};

void tst_FancyLineEdit::initTestCase()
{
    DropPlatformNoise();
}

void tst_FancyLineEdit::shouldStartWithoutMarginsOrButtons()
{
    // Given a fresh edit
    const auto edit = ShownEdit(Qt::LeftToRight);
    QVERIFY(edit);

    // Then no margin is kept and both buttons exist hidden, out of the focus chain
    QCOMPARE(edit->textMargins(), QMargins());
    for (const Side side : {CFancyLineEdit::Left, CFancyLineEdit::Right}) {
        CIconButton* button = Button(*edit, side);
        QVERIFY(button);
        QVERIFY(!button->isVisible());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!edit->IsButtonVisible(side));
        QVERIFY(edit->ButtonPixmap(side).isNull());
        QVERIFY(!edit->HasAutoHideButton(side));
        QVERIFY(!edit->HasMenuTabFocusTrigger(side));
        QCOMPARE(edit->ButtonMenu(side), nullptr);
    }
}

void tst_FancyLineEdit::shouldReserveMarginsAndPlaceButtons_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("oxygen");
    QTest::addColumn<int>("leftPixmap");  // 0: Left side off
    QTest::addColumn<int>("rightPixmap"); // 0: Right side off
    QTest::addColumn<bool>("autoHide");   // both sides
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QRect>("leftButton");
    QTest::addColumn<QRect>("rightButton");

    const Qt::LayoutDirection ltr = Qt::LeftToRight;
    const Qt::LayoutDirection rtl = Qt::RightToLeft;
    const int h = kEditHeight;
    // A button at the right edge spans the right margin + 4, one at the left edge the left margin + 4.
    const QRect rightEdge28(172, 0, 28, h);
    const QRect leftEdge28(0, 0, 28, h);
    const QRect rightEdge4(196, 0, 4, h);
    const QRect leftEdge4(0, 0, 4, h);

    QTest::newRow("right side, left to right") << ltr << false << 0 << 16 << false << QString()
                                               << QMargins(0, 0, 24, 0) << leftEdge4 << rightEdge28;
    QTest::newRow("right side, right to left") << rtl << false << 0 << 16 << false << QString()
                                               << QMargins(24, 0, 0, 0) << rightEdge4 << leftEdge28;
    QTest::newRow("left side, left to right") << ltr << false << 16 << 0 << false << QString()
                                              << QMargins(24, 0, 0, 0) << leftEdge28 << rightEdge4;
    QTest::newRow("left side, right to left") << rtl << false << 16 << 0 << false << QString()
                                              << QMargins(0, 0, 24, 0) << rightEdge28 << leftEdge4;
    QTest::newRow("both sides, left to right") << ltr << false << 20 << 12 << false << QString()
                                               << QMargins(28, 0, 20, 0) << QRect(0, 0, 32, h)
                                               << QRect(176, 0, 24, h);
    QTest::newRow("both sides, right to left") << rtl << false << 20 << 12 << false << QString()
                                               << QMargins(20, 0, 28, 0) << QRect(168, 0, 32, h)
                                               << QRect(0, 0, 24, h);
    QTest::newRow("auto-hide, empty, left to right") << ltr << false << 16 << 16 << true << QString()
                                                     << QMargins(24, 0, 0, 0) << leftEdge28 << rightEdge4;
    QTest::newRow("auto-hide, text, left to right") << ltr << false << 16 << 16 << true << QStringLiteral("a")
                                                    << QMargins(24, 0, 24, 0) << leftEdge28 << rightEdge28;
    QTest::newRow("auto-hide, empty, right to left") << rtl << false << 16 << 16 << true << QString()
                                                     << QMargins(24, 0, 0, 0) << rightEdge4 << leftEdge28;
    QTest::newRow("small pixmap") << ltr << false << 0 << 10 << false << QString() << QMargins(0, 0, 18, 0)
                                  << leftEdge4 << QRect(178, 0, 22, h);
    QTest::newRow("small pixmap, oxygen style") << ltr << true << 0 << 10 << false << QString()
                                                << QMargins(0, 0, 24, 0) << leftEdge4 << rightEdge28;
}

void tst_FancyLineEdit::shouldReserveMarginsAndPlaceButtons()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, oxygen);
    QFETCH(int, leftPixmap);
    QFETCH(int, rightPixmap);
    QFETCH(bool, autoHide);
    QFETCH(QString, text);
    QFETCH(QMargins, margins);
    QFETCH(QRect, leftButton);
    QFETCH(QRect, rightButton);

    // Given a 200-pixel-wide edit in the direction, under the style
    OxygenStyle oxygenStyle;
    const auto edit = ShownEdit(direction);
    QVERIFY(edit);
    if (oxygen)
        edit->setStyle(&oxygenStyle);

    // When the sides get their pixmaps and are switched on
    const std::pair<Side, int> sides[] = {{CFancyLineEdit::Left, leftPixmap}, {CFancyLineEdit::Right, rightPixmap}};
    for (const auto& [side, width] : sides) {
        if (width == 0)
            continue;
        edit->SetButtonPixmap(side, Pixmap(width));
        edit->SetButtonVisible(side, true);
        edit->SetAutoHideButton(side, autoHide);
    }
    edit->setText(text);

    // Then the margins and the rectangles follow the visual edges
    QCOMPARE(edit->textMargins(), margins);
    QCOMPARE(Button(*edit, CFancyLineEdit::Left)->geometry(), leftButton);
    QCOMPARE(Button(*edit, CFancyLineEdit::Right)->geometry(), rightButton);
    QCOMPARE(Button(*edit, CFancyLineEdit::Left)->isVisible(), leftPixmap != 0);
    QCOMPARE(Button(*edit, CFancyLineEdit::Right)->isVisible(), rightPixmap != 0);

    // And a resize keeps the buttons at their edges
    edit->setFixedWidth(kEditWidth + 50);
    QTRY_COMPARE(Button(*edit, CFancyLineEdit::Right)->geometry().right(),
                 rightButton.right() + (rightButton.left() > 0 ? 50 : 0));
}

void tst_FancyLineEdit::shouldLetSubclassMirrorThroughProtectedUpdate()
{
    // Given a derived field with a Right button, left to right
    MirroringEdit edit;
    edit.setFixedSize(kEditWidth, kEditHeight);
    edit.SetButtonPixmap(CFancyLineEdit::Right, Pixmap(16));
    edit.SetButtonVisible(CFancyLineEdit::Right, true);
    QCOMPARE(edit.textMargins(), QMargins(0, 0, 24, 0));

    // When its direction turns, its own handler re-runs the margins and positions
    edit.setLayoutDirection(Qt::RightToLeft);

    // Then the button stands at the left edge
    QCOMPARE(edit.textMargins(), QMargins(24, 0, 0, 0));
    QCOMPARE(Button(edit, CFancyLineEdit::Right)->geometry(), QRect(0, 0, 28, kEditHeight));
}

void tst_FancyLineEdit::shouldFadeAutoHideButtonWithText()
{
    // Given an auto-hiding Right button with a tool tip
    const auto edit = ShownEdit(Qt::LeftToRight);
    QVERIFY(edit);
    edit->SetButtonPixmap(CFancyLineEdit::Right, Pixmap(16));
    edit->SetButtonVisible(CFancyLineEdit::Right, true);
    edit->SetButtonToolTip(CFancyLineEdit::Right, QStringLiteral("Clear"));
    edit->SetAutoHideButton(CFancyLineEdit::Right, true);
    CIconButton* button = Button(*edit, CFancyLineEdit::Right);

    // Then while empty it is faded out, shown as a widget, without tool tip
    QCOMPARE(button->GetIconOpacity(), 0.0f);
    QVERIFY(button->isVisible());
    QCOMPARE(button->toolTip(), QString());

    // When a first character comes, it fades in over time and gets the tool tip and the margin
    QTest::keyClick(edit.get(), Qt::Key_A);
    QVERIFY(button->GetIconOpacity() < 1.0f);
    QCOMPARE(button->toolTip(), QStringLiteral("Clear"));
    QCOMPARE(edit->textMargins().right(), 24);
    QTRY_COMPARE_WITH_TIMEOUT(button->GetIconOpacity(), 1.0f, kFadeTimeout);

    // When more is typed, nothing fades again
    QTest::keyClick(edit.get(), Qt::Key_B);
    QCOMPARE(button->GetIconOpacity(), 1.0f);

    // When the text is cleared, it fades out, loses its tool tip and its margin
    edit->clear();
    QCOMPARE(button->toolTip(), QString());
    QCOMPARE(edit->textMargins().right(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(button->GetIconOpacity(), 0.0f, kFadeTimeout);

    // When auto-hide is turned off, the pixmap is fully shown and the margin comes back
    edit->SetAutoHideButton(CFancyLineEdit::Right, false);
    QCOMPARE(button->GetIconOpacity(), 1.0f);
    QCOMPARE(edit->textMargins().right(), 24);
}

void tst_FancyLineEdit::shouldShareLastButtonToolTipAcrossSides()
{
    // Given two auto-hiding buttons whose tips were set a, then b
    const auto edit = ShownEdit(Qt::LeftToRight);
    QVERIFY(edit);
    for (const Side side : {CFancyLineEdit::Left, CFancyLineEdit::Right}) {
        edit->SetButtonVisible(side, true);
        edit->SetAutoHideButton(side, true);
    }
    edit->SetButtonToolTip(CFancyLineEdit::Left, QStringLiteral("a"));
    edit->SetButtonToolTip(CFancyLineEdit::Right, QStringLiteral("b"));

    // When the text becomes non-empty
    edit->setText(QStringLiteral("x"));

    // Then both show the last tip
    QCOMPARE(Button(*edit, CFancyLineEdit::Left)->toolTip(), QStringLiteral("b"));
    QCOMPARE(Button(*edit, CFancyLineEdit::Right)->toolTip(), QStringLiteral("b"));
}

void tst_FancyLineEdit::shouldSignalClickBySide_data()
{
    QTest::addColumn<Side>("side");
    QTest::newRow("left") << CFancyLineEdit::Left;
    QTest::newRow("right") << CFancyLineEdit::Right;
}

void tst_FancyLineEdit::shouldSignalClickBySide()
{
    QFETCH(Side, side);

    // Given both buttons shown
    const auto edit = ShownEdit(Qt::LeftToRight);
    QVERIFY(edit);
    for (const Side each : {CFancyLineEdit::Left, CFancyLineEdit::Right}) {
        edit->SetButtonPixmap(each, Pixmap(16));
        edit->SetButtonVisible(each, true);
    }
    QSignalSpy clicked(edit.get(), &CFancyLineEdit::SignalButtonClicked);
    QSignalSpy left(edit.get(), &CFancyLineEdit::SignalLeftButtonClicked);
    QSignalSpy right(edit.get(), &CFancyLineEdit::SignalRightButtonClicked);
    QStringList order;
    connect(edit.get(), &CFancyLineEdit::SignalButtonClicked, this, [&order] { order << QStringLiteral("side"); });
    connect(edit.get(), &CFancyLineEdit::SignalLeftButtonClicked, this, [&order] { order << QStringLiteral("left"); });
    connect(edit.get(), &CFancyLineEdit::SignalRightButtonClicked, this, [&order] { order << QStringLiteral("right"); });

    // When the user clicks one
    QTest::mouseClick(Button(*edit, side), Qt::LeftButton);

    // Then the side is reported, then the side's own signal
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<Side>(), side);
    QCOMPARE(left.count(), side == CFancyLineEdit::Left ? 1 : 0);
    QCOMPARE(right.count(), side == CFancyLineEdit::Right ? 1 : 0);
    QCOMPARE(order, QStringList({QStringLiteral("side"),
                                 side == CFancyLineEdit::Left ? QStringLiteral("left") : QStringLiteral("right")}));
}

void tst_FancyLineEdit::shouldOpenMenuAtCursorInsteadOfSignalling()
{
    // Given a Right button with a menu, its opacity forced back to full
    const auto edit = ShownEdit(Qt::LeftToRight);
    QVERIFY(edit);
    edit->SetButtonPixmap(CFancyLineEdit::Right, Pixmap(16));
    edit->SetButtonVisible(CFancyLineEdit::Right, true);
    edit->SetAutoHideButton(CFancyLineEdit::Right, true);
    QMenu menu;
    MenuProbe probe(&menu);
    edit->SetButtonMenu(CFancyLineEdit::Right, &menu);
    QCOMPARE(edit->ButtonMenu(CFancyLineEdit::Right), &menu);
    QCOMPARE(Button(*edit, CFancyLineEdit::Right)->GetIconOpacity(), 1.0f);
    QSignalSpy clicked(edit.get(), &CFancyLineEdit::SignalButtonClicked);
    QSignalSpy right(edit.get(), &CFancyLineEdit::SignalRightButtonClicked);

    // When the user clicks the button with the cursor at a known place
    const QPoint cursor(120, 110);
    QCursor::setPos(cursor);
    QTest::mouseClick(Button(*edit, CFancyLineEdit::Right), Qt::LeftButton);

    // Then the menu opened there and no signal came
    QCOMPARE(probe.shown, 1);
    QCOMPARE(probe.position, cursor);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(right.count(), 0);
}

void tst_FancyLineEdit::shouldOpenMenuWhenTabbedOntoButton()
{
    // Given a focused edit whose Left button has a menu and the tab-focus trigger
    const auto edit = ShownEdit(Qt::LeftToRight);
    QVERIFY(edit);
    edit->SetButtonPixmap(CFancyLineEdit::Left, Pixmap(16));
    edit->SetButtonVisible(CFancyLineEdit::Left, true);
    QMenu menu;
    MenuProbe probe(&menu);
    edit->SetButtonMenu(CFancyLineEdit::Left, &menu);
    edit->SetMenuTabFocusTrigger(CFancyLineEdit::Left, true);
    CIconButton* button = Button(*edit, CFancyLineEdit::Left);
    QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    edit->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(edit.get()));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    // When the user tabs onto the button
    QTest::keyClick(edit.get(), Qt::Key_Tab);

    // Then the menu opened at the button's centre and the focus stayed in the edit
    QCOMPARE(probe.shown, 1);
    QCOMPARE(probe.position, button->mapToGlobal(button->rect().center()));
    QCOMPARE(edit->focusWidget(), edit.get());

    // And switching the trigger off takes the button out of the focus chain again
    edit->SetMenuTabFocusTrigger(CFancyLineEdit::Left, false);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void tst_FancyLineEdit::shouldForgetDeletedMenu()
{
    // Given a side whose borrowed menu the host deletes
    const auto edit = ShownEdit(Qt::LeftToRight);
    QVERIFY(edit);
    edit->SetButtonVisible(CFancyLineEdit::Left, true);
    auto* menu = new QMenu;
    edit->SetButtonMenu(CFancyLineEdit::Left, menu);
    delete menu;
    QSignalSpy left(edit.get(), &CFancyLineEdit::SignalLeftButtonClicked);

    // When the button is clicked, it reports the click instead
    QTest::mouseClick(Button(*edit, CFancyLineEdit::Left), Qt::LeftButton);

    QCOMPARE(edit->ButtonMenu(CFancyLineEdit::Left), nullptr);
    QCOMPARE(left.count(), 1);
}

void tst_FancyLineEdit::shouldIgnoreUnknownSide()
{
    // Given an edit asked about a side that does not exist
    CFancyLineEdit edit;
    const auto bad = static_cast<Side>(2);
    QMenu menu;

    // Then setters change nothing and getters answer defaults
    edit.SetButtonPixmap(bad, Pixmap(16));
    edit.SetButtonVisible(bad, true);
    edit.SetButtonMenu(bad, &menu);
    edit.SetMenuTabFocusTrigger(bad, true);
    edit.SetAutoHideButton(bad, true);
    edit.SetButtonToolTip(bad, QStringLiteral("tip"));
    edit.SetButtonFocusPolicy(bad, Qt::StrongFocus);
    QVERIFY(edit.ButtonPixmap(bad).isNull());
    QVERIFY(!edit.IsButtonVisible(bad));
    QCOMPARE(edit.ButtonMenu(bad), nullptr);
    QVERIFY(!edit.HasMenuTabFocusTrigger(bad));
    QVERIFY(!edit.HasAutoHideButton(bad));
    QCOMPARE(edit.textMargins(), QMargins());
}

void tst_FancyLineEdit::filterEditShouldShowClearButtonOnlyWithText()
{
    // Given a filter edit, left to right
    CFilterLineEdit edit;
    edit.setLayoutDirection(Qt::LeftToRight);
    edit.setFixedSize(kEditWidth, kEditHeight);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    CIconButton* clear = Button(edit, CFancyLineEdit::Right);
    const QPixmap pixmap = edit.ButtonPixmap(CFancyLineEdit::Right);
    QVERIFY(!pixmap.isNull());
    const int margin = qRound(pixmap.width() / pixmap.devicePixelRatio()) + 8;
    QSignalSpy filter(&edit, &CFilterLineEdit::SignalFilterChanged);

    // Then while empty the clear button is faded out, takes no margin and has no tip
    QCOMPARE(edit.placeholderText(), QStringLiteral("Filter"));
    QVERIFY(edit.IsButtonVisible(CFancyLineEdit::Right));
    QVERIFY(edit.HasAutoHideButton(CFancyLineEdit::Right));
    QCOMPARE(clear->GetIconOpacity(), 0.0f);
    QCOMPARE(edit.textMargins().right(), 0);
    QCOMPARE(clear->toolTip(), QString());

    // When the first character is typed, it fades in with margin and tip
    QTest::keyClick(&edit, Qt::Key_A);
    QCOMPARE(edit.textMargins().right(), margin);
    QCOMPARE(clear->toolTip(), QStringLiteral("Clear Text"));
    QTRY_COMPARE_WITH_TIMEOUT(clear->GetIconOpacity(), 1.0f, kFadeTimeout);

    // When the clear button is clicked, the text goes and the empty filter is reported
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(edit.text(), QString());
    QTRY_COMPARE(filter.count(), 2);
    QCOMPARE(filter.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(filter.at(1).at(0).toString(), QString());
}

void tst_FancyLineEdit::filterEditShouldReportEachChangeOnce()
{
    // Given a filter edit
    CFilterLineEdit edit;
    QSignalSpy filter(&edit, &CFilterLineEdit::SignalFilterChanged);

    // When the same text is set twice, then cleared twice
    edit.setText(QStringLiteral("cam"));
    edit.setText(QStringLiteral("cam"));
    edit.clear();
    edit.clear();

    // Then each change is reported once
    QTRY_COMPARE(filter.count(), 2);
    QCOMPARE(filter.at(0).at(0).toString(), QStringLiteral("cam"));
    QCOMPARE(filter.at(1).at(0).toString(), QString());
}

void tst_FancyLineEdit::searchEditShouldBuildItsForm()
{
    // Given a search edit
    CSearchLineEdit search;
    auto* inner = search.findChild<CFilterLineEdit*>(QStringLiteral("m_pFilterLineEdit"));
    QVERIFY(inner);

    // Then the form names it, fixes its height and lets the inner edit cover it
    QCOMPARE(search.objectName(), QStringLiteral("CSearchLineEditUi"));
    QCOMPARE(search.size(), QSize(224, 30));
    QCOMPARE(search.minimumSize(), QSize(0, 30));
    QCOMPARE(search.maximumSize(), QSize(16777215, 30));
    QCOMPARE(search.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(search.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(inner->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    auto* grid = search.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 0);
    QCOMPARE(grid->contentsMargins(), QMargins());
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), inner);
    QCOMPARE(search.windowTitle(), QStringLiteral("Form"));

    // And the inner edit shows the search icon on its Left side; the outer buttons stay off
    QCOMPARE(inner->placeholderText(), QStringLiteral("Search"));
    QVERIFY(inner->IsButtonVisible(CFancyLineEdit::Left));
    QVERIFY(!inner->ButtonPixmap(CFancyLineEdit::Left).isNull());
    QVERIFY(!search.IsButtonVisible(CFancyLineEdit::Left));
    QVERIFY(!search.IsButtonVisible(CFancyLineEdit::Right));
}

void tst_FancyLineEdit::searchEditShouldRelayFilterAndReturn()
{
    // Given a shown search edit with the focus in its inner edit
    CSearchLineEdit search;
    search.show();
    QVERIFY(QTest::qWaitForWindowExposed(&search));
    auto* inner = search.findChild<CFilterLineEdit*>(QStringLiteral("m_pFilterLineEdit"));
    QSignalSpy filter(&search, &CSearchLineEdit::SignalFilterChanged);
    QSignalSpy searched(&search, &CSearchLineEdit::SignalSearch);

    // When the user types two letters and presses Return
    QTest::keyClicks(inner, QStringLiteral("ab"));
    QTest::keyClick(inner, Qt::Key_Return);

    // Then each change was relayed once, and one search
    QTRY_COMPARE(filter.count(), 2);
    QCOMPARE(filter.at(1).at(0).toString(), QStringLiteral("ab"));
    QCOMPARE(searched.count(), 1);
}

void tst_FancyLineEdit::searchEditShouldPassThroughToInnerEdit()
{
    // Given a shown search edit
    CSearchLineEdit search;
    search.show();
    search.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&search));
    auto* inner = search.findChild<CFilterLineEdit*>(QStringLiteral("m_pFilterLineEdit"));
    QSignalSpy filter(&search, &CSearchLineEdit::SignalFilterChanged);

    // Then each operation reaches the inner edit
    search.SetCurrentFilterText(QStringLiteral("lobby"));
    QCOMPARE(search.GetCurrentFilterText(), QStringLiteral("lobby"));
    QCOMPARE(inner->text(), QStringLiteral("lobby"));
    search.SetSelectContent(1, 2);
    QCOMPARE(inner->selectedText(), QStringLiteral("ob"));
    search.SetPlaceholderText(QStringLiteral("Find"));
    QCOMPARE(inner->placeholderText(), QStringLiteral("Find"));
    search.SetTooltipToLineEdit(QStringLiteral("tip"));
    QCOMPARE(inner->toolTip(), QStringLiteral("tip"));
    search.SetMaxLineEditLength(8);
    QCOMPARE(inner->maxLength(), 8);
    search.SetFocusToLineEdit();
    QTRY_VERIFY(search.LineEditHasFocus());
    search.SetFocusToButton();
    QVERIFY(search.LineEditHasFocus());
    search.ClearFilterText();
    QCOMPARE(inner->text(), QString());
    QTRY_COMPARE(filter.count(), 2);
}

QTEST_MAIN(tst_FancyLineEdit)
#include "tst_FancyLineEdit.moc"
