/*
 * Builds two tables for the tab strip, the side tab list, the tab bar and the tab widget, and
 * hands them to the test base class. A case joins a factory, a function that ties a deletion
 * callback to one signal, and a gesture or call meant to raise that signal, so the widget can
 * vanish while its own code is still on the stack. A fuzz row joins a factory taking a host with
 * setters fed by a random generator. Input helpers therefore hold guarded pointers wherever an
 * earlier event may have destroyed the view.
 */
#include "Widgets/ArbaricSetting.h"
#include "tabs/ArrowItem_p.h"
#include "tabs/TabBar.h"
#include "tabs/TabItem_p.h"
#include "tabs/TabListView.h"
#include "tabs/TabScene.h"
#include "tabs/TabView.h"
#include "tabs/TabWidget.h"


#include "FuzzInput.h"
#include "LifetimeTable.h"
#include "InputGestures.h"
#include "PopupInput.h"
#include "SignalFuzz.h"
#include "TabStripInput.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <functional>

using namespace TalvoGUIToolkit;

namespace {

using namespace LifetimeTable;

// The tab strip: scene, items and view.

CTabScene* SceneOf(QWidget* view)
{
    // The static_cast is unchecked, so callers must pass a CTabView. The qobject_cast is checked
    // and gives null when the view has no scene or one of another class.
    return qobject_cast<CTabScene*>(static_cast<CTabView*>(view)->scene());
}

// A view owning its scene, with two fixed tabs and more tabs than fit in its width.
CTabView* MakeTabStrip(QWidget* parent, int width = 420)
{
    auto* scene = new CTabScene;
    auto* view = new CTabView(scene, parent);
    // QGraphicsView does not own the scene it shows. Parenting the scene to the view makes one
    // delete of the view take both, which the deletion cases count on.
    scene->setParent(view);
    view->resize(width, 45);
    scene->InsertTab(0, QIcon(), QStringLiteral("Fixed 1"), 1, true);
    scene->InsertTab(1, QIcon(), QStringLiteral("Fixed 2"), 2, true);
    // The number in the text equals the tab's data, from "Tab 3" with 3 to "Tab 12" with 12. The
    // gestures below find tabs by these texts, so renaming them breaks the cases.
    for (int i = 3; i <= 12; ++i)
        scene->InsertTab(-1, QIcon(), QStringLiteral("Tab %1").arg(i), i, false);
    return view;
}

// Returns a hook that ties the deletion to a scene signal. The callback takes no arguments, which
// Qt allows for a functor whatever the signal carries, so one template serves signals of different
// signatures.
template <typename Signal>
std::function<void(QWidget*, const std::function<void()>&)> DeleteOnScene(Signal signal)
{
    return [signal](QWidget* view, const std::function<void()>& deleteIt) {
        // The view is the context object, so the connection ends with it. Both objects live in one
        // thread, hence the callback runs directly inside the emission and the scene is destroyed
        // while it is still emitting.
        QObject::connect(SceneOf(view), signal, view, deleteIt);
    };
}

// A press and, unless it deleted the view, a release (QTest::mouseClick goes on with the widget).
void ClickAt(QWidget* view, const QPoint& pos)
{
    // The viewport is a child of the view, so this QPointer turns null as soon as the press
    // deletes the view, and the release is then skipped.
    const QPointer<QWidget> viewport = static_cast<CTabView*>(view)->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
    if (viewport)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}

void ClickTab(QWidget* view, const QString& text)
{
    ClickAt(view, TabStripInput::TabPoint(static_cast<CTabView*>(view), text));
}

// Presses on a tab, then moves with the button held by small steps to a point.
void PressAndMove(QWidget* view, const QPoint& from, const QPoint& to)
{
    // Sends no release: the caller decides whether the gesture ends with one. The guard is tested
    // before each move, because any of them may delete the view.
    const QPointer<QWidget> viewport = static_cast<CTabView*>(view)->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // Multiplying before dividing makes step 20 land exactly on the target. From x 100 to x 200
    // the pointer visits 105, 110 and so on up to 200.
    for (int i = 1; i <= 20 && viewport; ++i)
        InputGestures::MoveHeld(viewport, from + (to - from) * i / 20);
}

void AddTabStripCases(QMap<QString, Case>& cases)
{
    // Captures nothing, so the same factory can be copied into many cases, and each call builds a
    // new strip without a parent.
    const auto make = [] { return MakeTabStrip(nullptr); };
    cases.insert(QStringLiteral("tab strip: SignalCurrentChanged from a tab click"),
                 {make, DeleteOnScene(&CTabScene::SignalCurrentChanged),
                  [](QWidget* view) { ClickTab(view, QStringLiteral("Tab 4")); }});
    cases.insert(QStringLiteral("tab strip: SignalCurrentChanged from the wheel"),
                 {make, DeleteOnScene(&CTabScene::SignalCurrentChanged), [](QWidget* view) {
                      InputGestures::Wheel(static_cast<CTabView*>(view)->viewport(), QPoint(60, 20), -120);
                  }});
    cases.insert(QStringLiteral("tab strip: SignalCurrentChanged from a resize"),
                 {[] {
                      CTabView* view = MakeTabStrip(nullptr);
                      // The hook needs the finished view, so it can only connect after this call.
                      // The change of current tab made here therefore cannot set off the deletion;
                      // only a change during the later resize can.
                      SceneOf(view)->SetCurrentIndex(3);
                      return view;
                  },
                  DeleteOnScene(&CTabScene::SignalCurrentChanged),
                  [](QWidget* view) { view->resize(view->width() - 40, view->height()); }});
    cases.insert(QStringLiteral("tab strip: SignalTabAboutToClose from a close zone"),
                 {make, DeleteOnScene(&CTabScene::SignalTabAboutToClose), [](QWidget* view) {
                      // The point is worked out in full before the press is sent, while the strip
                      // still exists.
                      ClickAt(view, TabStripInput::CloseZonePoint(static_cast<CTabView*>(view),
                                                                  QStringLiteral("Tab 3")));
                  }});
    cases.insert(QStringLiteral("tab strip: SignalTabMoved from a menu entry"),
                 {make, DeleteOnScene(&CTabScene::SignalTabMoved), [](QWidget* view) {
                      auto* tabView = static_cast<CTabView*>(view);
                      const QList<QGraphicsItem*> items = tabView->scene()->items();
                      // The arrow items are found by type, and each one found gets a click at its
                      // centre, mapped from scene to view coordinates. toGraphicsObject() is null
                      // for plain items, and qobject_cast passes that null on, so they are
                      // skipped.
                      for (QGraphicsItem* item : items) {
                          if (auto* arrow = qobject_cast<CArrowItem*>(item->toGraphicsObject()))
                              ClickAt(view, tabView->mapFromScene(arrow->sceneBoundingRect().center()));
                      }
                      // Reached only once the click has returned, so the menu has to open without
                      // blocking. With no popup, or one that is not a QMenu, the pointer is null.
                      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                      // A failed QVERIFY records the failure and returns from this lambda only,
                      // which keeps the next line from using a null menu.
                      QVERIFY(menu);
                      // Clicks the last entry at its place in the menu instead of triggering the
                      // action, so the choice passes through the menu's own mouse handling.
                      PopupInput::Click(menu, menu->actionGeometry(menu->actions().constLast()).center());
                  }});
    cases.insert(QStringLiteral("tab strip: SignalTabMoved from a reorder"),
                 {make, DeleteOnScene(&CTabScene::SignalTabMoved), [](QWidget* view) {
                      auto* tabView = static_cast<CTabView*>(view);
                      // Taken before the press, since dragging "Tab 3" may shift "Tab 4" and a
                      // later lookup could give another point.
                      const QPoint to = TabStripInput::TabPoint(tabView, QStringLiteral("Tab 4"));
                      PressAndMove(view, TabStripInput::TabPoint(tabView, QStringLiteral("Tab 3")), to);
                      QTest::mouseRelease(tabView->viewport(), Qt::LeftButton, {}, to);
                  }});
    cases.insert(QStringLiteral("tab strip: SignalTabDragAdded from a drop"),
                 {make, DeleteOnScene(&CTabScene::SignalTabDragAdded), [](QWidget* view) {
                      auto* tabView = static_cast<CTabView*>(view);
                      // The local keeps ownership of the mime data until the lambda ends, so the
                      // data outlives the drop even if the drop deletes the view.
                      const auto mimeData = TabStripInput::TabMime(QStringLiteral("Dropped"), 99);
                      TabStripInput::DropOn(tabView->viewport(), mimeData.get(),
                                            TabStripInput::TabPoint(tabView, QStringLiteral("Tab 3")));
                  }});
    // Drags "Tab 3" straight up past the top edge and leaves the button held. From y 20 to -40
    // each step is 3 pixels, so the seventh move, at y -1, is the first one outside. Two cases
    // share this gesture and differ only in the signal they hook.
    const auto dragOut = [](QWidget* view) {
        auto* tabView = static_cast<CTabView*>(view);
        const QPoint from = TabStripInput::TabPoint(tabView, QStringLiteral("Tab 3"));
        PressAndMove(view, from, QPoint(from.x(), -40));
    };
    cases.insert(QStringLiteral("tab strip: SignalDragLeaveTabBar from a drag out"),
                 {make, DeleteOnScene(&CTabScene::SignalDragLeaveTabBar), dragOut});
    cases.insert(QStringLiteral("tab strip: SignalDragOutTabBar from a drag out"),
                 {make, DeleteOnScene(&CTabScene::SignalDragOutTabBar), dragOut});
}

// Texts a host gives tabs: empty, repeated, numbered, long.
QString HostileText(QRandomGenerator& random)
{
    // The two constant texts come up again and again, which gives the strip and the list duplicate
    // names. The long text has 0 to 1999 characters, so it can be empty too.
    switch (random.bounded(5)) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("Map");
    case 2:
        return QStringLiteral("Alarm event center");
    case 3:
        return QString(int(random.bounded(2000)), QLatin1Char('W'));
    default:
        return QStringLiteral("Tab %1").arg(FuzzInput::Hostile(random));
    }
}

QVariant HostileData(QRandomGenerator& random)
{
    // Two draws in three give an integer; the third gives an invalid QVariant, like a tab without
    // data.
    return random.bounded(3) ? QVariant(FuzzInput::Hostile(random)) : QVariant();
}

QPixmap HostilePixmap(QRandomGenerator& random)
{
    // One draw in three gives a null pixmap. The others are 1 to 39 pixels a side, as the upper
    // bound is exclusive.
    if (random.bounded(3) == 0)
        return QPixmap();
    QPixmap pixmap(random.bounded(1, 40), random.bounded(1, 40));
    // A new QPixmap of a given size has undefined contents until it is filled.
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

QColor HostileColor(QRandomGenerator& random)
{
    // QColor built from a QRgb ignores the alpha bits, so random colours are opaque. One draw in
    // three gives an invalid colour instead.
    return random.bounded(3) ? QColor(QRgb(random.generate())) : QColor();
}

void AddTabStripFuzzRows(QMap<QString, FuzzRow>& rows)
{
    using Scene = CTabScene;
    // Adapts a call on the scene to a setter on the view. The scene is looked up at each run and
    // the call is skipped if there is none. The inner lambda copies the call, since it outlives
    // this function's parameter.
    const auto onScene = [](std::function<void(Scene*, QRandomGenerator&)> call) {
        return Set<CTabView>([call](CTabView* view, QRandomGenerator& random) {
            if (auto* scene = qobject_cast<Scene*>(view->scene()))
                call(scene, random);
        });
    };
    // Several operations appear twice, once with an unrestricted hostile index and once with an
    // index inside the current strip, so both the rejecting and the working paths are driven.
    const QVector<Setter> setters{
        onScene([](Scene* s, QRandomGenerator& r) {
            s->InsertTab(FuzzInput::Hostile(r), QIcon(), HostileText(r), HostileData(r), r.bounded(2));
        }),
        onScene([](Scene* s, QRandomGenerator& r) { s->AddTab(HostileText(r)); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->InsertTab(FuzzInput::Hostile(r), HostileText(r)); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->RemoveTab(FuzzInput::Hostile(r)); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->RemoveTab(r.bounded(qMax(1, s->Count()))); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->SetCurrentIndex(FuzzInput::Hostile(r)); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->SetCurrentIndex(r.bounded(qMax(1, s->Count()))); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->SetTabFixed(FuzzInput::Hostile(r), r.bounded(2)); }),
        onScene([](Scene* s, QRandomGenerator& r) {
            // qMax keeps the bound positive on an empty strip: a count of 0 gives index 0, and a
            // count of 12 gives 0 to 11.
            s->SetTabFixed(r.bounded(qMax(1, s->Count())), r.bounded(2));
        }),
        onScene([](Scene* s, QRandomGenerator& r) { s->SetCloseBtnVisiable(FuzzInput::Hostile(r), r.bounded(2)); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->SetTabToolTip(FuzzInput::Hostile(r), HostileText(r)); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->SetTabData(FuzzInput::Hostile(r), HostileData(r)); }),
        onScene([](Scene* s, QRandomGenerator& r) {
            // Drawn once so that the getters below all ask about the same index. Their results are
            // dropped; only the calls themselves matter here.
            const int index = FuzzInput::Hostile(r);
            s->TabText(index);
            s->TabIcon(index);
            s->TabToolTip(index);
            s->TabData(index);
            s->GetDragOutTab();
            s->GetDragOutTabData();
        }),
        onScene([](Scene* s, QRandomGenerator& r) {
            s->SetLayoutDirect(static_cast<Scene::LayoutDirect>(FuzzInput::Hostile(r)));
        }),
        onScene([](Scene* s, QRandomGenerator& r) {
            // The setter above may pass a value that names neither layout; this one switches
            // between the two named ones.
            s->SetLayoutDirect(r.bounded(2) ? Scene::LayoutVertical : Scene::LayoutHorizontal);
        }),
        onScene([](Scene* s, QRandomGenerator& r) { s->SetTabStyle(static_cast<Scene::TabStyle>(FuzzInput::Hostile(r))); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->SetDragEnable(r.bounded(2)); }),
        onScene([](Scene* s, QRandomGenerator& r) { s->SetDragOutImage(HostilePixmap(r)); }),
        onScene([](Scene* s, QRandomGenerator& r) {
            QFont font;
            // QFont needs a pixel size above zero, and the remainder keeps the sign of the number.
            // So 350 gives 150, while -350 gives -150 and is raised to 1.
            font.setPixelSize(qMax(1, FuzzInput::Hostile(r) % 200));
            s->SetTabItemFont(font);
            s->setFont(font);
        }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) { v->SetBkgroundPixmap(HostilePixmap(r)); }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) { v->SetArrowItemUnselPixmap(HostilePixmap(r)); }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) { v->SetSelPixmap(HostilePixmap(r)); }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) { v->SetClosePixmap(HostilePixmap(r)); }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) { v->SetTabLinePixmap(HostilePixmap(r)); }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) { v->SetTabTextColor(HostileColor(r)); }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) { v->SetTabSelTextColor(HostileColor(r)); }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) {
            v->setLayoutDirection(r.bounded(2) ? Qt::RightToLeft : Qt::LeftToRight);
        }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) {
            // Gives widths of 0 to 1999 and heights of 0 to 199. A negative remainder becomes 0,
            // so empty sizes are covered as well.
            v->resize(qMax(0, FuzzInput::Hostile(r) % 2000), qMax(0, FuzzInput::Hostile(r) % 200));
        }),
        Set<CTabView>([](CTabView* v, QRandomGenerator& r) {
            const auto mimeData = TabStripInput::TabMime(HostileText(r), HostileData(r), FuzzInput::Hostile(r));
            // The range reaches past the strip's starting size of 420 by 45 on all sides, so some
            // drops land outside it.
            TabStripInput::DropOn(v->viewport(), mimeData.get(), QPoint(r.bounded(-10, 500), r.bounded(-10, 60)));
        }),
    };
    // The last part gives the row the scene next to the view, because the strip's signals hooked
    // above belong to the scene.
    rows.insert(QStringLiteral("tab strip"),
                {[](QWidget* host) { return MakeTabStrip(host); }, setters,
                 [](QWidget* view) -> QObject* { return SceneOf(view); }});
    rows.insert(QStringLiteral("tab strip, right to left"),
                {[](QWidget* host) {
                     CTabView* view = MakeTabStrip(host);
                     // Set before the row gets the view, so the setters start from a mirrored
                     // strip. One of them may still turn the direction back.
                     view->setLayoutDirection(Qt::RightToLeft);
                     return view;
                 },
                 setters, [](QWidget* view) -> QObject* { return SceneOf(view); }});
}

// The side tab list, the tab bar and the tab widget.

// A list with a repeated text, as a child of the host or as a window.
CTabListView* MakeTabList(QWidget* host)
{
    auto* list = new CTabListView(host);
    // Without a host there is no height to follow, so a window gets a fixed 300.
    list->SetStableHeight(host ? host->height() : 300);
    for (const char* text : {"Live view", "Playback", "Map", "Map"})
        list->AddTab(QStringLiteral(":/Brisel/Public/Images/placeholder.svg"),
                     QStringLiteral(":/Brisel/Public/Images/check.svg"), QString::fromLatin1(text));
    return list;
}

// Returns its argument so that a factory can create and fill a widget in one expression. This
// general form suits classes whose addTab takes just a text.
template <typename Widget>
Widget* WithTabs(Widget* widget)
{
    for (const char* text : {"General", "A title longer than the tab", "Network"})
        widget->addTab(QString::fromLatin1(text));
    return widget;
}

// QTabWidget's addTab needs a page as well as a text, so the general form would not compile for
// it. The specialization has to stand before the first use with CTabWidget.
template <>
CTabWidget* WithTabs(CTabWidget* widget)
{
    // The tab widget takes over each label as a page, so nothing here deletes them.
    for (const char* text : {"General", "A title longer than the tab", "Network"})
        widget->addTab(new QLabel(QString::fromLatin1(text)), QString::fromLatin1(text));
    return widget;
}

// The next tab by the keyboard: the press only, the bar may be gone before a release.
void PressRightOnTheBar(QTabBar* bar)
{
    // The key goes to whichever widget has the application's focus, so the bar's window must be
    // active and the bar must accept focus. From the first tab, index 0, the key moves to index 1
    // and raises currentChanged.
    bar->setFocus();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Right);
}

void AddTabListCases(QMap<QString, Case>& cases)
{
    // The list and the bars add no signals. Qt's own mouse handlers and the selection model go on
    // with the widget after their signals; the keyboard's change of the current tab ends with it.
    cases["tab bar, current tab changed by the keyboard"] = {
        [] { return WithTabs(new CTabBar); }, DeleteOn<QTabBar>(&QTabBar::currentChanged),
        [](QWidget* w) { PressRightOnTheBar(static_cast<QTabBar*>(w)); }};
    // The list's own calls go on after the model's and the selection's signals only while it exists.
    const auto deleteOnModel = [](auto signal) {
        // Connects to the model the list has at that moment, with the list as context, so the
        // deletion strikes while the model is still emitting and the list's own call is
        // unfinished.
        return [signal](QWidget* w, const std::function<void()>& deleteIt) {
            QObject::connect(static_cast<CTabListView*>(w)->model(), signal, w, deleteIt);
        };
    };
    // Starts from an empty list, so the hooked insertion is that of its first row.
    cases["tab list, tab added, rowsInserted"] = {
        [] { return new CTabListView; }, deleteOnModel(&QAbstractItemModel::rowsInserted),
        [](QWidget* w) { static_cast<CTabListView*>(w)->AddTab(QString(), QString(), QStringLiteral("Map")); }};
    // The list holds "Map" twice, so the removal by text meets a duplicate, and the first
    // rowsRemoved already deletes the list.
    cases["tab list, tab removed, rowsRemoved"] = {
        [] { return MakeTabList(nullptr); }, deleteOnModel(&QAbstractItemModel::rowsRemoved),
        [](QWidget* w) { static_cast<CTabListView*>(w)->RemoveTab(QStringLiteral("Map")); }};
    // The key is pressed on the inner bar while the hook sits on the outer widget, so the deletion
    // happens below the bar's key handler and takes the bar along.
    cases["tab widget, current page changed by the keyboard"] = {
        [] { return WithTabs(new CTabWidget); }, DeleteOn<QTabWidget>(&QTabWidget::currentChanged),
        [](QWidget* w) { PressRightOnTheBar(static_cast<QTabWidget*>(w)->tabBar()); }};
}

void AddTabListFuzzRows(QMap<QString, FuzzRow>& rows)
{
    using FuzzInput::Hostile;
    rows["tab list view"] = {
        [](QWidget* host) -> QWidget* { return MakeTabList(host); },
        {Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->AddTab(QString(), QStringLiteral(":/Brisel/missing.png"), HostileText(random));
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->InsertTab(QString(), QString(), HostileText(random), Hostile(random));
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             // Indexes 0 to 2 lie within the four tabs the list starts with, which complements the
             // unrestricted index above.
             list->InsertTab(QString(), QString(), HostileText(random), int(random.bounded(3)));
         }),
         Set<CTabListView>(
             [](CTabListView* list, QRandomGenerator& random) { list->SetCurrentTab(Hostile(random)); }),
         Set<CTabListView>(
             [](CTabListView* list, QRandomGenerator& random) { list->RemoveTab(HostileText(random)); }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->GetTabGlobalGeometry(HostileText(random));
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             // Either reading direction; the direction is the process's, so it is put back.
             if (random.bounded(2))
                 ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
             list->SetStableHeight(Hostile(random));
             // Runs whether or not the direction was switched. It restores a fixed value, not a
             // saved one, so the rest of the process is taken to read left to right.
             ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->SetColorType(CTabListView::ColorType(Hostile(random)));
         }),
         Set<CTabListView>([](CTabListView* list, QRandomGenerator& random) {
             list->SetVerticalScrollBarLocation(CTabListView::VerticalScrollBarLocation(Hostile(random)));
         })}};

    // The argument carries only a type: Bar is deduced from the pointer, which is never
    // dereferenced, so callers pass a typed null. It serves both classes because they share these
    // three calls.
    const auto barSetters = [](auto bar) {
        using Bar = std::remove_pointer_t<decltype(bar)>;
        return QVector<Setter>{
            Set<Bar>([](Bar* w, QRandomGenerator& random) { w->setCurrentIndex(Hostile(random)); }),
            Set<Bar>([](Bar* w, QRandomGenerator& random) { w->removeTab(Hostile(random)); }),
            Set<Bar>([](Bar* w, QRandomGenerator& random) {
                w->setStyleSheet(random.bounded(2) ? QStringLiteral("QTabBar::tab{width:%1px;}").arg(Hostile(random))
                                                   : QString());
            })};
    };
    QVector<Setter> tabBar = barSetters(static_cast<CTabBar*>(nullptr));
    // Added apart from the shared setters because inserting differs: the bar takes a text, the tab
    // widget also needs a page.
    tabBar << Set<CTabBar>([](CTabBar* bar, QRandomGenerator& random) {
        bar->insertTab(Hostile(random), HostileText(random));
    });
    rows["tab bar"] = {[](QWidget* host) -> QWidget* { return WithTabs(new CTabBar(host)); }, tabBar};
    QVector<Setter> tabWidget = barSetters(static_cast<CTabWidget*>(nullptr));
    tabWidget << Set<CTabWidget>([](CTabWidget* widget, QRandomGenerator& random) {
        widget->insertTab(Hostile(random), new QLabel, HostileText(random));
    });
    rows["tab widget"] = {[](QWidget* host) -> QWidget* { return WithTabs(new CTabWidget(host)); }, tabWidget};
}

QMap<QString, Case> Cases()
{
    // The map is keyed by name, and storing under a name already present replaces the earlier
    // entry. Names must therefore stay distinct across both functions that fill it.
    QMap<QString, Case> cases;
    AddTabStripCases(cases);
    AddTabListCases(cases);
    return cases;
}

QMap<QString, FuzzRow> FuzzRows()
{
    QMap<QString, FuzzRow> rows;
    AddTabStripFuzzRows(rows);
    AddTabListFuzzRows(rows);
    return rows;
}

} // namespace

class tst_TabsLifetime : public LifetimeTableTest
{
    Q_OBJECT

protected:
    // The leading :: picks the function in the unnamed namespace. Without it the name would
    // resolve to this member, which would call itself without end.
    QMap<QString, Case> Cases() const override { return ::Cases(); }
    QMap<QString, FuzzRow> FuzzRows() const override { return ::FuzzRows(); }
};

// Creates the QApplication that widgets need before running the test object. The moc output is
// included after the class because Q_OBJECT is used in a source file and the generated code needs
// the full definition.
QTEST_MAIN(tst_TabsLifetime)
#include "tst_TabsLifetime.moc"
