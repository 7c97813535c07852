/*
 * Drives a tab strip, a CTabScene shown in a CTabView, with synthetic mouse, wheel, menu and drag
 * input, and checks what it reports, lays out and paints. The widest case runs scripted steps on a
 * Strip, whose mirror list is fed by scene signals and by the test's own inserts and removals, and
 * compares that list with the scene after every step. DragScene replaces the scene's drag
 * execution, so a drag out ends synchronously at a point set beforehand. Points are computed from
 * tab geometry, so a strip has to be shown and sized before a gesture is aimed at it.
 */
#include "tabs/ArrowItem_p.h"
#include "tabs/TabItem_p.h"
#include "tabs/TabScene.h"
#include "tabs/TabView.h"

#include "InputGestures.h"
#include "PlatformNoise.h"
#include "PopupInput.h"
#include "TabStripInput.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QFontMetrics>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <memory>

using namespace TalvoGUIToolkit;
using namespace TabStripInput;

namespace {

// A scene whose drags end where the test says: dropped on another strip's viewport, or nowhere.
class DragScene : public CTabScene
{
public:
    using CTabScene::CTabScene;

    // Null means that the next drag ends nowhere. Being a QPointer, it also turns null by itself
    // if the view is destroyed.
    QPointer<CTabView> m_pDropView;
    // In viewport coordinates of m_pDropView, and read only while that pointer is set.
    QPoint m_ptDrop;
    // Counts each started drag, including those that end nowhere, so zero proves that no drag
    // began.
    int m_nDrags = 0;

protected:
    // Stands in for the drag loop: the drop is delivered to the target viewport inside this call,
    // so the receiving scene has handled it before the source scene sees the result. With no drop
    // view, a default DragResult is returned.
    DragResult ExecDrag(QDrag* drag) override
    {
        ++m_nDrags;
        DragResult result;
        if (!m_pDropView)
            return result;
        // The action is whatever the receiver answered, so a refusal reaches the source scene as
        // well; the target is filled in either way.
        result.action = DropOn(m_pDropView->viewport(), drag->mimeData(), m_ptDrop);
        result.target = m_pDropView->viewport();
        return result;
    }
};

// A strip in a window of its own with the host's mirror of its tab texts, kept only from the signals
// that tell a host of moves and drops and from the host's own inserts and removals.
struct Strip
{
    // The view is not in a layout, so it gets the same explicit size as the window; a later resize
    // has to set both. The direction is set before the first show.
    explicit Strip(int width, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        // Scene and view are children of the window, which deletes them; the raw pointers below
        // own nothing.
        scene = new DragScene(&window);
        view = new CTabView(scene, &window);
        view->setLayoutDirection(direction);
        view->setGeometry(0, 0, width, 45);
        window.resize(width, 45);
        // The lambdas capture this, so a Strip must stay where it was built; its QWidget member
        // already rules out copying. A move is replayed with the same from and to: moving 3 to 0
        // turns A B C D into D A B C.
        QObject::connect(scene, &CTabScene::SignalTabMoved, [this](int from, int to) { mirror.move(from, to); });
        // The text is read back from the scene during the signal, so the new tab must already be
        // at the reported index by then.
        QObject::connect(scene, &CTabScene::SignalTabDragAdded,
                         [this](int index) { mirror.insert(index, scene->TabText(index)); });
        // The tab is found by its data, not by an index. This works because Insert gives a tab its
        // text as data too, and it needs texts to be unique within the strip.
        QObject::connect(scene, &CTabScene::SignalDragLeaveTabBar,
                         [this] { mirror.removeOne(scene->GetDragOutTabData().toString()); });
        window.show();
    }

    // The scene may place the tab elsewhere than asked, for instance after the fixed tabs, so the
    // mirror uses the returned index. On a negative result the mirror is left alone.
    int Insert(int index, const QString& text, bool fixed = false)
    {
        const int at = scene->InsertTab(index, QIcon(), text, text, fixed);
        if (at >= 0)
            mirror.insert(at, text);
        return at;
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (int i = 0; i < scene->Count(); ++i)
            texts << scene->TabText(i);
        return texts;
    }

    CTabItem* Tab(const QString& text) const { return FindTab(scene, text); }

    // Finds the overflow arrow by type among the scene's items. Plain graphics items give a null
    // object, which qobject_cast passes on as null. The result is null if the scene has no arrow,
    // and ArrowCentre relies on there being one.
    CArrowItem* Arrow() const
    {
        const QList<QGraphicsItem*> items = scene->items();
        for (QGraphicsItem* item : items) {
            if (auto* arrow = qobject_cast<CArrowItem*>(item->toGraphicsObject()))
                return arrow;
        }
        return nullptr;
    }

    // The fraction runs from the left edge of the tab to its right edge in either layout
    // direction, so "before" and "after" have to be mapped through Leading.
    QPoint At(const QString& text, qreal fraction = 0.5) const { return TabPoint(view, text, fraction); }

    QPoint CloseZone(const QString& text) const { return CloseZonePoint(view, text); }

    QPoint ArrowCentre() const { return view->mapFromScene(Arrow()->sceneBoundingRect().center()); }

    bool LeftToRight() const { return view->layoutDirection() == Qt::LeftToRight; }

    // The fraction of a tab where a drop lands before it in index order.
    qreal Leading() const { return LeftToRight() ? 0.25 : 0.75; }

    // Looks each tab up again by its text, so two tabs with one text would both report the state
    // of the same item.
    QStringList FixedTexts() const
    {
        QStringList fixed;
        for (const QString& text : Texts()) {
            if (Tab(text)->m_bFixed)
                fixed << text;
        }
        return fixed;
    }

    QWidget window;
    DragScene* scene;
    CTabView* view;
    QStringList mirror;
};

// Press on a tab, move by small steps to a point, release.
void Drag(Strip& strip, const QPoint& from, const QPoint& to)
{
    // Takes one move per 4 pixels of distance: 80 pixels give 20 moves, the last exactly on the
    // target. The minimum of one keeps the division valid and still sends a move when the distance
    // is under 4.
    QWidget* viewport = strip.view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    const int steps = qMax(1, (to - from).manhattanLength() / 4);
    for (int i = 1; i <= steps; ++i)
        InputGestures::MoveHeld(viewport, from + (to - from) * i / steps);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

// Press at a point, move with the button held until the cursor has left the strip; the drag runs
// once control is back in the event loop.
void DragOut(Strip& strip, const QPoint& from)
{
    // The first move stays near the press point and the second jumps to y -30, above the viewport.
    // The events must be processed before the release, since the drag runs from the event loop and
    // not inside the move.
    QWidget* viewport = strip.view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    InputGestures::MoveHeld(viewport, from + QPoint(0, 4));
    InputGestures::MoveHeld(viewport, QPoint(from.x(), -30));
    QCoreApplication::processEvents();
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(from.x(), -30));
}

QMenu* OpenMenu(Strip& strip)
{
    // Clicks the arrow and returns the pop-up that is active afterwards. The result is null when
    // nothing opened or when the pop-up is not a QMenu, so callers check it.
    QTest::mouseClick(strip.view->viewport(), Qt::LeftButton, {}, strip.ArrowCentre());
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* action : actions)
        texts << action->text();
    return texts;
}

// Counts from 1, so prefix "T" and count 3 give T1, T2, T3.
QStringList Numbered(const QString& prefix, int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << prefix + QString::number(i);
    return texts;
}

} // namespace

// Qt Test runs the private slots as cases and pairs a slot with the one of the same name ending in
// _data, which supplies its rows. A renamed case needs its data slot renamed with it.
class tst_TabScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldKeepTheHostMirror_data();
    void shouldKeepTheHostMirror();
    void shouldCloseAnUnselectedTabFromItsCloseZone_data();
    void shouldCloseAnUnselectedTabFromItsCloseZone();
    void shouldMarkTheDropSide_data();
    void shouldMarkTheDropSide();
    void shouldRefuseADragBeforeTheFirstTab_data();
    void shouldRefuseADragBeforeTheFirstTab();
    void shouldNotReopenTheMenuWithTheClickThatClosedIt();
    void shouldShowTheTabsThatFitAndListAllInTheMenu();
    void shouldStackAColumn();
    void shouldLayOutNothingBeforeTheFirstResize();
    void shouldSelectTheNewCurrentTabOnceOnRemoval();
    void shouldPaintTheSceneColours();
};

void tst_TabScene::initTestCase()
{
    DropPlatformNoise();
}

// Each step is "op args"; texts are the tabs' texts (and data):
//   add T | insert I T | fixed I T  - the host inserts (fixed: a fixed tab)
//   remove T | fix T | unfix T | current T - the host's calls
//   menu T - T chosen from the overflow menu
//   reorder T U - T dragged along the strip onto U's place
//   drop T before|after U | drop T background - a tab of another window dropped in
//   duplicate T - a drop of a tab equal to T, refused
//   out T nothing|second|self - T dragged out, dropped nowhere, on the second strip's background or
//   back on its own | stay T|@background|@close:T - a drag out that must not start
void tst_TabScene::shouldKeepTheHostMirror_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("expectedSecond");
    QTest::addColumn<QString>("expectedCurrent");

    // Two fixed tabs and ten plain ones, too many for the 600 wide strip, so the last ones start
    // hidden. "fixed 9 F2" asks for an index past the end and lands behind F1.
    const QStringList twelve = QStringList{QStringLiteral("fixed 0 F1"), QStringLiteral("fixed 9 F2")}
        + [] {
              QStringList adds;
              for (const QString& text : Numbered(QStringLiteral("T"), 10))
                  adds << QStringLiteral("add ") + text;
              return adds;
          }();
    // One script with its outcome; the members are in the order in which the rows below initialise
    // them.
    struct Row
    {
        const char* name;
        QStringList steps;
        QStringList expected;
        QStringList expectedSecond;
        // Empty means that the row makes no claim about the current tab.
        QString expectedCurrent;
    };
    // In the first row, F1 asks for 5 and lands at 0, giving F1 A B. C asks for 0 but goes behind
    // the fixed tab, F2 joins the fixed group, and D asks for 1 but lands at 2: F1 F2 D C A B. C
    // is then removed, and E with index -7 is appended. In the third row, "fix" puts a tab at the
    // end of the fixed group and "unfix" puts it first among the plain ones. A hidden plain tab
    // that is chosen moves to the first place after the fixed tabs.
    const QList<Row> rows{
        {"inserts around fixed tabs",
         {"add A", "add B", "fixed 5 F1", "insert 0 C", "fixed 9 F2", "insert 1 D", "remove C", "insert -7 E"},
         {"F1", "F2", "D", "A", "B", "E"},
         {},
         {}},
        {"fixed tabs inserted inside the fixed group",
         {"fixed 0 F1", "fixed 0 F2", "add A", "fixed 1 F3", "fixed 7 F4"},
         {"F2", "F3", "F1", "F4", "A"},
         {},
         {}},
        {"fixing and unfixing",
         {"add A", "add B", "add C", "add D", "add E", "current C", "fix D", "fix E", "unfix D", "fix A"},
         {"E", "A", "D", "B", "C"},
         {},
         "C"},
        {"hidden tab chosen from the menu", twelve + QStringList{"menu T9"},
         QStringList{"F1", "F2", "T9"} + Numbered("T", 8) + QStringList{"T10"},
         {},
         "T9"},
        {"hidden tab made current", twelve + QStringList{"current T10", "current F1"},
         QStringList{"F1", "F2", "T10"} + Numbered("T", 9),
         {},
         "F1"},
        {"hidden fixed tab chosen from the menu",
         QStringList{"add A"} + [] {
             // These texts contain spaces, so the step runner joins the remaining words into one
             // text. Nine such tabs overflow the strip, and the expected order shows that a hidden
             // fixed tab keeps its place when chosen.
             QStringList adds;
             for (const QString& text : Numbered(QStringLiteral("Fixed tab "), 9))
                 adds << QStringLiteral("fixed 99 ") + text;
             return adds;
         }() + QStringList{"menu Fixed tab 9"},
         Numbered("Fixed tab ", 9) + QStringList{"A"},
         {},
         {}},
        {"reorder gestures",
         {"add A", "add B", "add C", "add D", "add E", "reorder B D", "reorder E A"},
         {"E", "A", "C", "D", "B"},
         {},
         "E"},
        {"no reorder past a fixed tab", {"fixed 0 F", "add A", "add B", "reorder B F"}, {"F", "B", "A"}, {}, "B"},
        {"no reorder of a fixed tab", {"fixed 0 F", "fixed 1 G", "add A", "reorder F A"}, {"F", "G", "A"}, {}, {}},
        {"drops before and after a tab",
         {"add A", "add B", "add C", "drop X before B", "drop Y after C", "drop Z after A"},
         {"A", "Z", "X", "B", "C", "Y"},
         {},
         "Z"},
        {"drop before a fixed tab lands after it",
         {"fixed 0 F", "add A", "drop X before F", "drop Y after F"},
         {"F", "Y", "X", "A"},
         {},
         "Y"},
        {"drop on the background", {"add A", "add B", "drop X background", "drop Y background"},
         {"A", "B", "X", "Y"}, {}, "Y"},
        {"duplicate drop", {"add A", "add B", "duplicate A", "duplicate B"}, {"A", "B"}, {}, {}},
        {"drag out to nothing", {"add A", "add B", "add C", "out B nothing"}, {"A", "C"}, {}, {}},
        {"drag out to a second strip", {"add A", "add B", "add C", "second P", "out B second"},
         {"A", "C"}, {"P", "B"}, {}},
        {"drag out to a second strip holding the tab", {"add A", "add B", "second B", "out B second"},
         {"A"}, {"B"}, {}},
        {"drag out and back", {"add A", "add B", "add C", "out A self"}, {"B", "C", "A"}, {}, "A"},
        {"no drag out of a fixed tab", {"fixed 0 F", "add A", "stay F"}, {"F", "A"}, {}, {}},
        {"no drag out from the background", {"add A", "add B", "current B", "stay @background"},
         {"A", "B"}, {}, "B"},
        {"no drag out from a close zone", {"add A", "add B", "current B", "stay @close:A"}, {"A", "B"}, {}, "B"},
    };
    // Each script runs in both directions with the same expected lists, because index order does
    // not depend on the side from which the tabs are laid out.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const Row& row : rows) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2")
                                         .arg(QLatin1String(row.name),
                                              direction == Qt::LeftToRight ? QStringLiteral("left to right")
                                                                           : QStringLiteral("right to left"))))
                << direction << row.steps << row.expected << row.expectedSecond << row.expectedCurrent;
        }
    }
}

// Interprets one script. Most steps go through the mirror's indexes or through real gestures, and
// the invariants are checked after each one, so a failure shows up at the step that caused it.
void tst_TabScene::shouldKeepTheHostMirror()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, expectedSecond);
    QFETCH(QString, expectedCurrent);

    Strip strip(600, direction);
    Strip second(600, direction);
    // Puts the second strip below the first, which is 45 high, so that their windows do not
    // overlap.
    second.window.move(0, 200);
    QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
    QVERIFY(QTest::qWaitForWindowExposed(&second.window));
    // Both spies watch the first strip, the one that tabs are dragged out of; the second only
    // receives.
    QSignalSpy leftSpy(strip.scene, &CTabScene::SignalDragLeaveTabBar);
    QSignalSpy outSpy(strip.scene, &CTabScene::SignalDragOutTabBar);

    for (const QString& step : qAsConst(steps)) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString& op = words.at(0);
        // The text: the rest of the step after the op, after the index of insert and fixed.
        const bool indexed = op == QLatin1String("insert") || op == QLatin1String("fixed");
        // "fixed 99 Fixed tab 9" gives the text "Fixed tab 9". Steps with further arguments after
        // the text, such as reorder, drop and out, read single words instead, so their tab texts
        // cannot contain spaces.
        const QString text = words.mid(indexed ? 2 : 1).join(QLatin1Char(' '));
        const int outs = outSpy.count();
        if (op == QLatin1String("add")) {
            strip.Insert(-1, text);
        } else if (op == QLatin1String("insert") || op == QLatin1String("fixed")) {
            const int at = strip.Insert(words.at(1).toInt(), text, op == QLatin1String("fixed"));
            QVERIFY(at >= 0);
        } else if (op == QLatin1String("second")) {
            second.Insert(-1, text);
        } else if (op == QLatin1String("remove")) {
            // The index comes from the mirror, as a host would find it, so a mirror out of step
            // would hit the wrong tab. The mirror is then updated by hand, because a removal asked
            // for by the host does not reach it through the connected signals.
            const int index = strip.mirror.indexOf(text);
            strip.scene->RemoveTab(index);
            strip.mirror.removeAt(index);
        } else if (op == QLatin1String("fix") || op == QLatin1String("unfix")) {
            // The mirror is not touched here: if fixing moves the tab, the change has to arrive
            // through SignalTabMoved. The same holds for making a tab current.
            strip.scene->SetTabFixed(strip.mirror.indexOf(text), op == QLatin1String("fix"));
        } else if (op == QLatin1String("current")) {
            strip.scene->SetCurrentIndex(strip.mirror.indexOf(text));
        } else if (op == QLatin1String("menu")) {
            QMenu* menu = OpenMenu(strip);
            QVERIFY(menu);
            const QList<QAction*> actions = menu->actions();
            const auto chosen = std::find_if(actions.begin(), actions.end(),
                                             [&text](const QAction* action) { return action->text() == text; });
            QVERIFY(chosen != actions.end());
            PopupInput::Click(menu, menu->actionGeometry(*chosen).center());
            // Waits for the menu to close, then runs what is still queued, so that the effects of
            // the choice are in place before the checks below.
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QCoreApplication::processEvents();
        } else if (op == QLatin1String("reorder")) {
            Drag(strip, strip.At(words.at(1)), strip.At(words.at(2)));
        } else if (op == QLatin1String("drop") || op == QLatin1String("duplicate")) {
            const bool duplicate = op == QLatin1String("duplicate");
            // Text and data are the same, as in Strip::Insert, so "duplicate A" offers a tab that
            // equals the one already there.
            const auto mimeData = TabMime(words.at(1), words.at(1));
            QPoint at;
            if (duplicate || words.at(2) == QLatin1String("background")) {
                // The background point is 40 beyond the last tab on its free side: to the right
                // when tabs run left to right, to the left otherwise. The strip must hold at least
                // one tab, since constLast needs a non-empty list.
                const QRectF last = strip.Tab(strip.Texts().constLast())->sceneBoundingRect();
                at = strip.view->mapFromScene(strip.LeftToRight() ? last.right() + 40 : last.left() - 40, 20);
            } else {
                // "before" is 0.25 of the tab from left to right and 0.75 from right to left;
                // "after" is the complement, so the same script works in both directions.
                at = strip.At(words.at(3), words.at(2) == QLatin1String("before") ? strip.Leading()
                                                                                    : 1 - strip.Leading());
            }
            const Qt::DropAction action = DropOn(strip.view->viewport(), mimeData.get(), at);
            QCOMPARE(action, duplicate ? Qt::IgnoreAction : Qt::MoveAction);
            // The item kept during a drag is gone after the drop, whether the drop was accepted or
            // refused.
            QVERIFY(!strip.scene->GetDragOutTab());
        } else if (op == QLatin1String("out")) {
            const QString& target = words.at(2);
            if (target == QLatin1String("second") || target == QLatin1String("self")) {
                // For "self" the source strip is also the target. The point lies 100 in from the
                // end towards which the tabs run, so with few short tabs it hits the background.
                Strip& to = target == QLatin1String("second") ? second : strip;
                strip.scene->m_pDropView = to.view;
                to.view->viewport()->update();
                strip.scene->m_ptDrop = to.view->mapFromScene(to.LeftToRight() ? 500 : 100, 20);
            }
            const int left = leftSpy.count();
            // This has to be worked out before the drag, because after an accepted drop the second
            // strip holds the tab too and would look as if it had refused.
            const bool refused = target == QLatin1String("nothing") || second.Texts().contains(words.at(1));
            DragOut(strip, strip.At(words.at(1)));
            // The leave signal comes exactly once, even if the tab returns to its own strip. For
            // "out A self" the mirror goes from A B C to B C, and the added signal then makes it B
            // C A.
            QCOMPARE(leftSpy.count(), left + 1);
            // The data of the dragged tab can still be read after the drag has ended.
            QCOMPARE(strip.scene->GetDragOutTabData(), QVariant(words.at(1)));
            // The drag-out signal is expected only when no strip took the tab.
            QCOMPARE(outSpy.count(), outs + (refused ? 1 : 0));
            // Without this reset, a later "out T nothing" in the same script would still be
            // dropped on this view.
            strip.scene->m_pDropView = nullptr;
        } else if (op == QLatin1String("stay")) {
            QPoint from;
            // 550 of 600 is past the last short tab from left to right, and 50 is its counterpart
            // from right to left. For a close zone, the seven characters of "@close:" are cut off
            // to leave the tab's text.
            if (text == QLatin1String("@background"))
                from = strip.view->mapFromScene(strip.LeftToRight() ? 550 : 50, 20);
            else if (text.startsWith(QLatin1String("@close:")))
                from = strip.CloseZone(text.mid(7));
            else
                from = strip.At(text);
            const int left = leftSpy.count();
            DragOut(strip, from);
            QCOMPARE(leftSpy.count(), left);
            // The counter covers the whole script, so a row with "stay" must not have an "out"
            // step before it.
            QCOMPARE(strip.scene->m_nDrags, 0);
        } else {
            // Makes a misspelt step fail instead of passing with no effect.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }

        // After every step: the host's mirror holds, fixed tabs lead, the current index is usable.
        QCOMPARE(strip.mirror, strip.Texts());
        QCOMPARE(second.mirror, second.Texts());
        // The fixed tabs, in order, must equal the same number of leading tabs. For F1 A F2 with A
        // plain, F1 F2 would be compared with F1 A and fail.
        const QStringList fixed = strip.FixedTexts();
        QCOMPARE(strip.Texts().mid(0, fixed.size()), fixed);
        // -1 is allowed, as a strip may have tabs without a current one.
        const int current = strip.scene->CurrentIndex();
        QVERIFY2(current == -1 || (current >= 0 && current < strip.scene->Count()), qPrintable(step));
    }
    QCOMPARE(strip.Texts(), expected);
    QCOMPARE(second.Texts(), expectedSecond);
    if (!expectedCurrent.isEmpty())
        QCOMPARE(strip.scene->TabText(strip.scene->CurrentIndex()), expectedCurrent);
}

void tst_TabScene::shouldCloseAnUnselectedTabFromItsCloseZone_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// A click in the close zone is a request to the host: the scene emits the signal with the index
// but neither removes nor selects the tab.
void tst_TabScene::shouldCloseAnUnselectedTabFromItsCloseZone()
{
    QFETCH(Qt::LayoutDirection, direction);
    Strip strip(600, direction);
    QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
    strip.Insert(-1, QStringLiteral("First"));
    strip.Insert(-1, QStringLiteral("Second"));
    // Done before the spies exist, so this change is not counted in currentSpy.
    strip.scene->SetCurrentIndex(0);
    QSignalSpy closeSpy(strip.scene, &CTabScene::SignalTabAboutToClose);
    QSignalSpy currentSpy(strip.scene, &CTabScene::SignalCurrentChanged);

    // The pointer stays valid after the click because the tab is not removed, which the count of 2
    // confirms.
    CTabItem* tab = strip.Tab(QStringLiteral("Second"));
    QTest::mouseClick(strip.view->viewport(), Qt::LeftButton, {}, strip.CloseZone(QStringLiteral("Second")));

    QCOMPARE(closeSpy.count(), 1);
    QCOMPARE(closeSpy.at(0).at(0).toInt(), 1);
    QVERIFY(currentSpy.isEmpty());
    QVERIFY(!tab->m_bSelected);
    QCOMPARE(strip.scene->Count(), 2);

    // Outside the zone the same tab is selected, not closed.
    QTest::mouseClick(strip.view->viewport(), Qt::LeftButton, {}, strip.At(QStringLiteral("Second")));
    QCOMPARE(closeSpy.count(), 1);
    QCOMPARE(strip.scene->CurrentIndex(), 1);
}

// markerOnLeft is the painted side, not the index side. A plain tab is marked on the half under
// the cursor. A fixed tab is marked on its trailing side even when the other half is hit, since a
// dropped tab cannot go before it: right for left to right, left for right to left.
void tst_TabScene::shouldMarkTheDropSide_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<qreal>("fraction");
    QTest::addColumn<bool>("markerOnLeft");

    QTest::newRow("left half, left to right") << Qt::LeftToRight << false << 0.25 << true;
    QTest::newRow("right half, left to right") << Qt::LeftToRight << false << 0.75 << false;
    QTest::newRow("left half of a fixed tab, left to right") << Qt::LeftToRight << true << 0.25 << false;
    QTest::newRow("left half, right to left") << Qt::RightToLeft << false << 0.25 << true;
    QTest::newRow("right half, right to left") << Qt::RightToLeft << false << 0.75 << false;
    QTest::newRow("right half of a fixed tab, right to left") << Qt::RightToLeft << true << 0.75 << true;
}

void tst_TabScene::shouldMarkTheDropSide()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, fixed);
    QFETCH(qreal, fraction);
    QFETCH(bool, markerOnLeft);
    Strip strip(600, direction);
    QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
    // The texts describe the left to right layout; from right to left the first tab is the
    // rightmost. "Left" shares the fixed flag with the target, while "Right" is always plain.
    strip.Insert(-1, QStringLiteral("Left"), fixed);
    strip.Insert(-1, QStringLiteral("Target"), fixed);
    strip.Insert(-1, QStringLiteral("Right"));
    const auto mimeData = TabMime(QStringLiteral("Dropped"), 7);

    // Only hovers and does not drop, so the mark is still there when the viewport is grabbed.
    QVERIFY(DragOver(strip.view->viewport(), mimeData.get(), strip.At(QStringLiteral("Target"), fraction)));

    CTabItem* tab = strip.Tab(QStringLiteral("Target"));
    QVERIFY(tab->m_bDropMark);
    const QImage image = strip.view->viewport()->grab().toImage();
    const QRectF rect = tab->sceneBoundingRect();
    // Samples the image at half the tab's height and needs an exact colour match. Viewport points
    // are used directly as image pixels, which fits a device pixel ratio of 1.
    const auto blueAt = [&](qreal x) {
        return image.pixelColor(strip.view->mapFromScene(x, rect.center().y())) == QColor(0, 0, 255);
    };
    // Exactly one edge is blue and the middle is not, so a mark on both sides or across the tab
    // would fail too.
    QCOMPARE(blueAt(rect.left()), markerOnLeft);
    QCOMPARE(blueAt(rect.right()), !markerOnLeft);
    QVERIFY(!blueAt(rect.center().x()));
}

void tst_TabScene::shouldRefuseADragBeforeTheFirstTab_data()
{
    QTest::addColumn<CTabScene::LayoutDirect>("layout");
    QTest::newRow("row") << CTabScene::LayoutHorizontal;
    QTest::newRow("column") << CTabScene::LayoutVertical;
}

// On an empty strip, offset 10 along the layout axis is refused and offset 30 is accepted, in a
// row as well as in a column. Entering is judged separately from moving and dropping.
void tst_TabScene::shouldRefuseADragBeforeTheFirstTab()
{
    QFETCH(CTabScene::LayoutDirect, layout);
    Strip strip(300);
    strip.scene->SetLayoutDirect(layout);
    QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
    const auto mimeData = TabMime(QStringLiteral("Dropped"), 7);
    // Puts the offset on the axis along which tabs are laid out and keeps the other coordinate at
    // 10.
    const auto along = [layout](qreal offset) {
        return layout == CTabScene::LayoutHorizontal ? QPointF(offset, 10) : QPointF(10, offset);
    };

    // Hovering and dropping must agree: a spot that refuses the move must also refuse the drop and
    // leave the strip empty.
    QVERIFY(!DragOver(strip.view->viewport(), mimeData.get(), strip.view->mapFromScene(along(10))));
    QCOMPARE(DropOn(strip.view->viewport(), mimeData.get(), strip.view->mapFromScene(along(10))),
             Qt::IgnoreAction);
    QCOMPARE(strip.scene->Count(), 0);

    // A tab drag is welcome on the strip, wherever it enters; without "TabItemData" nothing is accepted.
    auto withoutData = TabMime(QStringLiteral("Dropped"), QVariant());
    QVERIFY(!strip.scene->GetDragOutTab());
    // Offset 10, where a drop was just refused, is still accepted for the entry.
    QVERIFY(DragEnter(strip.view->viewport(), mimeData.get(), strip.view->mapFromScene(along(10))));
    // The tab being dragged in lasts from the entry to the drop.
    QVERIFY(strip.scene->GetDragOutTab());
    QCOMPARE(strip.scene->GetDragOutTab()->m_strText, QStringLiteral("Dropped"));
    QVERIFY(!DragEnter(strip.view->viewport(), withoutData.get(), strip.view->mapFromScene(along(30))));
    QCOMPARE(DropOn(strip.view->viewport(), withoutData.get(), strip.view->mapFromScene(along(30))),
             Qt::IgnoreAction);
    QCOMPARE(strip.scene->Count(), 0);

    // The same payload is accepted at 30, and its text, tool tip and data all arrive in the new
    // tab.
    QCOMPARE(DropOn(strip.view->viewport(), mimeData.get(), strip.view->mapFromScene(along(30))), Qt::MoveAction);
    QCOMPARE(strip.Texts(), QStringList{QStringLiteral("Dropped")});
    QCOMPARE(strip.scene->TabToolTip(0), QStringLiteral("tips of Dropped"));
    QCOMPARE(strip.scene->TabData(0), QVariant(7));
    QVERIFY(!strip.scene->GetDragOutTab());
}

// Swallowing a click is tied to the press that closed the menu over the arrow. Closing it by key
// or by a press elsewhere must leave the next click on the arrow working.
void tst_TabScene::shouldNotReopenTheMenuWithTheClickThatClosedIt()
{
    Strip strip(300);
    QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
    for (const QString& text : Numbered(QStringLiteral("Tab "), 8))
        strip.Insert(-1, text);
    QVERIFY(strip.Arrow()->isVisible());
    // Pop-up input takes global positions, while the replayed press and release below take
    // viewport positions, so the same point is needed in both forms.
    const QPoint arrow = strip.view->viewport()->mapToGlobal(strip.ArrowCentre());

    // The press over the arrow closes the menu and reaches the arrow: platforms that grab the
    // mouse for pop-ups replay it to the widget under the cursor, offscreen does not, so the test
    // does. Its release opens nothing.
    QVERIFY(OpenMenu(strip));
    PopupInput::Press(arrow);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::mousePress(strip.view->viewport(), Qt::LeftButton, {}, strip.ArrowCentre());
    QTest::mouseRelease(strip.view->viewport(), Qt::LeftButton, {}, strip.ArrowCentre());
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activePopupWidget());

    // The swallowed click is used up: the next one opens the menu again.
    QVERIFY(OpenMenu(strip));
    PopupInput::Key(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY2(OpenMenu(strip), "a click after Escape opens the menu");
    const QPoint elsewhere = strip.view->viewport()->mapToGlobal(QPoint(5, 5));
    PopupInput::Press(elsewhere);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCoreApplication::processEvents();
    PopupInput::Release(elsewhere);
    QVERIFY2(OpenMenu(strip), "a click after a click elsewhere opens the menu");
    PopupInput::Key(Qt::Key_Escape);
}

void tst_TabScene::shouldShowTheTabsThatFitAndListAllInTheMenu()
{
    const int width = 400;
    Strip strip(width);
    QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
    const QStringList texts = Numbered(QStringLiteral("Camera "), 9);
    for (const QString& text : texts)
        strip.Insert(-1, text);

    // Each tab is 20 + text + 20 wide; the room is the scene's width less the arrow's 17 plus 6.
    const QFontMetrics metrics(strip.scene->font());
    // With a scene 397 wide the room is 386. If each tab took 100, it would fall to 286, 186, 86
    // and then -14, so three tabs would fit.
    int room = strip.scene->sceneRect().width() - 17 + 6;
    int fitting = 0;
    for (const QString& text : texts) {
        room -= 20 + metrics.horizontalAdvance(text) + 20;
        if (room < 0)
            break;
        ++fitting;
    }
    // Ensures a real overflow whatever the font: some tabs fit and some do not, otherwise the
    // checks below would prove little.
    QVERIFY(fitting > 0 && fitting < texts.size());
    QCOMPARE(strip.scene->CurrentShowTabNum(), fitting);
    // The visible tabs are the leading ones, with no gap, even if a later tab would be narrow
    // enough for the remaining room.
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(strip.Tab(texts.at(i))->isVisible(), i < fitting);
    QVERIFY(strip.Arrow()->isVisible());

    QMenu* menu = OpenMenu(strip);
    QVERIFY(menu);
    // The menu lists the shown tabs as well as the hidden ones, in index order.
    QCOMPARE(MenuTexts(menu), texts);
    PopupInput::Key(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // Wide enough for all: no arrow.
    strip.window.resize(1600, 45);
    strip.view->resize(1600, 45);
    QCOMPARE(strip.scene->CurrentShowTabNum(), texts.size());
    QVERIFY(!strip.Arrow()->isVisible());
}

// Builds its window by hand to use a narrow, tall view and the plain CTabScene, as no drag takes
// place here.
void tst_TabScene::shouldStackAColumn()
{
    QWidget window;
    auto* scene = new CTabScene(&window);
    // Set before the view exists, so the first layout is already a column.
    scene->SetLayoutDirect(CTabScene::LayoutVertical);
    auto* view = new CTabView(scene, &window);
    view->setGeometry(0, 0, 120, 230);
    window.resize(120, 230);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList texts = Numbered(QStringLiteral("Row "), 7);
    for (const QString& text : texts)
        scene->AddTab(text);

    // Tabs 44 high from y -2 while the height less the arrow's 17 plus 6 holds them.
    const int fitting = int(scene->sceneRect().height() - 17 + 6) / 44;
    QVERIFY(fitting > 0 && fitting < texts.size());
    QCOMPARE(scene->CurrentShowTabNum(), fitting);
    for (int i = 0; i < fitting; ++i) {
        const CTabItem* tab = FindTab(scene, texts.at(i));
        QCOMPARE(tab->pos(), QPointF(0, -2 + 44 * i));
        QCOMPARE(tab->boundingRect(), QRectF(0, 0, scene->sceneRect().width(), 44));
    }
    QVERIFY(!FindTab(scene, texts.constLast())->isVisible());
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items) {
        if (auto* arrow = qobject_cast<CArrowItem*>(item->toGraphicsObject())) {
            QVERIFY(arrow->isVisible());
            QCOMPARE(arrow->pos(), QPointF(2, scene->sceneRect().height() - 15));
            QCOMPARE(arrow->boundingRect(), QRectF(0, 0, 41, 17));
        }
    }

    // A hidden tab made current comes first; the wheel steps through the shown ones.
    QSignalSpy movedSpy(scene, &CTabScene::SignalTabMoved);
    // Index 6 is hidden, so "Row 7" moves to the front. That is reported as a single move from 6
    // to 0, and the current index becomes 0 rather than 6.
    scene->SetCurrentIndex(6);
    QCOMPARE(movedSpy.count(), 1);
    QCOMPARE(movedSpy.at(0), (QVariantList{6, 0}));
    QCOMPARE(scene->TabText(scene->CurrentIndex()), QStringLiteral("Row 7"));
    // One wheel notch is 120 units; a negative delta selects the next tab and a positive one goes
    // back.
    InputGestures::Wheel(view->viewport(), QPoint(50, 50), -120);
    QCOMPARE(scene->CurrentIndex(), 1);
    InputGestures::Wheel(view->viewport(), QPoint(50, 50), 120);
    QCOMPARE(scene->CurrentIndex(), 0);
}

// Without a view the scene has no size: tabs get their indexes but stay hidden, and no tab becomes
// current. A shown count of -1 tells "not laid out yet" apart from a layout that fits none.
void tst_TabScene::shouldLayOutNothingBeforeTheFirstResize()
{
    CTabScene scene;
    QSignalSpy currentSpy(&scene, &CTabScene::SignalCurrentChanged);
    QCOMPARE(scene.AddTab(QStringLiteral("First")), 0);
    QCOMPARE(scene.AddTab(QIcon(), QStringLiteral("Second")), 1);
    QCOMPARE(scene.CurrentShowTabNum(), -1);
    QCOMPARE(scene.CurrentIndex(), -1);
    QVERIFY(currentSpy.isEmpty());
    const QList<QGraphicsItem*> items = scene.items();
    for (QGraphicsItem* item : items) {
        if (qobject_cast<CTabItem*>(item->toGraphicsObject()) || qobject_cast<CArrowItem*>(item->toGraphicsObject()))
            QVERIFY(!item->isVisible());
    }

    // Declared after the scene and therefore destroyed before it, so the view never outlives the
    // scene it shows.
    CTabView view(&scene);
    view.resize(500, 45);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The scene rectangle follows the viewport, 3 narrower and 2 lower. The expected tab counts in
    // the other cases build on this rectangle.
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, view.viewport()->width() - 3, view.viewport()->height() - 2));
    QCOMPARE(scene.CurrentShowTabNum(), 2);
}

// Removes tabs directly on the scene and does not update the mirror, so the mirror must not be
// consulted in this case.
void tst_TabScene::shouldSelectTheNewCurrentTabOnceOnRemoval()
{
    Strip strip(600);
    QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
    for (const QString& text : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        strip.Insert(-1, text);
    // Makes the last tab current before the spy starts, so that only the changes caused by
    // removals are counted.
    strip.scene->SetCurrentIndex(2);
    QSignalSpy currentSpy(strip.scene, &CTabScene::SignalCurrentChanged);

    // With no tab after the removed one, its predecessor B at index 1 becomes current, and this is
    // announced once, not also through an intermediate -1.
    strip.scene->RemoveTab(2);
    QCOMPARE(currentSpy.count(), 1);
    QCOMPARE(currentSpy.at(0).at(0).toInt(), 1);
    QVERIFY(strip.Tab(QStringLiteral("B"))->m_bSelected);

    // Index 0 twice, because B moves down to 0 once A is gone.
    strip.scene->RemoveTab(0);
    strip.scene->RemoveTab(0);
    QCOMPARE(strip.scene->Count(), 0);
    QCOMPARE(strip.scene->CurrentIndex(), -1);
    // On an empty strip both calls must do nothing and leave the current index at -1.
    strip.scene->RemoveTab(0);
    strip.scene->SetCurrentIndex(0);
    QCOMPARE(strip.scene->CurrentIndex(), -1);
}

void tst_TabScene::shouldPaintTheSceneColours()
{
    Strip strip(600);
    QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
    // The colours are set on the view but must show up in the tabs drawn by the scene, including
    // tabs inserted later.
    strip.view->SetTabTextColor(QColor(0, 200, 0));
    strip.view->SetTabSelTextColor(QColor(200, 0, 0));
    strip.Insert(-1, QStringLiteral("MMMMMMMM"));
    strip.Insert(-1, QStringLiteral("WWWWWWWW"));
    strip.scene->SetCurrentIndex(0);

    const QImage image = strip.view->viewport()->grab().toImage();
    // Looks for one pixel of exactly this colour within the tab. Smoothed glyph edges blend with
    // the background, so a match needs a fully covered pixel, which long runs of wide letters
    // offer in plenty. The bounds check skips the parts of a tab that lie outside the image.
    const auto hasColour = [&](const QString& text, const QColor& colour) {
        const QRect rect = strip.view->mapFromScene(strip.Tab(text)->sceneBoundingRect()).boundingRect();
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(hasColour(QStringLiteral("MMMMMMMM"), QColor(200, 0, 0)));
    // The selected tab must not contain the ordinary colour at all, which rules out text painted
    // in both colours.
    QVERIFY(!hasColour(QStringLiteral("MMMMMMMM"), QColor(0, 200, 0)));
    QVERIFY(hasColour(QStringLiteral("WWWWWWWW"), QColor(0, 200, 0)));
    QCOMPARE(strip.view->GetTabTextColor(), QColor(0, 200, 0));
}

// Supplies main with an application object. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(tst_TabScene)
#include "tst_TabScene.moc"
