/*
 * Drives a list view and a list widget through real widgets and simulated input, and checks their
 * signals, the delegate's properties and events, and the geometry, names and visibility of the
 * overlay bars. Mouse tests send events to the viewport and read signals through spies or a log;
 * overlay tests change the range of the real scroll bars or move the cursor, then look up the
 * overlay and inspect it. Each test builds its own view, but the cursor position is shared by the
 * whole process, so it is parked far away before a test starts.
 */
#include "itemviews/ListView.h"
#include "itemviews/ListWidget.h"
#include "controls/HorScrollBar.h"
#include "controls/MiniScrollArea.h"
#include "controls/VerScrollBar.h"

#include "HitTestDelegate.h"
#include "ItemModelFill.h"
#include "OverlayNames.h"
#include "PlatformNoise.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyledItemDelegate>

#include <memory>

using namespace TalvoGUIToolkit;
using OverlayNames::HorizontalOverlay;
using OverlayNames::VerticalOverlay;

// Lets the enum travel in a QVariant, which QTest::addColumn and QFETCH need for the location
// column.
Q_DECLARE_METATYPE(CListView::VerticalScrollBarLocation)

namespace {

// Expected thickness of both overlays in pixels; the geometry checks subtract it where one bar
// makes room for the other.
constexpr int kBarSize = 12;
// The list view checks this long after an enter whether the pointer is still on the bar.
constexpr int kLeaveCheckDelay = 50;
// Slack for timers on a loaded machine.
constexpr int kSlack = 1000;

// Outside the views under test, so moving the cursor here counts as leaving them.
const QPoint kFarAway(-500, -500);
const QString kVerticalWhite = QStringLiteral("ptr_vertical_scroll_bar_white_");
// Appended to an overlay's object name while it is hovered, so the white vertical bar becomes
// "ptr_vertical_scroll_bar_white_in_".
const QString kHovered = QStringLiteral("in_");

// A shown list over `rows` items, each `width` characters wide when given.
struct ShownList
{
    // A width of 0 keeps the texts that the fill gave. A large one, such as 200 characters, makes
    // the cells wider than the 200 pixel view.
    explicit ShownList(int rows, int width = 0, const QSize& size = QSize(200, 150))
        : view(new CListView)
    {
        ItemModelFill::Flat(model, rows);
        if (width > 0) {
            for (int row = 0; row < rows; ++row)
                model.item(row)->setText(QString(width, QLatin1Char('x')));
        }
        view->setModel(&model);
        // Without tracking, Qt sends move events only while a button is down, and the hover tests
        // move with none pressed.
        view->setMouseTracking(true);
        view->resize(size);
    }

    // Returns false if the window is not exposed in time, so callers wrap it in QVERIFY before
    // they rely on cell rectangles or send input.
    bool Show()
    {
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }

    QWidget* Viewport() const { return view->viewport(); }
    // In viewport coordinates, the same ones the simulated mouse events use. The rectangle can
    // reach past the viewport's edge when the item is wide.
    QRect Cell(int row) const { return view->visualRect(model.index(row, 0)); }

    // Declared before the view so that it is destroyed after it: the view keeps only a pointer to
    // the model and does not own it.
    QStandardItemModel model;
    std::unique_ptr<CListView> view;
};

// Gives the row as text, or "none" for an invalid index, so data tables can express both and a
// failed comparison prints something readable.
QString Dump(const QModelIndex& index)
{
    return index.isValid() ? QString::number(index.row()) : QStringLiteral("none");
}

} // namespace

// QtTest runs the private slots by name: a slot ending in _data fills the table for the slot it is
// named after, and init() runs again before each row of that table.
class tst_ListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void shouldMarkTheHoveredPixmapOnTheDelegate_data();
    void shouldMarkTheHoveredPixmapOnTheDelegate();
    void shouldReportLeftReleaseWithThePartHit_data();
    void shouldReportLeftReleaseWithThePartHit();
    void shouldReportEachReleaseOfADoubleClick();
    void shouldCarryTheRoleThroughAQueuedConnection();
    void shouldAnnounceANewModelOnceInstalled();

    void shouldShowOverlayWithRangeAndPageByListRules_data();
    void shouldShowOverlayWithRangeAndPageByListRules();
    void shouldPlaceOverlaysOnResize_data();
    void shouldPlaceOverlaysOnResize();
    void shouldSizeVerticalOverlayOnEnter_data();
    void shouldSizeVerticalOverlayOnEnter();
    void shouldMarkHoveredOverlayUntilThePointerLeaves();
    void shouldRenameOverlaysByColorType_data();
    void shouldRenameOverlaysByColorType();
    void shouldShareOneStyleAmongAllOverlays();

    void shouldGiveListWidgetTheLibraryScrollBars();
};

void tst_ListView::initTestCase()
{
    DropPlatformNoise();
}

void tst_ListView::init()
{
    QCursor::setPos(kFarAway);
    // Delivers whatever the cursor move has already queued now, so that it does not arrive in the
    // middle of the test that follows.
    QCoreApplication::processEvents();
}

// "first" and "second" are the rows the two hover properties must name after the move. The pointer
// ends on row 3 every time, so "3" means marked and "none" means cleared.
void tst_ListView::shouldMarkTheHoveredPixmapOnTheDelegate_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("first pixmap") << 1 << "3" << "none";
    QTest::newRow("second pixmap") << 2 << "none" << "3";
    QTest::newRow("plain part") << 0 << "none" << "none";
}

void tst_ListView::shouldMarkTheHoveredPixmapOnTheDelegate()
{
    QFETCH(int, part);
    QFETCH(QString, first);
    QFETCH(QString, second);
    ShownList list(5);
    auto* delegate = new HitTestDelegate(list.view.get());
    // Views do not take ownership of a delegate; the view passed as its parent is what frees it.
    list.view->setItemDelegate(delegate);
    QVERIFY(list.Show());
    const QRect cell = list.Cell(3);
    // The parts are computed from the full cell, so the cell has to fit in the viewport for the
    // pointer to land on them.
    QVERIFY(cell.right() < list.Viewport()->width());
    // Given a pointer that was over the other part before
    QTest::mouseMove(list.Viewport(), HitTestDelegate::SecondPart(list.Cell(1)).center());
    // Row 1 is now marked as second, so the later checks also prove that a stale mark is replaced
    // or cleared.
    QCOMPARE(Dump(delegate->property("SecondHoverIndex").toModelIndex()), QStringLiteral("1"));
    // Created after the preparatory move, which is why exactly one signal is expected below.
    QSignalSpy moves(list.view.get(), &CListView::SignalMouseMove);

    // When it moves over a part of item 3
    const QPoint pos = part == 1 ? HitTestDelegate::FirstPart(cell).center()
                     : part == 2 ? HitTestDelegate::SecondPart(cell).center()
                                 : cell.topLeft() + QPoint(5, 5);
    QTest::mouseMove(list.Viewport(), pos);

    // Then the delegate's properties name the item for that part only
    QCOMPARE(Dump(delegate->property("FirstHoverIndex").toModelIndex()), first);
    QCOMPARE(Dump(delegate->property("SecondHoverIndex").toModelIndex()), second);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.at(0).at(0).toModelIndex().row(), 3);
    // Indexed by part: 0 is the plain area, 1 the first pixmap and 2 the second, so part 2 must
    // report RightPixmap2Role.
    const int roles[] = {NoneRole, RightPixmap1Role, RightPixmap2Role};
    QCOMPARE(int(moves.at(0).at(1).value<CItemDataRole>()), roles[part]);
}

void tst_ListView::shouldReportLeftReleaseWithThePartHit_data()
{
    QTest::addColumn<bool>("hitTesting");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("part");
    // Log lines in order of arrival: "clicked 2" comes from the signal with only an index,
    // "clicked 2 439" from the one that also carries a role, with the role's integer value last.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("plain item") << true << 0 << 0 << QStringList{"clicked 2"};
    QTest::newRow("first pixmap") << true << 0 << 1 << QStringList{"clicked 2", "clicked 2 439"};
    QTest::newRow("second pixmap") << true << 0 << 2 << QStringList{"clicked 2", "clicked 2 440"};
    QTest::newRow("plain Qt delegate") << false << 0 << 1 << QStringList{"clicked 2"};
    // The cell is cut at the viewport's edge, where the parts end.
    QTest::newRow("item wider than the viewport") << true << 200 << 1 << QStringList{"clicked 2", "clicked 2 439"};
}

void tst_ListView::shouldReportLeftReleaseWithThePartHit()
{
    QFETCH(bool, hitTesting);
    QFETCH(int, width);
    QFETCH(int, part);
    QFETCH(QStringList, expected);
    ShownList list(5, width);
    auto* delegate = new HitTestDelegate(list.view.get());
    // With a plain Qt delegate the same point is clicked, but no part can be hit, so only the
    // index signal is expected. The unused HitTestDelegate is still freed by its parent, the view.
    if (hitTesting)
        list.view->setItemDelegate(delegate);
    else
        list.view->setItemDelegate(new QStyledItemDelegate(list.view.get()));
    QVERIFY(list.Show());
    QStringList log;
    // SignalClicked is overloaded, so qOverload has to pick the signature. Both overloads write to
    // one log, which lets the test check their relative order as well as their number.
    connect(list.view.get(), qOverload<const QModelIndex&>(&CListView::SignalClicked), this,
            [&](const QModelIndex& index) { log << QStringLiteral("clicked %1").arg(Dump(index)); });
    connect(list.view.get(), qOverload<const QModelIndex&, CItemDataRole>(&CListView::SignalClicked), this,
            [&](const QModelIndex& index, CItemDataRole role) {
                log << QStringLiteral("clicked %1 %2").arg(Dump(index)).arg(int(role));
            });
    QRect cell = list.Cell(2);
    // QRect::right() is inclusive, so the last visible column is width - 1: in a viewport 198
    // wide, a longer cell ends at 197. Cells that already fit are unchanged.
    cell.setRight(qMin(cell.right(), list.Viewport()->width() - 1));
    const QPoint pos = part == 1 ? HitTestDelegate::FirstPart(cell).center()
                     : part == 2 ? HitTestDelegate::SecondPart(cell).center()
                                 : cell.topLeft() + QPoint(5, 5);

    QTest::mousePress(list.Viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    // The press alone must not report anything; the signals belong to the release.
    QVERIFY(log.isEmpty());
    QTest::mouseRelease(list.Viewport(), Qt::LeftButton, Qt::NoModifier, pos);

    QCOMPARE(log, expected);
    if (hitTesting) {
        // The delegate saw the press and the release, with the item's states
        QCOMPARE(delegate->mouseEvents,
                 (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
        // The last recorded option belongs to the release, as the event list just compared ends
        // with it.
        const QStyleOptionViewItem option = delegate->mouseOptions.last();
        // Compares with the cut rectangle, so for the wide item the delegate must have been given
        // the visible part of the cell and not its full width.
        QCOMPARE(option.rect, cell);
        QVERIFY(option.state & QStyle::State_MouseOver);
        QVERIFY(option.state & QStyle::State_Selected);
        QCOMPARE(option.widget, list.view.get());
    }
}

void tst_ListView::shouldReportEachReleaseOfADoubleClick()
{
    ShownList list(5);
    auto* delegate = new HitTestDelegate(list.view.get());
    list.view->setItemDelegate(delegate);
    QVERIFY(list.Show());
    QSignalSpy clicked(list.view.get(), qOverload<const QModelIndex&>(&CListView::SignalClicked));
    QSignalSpy clickedWithRole(list.view.get(),
                               qOverload<const QModelIndex&, CItemDataRole>(&CListView::SignalClicked));
    QSignalSpy doubleClicked(list.view.get(), &QAbstractItemView::doubleClicked);
    // Near the top left corner, in the plain part of the cell, so the overload with a role has to
    // stay silent.
    const QPoint pos = list.Cell(1).topLeft() + QPoint(5, 5);

    // A double-click: press, release, press, double-click, release
    QTest::mouseClick(list.Viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mousePress(list.Viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(list.Viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(list.Viewport(), Qt::LeftButton, Qt::NoModifier, pos);

    QCOMPARE(doubleClicked.count(), 1);
    // Two releases make two signals: the one inside mouseClick and the final one. The double-click
    // event itself adds none.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toModelIndex().row(), 1);
    QCOMPARE(clickedWithRole.count(), 0);

    // A right release reports nothing
    QTest::mouseClick(list.Viewport(), Qt::RightButton, Qt::NoModifier, pos);
    QCOMPARE(clicked.count(), 2);
}

void tst_ListView::shouldCarryTheRoleThroughAQueuedConnection()
{
    ShownList list(5);
    list.view->setItemDelegate(new HitTestDelegate(list.view.get()));
    QVERIFY(list.Show());
    QList<int> roles;
    // A queued call copies its arguments into an event, which works only if Qt knows CItemDataRole
    // as a meta type. A direct connection would not show that it is missing.
    connect(list.view.get(), qOverload<const QModelIndex&, CItemDataRole>(&CListView::SignalClicked), this,
            [&](const QModelIndex&, CItemDataRole role) { roles << int(role); }, Qt::QueuedConnection);

    QTest::mouseClick(list.Viewport(), Qt::LeftButton, Qt::NoModifier, HitTestDelegate::SecondPart(list.Cell(0)).center());

    // The slot runs only once control is back in the event loop, so the comparison is retried
    // while events are processed.
    QTRY_COMPARE(roles, QList<int>{RightPixmap2Role});
}

void tst_ListView::shouldAnnounceANewModelOnceInstalled()
{
    CListView view;
    QStandardItemModel model;
    QList<QAbstractItemModel*> seen;
    // Reads the model from inside the slot: a signal sent before the model was installed would
    // record the previous one, and a repeated signal would add a second entry.
    connect(&view, &CListView::SignalModelChanged, this, [&] { seen << view.model(); });

    view.setModel(&model);

    QCOMPARE(seen, QList<QAbstractItemModel*>{&model});
}

// The page step follows the span, maximum minus minimum: half of it for vertical bars, a tenth for
// horizontal ones, rounded down but at least 1. So (5, 15) gives 10 / 2 = 5, (0, 3) gives 1, and
// horizontal (0, 105) gives 10. An empty span hides the overlay, and its row carries -1 since no
// page step applies.
void tst_ListView::shouldShowOverlayWithRangeAndPageByListRules_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("pageStep");

    QTest::newRow("vertical (0, 0)") << Qt::Vertical << 0 << 0 << false << -1;
    QTest::newRow("vertical (0, 3)") << Qt::Vertical << 0 << 3 << true << 1;
    QTest::newRow("vertical (0, 4)") << Qt::Vertical << 0 << 4 << true << 2;
    QTest::newRow("vertical (0, 10)") << Qt::Vertical << 0 << 10 << true << 5;
    QTest::newRow("vertical (5, 15)") << Qt::Vertical << 5 << 15 << true << 5;
    // Qt's bar paints only a span that fits an int: the range keeps its minimum.
    QTest::newRow("vertical over all of int") << Qt::Vertical << INT_MIN << INT_MAX << true << INT_MAX / 2;
    QTest::newRow("horizontal (0, 0)") << Qt::Horizontal << 0 << 0 << false << -1;
    QTest::newRow("horizontal (0, 19)") << Qt::Horizontal << 0 << 19 << true << 1;
    QTest::newRow("horizontal (0, 20)") << Qt::Horizontal << 0 << 20 << true << 2;
    QTest::newRow("horizontal (0, 105)") << Qt::Horizontal << 0 << 105 << true << 10;
}

void tst_ListView::shouldShowOverlayWithRangeAndPageByListRules()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, shown);
    QFETCH(int, pageStep);
    CListView view;
    // The real bar belongs to the scroll area and receives the range; the overlay is a separate
    // bar that has to follow it.
    QScrollBar* real = orientation == Qt::Vertical ? view.verticalScrollBar() : view.horizontalScrollBar();
    QScrollBar* overlay = orientation == Qt::Vertical ? VerticalOverlay(&view) : HorizontalOverlay(&view);
    // Given an overlay shown by an earlier range, with the cursor far from the view
    OverlayNames::CheckOverlayTakesRange(real, overlay, minimum, maximum, shown, pageStep);
}

// On the right, the 12 pixel bar starts at x = 286 and ends 2 pixels short of the edge, one pixel
// down. On the left it sits in the corner. Its height is the full 200, or 188 when the horizontal
// overlay is shown.
void tst_ListView::shouldPlaceOverlaysOnResize_data()
{
    QTest::addColumn<CListView::VerticalScrollBarLocation>("location");
    QTest::addColumn<int>("horizontalRange");
    QTest::addColumn<QPoint>("vertical");
    QTest::addColumn<int>("verticalHeight");

    // The view is 300 x 200.
    QTest::newRow("right") << CListView::LocationRight << 0 << QPoint(300 - 14, 1) << 200;
    QTest::newRow("left") << CListView::LocationLeft << 0 << QPoint(0, 0) << 200;
    QTest::newRow("right, horizontal bar shown") << CListView::LocationRight << 200 << QPoint(300 - 14, 1)
                                                 << 200 - kBarSize;
}

void tst_ListView::shouldPlaceOverlaysOnResize()
{
    QFETCH(CListView::VerticalScrollBarLocation, location);
    QFETCH(int, horizontalRange);
    QFETCH(QPoint, vertical);
    QFETCH(int, verticalHeight);
    ShownList list(50, 0, QSize(250, 150));
    QVERIFY(list.Show());
    // Set before the resize, because the positions are checked after the view has laid out its
    // overlays for the new size.
    list.view->SetVerticalScrollBarLocation(location);
    QScrollBar* horizontal = HorizontalOverlay(list.view.get());
    list.view->horizontalScrollBar()->setRange(0, horizontalRange);
    // Confirms the starting condition of the row: the horizontal overlay is shown only when its
    // range is not empty.
    QCOMPARE(!horizontal->isHidden(), horizontalRange > 0);

    list.view->resize(300, 200);

    QScrollBar* bar = VerticalOverlay(list.view.get());
    QCOMPARE(bar->pos(), vertical);
    QCOMPARE(bar->size(), QSize(kBarSize, verticalHeight));
    // The same in every row, even when the bar is hidden: it starts 12 pixels in, at y = 188, and
    // is 288 wide.
    QCOMPARE(horizontal->pos(), QPoint(kBarSize, 200 - kBarSize));
    QCOMPARE(horizontal->size(), QSize(300 - kBarSize, kBarSize));
}

// Entering uses its own height rule: 150 - 4 = 146 with the vertical bar alone, and 150 - 12 = 138
// when the horizontal bar is shown too.
void tst_ListView::shouldSizeVerticalOverlayOnEnter_data()
{
    QTest::addColumn<int>("horizontalRange");
    QTest::addColumn<bool>("horizontalShown");
    QTest::addColumn<int>("verticalHeight");

    // The view is 200 x 150.
    QTest::newRow("no horizontal range") << 0 << false << 150 - 4;
    QTest::newRow("horizontal range") << 200 << true << 150 - kBarSize;
}

void tst_ListView::shouldSizeVerticalOverlayOnEnter()
{
    QFETCH(int, horizontalRange);
    QFETCH(bool, horizontalShown);
    QFETCH(int, verticalHeight);
    ShownList list(50);
    QVERIFY(list.Show());
    QScrollBar* vertical = VerticalOverlay(list.view.get());
    QScrollBar* horizontal = HorizontalOverlay(list.view.get());
    list.view->horizontalScrollBar()->setRange(0, horizontalRange);
    // Hidden by hand after the range is set, since a range can show an overlay by itself; whatever
    // is visible later was brought up by the enter.
    horizontal->hide();
    vertical->hide();

    // Moves the real cursor, so the enter arrives through the window system at some later time and
    // has to be waited for.
    QCursor::setPos(list.view->mapToGlobal(QPoint(50, 50)));
    QTRY_VERIFY(vertical->isVisible());

    QCOMPARE(horizontal->isVisible(), horizontalShown);
    QCOMPARE(vertical->height(), verticalHeight);

    // Leaving hides both
    QCursor::setPos(kFarAway);
    QTRY_VERIFY(!vertical->isVisible());
    QVERIFY(!horizontal->isVisible());
}

// Follows the object name through three stages: a real enter that stays, a real move away, and an
// enter without a leave that only the delayed check can undo.
void tst_ListView::shouldMarkHoveredOverlayUntilThePointerLeaves()
{
    ShownList list(50);
    QVERIFY(list.Show());
    QScrollBar* vertical = VerticalOverlay(list.view.get());
    QCOMPARE(vertical->objectName(), kVerticalWhite);
    QCursor::setPos(list.view->mapToGlobal(QPoint(50, 50)));
    QTRY_VERIFY(vertical->isVisible());

    // The pointer on the bar marks it, and the check after the enter finds it still there
    QCursor::setPos(vertical->mapToGlobal(QPoint(6, 40)));
    QCoreApplication::processEvents();
    QCOMPARE(vertical->objectName(), kVerticalWhite + kHovered);
    // Waits 150 ms, three times the check's delay, so the check has had time to run before the
    // name is compared again.
    QTest::qWait(kLeaveCheckDelay * 3);
    QCOMPARE(vertical->objectName(), kVerticalWhite + kHovered);

    // Back on the items
    QCursor::setPos(list.view->mapToGlobal(QPoint(50, 50)));
    QCoreApplication::processEvents();
    QCOMPARE(vertical->objectName(), kVerticalWhite);

    // An enter with the pointer elsewhere and no leave after it is undone by the check
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(vertical, &enter);
    QCOMPARE(vertical->objectName(), kVerticalWhite + kHovered);
    QTRY_COMPARE_WITH_TIMEOUT(vertical->objectName(), kVerticalWhite, kLeaveCheckDelay + kSlack);
}

// The rows come from a shared helper, which has to supply the columns type, vertical and
// horizontal fetched below.
void tst_ListView::shouldRenameOverlaysByColorType_data()
{
    OverlayNames::AddColorTypeRows();
}

void tst_ListView::shouldRenameOverlaysByColorType()
{
    QFETCH(int, type);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);
    CListView view;
    // Starts from black so that the row asking for the initial white names has to cause a rename
    // too, and cannot pass by leaving the view untouched.
    view.SetColorType(CListView::ColorBlack);

    view.SetColorType(CListView::ColorType(type));

    QCOMPARE(VerticalOverlay(&view)->objectName(), vertical);
    QCOMPARE(HorizontalOverlay(&view)->objectName(), horizontal);
}

// Compares style pointers, not names, so equal but separate style objects would fail. The
// reference comes from a scroll area, which shows that the sharing reaches across widget classes.
void tst_ListView::shouldShareOneStyleAmongAllOverlays()
{
    CListView first;
    CListView second;
    CMiniScrollArea area;
    QStyle* style = VerticalOverlay(&area)->style();

    for (QObject* owner : {static_cast<QObject*>(&first), static_cast<QObject*>(&second)}) {
        QCOMPARE(VerticalOverlay(owner)->style(), style);
        QCOMPARE(HorizontalOverlay(owner)->style(), style);
    }
    QCOMPARE(style->objectName(), QStringLiteral("fusion"));
    // The overlays' style must be set on them alone; the view keeps its own.
    QVERIFY(style != first.style());
}

void tst_ListView::shouldGiveListWidgetTheLibraryScrollBars()
{
    CListWidget widget;

    // qobject_cast yields null for a bar of another class, so the two QVERIFY checks below test
    // the type and guard the calls that follow.
    auto* horizontal = qobject_cast<CHorScrollBar*>(widget.horizontalScrollBar());
    auto* vertical = qobject_cast<CVerScrollBar*>(widget.verticalScrollBar());
    QVERIFY(horizontal);
    QVERIFY(vertical);
    QCOMPARE(horizontal->orientation(), Qt::Horizontal);
    QCOMPARE(vertical->orientation(), Qt::Vertical);
    // The widget owns them
    QVERIFY(widget.isAncestorOf(horizontal));
    QVERIFY(widget.isAncestorOf(vertical));
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included after
// it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_ListView)

#include "tst_ListView.moc"
