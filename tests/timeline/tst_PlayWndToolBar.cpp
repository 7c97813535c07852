/*
 * Lays out, clicks, resizes and hides a CPlayWndToolBar in a real window and compares the outcome
 * with short text dumps of its rows. ParseButtons() and MakeButton() turn a string into host
 * buttons, Fixture hands them to the bar in three groups, and Dump() reads the main row and the
 * two extend rows back as names. A layout follows from a width change, so tests add widgets first
 * and then call Show() or resize(). Several effects arrive through the event loop, and
 * processEvents() has to run before those are checked. Every test builds its own bar, so none
 * depends on another's outcome.
 */
#include "timeline/PlayWndToolBar.h"

#include "Button/ToolButton.h"
#include "controls/IconFontLoader.h"

#include "PlatformNoise.h"
#include "ScopedScreens.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <climits>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Dump() and SplitterLines() know a splitter line by this style sheet alone, so it has to equal,
// character for character, the one the tool bar sets on its lines.
const char kSplitterStyle[] = "QFrame{background: transparent;}";

// Reaches what the tool bar itself never calls.
class ToolBar : public CPlayWndToolBar
{
public:
    using CPlayWndToolBar::CalcTotalWidthNeeded;
    using CPlayWndToolBar::CPlayWndToolBar;
    using CPlayWndToolBar::GetTurningIndex;
    using CPlayWndToolBar::LayoutAll;
    using CPlayWndToolBar::RelayoutAll;
};

// "a:0:5:40" is the button a of group 0, priority 5, 40 pixels wide; "-" for no priority.
struct ButtonSpec
{
    QString name;
    int group;
    // An invalid QVariant stands for "no priority"; 0 could not, being a priority of its own.
    QVariant priority;
    int width;
};

// Splits at blanks, then at colons. Four fields are read from every item, so none may be left out;
// an empty text gives an empty list, which the "no buttons" row relies on.
QList<ButtonSpec> ParseButtons(const QString& text)
{
    QList<ButtonSpec> specs;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        const QVariant priority = parts.at(2) == QLatin1String("-") ? QVariant() : QVariant(parts.at(2).toInt());
        specs << ButtonSpec{parts.at(0), parts.at(1).toInt(), priority, parts.at(3).toInt()};
    }
    return specs;
}

// A host's fixed-size button; group-0 buttons are directly shown with a visible default action.
QToolButton* MakeButton(const ButtonSpec& spec, QWidget* owner)
{
    auto* button = new QToolButton(owner);
    button->setObjectName(spec.name);
    // A fixed size keeps layouts from stretching the button, so the widths in the test data can be
    // added up by hand.
    button->setFixedSize(spec.width, 30);
    // Without a priority the property stays unset instead of becoming 0, which lets
    // shouldGiveButtonWithoutPriorityZero() see the bar fill it in.
    if (spec.priority.isValid())
        button->setProperty("_layout_priority_", spec.priority);
    // Group 0 needs both the property and a visible action to get into the row;
    // shouldSkipGroupZeroButtonsNotDirectlyShown() takes away one at a time.
    if (spec.group == 0) {
        button->setProperty("_directly_show_", true);
        button->setDefaultAction(new QAction(spec.name, button));
    }
    return button;
}

// One row as text: names, "|" for a splitter line, "~" for the stretch, "More" for the extend button;
// hidden widgets are left out.
QString Dump(QLayout* row)
{
    QStringList items;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        if (item->spacerItem()) {
            items << QStringLiteral("~");
        } else if (QWidget* widget = item->widget()) {
            // isHidden() looks at the widget's own state. isVisible() would be false for whatever
            // sits in an extend window that is not open, and its rows could not be read.
            if (widget->isHidden())
                continue;
            if (widget->objectName() == QLatin1String("m_pBtnExtend"))
                items << QStringLiteral("More");
            else if (widget->styleSheet() == QLatin1String(kSplitterStyle))
                items << QStringLiteral("|");
            else
                items << widget->objectName();
        }
    }
    return items.join(QLatin1Char(' '));
}

// The search is recursive and the extend window is a child of the tool bar, so lines in its rows
// count too, as do hidden ones waiting to be used again.
QList<QFrame*> SplitterLines(QWidget* toolBar)
{
    QList<QFrame*> lines;
    for (QFrame* frame : toolBar->findChildren<QFrame*>()) {
        if (frame->styleSheet() == QLatin1String(kSplitterStyle))
            lines << frame;
    }
    return lines;
}

// A host window with a tool bar and its buttons. The bar and the buttons are children of the
// window, which deletes them; the map only points to them. Accessors find the bar's parts by
// object name, so a renamed part in the form breaks them.
struct Fixture
{
    explicit Fixture(const QString& buttons)
    {
        window.resize(600, 80);
        QList<QWidget*> groups[3];
        // The group number is used as an index here, so it has to be 0, 1 or 2.
        for (const ButtonSpec& spec : ParseButtons(buttons)) {
            QToolButton* button = MakeButton(spec, &window);
            this->buttons[spec.name] = button;
            groups[spec.group] << button;
        }
        toolBar->AddWidgets(groups[0], groups[1], groups[2]);
    }

    // Showing lays the row out at the tool bar's width (its form makes it 300 wide).
    void Show(int width)
    {
        // The bar gets its width before the window is shown, so the layout made on showing already
        // uses the wanted width.
        toolBar->resize(width, 40);
        window.show();
    }

    QLayout* Row(const char* name) const { return toolBar->findChild<QLayout*>(QLatin1String(name)); }
    QWidget* Frame(const char* name) const { return toolBar->findChild<QWidget*>(QLatin1String(name)); }
    // The extend frame lives in a top-level window of its own, and window() climbs to it from the
    // frame.
    QWidget* ExtendWindow() const { return Frame("m_pFrameExtend")->window(); }
    CToolButton* More() const { return toolBar->findChild<CToolButton*>(QStringLiteral("m_pBtnExtend")); }
    QString Main() const { return Dump(Row("hlayoutToolBtns")); }
    // A hidden row reads as an empty string, whatever its layout still holds; QString compares a
    // null string equal to "", so test data can use "".
    QString Top() const { return Frame("m_pFrameExtendTop")->isHidden() ? QString() : Dump(Row("hlayoutExtendTop")); }
    QString Bottom() const
    {
        return Frame("m_pFrameExtendBottom")->isHidden() ? QString() : Dump(Row("hlayoutExtendBottom"));
    }

    // Declared before toolBar, whose initializer takes the window's address as parent and so needs
    // it constructed.
    QWidget window;
    ToolBar* toolBar = new ToolBar(&window);
    QMap<QString, QToolButton*> buttons;
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test: it
// fills the table for the slot of the same name, which then runs once per row with QFETCH reading
// the columns.
class tst_PlayWndToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBuildForm();
    void shouldLayOutRows_data();
    void shouldLayOutRows();
    void shouldLayOutOnlyOnWidthChange();
    void shouldLayOutAgainWhenResizedWhileLayingOut();
    void shouldOverflowWhenItsWindowIsNarrowed_data();
    void shouldOverflowWhenItsWindowIsNarrowed();
    void shouldBoundMarginsAndSpacing_data();
    void shouldBoundMarginsAndSpacing();
    void shouldGiveButtonWithoutPriorityZero();
    void shouldSkipGroupZeroButtonsNotDirectlyShown();
    void shouldReuseSplitterLines();
    void shouldSkipDeletedButtons();
    void shouldAddExtraWidgets();
    void shouldComputeTotalWidthNeeded();
    void shouldFillRowWithLayoutAll_data();
    void shouldFillRowWithLayoutAll();
    void shouldReportSoundFromHostVolumeButton();
    void shouldOpenExtendWindowUnderMore_data();
    void shouldOpenExtendWindowUnderMore();
    void shouldCloseExtendWindowOnFocusOutAndLeave_data();
    void shouldCloseExtendWindowOnFocusOutAndLeave();
    void shouldSignalHideToolBarOnlyWithCursorOutside_data();
    void shouldSignalHideToolBarOnlyWithCursorOutside();
    void shouldSignalShowAndHide();
    void shouldPostLeaveToMiddleGroup();
};

void tst_PlayWndToolBar::initTestCase()
{
    // Qt Test calls this slot once before the first test, so it takes effect for the whole run.
    DropPlatformNoise();
}

void tst_PlayWndToolBar::shouldBuildForm()
{
    ToolBar toolBar;
    QCOMPARE(toolBar.objectName(), QStringLiteral("CPlayWndToolBarUi"));
    QVERIFY(toolBar.autoFillBackground());
    CToolButton* more = toolBar.findChild<CToolButton*>(QStringLiteral("m_pBtnExtend"));
    QCOMPARE(more->size(), QSize(30, 30));
    QCOMPARE(more->text(), QString(QChar(0xE6AC)));
    QCOMPARE(more->toolTip(), QStringLiteral("More"));
    QCOMPARE(more->font().family(), CUiSingleton<CIconFontLoader>::Instance().GetIconFont().family());
    QWidget* extend = toolBar.findChild<QWidget*>(QStringLiteral("m_pFrameExtend"))->window();
    // The extend frame belongs to a separate window, yet that window has the bar as parent, so it
    // is deleted along with it.
    QVERIFY(extend != &toolBar);
    QCOMPARE(extend->parentWidget(), &toolBar);
    QCOMPARE(int(extend->windowFlags()), 264195);
    QCOMPARE(extend->styleSheet(), QStringLiteral("QFrame{background-color: #292929;}"));
    QVERIFY(extend->hasMouseTracking());
    QVERIFY(extend->isHidden());
    QVERIFY(!toolBar.HaveRelatedPopWndVisible());
}

void tst_PlayWndToolBar::shouldLayOutRows_data()
{
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<int>("extendWidth"); // 0: not checked

    const QString three = QStringLiteral("a:0:0:40 b:1:5:30 c:1:0:30 d:2:0:30");
    QTest::newRow("everything fits") << three << 300 << "a ~ b | c d" << "" << "" << 0;
    // The four buttons take 130 of these 174 pixels and the other 44 go to the rest of the row;
    // the next case shows that 174 is the exact limit.
    QTest::newRow("just fits") << three << 174 << "a ~ b | c d" << "" << "" << 0;
    // Of group 1 the button with the lower priority goes first: c has 0 and leaves, b has 5 and
    // stays.
    QTest::newRow("one pixel short") << three << 173 << "a ~ b | More d" << "c ~" << "" << 36;
    // The buttons kept, a, e, More and d, take 40 + 40 + 30 + 30 = 140 of 150 pixels, which leaves
    // no room for b or c.
    QTest::newRow("group 1 overflows to the top row")
        << "a:0:0:40 e:0:0:40 b:1:5:30 c:1:0:30 d:2:0:30" << 150 << "a e More d" << "b | c ~" << "" << 67 + 4;
    // Group 1 has gone entirely before group 0 gives anything up. Then a, More and d take 100 of
    // 120 pixels, so e with its 40 must go, having priority 0 against 5 for a.
    QTest::newRow("group 0 overflows to the bottom row")
        << "a:0:5:40 e:0:0:40 b:1:5:30 c:1:0:30 d:2:0:30" << 120 << "a | ~ | More d" << "b c ~" << "e ~" << 64 + 4;
    // Group 2 does not overflow even where it is too wide: More, f and d need 30 + 20 + 30 = 80
    // pixels in a bar of 60. Priority still orders it, so f with 9 stands before d, although it
    // was given later.
    QTest::newRow("group 2 stays at the end by priority")
        << "b:1:0:30 d:2:0:30 f:2:9:20" << 60 << "More f | d" << "b ~" << "" << 36;
    QTest::newRow("no buttons") << "" << 200 << "~" << "" << "" << 0;
}

void tst_PlayWndToolBar::shouldLayOutRows()
{
    QFETCH(QString, buttons);
    QFETCH(int, width);
    QFETCH(QString, main);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(int, extendWidth);
    Fixture f(buttons);

    f.Show(width);

    QCOMPARE(f.Main(), main);
    QCOMPARE(f.Top(), top);
    QCOMPARE(f.Bottom(), bottom);
    // The expected text doubles as the condition for the extend button, so no button in the data
    // may have "More" in its name.
    QCOMPARE(f.More()->isVisible(), main.contains(QLatin1String("More")));
    if (extendWidth > 0)
        QCOMPARE(f.ExtendWindow()->minimumWidth(), extendWidth);
    // Hidden lines are passed over, since a line not in use at this width has no width to keep.
    for (QFrame* line : SplitterLines(f.toolBar)) {
        if (line->isVisible())
            QCOMPARE(line->width(), 1);
    }
}

void tst_PlayWndToolBar::shouldLayOutOnlyOnWidthChange()
{
    Fixture f(QStringLiteral("a:0:0:40 b:1:0:30"));
    f.Show(300);
    const QString laidOut = f.Main();
    QCOMPARE(laidOut, QStringLiteral("a ~ b"));

    // More buttons and a height change alone do not rearrange the row.
    QToolButton* late = MakeButton({QStringLiteral("late"), 1, 9, 30}, &f.window);
    // With priority 9 against 0 for b, this button will stand in front of b, but only once a new
    // width brings the next layout.
    f.toolBar->AddExtraWidgets(CPlayWndToolBar::MiddleSide, late);
    f.toolBar->resize(300, 50);
    QCOMPARE(f.Main(), laidOut);

    // One pixel is enough: a changed width starts a layout, however small the change.
    f.toolBar->resize(301, 50);
    QCOMPARE(f.Main(), QStringLiteral("a ~ late | b"));
}

void tst_PlayWndToolBar::shouldLayOutAgainWhenResizedWhileLayingOut()
{
    // Given a tool bar in its window's layout, overflowing
    const QString buttons = QStringLiteral("a:0:0:40 b:1:0:40 c:2:0:40 d:0:1:40 e:1:1:40 f:2:1:40");
    Fixture f(buttons);
    auto* layout = new QVBoxLayout(&f.window);
    // Without a size constraint the layout does not force a minimum size on the window, so the
    // window stays at the size set here whatever the bar asks for.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(f.toolBar);
    f.window.resize(200, 80);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));

    // When the host resizes it before the window's layout ran: showing a button it places runs
    // that layout, which resizes it in the middle of its own layout
    layout->addWidget(new QLabel(QStringLiteral("Camera 7"), &f.window));
    f.toolBar->resize(160, 40);
    QCoreApplication::processEvents();

    // Then its rows are those of a tool bar laid out once at the width it ended with
    Fixture once(buttons);
    // The width is read from the bar and not written as a number, because the window's layout, not
    // the 160 set above, has the last word.
    once.Show(f.toolBar->width());
    QCOMPARE(f.Main(), once.Main());
    QCOMPARE(f.Top(), once.Top());
    QCOMPARE(f.Bottom(), once.Bottom());
}

void tst_PlayWndToolBar::shouldOverflowWhenItsWindowIsNarrowed_data()
{
    QTest::addColumn<int>("width");
    // At 150 the buttons a, e, More and d fill 140 pixels. At 110 a single 40 pixel button of
    // group 0 still fits beside More and d. At 70 those two leave 10 pixels, too few for another
    // button.
    QTest::newRow("group 1 overflows") << 150;
    QTest::newRow("groups 0 and 1 overflow") << 110;
    QTest::newRow("only More and group 2 left") << 70;
}

void tst_PlayWndToolBar::shouldOverflowWhenItsWindowIsNarrowed()
{
    QFETCH(int, width);
    // Given a tool bar alone in its window's row, every button shown
    const QString buttons = QStringLiteral("a:0:0:40 e:0:1:40 b:1:5:30 c:1:0:30 d:2:0:30");
    Fixture f(buttons);
    auto* layout = new QHBoxLayout(&f.window);
    // Zero margins give the bar the window's full width, so both can be compared with the same
    // number.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(f.toolBar);
    f.window.resize(400, 40);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(!f.More()->isVisible());
    // The window's layout keeps the window at least as wide as the bar's minimum size hint asks. A
    // hint that counted the buttons would stop the narrowing before anything could overflow.
    QVERIFY(f.toolBar->minimumSizeHint().width() <= f.More()->width());

    // When the user narrows the window
    f.window.resize(width, 40);
    QCoreApplication::processEvents();

    // Then the tool bar follows and what does not fit goes under "More", as in a bar resized directly
    QCOMPARE(f.toolBar->width(), width);
    QVERIFY(f.More()->isVisible());
    Fixture once(buttons);
    once.Show(width);
    QCOMPARE(f.Main(), once.Main());
    QCOMPARE(f.Top(), once.Top());
    QCOMPARE(f.Bottom(), once.Bottom());

    // And widened again, every button is back in the row
    f.window.resize(400, 40);
    QCoreApplication::processEvents();
    QVERIFY(!f.More()->isVisible());
    // Priorities order each group from high to low, so e with 1 precedes a with 0, and a line
    // separates different priorities.
    QCOMPARE(f.Main(), QStringLiteral("e | a ~ b | c d"));
}

void tst_PlayWndToolBar::shouldBoundMarginsAndSpacing_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("expected");
    QTest::newRow("small") << 3 << 3;
    // QWIDGETSIZE_MAX is 16777215. Two margins of that size add up to 33554430, which fits an int,
    // whereas twice INT_MAX would overflow.
    QTest::newRow("the largest widget size") << QWIDGETSIZE_MAX << QWIDGETSIZE_MAX;
    QTest::newRow("INT_MAX - 1") << INT_MAX - 1 << QWIDGETSIZE_MAX;
    QTest::newRow("INT_MAX") << INT_MAX << QWIDGETSIZE_MAX;
}

void tst_PlayWndToolBar::shouldBoundMarginsAndSpacing()
{
    QFETCH(int, given);
    QFETCH(int, expected);
    ToolBar toolBar;
    toolBar.SetToolBarContentsMargins(given, given, given, given);
    toolBar.SetSpacing(given);
    // Margins and spacing end up in different layouts: the margins in the outer one, the spacing
    // in the one that holds the buttons.
    QCOMPARE(toolBar.findChild<QLayout*>(QStringLiteral("m_pToolBarLayout"))->contentsMargins(),
             QMargins(expected, expected, expected, expected));
    QCOMPARE(toolBar.findChild<QLayout*>(QStringLiteral("hlayoutToolBtns"))->spacing(), expected);
}

void tst_PlayWndToolBar::shouldGiveButtonWithoutPriorityZero()
{
    Fixture f(QStringLiteral("a:1:-:30 b:1:3:30"));
    // This replaces the 3 from the specification, which would have put b in front of a.
    f.buttons["b"]->setProperty("_layout_priority_", QStringLiteral("not a number"));
    QVERIFY(!f.buttons["a"]->property("_layout_priority_").isValid());
    f.Show(300);
    // The bar writes the 0 back to the buttons. With equal priorities they keep the order in which
    // they were given, and no line separates them.
    QCOMPARE(f.buttons["a"]->property("_layout_priority_"), QVariant(0));
    QCOMPARE(f.buttons["b"]->property("_layout_priority_"), QVariant(0));
    QCOMPARE(f.Main(), QStringLiteral("~ a b"));
}

void tst_PlayWndToolBar::shouldSkipGroupZeroButtonsNotDirectlyShown()
{
    Fixture f(QStringLiteral("a:0:0:40 x:0:0:40 y:0:0:40 z:0:0:40"));
    // Three ways to be left out: x has no property at all, y has a hidden action and z has the
    // property set to false.
    f.buttons["x"]->setProperty("_directly_show_", QVariant());
    f.buttons["y"]->defaultAction()->setVisible(false);
    f.buttons["z"]->setProperty("_directly_show_", false);

    f.Show(300);

    QCOMPARE(f.Main(), QStringLiteral("a ~"));
    // Buttons left out keep the host window as parent; the bar takes over only what it places.
    for (const char* name : {"x", "y", "z"})
        QCOMPARE(f.buttons[name]->parentWidget(), &f.window);
    // Showing a window also shows its children unless they were hidden explicitly, so y must have
    // been hidden explicitly.
    QVERIFY(f.buttons["y"]->isHidden());
}

void tst_PlayWndToolBar::shouldReuseSplitterLines()
{
    Fixture f(QStringLiteral("a:0:1:20 e:0:0:20 b:1:5:30 c:1:0:30 g:1:2:30 d:2:0:30"));
    f.Show(400);
    const int pooled = SplitterLines(f.toolBar).size();
    // The lines stand where the priority changes within a group: a | e in group 0 and b | g | c in
    // group 1, three in all.
    QCOMPARE(pooled, 3);
    // Each width differs from the one before, so each step lays out anew, with overflow and
    // without in turn. Lines created per layout instead of reused would raise the count.
    for (int width : {120, 401, 90, 402, 60})
        f.toolBar->resize(width, 40);
    QCOMPARE(SplitterLines(f.toolBar).size(), pooled);
}

void tst_PlayWndToolBar::shouldSkipDeletedButtons()
{
    Fixture f(QStringLiteral("a:0:0:40 b:1:0:30 c:1:0:30 d:2:0:30"));
    f.Show(300);
    // take() removes the pointer from the map as well, so only the bar still has to notice that
    // the button is gone.
    delete f.buttons.take("b");
    delete f.buttons.take("d");

    // First a layout with overflow, then one where everything fits, so both run over groups that
    // have lost a button.
    f.toolBar->resize(80, 40);
    f.toolBar->resize(310, 40);

    QCOMPARE(f.Main(), QStringLiteral("a ~ c"));
    QTest::mouseMove(f.toolBar, QPoint(5, 5));
    // A leave is passed on to the middle group by posted events, so the event loop has to run
    // before it is certain that the deleted b is not touched.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.toolBar, &leave);
    QCoreApplication::processEvents();
}

void tst_PlayWndToolBar::shouldAddExtraWidgets()
{
    Fixture f(QStringLiteral("a:0:0:40 b:1:0:30 d:2:0:30"));
    f.toolBar->AddExtraWidgets(CPlayWndToolBar::StartSide, MakeButton({QStringLiteral("s"), 0, 0, 20}, &f.window));
    f.toolBar->AddExtraWidgets(CPlayWndToolBar::EndSide, MakeButton({QStringLiteral("t"), 2, 0, 20}, &f.window));
    // A side outside the enumeration and a null widget are both ignored: u is missing from the row
    // below.
    f.toolBar->AddExtraWidgets(static_cast<CPlayWndToolBar::Side>(7), MakeButton({QStringLiteral("u"), 1, 0, 20}, &f.window));
    f.toolBar->AddExtraWidgets(CPlayWndToolBar::MiddleSide, nullptr);
    f.Show(300);
    // With equal priority, an extra widget for the start goes before those already there and one
    // for the end goes after them.
    QCOMPARE(f.Main(), QStringLiteral("s a ~ b d t"));

    QList<QWidget*> none;
    f.toolBar->AddWidgets(static_cast<CPlayWndToolBar::Side>(-1), none);
    // The new width forces a layout; without it a group changed by the call above would go
    // unnoticed.
    f.toolBar->resize(301, 40);
    QCOMPARE(f.Main(), QStringLiteral("s a ~ b d t"));
}

void tst_PlayWndToolBar::shouldComputeTotalWidthNeeded()
{
    ToolBar toolBar;
    QWidget a, b, c;
    a.setFixedWidth(40);
    b.setFixedWidth(30);
    c.setFixedWidth(30);
    // The maps run from a priority to its widgets. The widgets are only measured and stay
    // unparented.
    const QMap<int, QList<QWidget*>> none;
    const QMap<int, QList<QWidget*>> map0{{0, {&a}}};
    const QMap<int, QList<QWidget*>> map1{{0, {&b}}, {5, {&c}}};
    const QMap<int, QList<QWidget*>> map2{{0, {&b, &c}}};
    QCOMPARE(toolBar.CalcTotalWidthNeeded(none, none, none), 0);
    QCOMPARE(toolBar.CalcTotalWidthNeeded(map0, none, none), 40);
    // Buttons b and c count 63 because their priorities differ, 3 more than their 60 pixels; with
    // the same priority, as in map2, they count 62.
    QCOMPARE(toolBar.CalcTotalWidthNeeded(map0, map1, none), 40 + 63 + 5);
    QCOMPARE(toolBar.CalcTotalWidthNeeded(map0, map1, map2), 40 + 63 + 62 + 2 + 5);
    // Group 2 brings its extra 2 even when it stands alone.
    QCOMPARE(toolBar.CalcTotalWidthNeeded(none, none, map2), 62 + 2);
}

void tst_PlayWndToolBar::shouldFillRowWithLayoutAll_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("turn");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("top");
    // Group 0 takes no part unless all of it is laid out, which nothing sets; the extend button's
    // room is taken from the last button that fitted.
    QTest::newRow("everything fits") << 200 << -1 << "~ b c e d" << "";
    // The turn is 100 plus the index of the first button that moves out. Two buttons fitted, but c
    // gives its place to More, so the index is 1; at width 30 it is b with index 0.
    QTest::newRow("the third button overflows") << 80 << 101 << "~ b More d" << "c e ~";
    QTest::newRow("the first button overflows") << 30 << 100 << "~ More d" << "b c e ~";
}

void tst_PlayWndToolBar::shouldFillRowWithLayoutAll()
{
    QFETCH(int, width);
    QFETCH(int, turn);
    QFETCH(QString, main);
    QFETCH(QString, top);
    Fixture f(QStringLiteral("b:1:0:30 c:1:0:30 e:1:0:30 d:2:0:30"));
    f.Show(width);
    // A fresh row: only the stretch, as before any layout.
    QLayout* row = f.Row("hlayoutToolBtns");
    row->removeWidget(f.More());
    for (QToolButton* button : std::as_const(f.buttons))
        row->removeWidget(button);
    QCOMPARE(f.toolBar->GetTurningIndex(0, 3, 1), turn);
    // Emptied again, so LayoutAll() starts from the stretch alone, whatever the call above placed.
    row->removeWidget(f.More());
    for (QToolButton* button : std::as_const(f.buttons))
        row->removeWidget(button);

    f.toolBar->LayoutAll();
    // Buttons moved between rows show again once the event loop runs.
    QCoreApplication::processEvents();

    QCOMPARE(f.toolBar->minimumHeight(), 26);
    QCOMPARE(Dump(row), main);
    // The extend row is compared only when there was an overflow to fill it.
    if (turn >= 0)
        QCOMPARE(f.Top(), top);
}

void tst_PlayWndToolBar::shouldReportSoundFromHostVolumeButton()
{
    Fixture f(QStringLiteral("b:1:0:30"));
    QVERIFY(!f.toolBar->IsSoundOpend());
    auto* volume = new CToolButton;
    volume->setObjectName(QStringLiteral("ptr_volumn_btn_"));
    volume->setFixedSize(30, 30);
    f.toolBar->AddExtraWidgets(CPlayWndToolBar::MiddleSide, volume);
    f.Show(310);
    // The button was created without a parent; once laid out it belongs to the bar's window, which
    // then deletes it.
    QCOMPARE(volume->parentWidget()->window(), &f.window);
    // A volume button without the property counts as sound off.
    QVERIFY(!f.toolBar->IsSoundOpend());
    volume->setProperty("is_sound_opend", true);
    QVERIFY(f.toolBar->IsSoundOpend());
    volume->setProperty("is_sound_opend", false);
    QVERIFY(!f.toolBar->IsSoundOpend());
    // A plain tool button of that name does not count.
    volume->setObjectName(QString());
    auto* plain = new QToolButton(f.toolBar);
    plain->setObjectName(QStringLiteral("ptr_volumn_btn_"));
    plain->setProperty("is_sound_opend", true);
    QVERIFY(!f.toolBar->IsSoundOpend());
}

void tst_PlayWndToolBar::shouldOpenExtendWindowUnderMore_data()
{
    QTest::addColumn<QPoint>("windowPos");
    QTest::addColumn<bool>("atRightEdge");
    QTest::addColumn<bool>("below");
    QTest::newRow("middle of the primary") << QPoint(300, 300) << false << true;
    QTest::newRow("right edge of the primary") << QPoint(1840, 300) << true << true;
    // A window 40 high placed here ends at 1075, which leaves 5 pixels above 1080 and no room for
    // the extend window below.
    QTest::newRow("bottom of the primary") << QPoint(300, 1080 - 45) << false << false;
    QTest::newRow("left monitor, negative offset") << QPoint(-900, 300) << false << true;
    // The 150 pixel window reaches from -80 to 69, across x = 0, and the extend window is still
    // expected on the left monitor.
    QTest::newRow("right edge of the left monitor") << QPoint(-80, 300) << true << true;
    QTest::newRow("bottom of the left monitor") << QPoint(-900, 1024 - 45) << false << false;
}

void tst_PlayWndToolBar::shouldOpenExtendWindowUnderMore()
{
    QFETCH(QPoint, windowPos);
    QFETCH(bool, atRightEdge);
    QFETCH(bool, below);
    const ScopedScreens screens(ScopedScreens::TwoMonitors());
    Fixture f(QStringLiteral("a:0:0:40 e:0:0:40 b:1:5:30 c:1:0:30 d:2:0:30"));
    // A title bar or border would shift the content, and the positions in the table would no
    // longer be those of the bar. The flags are set before showing because changing them hides a
    // window.
    f.window.setWindowFlags(Qt::FramelessWindowHint);
    f.window.setGeometry(QRect(windowPos, QSize(150, 40)));
    f.Show(150);
    QWidget* extend = f.ExtendWindow();
    // winId() creates the native window now, while the extend window is still hidden.
    extend->winId();
    QVERIFY(f.More()->isVisible());

    QTest::mouseClick(f.More(), Qt::LeftButton);

    QVERIFY(extend->isVisible());
    const QRect more(f.More()->mapToGlobal(QPoint()), f.More()->size());
    const QRect screen = screens.TwoMonitors().at(windowPos.x() < 0 ? 1 : 0).geometry;
    const QRect geometry = extend->geometry();
    if (atRightEdge)
        QCOMPARE(geometry.right(), screen.right() - 1);
    else
        QCOMPARE(geometry.right(), more.right() - 1);
    // QRect::bottom() is top + height - 1. A More button at y 305 with height 30 has its bottom at
    // 334, and the extend window starts on that same pixel row.
    if (below)
        QCOMPARE(geometry.top(), more.bottom());
    else
        QVERIFY(geometry.bottom() < more.top());
    QVERIFY(screen.contains(geometry));
}

void tst_PlayWndToolBar::shouldCloseExtendWindowOnFocusOutAndLeave_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("volumeOpen");
    QTest::addColumn<bool>("closed");
    QTest::newRow("focus out") << QEvent::FocusOut << false << true;
    QTest::newRow("focus out, volume open") << QEvent::FocusOut << true << false;
    QTest::newRow("leave") << QEvent::Leave << false << true;
    QTest::newRow("leave, volume open") << QEvent::Leave << true << false;
    QTest::newRow("enter") << QEvent::Enter << false << false;
}

void tst_PlayWndToolBar::shouldCloseExtendWindowOnFocusOutAndLeave()
{
    QFETCH(QEvent::Type, type);
    QFETCH(bool, volumeOpen);
    QFETCH(bool, closed);
    Fixture f(QStringLiteral("b:1:0:30 c:1:0:30"));
    auto* volume = new CToolButton;
    volume->setObjectName(QStringLiteral("ptr_volumn_btn_"));
    volume->setFixedSize(30, 30);
    QWidget popup;
    volume->SetExtraWidget(&popup);
    // With the popup open the extend window has to stay, as the user may have left it for the
    // volume control.
    if (volumeOpen)
        popup.show();
    f.toolBar->AddExtraWidgets(CPlayWndToolBar::MiddleSide, volume);
    // Three buttons of 30 pixels cannot fit in 60, so More appears and can be clicked.
    f.Show(60);
    QTest::mouseClick(f.More(), Qt::LeftButton);
    QWidget* extend = f.ExtendWindow();
    QVERIFY(extend->isVisible());

    // Focus handlers receive a QFocusEvent, so a plain QEvent of this type would not do here.
    if (type == QEvent::FocusOut) {
        QFocusEvent event(type, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(extend, &event);
    } else {
        QEvent event(type);
        QCoreApplication::sendEvent(extend, &event);
    }

    QCOMPARE(extend->isHidden(), closed);
}

void tst_PlayWndToolBar::shouldSignalHideToolBarOnlyWithCursorOutside_data()
{
    QTest::addColumn<bool>("outside");
    QTest::newRow("cursor over the play window") << false;
    QTest::newRow("cursor outside the play window") << true;
}

void tst_PlayWndToolBar::shouldSignalHideToolBarOnlyWithCursorOutside()
{
    QFETCH(bool, outside);
    Fixture f(QStringLiteral("b:1:0:30 c:1:0:30"));
    f.window.move(200, 200);
    f.Show(60);
    QTest::mouseClick(f.More(), Qt::LeftButton);
    QSignalSpy hidden(f.toolBar, &CPlayWndToolBar::SignalHideToolBar);
    // The window was moved to 200, 200, so 5, 5 lies outside it and its own point 10, 10 lies
    // inside.
    QCursor::setPos(outside ? QPoint(5, 5) : f.window.mapToGlobal(QPoint(10, 10)));

    f.toolBar->HideExtendWnd();

    // Nothing is signalled within the call itself; the signal comes with the next pass of the
    // event loop.
    QCOMPARE(hidden.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(hidden.count(), outside ? 1 : 0);
}

void tst_PlayWndToolBar::shouldSignalShowAndHide()
{
    Fixture f(QStringLiteral("b:1:0:30 c:1:0:30"));
    f.Show(60);
    QTest::mouseClick(f.More(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Created after the pending events have run, so the signal from the first showing is not
    // counted.
    QSignalSpy shown(f.toolBar, &CPlayWndToolBar::SignalShowToolbar);

    f.toolBar->hide();
    QVERIFY(f.ExtendWindow()->isHidden());
    // Hiding and showing each get their own pass of the event loop, so that each can deliver its
    // signal.
    QCoreApplication::processEvents();
    f.toolBar->show();
    QCoreApplication::processEvents();

    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(0).at(0).toBool(), false);
    QCOMPARE(shown.at(1).at(0).toBool(), true);
}

void tst_PlayWndToolBar::shouldPostLeaveToMiddleGroup()
{
    Fixture f(QStringLiteral("a:0:0:40 b:1:0:30"));
    f.Show(310);
    struct LeaveCounter : QObject
    {
        int leaves = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            leaves += event->type() == QEvent::Leave ? 1 : 0;
            // Returning false lets the button still handle the event; the filter only counts.
            return false;
        }
    } a, b;
    f.buttons["a"]->installEventFilter(&a);
    f.buttons["b"]->installEventFilter(&b);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.toolBar, &leave);
    // The bar posts the leave instead of sending it, so b has received nothing until the events
    // are processed.
    QCOMPARE(b.leaves, 0);
    QCoreApplication::processEvents();

    QCOMPARE(b.leaves, 1);
    QCOMPARE(a.leaves, 0);
}

// QTEST_MAIN defines main() with an application object. The moc output is included after it
// because the class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(tst_PlayWndToolBar)
#include "tst_PlayWndToolBar.moc"
