#include "itemviews/AbstractItemViewAdaptable.h"

#include "ExpandOnPressStyle.h"
#include "HitTestDelegate.h"
#include "HitTestDelegateAdaptable.h"
#include "InputGestures.h"
#include "ItemModelFill.h"
#include "OverlayNames.h"
#include "PlatformNoise.h"
#include "controls/OverlayScrollBars_p.h"
#include "itemviews/AdaptHeaderView.h"
#include "itemviews/ColumnFitting_p.h"
#include "itemviews/HeaderViewAdaptable.h"
#include "timeline/MonotonicClock_p.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QScrollBar>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kBar = COverlayScrollBars::kBarSize;
// The band the overlays leave to the header.
constexpr int kHeaderBand = 35;
constexpr int kLeaveCheckDelay = 50;
constexpr int kArrowRole = 300;
constexpr int kUnlimited = 1048575;

const QString kVerticalWhite = QStringLiteral("ptr_vertical_scroll_bar_white_");
const QString kHorizontalWhite = QStringLiteral("ptr_horizontal_scroll_bar_white_");

// A move of the mouse without buttons; QTest moves only the cursor.
void MouseMove(QWidget* widget, const QPoint& pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(widget, &move);
}

QString Text(const QModelIndex& index)
{
    return index.isValid() ? index.data().toString() : QStringLiteral("-");
}

// The view with its default item option in reach.
class View : public CAbstractItemViewAdaptable
{
public:
    using CAbstractItemViewAdaptable::viewOptions;
};

// A normal-family delegate that counts its grid-line calls.
class NormalDelegate : public HitTestDelegate
{
public:
    using HitTestDelegate::HitTestDelegate;

    void PaintOther(QPainter* painter, const CStyleOptionViewItemV5& option, const QModelIndex& index) const override
    {
        ++paintOtherCalls;
        HitTestDelegate::PaintOther(painter, option, index);
    }

    mutable int paintOtherCalls = 0;
};

// Accepts the touch begin for the viewport, as a host that enables touch does.
class AcceptTouchBegin : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::TouchBegin) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Counts the polish calls each widget gets from the view's style.
class PolishCounter : public QProxyStyle
{
public:
    PolishCounter()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")))
    {
    }

    void polish(QWidget* widget) override
    {
        ++polished[widget];
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;

    QHash<QWidget*, int> polished;
};

// A shown view over a tree (rows r0.., r1 with two children) whose check boxes are in column 0,
// with the view's signals logged in one list.
struct ShownView
{
    explicit ShownView(int rows = 5)
        : view(std::make_unique<View>())
    {
        ItemModelFill::Flat(model, rows, 2);
        for (int row = 0; row < rows; ++row)
            model.item(row)->setCheckable(true);
        if (rows > 1) {
            model.item(1)->appendRow({new QStandardItem(QStringLiteral("child0")), new QStandardItem});
            model.item(1)->appendRow({new QStandardItem(QStringLiteral("child1")), new QStandardItem});
        }
        view->setModel(&model);
        view->header()->setStretchLastSection(false);
        view->resize(400, 250);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        Log();
    }

    void Log()
    {
        View* v = view.get();
        QObject::connect(v, qOverload<const QModelIndex&>(&CAbstractItemViewAdaptable::SignalClicked), v,
                         [this](const QModelIndex& i) { log << QStringLiteral("SignalClicked(%1)").arg(Text(i)); });
        QObject::connect(v, qOverload<const QModelIndex&, CItemDataRole>(&CAbstractItemViewAdaptable::SignalClicked),
                         v, [this](const QModelIndex& i, CItemDataRole role) {
                             log << QStringLiteral("SignalClicked(%1,%2)").arg(Text(i)).arg(int(role));
                         });
        QObject::connect(v, &CAbstractItemViewAdaptable::SignalPressed, v, [this](const QModelIndex& i, QPoint pos) {
            log << QStringLiteral("SignalPressed(%1,%2,%3)").arg(Text(i)).arg(pos.x()).arg(pos.y());
        });
        QObject::connect(v, &CAbstractItemViewAdaptable::SignalClickedPos, v, [this](QPoint pos) {
            log << QStringLiteral("SignalClickedPos(%1,%2)").arg(pos.x()).arg(pos.y());
        });
    }

    QWidget* Viewport() const { return view->viewport(); }
    QRect Cell(int row) const { return view->visualRect(model.index(row, 0)); }
    // The centre of a row's expand arrow: in the indentation left of the cell.
    QPoint Arrow(int row) const
    {
        const QRect cell = Cell(row);
        return QPoint(cell.left() - view->indentation() / 2, cell.center().y());
    }
    // The centre of a row's check indicator, where the view's delegate places it.
    QPoint CheckBox(int row) const
    {
        auto* delegate = qobject_cast<CAbstractItemViewDelegateAdaptable*>(view->itemDelegate());
        QStyleOptionViewItem option = view->viewOptions();
        option.rect = Cell(row);
        option.widget = view.get();
        return delegate->GetDecotRect(QStyle::SE_ItemViewItemCheckIndicator, option, model.index(row, 0)).center();
    }
    QScrollBar* Overlay(const QString& name) const { return view->findChild<QScrollBar*>(name); }

    QStandardItemModel model;
    std::unique_ptr<View> view;
    QStringList log;
};

enum class Target { CheckBox, Arrow, Cell, Part, Pixmap3 };
enum class Family { Base, Table };

} // namespace

Q_DECLARE_METATYPE(QEvent::Type)
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(QVector<int>)
Q_DECLARE_METATYPE(CAbstractItemViewAdaptable::VerticalScrollBarLocation)

class tst_AbstractItemViewAdaptable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void shouldFitColumnsInProportion_data();
    void shouldFitColumnsInProportion();
    void shouldFitColumnsWhenResized();
    void shouldKeepColumnsWithoutLimitsWide();
    void shouldFixExistingSectionsOnly();

    void shouldStartWithAdaptableHeaderAndDelegate();
    void shouldReportReleasesInOrder_data();
    void shouldReportReleasesInOrder();
    void shouldNotAskOnMovesOrOtherFamilies();

    void shouldPlaceOverlaysBelowHeader_data();
    void shouldPlaceOverlaysBelowHeader();
    void shouldFollowRealBarsAtScrollBarUpdates();
    void shouldShowOverlaysOnlyWithCursorInside();
    void shouldCheckBothOverlaysForMissedLeave();
    void shouldNameAndPolishBothOverlays_data();
    void shouldNameAndPolishBothOverlays();

    void shouldToggleAlwaysShownArrowOnPress();
    void shouldScrollByTouch();
};

void tst_AbstractItemViewAdaptable::initTestCase()
{
    DropPlatformNoise();
    qRegisterMetaType<Qt::CheckState>();
}

void tst_AbstractItemViewAdaptable::init()
{
    // Far from every view: no overlay shows for the cursor unless a test moves it.
    QCursor::setPos(QPoint(5000, 5000));
}

void tst_AbstractItemViewAdaptable::shouldFitColumnsInProportion_data()
{
    QTest::addColumn<QVector<int>>("widths");
    QTest::addColumn<QVector<int>>("fixed");
    QTest::addColumn<QVector<int>>("minimums");
    QTest::addColumn<QVector<int>>("maximums");
    QTest::addColumn<int>("newWidth");
    QTest::addColumn<QVector<int>>("expected");

    const QVector<int> none;
    const QVector<int> two{30, 30};
    const QVector<int> wide{kUnlimited, kUnlimited};
    QTest::newRow("double") << QVector<int>{100, 300} << none << two << wide << 800 << QVector<int>{200, 600};
    QTest::newRow("a leftover pixel goes to the first column")
        << QVector<int>{100, 300} << none << two << wide << 801 << QVector<int>{201, 600};
    QTest::newRow("a fixed column is taken off first")
        << QVector<int>{100, 100, 300} << QVector<int>{1} << QVector<int>{30, 30, 30}
        << QVector<int>{kUnlimited, kUnlimited, kUnlimited} << 900 << QVector<int>{200, 100, 600};
    QTest::newRow("all widths 0 share rest / flexible")
        << QVector<int>{0, 0} << none << QVector<int>{0, 0} << wide << 801 << QVector<int>{400, 400};
    QTest::newRow("no columns") << QVector<int>{} << none << QVector<int>{} << QVector<int>{} << 800
                                << QVector<int>{};
    QTest::newRow("a maximum caps the column, the others take rest / flexible")
        << QVector<int>{100, 300} << none << two << QVector<int>{150, kUnlimited} << 800
        << QVector<int>{150, 625};
    QTest::newRow("a minimum holds when shrinking")
        << QVector<int>{100, 300} << none << QVector<int>{80, 30} << wide << 200 << QVector<int>{80, 150};
    QTest::newRow("crossing limits: the minimum wins")
        << QVector<int>{100, 300} << none << QVector<int>{120, 30} << QVector<int>{90, kUnlimited} << 400
        << QVector<int>{120, 300};
    QTest::newRow("a column at its maximum takes no leftover pixel")
        << QVector<int>{100, 300} << none << two << QVector<int>{200, kUnlimited} << 801 << QVector<int>{200, 601};
    QTest::newRow("more than one pixel per column left goes to each within its maximum")
        << QVector<int>{100, 300} << none << QVector<int>{30, 30} << QVector<int>{50, 100} << 800
        << QVector<int>{50, 100};
    QTest::newRow("only fixed columns") << QVector<int>{100} << QVector<int>{0} << QVector<int>{30}
                                        << QVector<int>{kUnlimited} << 800 << QVector<int>{100};
    QTest::newRow("a hostile width stays within the limits")
        << QVector<int>{100, 300} << none << two << wide << std::numeric_limits<int>::max()
        << QVector<int>{kUnlimited, kUnlimited};
    QTest::newRow("a negative width gives the minimums")
        << QVector<int>{100, 300} << none << two << wide << std::numeric_limits<int>::min() << two;
}

void tst_AbstractItemViewAdaptable::shouldFitColumnsInProportion()
{
    QFETCH(QVector<int>, widths);
    QFETCH(QVector<int>, fixed);
    QFETCH(QVector<int>, minimums);
    QFETCH(QVector<int>, maximums);
    QFETCH(int, newWidth);
    QFETCH(QVector<int>, expected);

    QVector<FittedColumn> columns;
    for (int c = 0; c < widths.size(); ++c)
        columns << FittedColumn{widths.at(c), fixed.contains(c), minimums.at(c), maximums.at(c)};

    QCOMPARE(FitColumns(columns, newWidth), expected);
}

void tst_AbstractItemViewAdaptable::shouldFitColumnsWhenResized()
{
    // Given a shown view with columns of 100, 100 (fixed) and 300
    QStandardItemModel model;
    ItemModelFill::Flat(model, 3, 3);
    CAbstractItemViewAdaptable view;
    view.setModel(&model);
    view.header()->setStretchLastSection(false);
    view.resize(600, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setColumnWidth(0, 100);
    view.setColumnWidth(1, 100);
    view.setColumnWidth(2, 300);
    view.SetSectionFixed(1);

    // When the user makes it wider
    view.resize(view.width() + view.viewport()->width() + 100, 200);

    // Then the viewport's width less the fixed column is shared in proportion
    const int shared = view.viewport()->width() - 100;
    QCOMPARE(view.header()->sectionSize(1), 100);
    QCOMPARE(view.header()->sectionSize(0) + view.header()->sectionSize(2), shared);
    QCOMPARE(view.header()->sectionSize(0), shared / 4 + (shared % 4 ? 1 : 0));

    // And the limits of the view hold through the next resize
    view.SetSectionMaxSize(2, 320);
    view.SetSectionMinSize(0, 90);
    view.resize(view.width() + 50, 200);
    QCOMPARE(view.header()->sectionSize(2), 320);
    QVERIFY(view.header()->sectionSize(0) >= 90);
}

void tst_AbstractItemViewAdaptable::shouldKeepColumnsWithoutLimitsWide()
{
    // Given 21 columns, which the host set no limits for
    QStandardItemModel model;
    ItemModelFill::Flat(model, 2, 21);
    CAbstractItemViewAdaptable view;
    view.header()->setStretchLastSection(false);
    view.resize(300, 200);
    view.setModel(&model);

    // When the view is first resized with the model
    view.resize(900, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Then every column keeps at least 30 pixels, column 20 too
    for (int c = 0; c < 21; ++c)
        QVERIFY2(view.header()->sectionSize(c) >= 30, qPrintable(QString::number(c)));
}

void tst_AbstractItemViewAdaptable::shouldFixExistingSectionsOnly()
{
    QStandardItemModel model;
    ItemModelFill::Flat(model, 2, 2);
    CAbstractItemViewAdaptable view;
    view.setModel(&model);
    for (int column : {-1, 2, std::numeric_limits<int>::max()})
        view.SetSectionFixed(column);
    QCOMPARE(view.header()->sectionResizeMode(0), QHeaderView::Interactive);
    view.SetSectionFixed(0);
    QCOMPARE(view.header()->sectionResizeMode(0), QHeaderView::Fixed);
}

void tst_AbstractItemViewAdaptable::shouldStartWithAdaptableHeaderAndDelegate()
{
    CAbstractItemViewAdaptable view;
    auto* header = qobject_cast<CHeaderViewAdaptable*>(view.header());
    QVERIFY(header);
    QVERIFY(header->sectionsClickable());
    QVERIFY(!header->sectionsMovable());
    QVERIFY(view.allColumnsShowFocus());
    QVERIFY(qobject_cast<CAbstractItemViewDelegateAdaptable*>(view.itemDelegate()));
    QCOMPARE(view.GetGridLineColor(), QColor(214, 214, 214));
    // The style's indentation stays
    QCOMPARE(view.indentation(), view.style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, &view));
    // No meta-object between the twin and the adapted tree
    QCOMPARE(CAbstractItemViewAdaptable::staticMetaObject.superClass(), &CAdaptTreeView::staticMetaObject);

    QSignalSpy checkState(&view, &CAbstractItemViewAdaptable::SignalHeaderCheckStateChanged);
    QSignalSpy filter(&view, &CAbstractItemViewAdaptable::SignalFilterClicked);
    Q_EMIT header->SignalCheckStateChanged(Qt::PartiallyChecked);
    Q_EMIT header->SignalFilterClicked(2, QPoint(30, 40));
    QCOMPARE(checkState.count(), 1);
    QCOMPARE(filter.count(), 1);
    QCOMPARE(filter.at(0).at(1).toPoint(), QPoint(30, 40));
}

void tst_AbstractItemViewAdaptable::shouldReportReleasesInOrder_data()
{
    QTest::addColumn<QEvent::Type>("expandOn");
    QTest::addColumn<Family>("family");
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("emitOnCheckBox");
    QTest::addColumn<bool>("emitOnArrow");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("expected");

    const QEvent::Type press = QEvent::MouseButtonPress;
    const QEvent::Type release = QEvent::MouseButtonRelease;
    // {row} is the row's text, {pos} the release position in the viewport, {corner} the pixmap's
    // global top-left corner as a point of the view.
    const QStringList cell{"SignalClicked({row})", "SignalPressed({row},{pos})"};
    QTest::newRow("check box, expanding on press")
        << press << Family::Base << Target::CheckBox << false << false << Qt::LeftButton << QStringList{};
    QTest::newRow("check box, expanding on press, clicks on check boxes")
        << press << Family::Base << Target::CheckBox << true << false << Qt::LeftButton
        << QStringList{"SignalClicked({row})"};
    QTest::newRow("check box, expanding on release")
        << release << Family::Base << Target::CheckBox << false << false << Qt::LeftButton << cell;
    QTest::newRow("arrow, expanding on press")
        << press << Family::Base << Target::Arrow << false << false << Qt::LeftButton << QStringList{};
    QTest::newRow("arrow, expanding on press, clicks on arrows")
        << press << Family::Base << Target::Arrow << false << true << Qt::LeftButton
        << QStringList{"SignalClicked({row})"};
    QTest::newRow("arrow, expanding on release")
        << release << Family::Base << Target::Arrow << false << false << Qt::LeftButton << cell;
    QTest::newRow("plain cell") << press << Family::Base << Target::Cell << false << false << Qt::LeftButton
                                << cell;
    QTest::newRow("painted part") << press << Family::Base << Target::Part << false << false << Qt::LeftButton
                                  << cell + QStringList{"SignalClicked({row},439)"};
    QTest::newRow("third pixmap of a base delegate has no corner")
        << press << Family::Base << Target::Pixmap3 << false << false << Qt::LeftButton
        << cell + QStringList{"SignalClicked({row},441)"};
    QTest::newRow("third pixmap of a table delegate")
        << press << Family::Table << Target::Pixmap3 << false << false << Qt::LeftButton
        << cell + QStringList{"SignalClickedPos({corner})", "SignalClicked({row},441)"};
    QTest::newRow("third pixmap, expanding on release")
        << release << Family::Table << Target::Pixmap3 << false << false << Qt::LeftButton
        << cell + QStringList{"SignalClickedPos({corner})", "SignalClicked({row},441)"};
    QTest::newRow("right button") << press << Family::Table << Target::Pixmap3 << false << false
                                  << Qt::RightButton << QStringList{};
}

void tst_AbstractItemViewAdaptable::shouldReportReleasesInOrder()
{
    QFETCH(QEvent::Type, expandOn);
    QFETCH(Family, family);
    QFETCH(Target, target);
    QFETCH(bool, emitOnCheckBox);
    QFETCH(bool, emitOnArrow);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, expected);

    // Given a shown view under a style expanding on the press or on the release
    ShownView shown;
    ExpandOnPressStyle style(expandOn);
    shown.view->setStyle(&style);
    HitTestRecord* record = nullptr;
    if (family == Family::Base) {
        auto* delegate = new HitTestDelegateAdaptable(shown.view.get());
        shown.view->setItemDelegate(delegate);
        record = delegate;
    } else {
        auto* delegate = new PixmapHitTestDelegateAdaptable(shown.view.get());
        shown.view->setItemDelegate(delegate);
        record = delegate;
    }
    shown.view->SetEmitClickedOnCheckboxPressed(emitOnCheckBox);
    shown.view->SetEmitClickedOnArrowPressed(emitOnArrow);
    const QRect cell = shown.Cell(1);
    QPoint pos = cell.center();
    switch (target) {
    case Target::CheckBox:
        pos = shown.CheckBox(1);
        break;
    case Target::Arrow:
        pos = shown.Arrow(1);
        break;
    case Target::Cell:
        pos = QPoint(cell.center().x(), cell.center().y());
        break;
    case Target::Part:
    case Target::Pixmap3:
        pos = HitTestDelegate::FirstPart(cell).center();
        break;
    }
    if (family == Family::Base && target == Target::Pixmap3) {
        // The general item delegate decides the corner: a table delegate of column 0 answers 441
        // under a base delegate
        auto* delegate = new PixmapHitTestDelegateAdaptable(shown.view.get());
        shown.view->setItemDelegateForColumn(0, delegate);
        record = delegate;
    }
    const QPoint corner = shown.view->mapToGlobal(HitTestDelegate::FirstPart(cell).topLeft());

    // When the user clicks there
    QTest::mouseClick(shown.Viewport(), button, {}, pos);

    // Then the view reports exactly these signals
    QStringList filled;
    for (QString line : qAsConst(expected)) {
        line.replace(QLatin1String("{row}"), QLatin1String("r1c0"));
        line.replace(QLatin1String("{pos}"), QStringLiteral("%1,%2").arg(pos.x()).arg(pos.y()));
        line.replace(QLatin1String("{corner}"), QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y()));
        filled << line;
    }
    QCOMPARE(shown.log, filled);
    // And the delegate was asked for the press and the release with the cell and no state added
    QCOMPARE(record->mouseEvents, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
    QCOMPARE(record->mouseOptions.constLast().rect, cell);
    QVERIFY(!(record->mouseOptions.constLast().state & QStyle::State_MouseOver));
    QVERIFY(!(record->mouseOptions.constLast().state & QStyle::State_Selected));
}

void tst_AbstractItemViewAdaptable::shouldNotAskOnMovesOrOtherFamilies()
{
    // Given an Adaptable delegate
    ShownView shown;
    auto* adaptable = new HitTestDelegateAdaptable(shown.view.get());
    shown.view->setItemDelegate(adaptable);
    const QPoint part = HitTestDelegate::FirstPart(shown.Cell(1)).center();

    // When the mouse moves over a part, then it is not asked and nothing is reported
    MouseMove(shown.Viewport(), part);
    QVERIFY(adaptable->mouseEvents.isEmpty());
    QVERIFY(shown.log.isEmpty());
    // But hovers and grid lines reach it
    QHoverEvent hover(QEvent::HoverMove, part, part - QPoint(1, 1));
    QCoreApplication::sendEvent(shown.Viewport(), &hover);
    QCOMPARE(adaptable->hoverCalls, 1);
    shown.Viewport()->repaint();
    QVERIFY(adaptable->paintOtherCalls > 0);

    // Given a delegate of the normal family instead
    auto* normal = new NormalDelegate(shown.view.get());
    shown.view->setItemDelegate(normal);

    // When the user hovers and clicks a part and the view paints
    QCoreApplication::sendEvent(shown.Viewport(), &hover);
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, part);
    shown.Viewport()->repaint();

    // Then it gets no hit test, no hover and no grid line; the click counts as a plain one
    QVERIFY(normal->mouseEvents.isEmpty());
    QCOMPARE(normal->hoverCalls, 0);
    QCOMPARE(normal->paintOtherCalls, 0);
    QCOMPARE(shown.log, (QStringList{"SignalClicked(r1c0)", QStringLiteral("SignalPressed(r1c0,%1,%2)")
                                                                .arg(part.x())
                                                                .arg(part.y())}));
}

void tst_AbstractItemViewAdaptable::shouldPlaceOverlaysBelowHeader_data()
{
    QTest::addColumn<CAbstractItemViewAdaptable::VerticalScrollBarLocation>("location");
    QTest::addColumn<int>("verticalX");

    QTest::newRow("right") << CAbstractItemViewAdaptable::LocationRight << 500 - kBar;
    QTest::newRow("left") << CAbstractItemViewAdaptable::LocationLeft << 0;
}

void tst_AbstractItemViewAdaptable::shouldPlaceOverlaysBelowHeader()
{
    QFETCH(CAbstractItemViewAdaptable::VerticalScrollBarLocation, location);
    QFETCH(int, verticalX);

    ShownView shown(100);
    QScrollBar* vertical = shown.Overlay(kVerticalWhite);
    QScrollBar* horizontal = shown.Overlay(kHorizontalWhite);
    QVERIFY(vertical && horizontal);

    // When the view is resized
    shown.view->SetVerticalScrollBarLocation(location);
    shown.view->resize(500, 300);

    // Then the vertical bar reaches from y 35 to the bottom, the horizontal one spans the width
    QCOMPARE(vertical->geometry(), QRect(verticalX, kHeaderBand, kBar, 300 - kHeaderBand));
    QCOMPARE(horizontal->geometry(), QRect(0, 300 - kBar, 500, kBar));

    // And each keeps clear of the other while it shows
    horizontal->show();
    QCOMPARE(vertical->height(), 300 - kHeaderBand - kBar);
    vertical->show();
    QCOMPARE(horizontal->width(), 500 - kBar);
    horizontal->hide();
    QCOMPARE(vertical->height(), 300 - kHeaderBand);
    vertical->hide();
    QCOMPARE(horizontal->width(), 500);
}

void tst_AbstractItemViewAdaptable::shouldFollowRealBarsAtScrollBarUpdates()
{
    // Given a view whose overlays have no range yet
    ShownView shown(3);
    QScrollBar* vertical = shown.Overlay(kVerticalWhite);
    QScrollBar* horizontal = shown.Overlay(kHorizontalWhite);
    QScrollBar* real = shown.view->verticalScrollBar();
    QCOMPARE(vertical->maximum(), real->maximum());

    // When rows arrive and the view lays them out, then the overlay takes range and page step
    ItemModelFill::Flat(shown.model, 100, 2);
    QTRY_VERIFY(real->maximum() > 0);
    QCOMPARE(vertical->maximum(), real->maximum());
    QCOMPARE(vertical->pageStep(), real->pageStep());

    // When the view gets shorter
    shown.view->resize(400, 150);
    QCOMPARE(vertical->maximum(), real->maximum());
    QCOMPARE(vertical->pageStep(), real->pageStep());

    // When a row grows (a row-height change), the overlay follows
    shown.view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QTRY_COMPARE(vertical->maximum(), real->maximum());
    const int before = real->maximum();
    shown.view->setIconSize(QSize(60, 60));
    shown.model.setData(shown.model.index(50, 0), QPixmap(60, 60), Qt::DecorationRole);
    QTRY_VERIFY(real->maximum() != before);
    QCOMPARE(vertical->maximum(), real->maximum());

    // When a wide column needs scrolling and a scrollTo brings a cell in
    shown.view->setColumnWidth(1, 3000);
    shown.view->scrollTo(shown.model.index(99, 1));
    QTRY_VERIFY(shown.view->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(horizontal->maximum(), shown.view->horizontalScrollBar()->maximum());
    QCOMPARE(horizontal->pageStep(), shown.view->horizontalScrollBar()->pageStep());
    QCOMPARE(vertical->value(), real->value());
    QVERIFY(real->value() > 0);

    // And values go both ways
    vertical->setValue(1);
    QCOMPARE(real->value(), 1);
}

void tst_AbstractItemViewAdaptable::shouldShowOverlaysOnlyWithCursorInside()
{
    ShownView shown(100);
    QScrollBar* vertical = shown.Overlay(kVerticalWhite);
    QScrollBar* horizontal = shown.Overlay(kHorizontalWhite);
    vertical->show();

    // With the cursor outside, an update hides a bar although it has a range
    shown.view->UpdateScrollBars();
    QVERIFY(!vertical->isVisible());

    // With the cursor inside, it shows; the horizontal one without a range stays hidden
    QCursor::setPos(shown.view->mapToGlobal(QPoint(50, 80)));
    shown.view->UpdateScrollBars();
    QVERIFY(vertical->isVisible());
    QVERIFY(!horizontal->isVisible());

    // Leaving the view hides both, entering shows those with a range
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(shown.view.get(), &leave);
    QVERIFY(!vertical->isVisible());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(shown.view.get(), &enter);
    QVERIFY(vertical->isVisible());
    QVERIFY(!horizontal->isVisible());
}

void tst_AbstractItemViewAdaptable::shouldCheckBothOverlaysForMissedLeave()
{
    ShownView shown(100);
    QScrollBar* vertical = shown.Overlay(kVerticalWhite);
    QScrollBar* horizontal = shown.Overlay(kHorizontalWhite);

    // When the cursor enters both bars and leaves them unseen (the cursor is elsewhere)
    for (QScrollBar* bar : {vertical, horizontal}) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(bar, &enter);
        QCoreApplication::sendEvent(bar, &enter);
    }
    QCOMPARE(vertical->objectName(), kVerticalWhite + QStringLiteral("in_"));
    QCOMPARE(horizontal->objectName(), kHorizontalWhite + QStringLiteral("in_"));

    // Then both are checked and lose the mark
    QTRY_COMPARE_WITH_TIMEOUT(vertical->objectName(), kVerticalWhite, kLeaveCheckDelay * 20);
    QTRY_COMPARE_WITH_TIMEOUT(horizontal->objectName(), kHorizontalWhite, kLeaveCheckDelay * 20);
}

void tst_AbstractItemViewAdaptable::shouldNameAndPolishBothOverlays_data()
{
    OverlayNames::AddColorTypeRows();
}

void tst_AbstractItemViewAdaptable::shouldNameAndPolishBothOverlays()
{
    QFETCH(int, type);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);

    CAbstractItemViewAdaptable view;
    PolishCounter style;
    view.setStyle(&style);
    view.SetColorType(CAbstractItemViewAdaptable::ColorBlack);
    QScrollBar* verticalBar = view.GetVerticalScrollBar();
    QScrollBar* horizontalBar = view.findChild<QScrollBar*>(QStringLiteral("ptr_horizontal_scroll_bar_black_"));
    QVERIFY(horizontalBar);
    style.polished.clear();

    view.SetColorType(static_cast<CAbstractItemViewAdaptable::ColorType>(type));

    QCOMPARE(verticalBar->objectName(), vertical);
    QCOMPARE(horizontalBar->objectName(), horizontal);
    QVERIFY(style.polished.value(verticalBar) > 0);
    QVERIFY(style.polished.value(horizontalBar) > 0);
}

void tst_AbstractItemViewAdaptable::shouldToggleAlwaysShownArrowOnPress()
{
    // Given a leaf whose arrow is always shown, under a style expanding on the press
    ShownView shown;
    ExpandOnPressStyle style;
    shown.view->setStyle(&style);
    shown.model.setData(shown.model.index(2, 0), true, kArrowRole);
    shown.view->SetAlwaysShowArrow(true, {kArrowRole, true});
    QSignalSpy expanded(shown.view.get(), &QTreeView::expanded);

    // When the user presses its arrow, then it expands although it has no children
    QTest::mousePress(shown.Viewport(), Qt::LeftButton, {}, shown.Arrow(2));
    QCOMPARE(expanded.count(), 1);
    QCOMPARE(expanded.at(0).at(0).toModelIndex(), shown.model.index(2, 0));
    QTest::mouseRelease(shown.Viewport(), Qt::LeftButton, {}, shown.Arrow(2));
    // And the release on the arrow reports nothing
    QVERIFY(shown.log.isEmpty());

    // When the user double-clicks a row away from the arrow (no editor opens), then it collapses
    shown.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    InputGestures::DoubleClick(shown.Viewport(), shown.Cell(2).center());
    QVERIFY(!shown.view->isExpanded(shown.model.index(2, 0)));
}

void tst_AbstractItemViewAdaptable::shouldScrollByTouch()
{
    // Given a shown view of many rows, scrolled down, whose viewport takes touches
    ShownView shown(200);
    QTouchDevice* device = QTest::createTouchDevice();
    QWidget* viewport = shown.Viewport();
    viewport->setAttribute(Qt::WA_AcceptTouchEvents);
    AcceptTouchBegin accept;
    viewport->installEventFilter(&accept);
    QScrollBar* real = shown.view->verticalScrollBar();
    real->setValue(100);
    const int rowHeight = shown.view->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    PinMonotonicClock(true);

    // When one finger moves down three rows slowly
    const QPoint from(100, 30);
    const QPoint to = from + QPoint(0, rowHeight * 3);
    QTest::touchEvent(viewport, device).press(0, from, viewport);
    QTest::touchEvent(viewport, device).move(0, from, viewport);
    AdvanceMonotonicClock(1000);
    QTest::touchEvent(viewport, device).move(0, to, viewport);
    QCOMPARE(real->value(), 97);
    // And lifts it fast after a quick move further down
    const QPoint further = to + QPoint(0, rowHeight * 10);
    QTest::touchEvent(viewport, device).move(0, further, viewport);
    QTest::touchEvent(viewport, device).release(0, further, viewport);
    PinMonotonicClock(false);

    // Then the rows followed the finger, with no inertia for the slow touch as a whole
    QCOMPARE(real->value(), 87);
    QCOMPARE(shown.Overlay(kVerticalWhite)->value(), real->value());
}

QTEST_MAIN(tst_AbstractItemViewAdaptable)
#include "tst_AbstractItemViewAdaptable.moc"
