#include "controls/SelfDefinedMenu.h"

#include "PlatformNoise.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <memory>

using namespace TalvoGUIToolkit;
using SelfDefinedMenuGeneralDef::StructItemParams;
using SelfDefinedMenuGeneralDef::StructUiParams;

// The host's main window, watched by the menus for the pointer leaving it.
namespace zorvel {
class CMainWindow : public QMainWindow
{
    Q_OBJECT
};
} // namespace zorvel

namespace {

// Item data of a row besides text, tool tip and icon.
constexpr int kArrowRole = Qt::UserRole + 1;
constexpr int kLayerRole = Qt::UserRole + 2;
constexpr int kIdRole = Qt::UserRole + 3;
// Where the top menu of a test opens; far from the screen's origin.
const QPoint kMenuPos(300, 200);
// No window is ever there.
const QPoint kEmptySpace(5000, 5000);

// Exposes the sizing rule and counts the events the menu filters.
class TestMenu : public CSelfDefinedMenu
{
public:
    using CSelfDefinedMenu::AdjustViewSize;
    using CSelfDefinedMenu::CSelfDefinedMenu;

    int filtered = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        ++filtered;
        return CSelfDefinedMenu::eventFilter(watched, e);
    }
};

QPixmap Swatch(const QColor& colour, int size = 24)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

StructItemParams Entry(const QString& text, int id, const QList<StructItemParams>& children = {},
                       const QPixmap& icon = QPixmap())
{
    StructItemParams entry;
    entry.pixItemIcon = icon;
    entry.strItemText = text;
    entry.nItemId = id;
    entry.listSubItems = children;
    return entry;
}

int TextWidth(const QString& text)
{
    return QFontMetrics(StructUiParams().font).horizontalAdvance(text);
}

// The menus one level below `menu`, in row order.
QList<CSelfDefinedMenu*> SubMenus(const CSelfDefinedMenu* menu)
{
    return menu->findChildren<CSelfDefinedMenu*>(QString(), Qt::FindDirectChildrenOnly);
}

QModelIndex Row(const CSelfDefinedMenu* menu, int row)
{
    return menu->model()->index(row, 0);
}

QPoint GlobalRowCentre(const CSelfDefinedMenu* menu, int row)
{
    return menu->viewport()->mapToGlobal(menu->visualRect(Row(menu, row)).center());
}

// The pointer moving over a row, as the windowing system reports it.
void HoverRow(CSelfDefinedMenu* menu, int row)
{
    const QPoint local = menu->visualRect(Row(menu, row)).center();
    QCursor::setPos(menu->viewport()->mapToGlobal(local));
    QMouseEvent move(QEvent::MouseMove, local, menu->viewport()->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(menu->viewport(), &move);
}

// A press and a release with the pointer at the widget's local point.
void ClickAt(QWidget* widget, const QPoint& local)
{
    QCursor::setPos(widget->mapToGlobal(local));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, local);
}

void PressAt(QWidget* widget, const QPoint& local)
{
    QCursor::setPos(widget->mapToGlobal(local));
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, local);
}

// Top menu:   "Live view" (1), "Playback" > ["Today" (21), "Earlier" > ["Last week" (221), "Last month" (222)]],
//             "Close" (3).
QList<StructItemParams> ThreeLevels()
{
    const QList<StructItemParams> earlier{Entry(QStringLiteral("Last week"), 221),
                                          Entry(QStringLiteral("Last month"), 222)};
    const QList<StructItemParams> playback{Entry(QStringLiteral("Today"), 21),
                                           Entry(QStringLiteral("Earlier"), 22, earlier)};
    return {Entry(QStringLiteral("Live view"), 1), Entry(QStringLiteral("Playback"), 2, playback),
            Entry(QStringLiteral("Close"), 3)};
}

// The three-level menu shown at kMenuPos with "Playback" and "Earlier" open.
struct OpenTree
{
    OpenTree()
    {
        top.AddItems(ThreeLevels());
        top.MoveToPos(kMenuPos.x(), kMenuPos.y());
        top.show();
        playback = SubMenus(&top).value(0);
        earlier = playback ? SubMenus(playback).value(0) : nullptr;
    }

    bool Open()
    {
        if (!QTest::qWaitForWindowExposed(&top) || !playback || !earlier)
            return false;
        HoverRow(&top, 1);
        if (!QTest::qWaitForWindowExposed(playback))
            return false;
        HoverRow(playback, 1);
        return QTest::qWaitForWindowExposed(earlier);
    }

    bool AllHidden() const { return !top.isVisible() && !playback->isVisible() && !earlier->isVisible(); }

    TestMenu top;
    CSelfDefinedMenu* playback = nullptr;
    CSelfDefinedMenu* earlier = nullptr;
};

// Pixels of `image` inside `rect` that are mostly of the given primary colour.
int CountTinted(const QImage& image, const QRect& rect, Qt::GlobalColor primary)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int strong = primary == Qt::red ? c.red() : c.blue();
            const int others = primary == Qt::red ? qMax(c.green(), c.blue()) : qMax(c.red(), c.green());
            count += strong > 150 && others < 100 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class tst_SelfDefinedMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldStartHiddenAsAFramelessWindow();
    void shouldSizeItselfForItsEntries_data();
    void shouldSizeItselfForItsEntries();
    void shouldSizeForTheWidestOfSeveralEntries();
    void shouldSizeOverAllRowsWhenItemsAreAddedAgain();
    void shouldDescribeEachEntryInItsRow();

    void shouldKeepInsideTheClientWindow_data();
    void shouldKeepInsideTheClientWindow();

    void shouldOpenTheSubmenuBesideTheHoveredRow();
    void shouldCloseSubmenusWhenAnotherRowIsHovered();
    void shouldReportAChoiceInASecondLevelSubmenuOnce();
    void shouldReportAChoiceInTheTopMenu();
    void shouldIgnoreAReleaseOnARowWithASubmenu();

    void shouldHandleAPressDependingOnWhereItLands_data();
    void shouldHandleAPressDependingOnWhereItLands();
    void shouldHideWhenThePointerLeavesTheMainWindow_data();
    void shouldHideWhenThePointerLeavesTheMainWindow();
    void shouldFilterApplicationEventsOnlyWhileShown();

    void shouldPaintIconTextAndArrowApart();
    void shouldPassLookParametersToExistingSubmenus();
};

void tst_SelfDefinedMenu::initTestCase()
{
    DropPlatformNoise();
}

void tst_SelfDefinedMenu::cleanup()
{
    CSelfDefinedMenu::ptr_client_.clear();
}

void tst_SelfDefinedMenu::shouldStartHiddenAsAFramelessWindow()
{
    CSelfDefinedMenu menu;

    QVERIFY(menu.isHidden());
    QVERIFY(menu.isWindow());
    QCOMPARE(menu.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QCOMPARE(menu.property("layer").toInt(), 0);
    QCOMPARE(menu.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(menu.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(menu.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(menu.hasMouseTracking());
    QVERIFY(qobject_cast<QStandardItemModel*>(menu.model()));
    QVERIFY(CSelfDefinedMenu::ptr_client_.isNull());
}

void tst_SelfDefinedMenu::shouldSizeItselfForItsEntries_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<bool>("withChildren");
    QTest::addColumn<int>("chrome");   // what the default look adds to the text's width
    QTest::addColumn<bool>("overMax"); // the entry is one pixel wider than nMaxWidth

    const struct {
        const char* name;
        bool icon;
        bool children;
        int chrome;
    } kinds[] = {
        {"text", false, false, 40},
        {"icon", true, false, 68},
        {"submenu", false, true, 64},
        {"icon and submenu", true, true, 92},
    };
    for (const auto& kind : kinds) {
        QTest::addRow("%s, at the maximum", kind.name) << kind.icon << kind.children << kind.chrome << false;
        QTest::addRow("%s, past the maximum", kind.name) << kind.icon << kind.children << kind.chrome << true;
    }
}

void tst_SelfDefinedMenu::shouldSizeItselfForItsEntries()
{
    QFETCH(bool, withIcon);
    QFETCH(bool, withChildren);
    QFETCH(int, chrome);
    QFETCH(bool, overMax);

    // Given a maximum that the entry just reaches or just passes
    const QString text = QStringLiteral("Export the selected recording");
    const int entryWidth = TextWidth(text) + chrome;
    StructUiParams params;
    params.nMaxWidth = overMax ? entryWidth - 1 : entryWidth;
    TestMenu menu;
    menu.SetUiParams(params);
    const StructItemParams entry = Entry(text, 1, withChildren ? QList<StructItemParams>{Entry(QStringLiteral("x"), 2)}
                                                               : QList<StructItemParams>{},
                                         withIcon ? Swatch(Qt::red) : QPixmap());

    // When it is measured
    menu.AdjustViewSize({entry});

    // Then the width stops at the maximum, and below it the extra width is added
    QCOMPARE(menu.width(), overMax ? params.nMaxWidth : entryWidth + params.nExtraWidth);
    QCOMPARE(menu.height(), params.nItemHeight + params.nExtraHeight);
    QCOMPARE(menu.minimumSize(), menu.maximumSize());
}

void tst_SelfDefinedMenu::shouldSizeForTheWidestOfSeveralEntries()
{
    TestMenu menu;
    const QString longText = QStringLiteral("Playback of all channels");

    menu.AdjustViewSize({Entry(QStringLiteral("A"), 1, {}, Swatch(Qt::red)), Entry(longText, 2),
                         Entry(QStringLiteral("B"), 3, {Entry(QStringLiteral("x"), 4)})});

    QCOMPARE(menu.size(), QSize(TextWidth(longText) + 40 + 4, 3 * 28 + 4));

    menu.AdjustViewSize({});
    QCOMPARE(menu.size(), QSize(0, 0));
}

void tst_SelfDefinedMenu::shouldSizeOverAllRowsWhenItemsAreAddedAgain()
{
    CSelfDefinedMenu menu;
    const QString longText = QStringLiteral("Open in a new window");
    const QString shortText = QStringLiteral("Go");

    menu.AddItems({Entry(longText, 1)});
    menu.AddItems({Entry(shortText, 2)});
    QCOMPARE(menu.size(), QSize(TextWidth(longText) + 40 + 4, 2 * 28 + 4));

    // A wider second batch with a submenu widens the menu over every row.
    menu.AddItems({Entry(longText, 3, {Entry(shortText, 31)})});
    QCOMPARE(menu.size(), QSize(TextWidth(longText) + 64 + 4, 3 * 28 + 4));

    // Nothing to add changes nothing.
    menu.AddItems({});
    QCOMPARE(menu.model()->rowCount(), 3);
    QCOMPARE(menu.size(), QSize(TextWidth(longText) + 64 + 4, 3 * 28 + 4));
}

void tst_SelfDefinedMenu::shouldDescribeEachEntryInItsRow()
{
    CSelfDefinedMenu menu;
    QAbstractItemModelTester tester(menu.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QPixmap icon = Swatch(Qt::red);

    menu.AddItems({Entry(QStringLiteral("Live view"), 10, {}, icon),
                   Entry(QStringLiteral("Playback"), 20, {Entry(QStringLiteral("Today"), 21)})});

    QCOMPARE(menu.model()->rowCount(), 2);
    const QModelIndex plain = Row(&menu, 0);
    QCOMPARE(plain.data(Qt::DisplayRole).toString(), QStringLiteral("Live view"));
    QCOMPARE(plain.data(Qt::ToolTipRole).toString(), QStringLiteral("Live view"));
    QCOMPARE(plain.data(Qt::DecorationRole).value<QPixmap>().cacheKey(), icon.cacheKey());
    QVERIFY(!plain.data(kArrowRole).isValid());
    QCOMPARE(plain.data(kLayerRole).toInt(), 0);
    QCOMPARE(plain.data(kIdRole).toInt(), 10);
    QCOMPARE(plain.data(Qt::SizeHintRole).toSize(), QSize(menu.width(), 28));

    const QModelIndex parent = Row(&menu, 1);
    QVERIFY(!parent.data(kArrowRole).value<QPixmap>().isNull());
    QCOMPARE(parent.data(kIdRole).toInt(), 20);

    // The one submenu belongs to the second row, one layer down.
    const QList<CSelfDefinedMenu*> subMenus = SubMenus(&menu);
    QCOMPARE(subMenus.size(), 1);
    CSelfDefinedMenu* today = subMenus.first();
    QVERIFY(today->isHidden());
    QCOMPARE(today->property("layer").toInt(), 1);
    QCOMPARE(Row(today, 0).data(kLayerRole).toInt(), 1);
    QCOMPARE(Row(today, 0).data(kIdRole).toInt(), 21);
    QCOMPARE(today->size(), QSize(TextWidth(QStringLiteral("Today")) + 44, 28 + 4));
}

void tst_SelfDefinedMenu::shouldKeepInsideTheClientWindow_data()
{
    QTest::addColumn<QString>("client"); // "child", "none" or "destroyed"
    QTest::addColumn<bool>("subMenu");
    QTest::addColumn<int>("overflow"); // pixels by which x + width passes the window's right edge
    QTest::addColumn<bool>("flipped");

    QTest::newRow("top menu that fits") << "child" << false << 0 << false;
    QTest::newRow("top menu one pixel too wide") << "child" << false << 1 << true;
    QTest::newRow("submenu that fits") << "child" << true << 0 << false;
    QTest::newRow("submenu one pixel too wide") << "child" << true << 1 << true;
    QTest::newRow("no client window") << "none" << false << 50 << false;
    QTest::newRow("destroyed client window") << "destroyed" << true << 50 << false;
}

void tst_SelfDefinedMenu::shouldKeepInsideTheClientWindow()
{
    QFETCH(QString, client);
    QFETCH(bool, subMenu);
    QFETCH(int, overflow);
    QFETCH(bool, flipped);

    // Given a client widget inside a main window whose right edge is at x = 899
    zorvel::CMainWindow window;
    window.setGeometry(100, 100, 800, 600);
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto clientWidget = std::make_unique<QWidget>(central);
    if (client != QLatin1String("none"))
        CSelfDefinedMenu::ptr_client_ = clientWidget.get();
    if (client == QLatin1String("destroyed"))
        clientWidget.reset();
    const int rightEdge = window.geometry().right();

    CSelfDefinedMenu top;
    top.AddItems({Entry(QStringLiteral("Playback"), 1, {Entry(QStringLiteral("Today and yesterday"), 2)})});
    CSelfDefinedMenu* menu = subMenu ? SubMenus(&top).first() : &top;
    const int x = rightEdge - menu->width() + overflow;
    const int y = 321;

    // When the menu is moved there
    menu->MoveToPos(x, y);

    // Then it stays, or turns to the left: a submenu past its parent, a top menu past x
    const int flipOffset = subMenu ? -6 - top.width() : 16;
    QCOMPARE(menu->pos(), QPoint(flipped ? x - menu->width() + flipOffset : x, y));
}

void tst_SelfDefinedMenu::shouldOpenTheSubmenuBesideTheHoveredRow()
{
    // Given a shown menu whose first row is hidden
    OpenTree tree;
    tree.top.setRowHidden(0, true);
    QVERIFY(QTest::qWaitForWindowExposed(&tree.top));

    // When the pointer rests on "Playback", now the first visible row
    HoverRow(&tree.top, 1);

    // Then its submenu opens beside the menu, level with the visible row
    QVERIFY(tree.playback->isVisible());
    const QRect topRect = tree.top.geometry();
    QCOMPARE(tree.playback->pos(), QPoint(topRect.right() + 1 + 4, topRect.top()));
    QVERIFY(!tree.earlier->isVisible());

    // And the submenu's own submenu opens one row down beside it
    HoverRow(tree.playback, 1);
    QVERIFY(tree.earlier->isVisible());
    QCOMPARE(tree.earlier->pos(), QPoint(tree.playback->geometry().right() + 5, tree.playback->y() + 28));
}

void tst_SelfDefinedMenu::shouldCloseSubmenusWhenAnotherRowIsHovered()
{
    OpenTree tree;
    QVERIFY(tree.Open());

    HoverRow(&tree.top, 2);

    QVERIFY(tree.top.isVisible());
    QVERIFY(!tree.playback->isVisible());
    QVERIFY(!tree.earlier->isVisible());

    // A hidden menu opens nothing.
    tree.top.hide();
    HoverRow(&tree.top, 1);
    QVERIFY(!tree.playback->isVisible());
}

void tst_SelfDefinedMenu::shouldReportAChoiceInASecondLevelSubmenuOnce()
{
    // Given the three levels open
    OpenTree tree;
    QVERIFY(tree.Open());
    QSignalSpy chosenBelow(tree.earlier, qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease));
    QSignalSpy chosenMiddle(tree.playback, qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease));
    QSignalSpy chosenTop(&tree.top, qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease));
    QSignalSpy withIndex(&tree.top, qOverload<int, const QModelIndex&>(&CSelfDefinedMenu::SingalMouseRelease));

    // When the user presses and releases on "Last month"
    HoverRow(tree.earlier, 1);
    ClickAt(tree.earlier->viewport(), tree.earlier->visualRect(Row(tree.earlier, 1)).center());

    // Then its id comes once from its own menu and once from each menu above, and every menu hides
    QCOMPARE(chosenBelow.count(), 1);
    QCOMPARE(chosenBelow.first().first().toInt(), 222);
    QCOMPARE(chosenMiddle.count(), 1);
    QCOMPARE(chosenTop.count(), 1);
    QCOMPARE(chosenTop.first().first().toInt(), 222);
    QCOMPARE(withIndex.count(), 0);
    QVERIFY(tree.AllHidden());

    // And the menu can be shown again
    tree.top.show();
    QVERIFY(tree.Open());
}

void tst_SelfDefinedMenu::shouldReportAChoiceInTheTopMenu()
{
    OpenTree tree;
    QVERIFY(tree.Open());
    QSignalSpy chosen(&tree.top, qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease));

    HoverRow(&tree.top, 0);
    ClickAt(tree.top.viewport(), tree.top.visualRect(Row(&tree.top, 0)).center());

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 1);
    QVERIFY(tree.AllHidden());
}

void tst_SelfDefinedMenu::shouldIgnoreAReleaseOnARowWithASubmenu()
{
    OpenTree tree;
    QVERIFY(tree.Open());
    QSignalSpy chosen(&tree.top, qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease));

    ClickAt(tree.playback->viewport(), tree.playback->visualRect(Row(tree.playback, 1)).center());

    QCOMPARE(chosen.count(), 0);
    QVERIFY(tree.top.isVisible());
    QVERIFY(tree.playback->isVisible());
}

void tst_SelfDefinedMenu::shouldHandleAPressDependingOnWhereItLands_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("topStays");
    QTest::addColumn<bool>("playbackStays");
    QTest::addColumn<bool>("earlierStays");

    QTest::newRow("on another widget") << "other" << false << false << false;
    QTest::newRow("at the origin, where never-shown submenus lie") << "origin" << false << false << false;
    QTest::newRow("inside the open second-level submenu") << "earlier" << true << true << true;
    // The level below the press is not under it and closes.
    QTest::newRow("inside the open first-level submenu") << "playback" << true << true << false;
}

void tst_SelfDefinedMenu::shouldHandleAPressDependingOnWhereItLands()
{
    QFETCH(QString, target);
    QFETCH(bool, topStays);
    QFETCH(bool, playbackStays);
    QFETCH(bool, earlierStays);

    // Given a window at the screen's origin and the tree open (only the top menu for the origin
    // case, so that its submenus keep the rectangles they were created with)
    QWidget other;
    other.setGeometry(0, 0, 120, 80);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    OpenTree tree;
    if (target == QLatin1String("origin")) {
        QVERIFY(QTest::qWaitForWindowExposed(&tree.top));
        QVERIFY(tree.playback->geometry().contains(QPoint(3, 3)));
    } else {
        QVERIFY(tree.Open());
    }

    // When the user presses there
    if (target == QLatin1String("other"))
        PressAt(&other, QPoint(60, 40));
    else if (target == QLatin1String("origin"))
        PressAt(&other, QPoint(3, 3));
    else if (target == QLatin1String("earlier"))
        PressAt(tree.earlier->viewport(), tree.earlier->visualRect(Row(tree.earlier, 1)).center());
    else
        PressAt(tree.playback->viewport(), tree.playback->visualRect(Row(tree.playback, 0)).center());

    // Then the menus that are not under the press close
    QCOMPARE(tree.top.isVisible(), topStays);
    QCOMPARE(tree.playback->isVisible(), playbackStays);
    QCOMPARE(tree.earlier->isVisible(), earlierStays);
}

void tst_SelfDefinedMenu::shouldHideWhenThePointerLeavesTheMainWindow_data()
{
    QTest::addColumn<bool>("hostWindow"); // the window is a "zorvel::CMainWindow"
    QTest::addColumn<bool>("ontoMenu");   // the pointer rests on the menu, not in empty space
    QTest::addColumn<bool>("hides");

    QTest::newRow("main window to empty space") << true << false << true;
    QTest::newRow("main window onto the menu") << true << true << false;
    QTest::newRow("other window to empty space") << false << false << false;
}

void tst_SelfDefinedMenu::shouldHideWhenThePointerLeavesTheMainWindow()
{
    QFETCH(bool, hostWindow);
    QFETCH(bool, ontoMenu);
    QFETCH(bool, hides);

    std::unique_ptr<QMainWindow> window = hostWindow ? std::make_unique<zorvel::CMainWindow>()
                                                     : std::make_unique<QMainWindow>();
    window->setGeometry(0, 0, 200, 150);
    OpenTree tree;
    QVERIFY(tree.Open());

    QCursor::setPos(ontoMenu ? GlobalRowCentre(&tree.top, 0) : kEmptySpace);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window.get(), &leave);

    if (hides) {
        QVERIFY(tree.AllHidden());
    } else {
        QVERIFY(tree.top.isVisible());
        QVERIFY(tree.earlier->isVisible());
    }
}

void tst_SelfDefinedMenu::shouldFilterApplicationEventsOnlyWhileShown()
{
    // Given many menus, one per right-click, most of them hidden again
    QWidget target;
    std::vector<std::unique_ptr<TestMenu>> menus;
    for (int i = 0; i < 20; ++i) {
        menus.push_back(std::make_unique<TestMenu>());
        menus.back()->AddItems({Entry(QStringLiteral("Entry"), i)});
        menus.back()->show();
        menus.back()->hide();
    }
    TestMenu& shown = *menus.back();
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    // When one event goes through the application
    for (const auto& menu : menus)
        menu->filtered = 0;
    QEvent probe(QEvent::User);
    QApplication::sendEvent(&target, &probe);

    // Then only the shown menu filters it, once
    QCOMPARE(shown.filtered, 1);
    int hiddenFiltered = 0;
    for (const auto& menu : menus)
        hiddenFiltered += menu.get() == &shown ? 0 : menu->filtered;
    QCOMPARE(hiddenFiltered, 0);

    // And a hidden or destroyed menu filters nothing more
    shown.hide();
    shown.filtered = 0;
    QApplication::sendEvent(&target, &probe);
    QCOMPARE(shown.filtered, 0);
    shown.show();
    menus.back().reset();
    QApplication::sendEvent(&target, &probe);
}

void tst_SelfDefinedMenu::shouldPaintIconTextAndArrowApart()
{
    // Given red icons and arrows, blue text, and an entry with a submenu whose text is too long
    StructUiParams params;
    params.colorText = Qt::blue;
    params.pixArrow = Swatch(Qt::red);
    params.nMaxWidth = 160;
    CSelfDefinedMenu menu;
    menu.SetUiParams(params);
    const QString longText = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    menu.AddItems({Entry(QStringLiteral("Live view"), 1, {}, Swatch(Qt::red)),
                   Entry(longText, 2, {Entry(QStringLiteral("Today"), 21)})});

    // When it is drawn
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage image = menu.viewport()->grab().toImage();

    // Then the first row holds the icon at the left margin and text after it
    const QRect first = menu.visualRect(Row(&menu, 0));
    const QRect icon(params.nLeftMargin, first.top() + 2, params.nIconWidth, params.nIconHeight);
    QCOMPARE(CountTinted(image, icon, Qt::red), icon.width() * icon.height());
    QVERIFY(CountTinted(image, QRect(icon.right() + 1, first.top(), first.width() - icon.right(), 28), Qt::blue) > 0);

    // And the long text of the second row stops before its arrow; rows are painted as wide as the viewport
    const QRect second(0, menu.visualRect(Row(&menu, 1)).top(), image.width(), 28);
    const QRect arrow(second.right() - params.nArrowWidth, second.top() + 2, params.nArrowWidth, params.nArrowHeight);
    QCOMPARE(CountTinted(image, arrow, Qt::red), arrow.width() * arrow.height());
    // The elided text keeps nTextArrowSpacing clear of the arrow; half of it is checked.
    const int clear = params.nTextArrowSpacing / 2;
    const QRect beforeArrow(arrow.left() - clear, second.top(), clear, 28);
    QCOMPARE(CountTinted(image, beforeArrow, Qt::blue), 0);
    QVERIFY(CountTinted(image, QRect(0, second.top(), beforeArrow.left(), 28), Qt::blue) > 0);

    // And only the row under the pointer gets the light grey background
    const QColor hoverGrey(242, 242, 242);
    const QPoint blankOfFirst(first.center().x() + 30, first.top() + 1);
    const QPoint blankOfSecond(blankOfFirst.x(), second.top() + 1);
    QVERIFY(image.pixelColor(blankOfFirst) != hoverGrey);
    HoverRow(&menu, 0);
    const QImage hovered = menu.viewport()->grab().toImage();
    QCOMPARE(hovered.pixelColor(blankOfFirst), hoverGrey);
    QVERIFY(hovered.pixelColor(blankOfSecond) != hoverGrey);
}

void tst_SelfDefinedMenu::shouldPassLookParametersToExistingSubmenus()
{
    // Given a submenu made before the look changes and one made after
    CSelfDefinedMenu menu;
    menu.AddItems({Entry(QStringLiteral("Early"), 1, {Entry(QStringLiteral("Early child"), 11)})});
    StructUiParams params;
    params.colorText = Qt::blue;
    menu.SetUiParams(params);
    menu.AddItems({Entry(QStringLiteral("Late"), 2, {Entry(QStringLiteral("Late child"), 21)})});
    const QList<CSelfDefinedMenu*> subMenus = SubMenus(&menu);
    QCOMPARE(subMenus.size(), 2);
    for (QWidget* shown : {static_cast<QWidget*>(&menu), static_cast<QWidget*>(subMenus.at(0)),
                           static_cast<QWidget*>(subMenus.at(1))}) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }

    // Then the early one draws in the new colour and the late one in the default grey
    const QImage early = subMenus.at(0)->viewport()->grab().toImage();
    const QImage late = subMenus.at(1)->viewport()->grab().toImage();
    QVERIFY(CountTinted(early, early.rect(), Qt::blue) > 0);
    QCOMPARE(CountTinted(late, late.rect(), Qt::blue), 0);
    QVERIFY(CountTinted(menu.viewport()->grab().toImage(), menu.viewport()->rect(), Qt::blue) > 0);
}

QTEST_MAIN(tst_SelfDefinedMenu)

#include "tst_SelfDefinedMenu.moc"
