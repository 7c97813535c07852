#include "itemviews/AbstractItemView.h"

#include "ExpandOnPressStyle.h"
#include "HitTestDelegate.h"
#include "InputGestures.h"
#include "ItemModelFill.h"
#include "OverlayNames.h"
#include "PlatformNoise.h"
#include "controls/OverlayScrollBars_p.h"
#include "itemviews/HeaderView.h"
#include "Widgets/ArbaricSetting.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "timeline/MonotonicClock_p.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolTip>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The view's timers, as the view sets them.
constexpr int kResizeDelay = 50;
constexpr int kLeaveCheckDelay = 50;
constexpr int kBar = COverlayScrollBars::kBarSize;
constexpr int kArrowRole = 300;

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

// Public in Qt's item-view base, protected in the tree view.
int ColumnSizeHint(const QAbstractItemView& view, int column)
{
    return view.sizeHintForColumn(column);
}

// A shown view over its own model, with Qt's and the view's signals logged in one list.
struct ShownView
{
    explicit ShownView(int rows = 5)
        : view(std::make_unique<CAbstractItemView>())
    {
        ItemModelFill::Flat(model, rows);
        view->setModel(&model);
        view->resize(300, 200);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        Log();
    }

    void Log()
    {
        CAbstractItemView* v = view.get();
        QObject::connect(v, &QAbstractItemView::pressed, v, [this](const QModelIndex& i) { Add("pressed", i); });
        QObject::connect(v, &QAbstractItemView::clicked, v, [this](const QModelIndex& i) { Add("clicked", i); });
        QObject::connect(v, &QAbstractItemView::doubleClicked, v,
                         [this](const QModelIndex& i) { Add("doubleClicked", i); });
        QObject::connect(v, &QTreeView::expanded, v, [this](const QModelIndex& i) { Add("expanded", i); });
        QObject::connect(v, &QTreeView::collapsed, v, [this](const QModelIndex& i) { Add("collapsed", i); });
        QObject::connect(v, qOverload<const QModelIndex&>(&CAbstractItemView::SignalClicked), v,
                         [this](const QModelIndex& i) { Add("SignalClicked", i); });
        QObject::connect(v, qOverload<const QModelIndex&, CItemDataRole>(&CAbstractItemView::SignalClicked), v,
                         [this](const QModelIndex& i, CItemDataRole role) {
                             log << QStringLiteral("SignalClicked(%1,%2)").arg(Text(i)).arg(int(role));
                         });
    }

    void Add(const char* name, const QModelIndex& index)
    {
        log << QStringLiteral("%1(%2)").arg(QLatin1String(name), Text(index));
    }

    QWidget* Viewport() const { return view->viewport(); }
    QRect Cell(int row) const { return view->visualRect(model.index(row, 0)); }
    // The centre of a row's expand arrow: in the indentation left of the cell.
    QPoint Arrow(int row) const
    {
        const QRect cell = Cell(row);
        return QPoint(cell.left() - view->indentation() / 2, cell.center().y());
    }
    QScrollBar* Overlay(const QString& name) const { return view->findChild<QScrollBar*>(name); }

    QStandardItemModel model;
    std::unique_ptr<CAbstractItemView> view;
    QStringList log;
};

// Rows that grow when they get a check box.
class CheckGrowsDelegate : public CAbstractItemViewDelegate
{
public:
    static constexpr int kPlain = 18;
    static constexpr int kChecked = 40;

    using CAbstractItemViewDelegate::CAbstractItemViewDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return QSize(100, index.data(Qt::CheckStateRole).isValid() ? kChecked : kPlain);
    }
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

// Deletes the view from whichever signal it is connected to.
class ViewDeleter : public QObject
{
    Q_OBJECT

public:
    explicit ViewDeleter(CAbstractItemView* view)
        : m_pView(view)
    {
    }

public Q_SLOTS:
    void Delete() { delete m_pView; }

private:
    QPointer<CAbstractItemView> m_pView;
};

} // namespace

Q_DECLARE_METATYPE(CAbstractItemView::VerticalScrollBarLocation)
Q_DECLARE_METATYPE(CAbstractItemView::ColorType)

class tst_AbstractItemView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void shouldStartWithLibraryHeaderAndDelegate();
    void shouldForwardHeaderSignals();
    void shouldReportClicksAfterQtInOrder_data();
    void shouldReportClicksAfterQtInOrder();
    void shouldCarryRoleThroughQueuedConnection();
    void shouldReportMouseMovesWithRole_data();
    void shouldReportMouseMovesWithRole();
    void shouldPassHoverToDelegate();
    void shouldHandleArrowPress_data();
    void shouldHandleArrowPress();
    void shouldKeepArrowFlagOverRightRelease();
    void shouldReportPressedItemAfterRowsMoved();
    void shouldSurviveDeletionFromSignal_data();
    void shouldSurviveDeletionFromSignal();

    void shouldShowOverlayForRange_data();
    void shouldShowOverlayForRange();
    void shouldShowOverlaysWhileCursorInView();
    void shouldPlaceOverlaysAtResize_data();
    void shouldPlaceOverlaysAtResize();
    void shouldMarkHoveredOverlayAndCheckLeave();
    void shouldShareOneOverlayStyle();
    void shouldNameOverlaysByColorType_data();
    void shouldNameOverlaysByColorType();

    void shouldPaintGridLineUnderRows_data();
    void shouldPaintGridLineUnderRows();
    void shouldMeasureRowsAgainAfterRunOfCheckStates();
    void shouldDrawAndToggleAlwaysShownArrow();
    void shouldExpandOnDoubleClickWithoutChildren();

    void shouldScrollByTouchWithInertia_data();
    void shouldScrollByTouchWithInertia();
    void shouldSurviveDeletionFromTouchScrolledBar_data();
    void shouldSurviveDeletionFromTouchScrolledBar();

    void shouldResizeColumnToContentsAfterChanges_data();
    void shouldResizeColumnToContentsAfterChanges();
    void shouldFixExistingSectionsOnly();
    void shouldPostDoubleClickWidthFromSectionHandle();
    void shouldShowToolTipThroughDelegate();

private:
    QTouchDevice* m_pTouchDevice = nullptr;
};

void tst_AbstractItemView::initTestCase()
{
    DropPlatformNoise();
    qRegisterMetaType<Qt::CheckState>();
    m_pTouchDevice = QTest::createTouchDevice();
}

void tst_AbstractItemView::init()
{
    // Far from every view: no overlay shows for the cursor unless a test moves it.
    QCursor::setPos(QPoint(5000, 5000));
}

void tst_AbstractItemView::shouldStartWithLibraryHeaderAndDelegate()
{
    // Given a right-to-left reading direction at construction
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);
    CAbstractItemView rightToLeft;
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
    CAbstractItemView leftToRight;

    for (CAbstractItemView* view : {&rightToLeft, &leftToRight}) {
        auto* header = qobject_cast<CHeaderView*>(view->header());
        QVERIFY(header);
        QCOMPARE(header->orientation(), Qt::Horizontal);
        QVERIFY(header->sectionsClickable());
        QVERIFY(!header->sectionsMovable());
        QVERIFY(view->allColumnsShowFocus());
        QCOMPARE(view->indentation(), 20);
        QVERIFY(qobject_cast<CAbstractItemViewDelegate*>(view->itemDelegate()));
        QCOMPARE(view->GetGridLineColor(), QColor(214, 214, 214));
    }

    // Then the vertical overlay goes to the left there, at the first resize
    rightToLeft.resize(200, 100);
    leftToRight.resize(200, 100);
    rightToLeft.show();
    leftToRight.show();
    QCOMPARE(rightToLeft.GetVerticalScrollbar()->x(), 0);
    QCOMPARE(leftToRight.GetVerticalScrollbar()->x(), 200 - kBar);
}

void tst_AbstractItemView::shouldForwardHeaderSignals()
{
    CAbstractItemView view;
    auto* header = qobject_cast<CHeaderView*>(view.header());
    QSignalSpy checkState(&view, &CAbstractItemView::SignalHeaderCheckStateChanged);
    QSignalSpy filter(&view, &CAbstractItemView::SignalFilterClicked);

    Q_EMIT header->SignalCheckStateChanged(Qt::PartiallyChecked);
    Q_EMIT header->SignalFilterClicked(2, QPoint(30, 40));

    QCOMPARE(checkState.count(), 1);
    QCOMPARE(checkState.at(0).at(0).value<Qt::CheckState>(), Qt::PartiallyChecked);
    QCOMPARE(filter.count(), 1);
    QCOMPARE(filter.at(0).at(0).toInt(), 2);
    QCOMPARE(filter.at(0).at(1).toPoint(), QPoint(30, 40));
}

enum class Gesture { Click, DoubleClick };
Q_DECLARE_METATYPE(Gesture)

void tst_AbstractItemView::shouldReportClicksAfterQtInOrder_data()
{
    QTest::addColumn<bool>("hitTesting");
    QTest::addColumn<bool>("onPart");
    QTest::addColumn<bool>("emitItemClick");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QStringList>("expected");

    const QStringList click{"pressed(r1c0)", "clicked(r1c0)"};
    QTest::newRow("plain cell") << true << false << true << Gesture::Click
                                << click + QStringList{"SignalClicked(r1c0)"};
    QTest::newRow("painted part") << true << true << true << Gesture::Click
                                  << click + QStringList{"SignalClicked(r1c0)", "SignalClicked(r1c0,439)"};
    QTest::newRow("painted part, no item click")
        << true << true << false << Gesture::Click << click + QStringList{"SignalClicked(r1c0,439)"};
    QTest::newRow("plain cell, no item click")
        << true << false << false << Gesture::Click << click + QStringList{"SignalClicked(r1c0)"};
    QTest::newRow("other delegate on the part") << false << true << true << Gesture::Click
                                                << click + QStringList{"SignalClicked(r1c0)"};
    // Qt's signals of each release come first; the double-click itself reports nothing.
    QTest::newRow("double click on the part")
        << true << true << true << Gesture::DoubleClick
        << click + QStringList{"SignalClicked(r1c0)", "SignalClicked(r1c0,439)", "doubleClicked(r1c0)",
                               "SignalClicked(r1c0)", "SignalClicked(r1c0,439)"};
}

void tst_AbstractItemView::shouldReportClicksAfterQtInOrder()
{
    QFETCH(bool, hitTesting);
    QFETCH(bool, onPart);
    QFETCH(bool, emitItemClick);
    QFETCH(Gesture, gesture);
    QFETCH(QStringList, expected);

    // Given a view whose delegate answers the hit tests, or a delegate of another family
    ShownView shown;
    auto* hitTest = new HitTestDelegate(shown.view.get());
    if (hitTesting)
        shown.view->setItemDelegate(hitTest);
    else
        shown.view->setItemDelegate(new QStyledItemDelegate(shown.view.get()));
    shown.view->SetClickItemRoleEmitItemClick(emitItemClick);
    const QRect cell = shown.Cell(1);
    const QPoint pos = onPart ? HitTestDelegate::FirstPart(cell).center() : cell.topLeft() + QPoint(5, 5);

    // When the user clicks
    if (gesture == Gesture::Click)
        QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, pos);
    else
        InputGestures::DoubleClick(shown.Viewport(), pos);

    // Then Qt's signals come first, the view's after them
    QCOMPARE(shown.log, expected);
    if (hitTesting) {
        QVERIFY(!hitTest->mouseOptions.isEmpty());
        const QStyleOptionViewItem option = hitTest->mouseOptions.constLast();
        QCOMPARE(option.rect, cell);
        QVERIFY(option.state & QStyle::State_MouseOver);
        QVERIFY(option.state & QStyle::State_Selected);
        QCOMPARE(option.widget, shown.view.get());
    }
}

void tst_AbstractItemView::shouldCarryRoleThroughQueuedConnection()
{
    ShownView shown;
    shown.view->setItemDelegate(new HitTestDelegate(shown.view.get()));
    QObject receiver;
    QList<int> roles;
    connect(shown.view.get(), qOverload<const QModelIndex&, CItemDataRole>(&CAbstractItemView::SignalClicked),
            &receiver, [&roles](const QModelIndex&, CItemDataRole role) { roles << int(role); },
            Qt::QueuedConnection);

    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, HitTestDelegate::SecondPart(shown.Cell(2)).center());

    QTRY_COMPARE(roles, QList<int>{int(RightPixmap2Role)});
}

void tst_AbstractItemView::shouldReportMouseMovesWithRole_data()
{
    QTest::addColumn<bool>("expandOnPress");
    QTest::addColumn<bool>("emitOnArrow");
    QTest::addColumn<bool>("onArrow");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("part") << false << false << false << QList<int>{int(RightPixmap1Role)};
    QTest::newRow("arrow, expanding on release") << false << false << true << QList<int>{int(NoneRole)};
    QTest::newRow("arrow, expanding on press") << true << false << true << QList<int>{};
    QTest::newRow("arrow, expanding on press, clicks on arrows")
        << true << true << true << QList<int>{int(NoneRole)};
}

void tst_AbstractItemView::shouldReportMouseMovesWithRole()
{
    QFETCH(bool, expandOnPress);
    QFETCH(bool, emitOnArrow);
    QFETCH(bool, onArrow);
    QFETCH(QList<int>, expected);

    ExpandOnPressStyle style(expandOnPress ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
    ShownView shown;
    shown.view->setStyle(&style);
    shown.view->setItemDelegate(new HitTestDelegate(shown.view.get()));
    shown.view->SetEmitClickedOnArrowPressed(emitOnArrow);
    // Moves without a button reach a viewport that tracks the mouse.
    shown.Viewport()->setMouseTracking(true);
    QList<int> roles;
    connect(shown.view.get(), &CAbstractItemView::SignalMouseMove, shown.view.get(),
            [&roles](const QModelIndex& index, CItemDataRole role) {
                QCOMPARE(Text(index), QStringLiteral("r1c0"));
                roles << int(role);
            });

    MouseMove(shown.Viewport(), onArrow ? shown.Arrow(1) : HitTestDelegate::FirstPart(shown.Cell(1)).center());

    QCOMPARE(roles, expected);
}

void tst_AbstractItemView::shouldPassHoverToDelegate()
{
    ShownView shown;
    auto* delegate = new HitTestDelegate(shown.view.get());
    shown.view->setItemDelegate(delegate);
    const QPoint pos = shown.Cell(0).center();

    QHoverEvent hover(QEvent::HoverMove, pos, pos - QPoint(1, 1));
    QCoreApplication::sendEvent(shown.Viewport(), &hover);

    QCOMPARE(delegate->hoverCalls, 1);
}

enum class ArrowItem { WithChildren, AlwaysShown };
Q_DECLARE_METATYPE(ArrowItem)

void tst_AbstractItemView::shouldHandleArrowPress_data()
{
    QTest::addColumn<ArrowItem>("item");
    QTest::addColumn<bool>("emitOnArrow");
    QTest::addColumn<QStringList>("expected");

    // The tree's own arrow: Qt reports neither the press nor a click.
    QTest::newRow("children") << ArrowItem::WithChildren << false << QStringList{"expanded(0)"};
    QTest::newRow("children, clicks on arrows")
        << ArrowItem::WithChildren << true << QStringList{"expanded(0)", "SignalClicked(0)"};
    QTest::newRow("always shown") << ArrowItem::AlwaysShown << false << QStringList{"expanded(1)"};
    QTest::newRow("always shown, clicks on arrows")
        << ArrowItem::AlwaysShown << true << QStringList{"clicked(1)", "expanded(1)", "SignalClicked(1)"};
}

void tst_AbstractItemView::shouldHandleArrowPress()
{
    QFETCH(ArrowItem, item);
    QFETCH(bool, emitOnArrow);
    QFETCH(QStringList, expected);

    // Given a tree under a style that expands on press; in the always-shown case row 1 is marked
    ExpandOnPressStyle style;
    ShownView shown;
    ItemModelFill::Tree(shown.model);
    shown.view->setStyle(&style);
    shown.view->SetEmitClickedOnArrowPressed(emitOnArrow);
    int row = 0;
    if (item == ArrowItem::AlwaysShown) {
        row = 1;
        shown.model.item(1)->removeRows(0, 2);
        shown.model.setData(shown.model.index(1, 0), true, kArrowRole);
        shown.view->SetAlwaysShowArrow(true, {kArrowRole, true});
    }

    // When the user clicks its arrow
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.Arrow(row));

    // Then it expands and only the arrow rules report a click
    QCOMPARE(shown.log, expected);
    QVERIFY(shown.view->isExpanded(shown.model.index(row, 0)));

    // And a second press collapses it
    shown.log.clear();
    QTest::mousePress(shown.Viewport(), Qt::LeftButton, {}, shown.Arrow(row));
    QVERIFY(!shown.view->isExpanded(shown.model.index(row, 0)));
    QCOMPARE(shown.log.filter(QStringLiteral("collapsed")), QStringList{QStringLiteral("collapsed(%1)").arg(row)});
}

void tst_AbstractItemView::shouldKeepArrowFlagOverRightRelease()
{
    // Given a left press on an arrow under a style that expands on press
    ExpandOnPressStyle style;
    ShownView shown;
    ItemModelFill::Tree(shown.model);
    shown.view->setStyle(&style);
    shown.view->SetEmitClickedOnArrowPressed(true);
    QTest::mousePress(shown.Viewport(), Qt::LeftButton, {}, shown.Arrow(0));
    const QPoint plain = shown.view->visualRect(shown.model.index(2, 0)).center();

    // When a right release comes between, then the left release on another cell
    QTest::mouseRelease(shown.Viewport(), Qt::RightButton, {}, plain);
    shown.log.clear();
    QTest::mouseRelease(shown.Viewport(), Qt::LeftButton, {}, plain);

    // Then the left release still counts as the arrow's: the pressed index
    QCOMPARE(shown.log.filter(QStringLiteral("SignalClicked")), QStringList{"SignalClicked(0)"});

    // And the flag is gone afterwards
    shown.log.clear();
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, plain);
    QCOMPARE(shown.log.filter(QStringLiteral("SignalClicked")), QStringList{"SignalClicked(2)"});
}

void tst_AbstractItemView::shouldReportPressedItemAfterRowsMoved()
{
    // Given an arrow press on item 1 whose expansion removes the row above it
    ExpandOnPressStyle style;
    ShownView shown;
    ItemModelFill::Tree(shown.model);
    shown.view->setStyle(&style);
    shown.view->SetEmitClickedOnArrowPressed(true);
    connect(shown.view.get(), &QTreeView::expanded, &shown.model, [&shown] { shown.model.removeRow(0); });
    const QPoint arrow = shown.Arrow(1);

    // When the user clicks the arrow
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, arrow);

    // Then the release reports the item pressed, in its new row
    QCOMPARE(shown.log, (QStringList{"expanded(1)", "SignalClicked(1)"}));
}

void tst_AbstractItemView::shouldSurviveDeletionFromSignal_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("onArrow");

    // The view's signals, and Qt's that the view itself emits. (Qt goes on with the view after
    // the signals of its own handlers.)
    QTest::newRow("clicked") << QByteArray(SIGNAL(SignalClicked(QModelIndex))) << Gesture::Click << false;
    QTest::newRow("clicked with role")
        << QByteArray(SIGNAL(SignalClicked(QModelIndex, TalvoGUIToolkit::CItemDataRole))) << Gesture::Click << false;
    QTest::newRow("mouse move") << QByteArray(SIGNAL(SignalMouseMove(QModelIndex, TalvoGUIToolkit::CItemDataRole)))
                                << Gesture::Click << false;
    QTest::newRow("clicked of the arrow press") << QByteArray(SIGNAL(clicked(QModelIndex))) << Gesture::Click << true;
    QTest::newRow("clicked of the arrow release") << QByteArray(SIGNAL(SignalClicked(QModelIndex))) << Gesture::Click
                                                  << true;
    QTest::newRow("double clicked") << QByteArray(SIGNAL(doubleClicked(QModelIndex))) << Gesture::DoubleClick
                                    << false;
}

void tst_AbstractItemView::shouldSurviveDeletionFromSignal()
{
    QFETCH(QByteArray, signal);
    QFETCH(Gesture, gesture);
    QFETCH(bool, onArrow);

    // Given an always-shown arrow on row 1 and a slot that deletes the view
    ExpandOnPressStyle style;
    QStandardItemModel model;
    ItemModelFill::Flat(model, 4);
    model.setData(model.index(1, 0), true, kArrowRole);
    QPointer<CAbstractItemView> view = new CAbstractItemView;
    view->setStyle(&style);
    view->setModel(&model);
    view->setItemDelegate(new HitTestDelegate(view));
    view->SetAlwaysShowArrow(true, {kArrowRole, true});
    view->SetEmitClickedOnArrowPressed(true);
    view->viewport()->setMouseTracking(true);
    view->resize(300, 200);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    ViewDeleter deleter(view);
    QVERIFY(connect(view, signal.constData(), &deleter, SLOT(Delete())));

    // When the user acts on row 1
    const QRect cell = view->visualRect(model.index(1, 0));
    const QPoint pos = onArrow ? QPoint(cell.left() - view->indentation() / 2, cell.center().y())
                               : HitTestDelegate::FirstPart(cell).center();
    QWidget* viewport = view->viewport();
    MouseMove(viewport, pos);
    if (view && gesture == Gesture::Click) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
        if (view)
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
    } else if (view) {
        InputGestures::DoubleClick(viewport, pos);
    }

    // Then the slot ran and nothing touched the freed view
    QVERIFY(!view);
}

void tst_AbstractItemView::shouldShowOverlayForRange_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("cursorOver");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("pageStep");

    QTest::newRow("empty range hides") << 0 << true << true << false << 1;
    QTest::newRow("19: step 1") << 19 << true << false << true << 1;
    QTest::newRow("20: step 2") << 20 << true << false << true << 2;
    QTest::newRow("105: step 10") << 105 << true << false << true << 10;
    QTest::newRow("cursor away keeps hidden") << 105 << false << false << false << 10;
    QTest::newRow("cursor away keeps shown") << 105 << false << true << true << 10;
}

void tst_AbstractItemView::shouldShowOverlayForRange()
{
    QFETCH(int, maximum);
    QFETCH(bool, cursorOver);
    QFETCH(bool, shownBefore);
    QFETCH(bool, visible);
    QFETCH(int, pageStep);

    ShownView shown(0);
    QScrollBar* overlay = shown.Overlay(kVerticalWhite);
    QVERIFY(overlay);
    // Another range first, so that the one under test is a change
    shown.view->verticalScrollBar()->setRange(0, maximum + 1);
    overlay->setVisible(shownBefore);
    overlay->setPageStep(1);
    if (cursorOver)
        QCursor::setPos(shown.view->mapToGlobal(QPoint(50, 50)));

    // When the real bar's range changes
    shown.view->verticalScrollBar()->setRange(0, maximum);

    QCOMPARE(overlay->isVisible(), visible);
    QCOMPARE(overlay->maximum(), maximum);
    QCOMPARE(overlay->pageStep(), pageStep);

    // And the horizontal overlay takes the same page step
    QScrollBar* horizontal = shown.Overlay(kHorizontalWhite);
    shown.view->horizontalScrollBar()->setRange(0, maximum + 1);
    horizontal->setPageStep(1);
    shown.view->horizontalScrollBar()->setRange(0, maximum);
    QCOMPARE(horizontal->pageStep(), pageStep);

    // And the view's own call applies a range as the real bar does
    shown.view->UpdateVerticalScrollbarRange(0, 0);
    QVERIFY(!overlay->isVisible());
}

void tst_AbstractItemView::shouldShowOverlaysWhileCursorInView()
{
    // Given a vertical range only
    ShownView shown(100);
    QScrollBar* vertical = shown.Overlay(kVerticalWhite);
    QScrollBar* horizontal = shown.Overlay(kHorizontalWhite);
    QVERIFY(!vertical->isVisible());

    // When the cursor enters the view, then the bars with a range show
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(shown.view.get(), &enter);
    QVERIFY(vertical->isVisible());
    QVERIFY(!horizontal->isVisible());
    QCOMPARE(vertical->height(), shown.view->height());

    // And with a horizontal range as well, the vertical bar stops above the horizontal one
    shown.view->header()->setStretchLastSection(false);
    shown.view->setColumnWidth(0, 2000);
    QTRY_VERIFY(shown.view->horizontalScrollBar()->maximum() > 0);
    QCoreApplication::sendEvent(shown.view.get(), &enter);
    QVERIFY(horizontal->isVisible());
    QCOMPARE(vertical->height(), shown.view->height() - kBar);

    // When it leaves, both hide
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(shown.view.get(), &leave);
    QVERIFY(!vertical->isVisible());
    QVERIFY(!horizontal->isVisible());
}

void tst_AbstractItemView::shouldPlaceOverlaysAtResize_data()
{
    QTest::addColumn<CAbstractItemView::VerticalScrollBarLocation>("location");
    QTest::addColumn<int>("verticalX");

    QTest::newRow("right") << CAbstractItemView::LocationRight << 400 - kBar;
    QTest::newRow("left") << CAbstractItemView::LocationLeft << 0;
}

void tst_AbstractItemView::shouldPlaceOverlaysAtResize()
{
    QFETCH(CAbstractItemView::VerticalScrollBarLocation, location);
    QFETCH(int, verticalX);

    ShownView shown(100);
    QScrollBar* vertical = shown.Overlay(kVerticalWhite);
    QScrollBar* horizontal = shown.Overlay(kHorizontalWhite);

    // The side changes at the next resize only
    shown.view->SetVerticalScrollBarLocation(location);
    QCOMPARE(vertical->x(), 300 - kBar);
    shown.view->resize(400, 250);

    QCOMPARE(vertical->pos(), QPoint(verticalX, 0));
    QCOMPARE(vertical->height(), 250);
    QCOMPARE(horizontal->geometry(), QRect(kBar, 250 - kBar, 400 - kBar, kBar));

    // With the horizontal bar shown the vertical one stops above it
    horizontal->show();
    shown.view->resize(380, 240);
    QCOMPARE(vertical->height(), 240 - kBar);
}

void tst_AbstractItemView::shouldMarkHoveredOverlayAndCheckLeave()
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

    // Then only the vertical bar is checked for the missed Leave
    QTRY_COMPARE_WITH_TIMEOUT(vertical->objectName(), kVerticalWhite, kLeaveCheckDelay * 20);
    QCOMPARE(horizontal->objectName(), kHorizontalWhite + QStringLiteral("in_"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(horizontal, &leave);
    QCOMPARE(horizontal->objectName(), kHorizontalWhite);
}

void tst_AbstractItemView::shouldShareOneOverlayStyle()
{
    ShownView first;
    ShownView second;
    QStyle* shared = first.Overlay(kVerticalWhite)->style();
    QCOMPARE(shared->objectName().toLower(), QStringLiteral("fusion"));
    QVERIFY(shared != first.view->style());
    for (const ShownView* shown : {&first, &second}) {
        QCOMPARE(shown->Overlay(kVerticalWhite)->style(), shared);
        QCOMPARE(shown->Overlay(kHorizontalWhite)->style(), shared);
    }
    // Qt's own bars stay off
    QCOMPARE(first.view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(first.view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void tst_AbstractItemView::shouldNameOverlaysByColorType_data()
{
    OverlayNames::AddColorTypeRows();
}

void tst_AbstractItemView::shouldNameOverlaysByColorType()
{
    QFETCH(int, type);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);

    ShownView shown;
    const QScrollBar* verticalBar = shown.view->GetVerticalScrollbar();
    QCOMPARE(verticalBar->objectName(), kVerticalWhite);
    shown.view->SetColorType(CAbstractItemView::ColorBlack);

    shown.view->SetColorType(CAbstractItemView::ColorType(type));

    QCOMPARE(verticalBar->objectName(), vertical);
    QVERIFY(shown.Overlay(horizontal));
}

enum class RowDelegate { Base, HitTesting, Other };
Q_DECLARE_METATYPE(RowDelegate)

void tst_AbstractItemView::shouldPaintGridLineUnderRows_data()
{
    QTest::addColumn<RowDelegate>("delegate");
    QTest::addColumn<bool>("showGrid");
    QTest::addColumn<bool>("line");

    QTest::newRow("base delegate") << RowDelegate::Base << true << true;
    QTest::newRow("derived delegate") << RowDelegate::HitTesting << true << true;
    QTest::newRow("grid off") << RowDelegate::Base << false << false;
    QTest::newRow("delegate of another family") << RowDelegate::Other << true << false;
}

void tst_AbstractItemView::shouldMeasureRowsAgainAfterRunOfCheckStates()
{
    // Given a shown view of rows without check boxes
    ShownView shown(20);
    shown.view->setItemDelegate(new CheckGrowsDelegate(shown.view.get()));
    shown.view->doItemsLayout();
    QCOMPARE(shown.Cell(1).height(), int(CheckGrowsDelegate::kPlain));
    // When every row gets a check state, one change per row, as the header's check-all writes them
    for (int row = 0; row < shown.model.rowCount(); ++row)
        shown.model.setData(shown.model.index(row, 0), Qt::Checked, Qt::CheckStateRole);
    // Then the rows are laid out again at their new heights
    QTRY_COMPARE(shown.Cell(1).height(), int(CheckGrowsDelegate::kChecked));
    QCOMPARE(shown.Cell(3).top(), 3 * CheckGrowsDelegate::kChecked);
    QCOMPARE(shown.view->indexAt(QPoint(5, 2 * CheckGrowsDelegate::kChecked + 1)), shown.model.index(2, 0));
}

void tst_AbstractItemView::shouldPaintGridLineUnderRows()
{
    QFETCH(RowDelegate, delegate);
    QFETCH(bool, showGrid);
    QFETCH(bool, line);

    const QColor grid(255, 0, 0);
    ShownView shown;
    if (delegate == RowDelegate::HitTesting)
        shown.view->setItemDelegate(new HitTestDelegate(shown.view.get()));
    else if (delegate == RowDelegate::Other)
        shown.view->setItemDelegate(new QStyledItemDelegate(shown.view.get()));
    shown.view->SetGridLineColor(grid);
    shown.view->ShowGridLine(showGrid);
    QCOMPARE(shown.view->property("m_colorGridLine").value<QColor>(), grid);

    const QImage image = shown.Viewport()->grab().toImage();

    // The bottom pixel row of each row, across the viewport
    for (int row = 0; row < 3; ++row) {
        const int y = shown.Cell(row).bottom();
        for (int x : {2, shown.Viewport()->width() / 2, shown.Viewport()->width() - 2})
            QCOMPARE(QColor(image.pixel(x, y)) == grid, line);
    }
}

void tst_AbstractItemView::shouldDrawAndToggleAlwaysShownArrow()
{
    // Given rows without children, row 1 keyed for an always-shown arrow
    ExpandOnPressStyle style;
    ShownView shown(4);
    shown.view->setStyle(&style);
    shown.model.setData(shown.model.index(1, 0), true, kArrowRole);
    shown.model.setData(shown.model.index(2, 0), false, kArrowRole);
    shown.view->SetAlwaysShowArrow(true, {kArrowRole, true});
    const auto arrowImage = [&shown](int row) {
        const QRect cell = shown.Cell(row);
        const QRect arrow(0, cell.top(), cell.left(), cell.height());
        return shown.Viewport()->grab(arrow).toImage();
    };
    const QImage blank = arrowImage(3);

    // Then the keyed row draws a closed arrow; the others none
    const QImage closed = arrowImage(1);
    QVERIFY(closed != blank);
    QCOMPARE(arrowImage(2), blank);

    // When the user presses the arrow
    QTest::mousePress(shown.Viewport(), Qt::LeftButton, {}, shown.Arrow(1));

    // Then it expands and draws an open arrow
    QCOMPARE(shown.log, QStringList{"expanded(r1c0)"});
    const QImage open = arrowImage(1);
    QVERIFY(open != closed);
    QVERIFY(open != blank);
    QTest::mouseRelease(shown.Viewport(), Qt::LeftButton, {}, shown.Arrow(1));
    QCOMPARE(shown.log, QStringList{"expanded(r1c0)"});

    // And a press on a row without the key does not expand it
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.Arrow(2));
    QVERIFY(!shown.view->isExpanded(shown.model.index(2, 0)));
}

void tst_AbstractItemView::shouldExpandOnDoubleClickWithoutChildren()
{
    ShownView shown(3);
    // Editing would take the double-click.
    shown.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QModelIndex leaf = shown.model.index(1, 0);
    const QPoint text = shown.Cell(1).center();

    InputGestures::DoubleClick(shown.Viewport(), text);
    QVERIFY(shown.view->isExpanded(leaf));
    QVERIFY(shown.log.contains(QStringLiteral("expanded(r1c0)")));

    InputGestures::DoubleClick(shown.Viewport(), text);
    QVERIFY(!shown.view->isExpanded(leaf));

    // Off: nothing toggles
    shown.view->setExpandsOnDoubleClick(false);
    InputGestures::DoubleClick(shown.Viewport(), text);
    QVERIFY(!shown.view->isExpanded(leaf));

    // A double-click on an arrow does nothing
    shown.view->setExpandsOnDoubleClick(true);
    shown.log.clear();
    InputGestures::DoubleClick(shown.Viewport(), shown.Arrow(1));
    QVERIFY(!shown.log.contains(QStringLiteral("doubleClicked(r1c0)")));
}

void tst_AbstractItemView::shouldScrollByTouchWithInertia_data()
{
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("duration");
    // Rows scrolled back while the finger moves, and in all after the release.
    QTest::addColumn<int>("rowsByMove");
    QTest::addColumn<int>("rowsInAll");
    QTest::addColumn<bool>("horizontalFollows");

    // 300 px in 100 ms: 3 px/ms, 750 ms to stop, 1125 px, 37 more rows of 30 px.
    QTest::newRow("flick") << 30 << 300 << 100 << 10 << 10 + 37 << true;
    QTest::newRow("no duration") << 30 << 300 << 0 << 10 << 10 << true;
    QTest::newRow("slow") << 30 << 300 << 400 << 10 << 10 << true;
    // Nothing to scroll vertically; the horizontal part still follows.
    QTest::newRow("rows of no height") << 0 << 300 << 100 << 0 << 0 << true;
    // No row 0: no row height, no touch handling.
    QTest::newRow("no rows") << 30 << 0 << 100 << 0 << 0 << false;
}

void tst_AbstractItemView::shouldScrollByTouchWithInertia()
{
    QFETCH(int, rowHeight);
    QFETCH(int, rows);
    QFETCH(int, duration);
    QFETCH(int, rowsByMove);
    QFETCH(int, rowsInAll);
    QFETCH(bool, horizontalFollows);

    // Given rows of a chosen height, scrolled down by 100 rows and right by 300 px
    ShownView shown(rows);
    for (int row = 0; row < rows; ++row)
        shown.model.setData(shown.model.index(row, 0), QSize(50, rowHeight), Qt::SizeHintRole);
    shown.view->header()->setStretchLastSection(false);
    shown.view->setColumnWidth(0, 2000);
    QWidget* viewport = shown.Viewport();
    viewport->setAttribute(Qt::WA_AcceptTouchEvents);
    AcceptTouchBegin accept;
    viewport->installEventFilter(&accept);
    QCoreApplication::processEvents();
    QScrollBar* vertical = shown.view->verticalScrollBar();
    QScrollBar* horizontal = shown.view->horizontalScrollBar();
    vertical->setValue(100);
    horizontal->setValue(300);
    const int verticalStart = vertical->value();
    const int horizontalStart = horizontal->value();
    QCOMPARE(horizontalStart, 300);
    PinMonotonicClock(true);

    // When one finger moves 300 px down and 40 px left in the given time
    const QPoint from(150, 30);
    const QPoint to = from + QPoint(-40, 300);
    QTest::touchEvent(viewport, m_pTouchDevice).press(0, from, viewport);
    QTest::touchEvent(viewport, m_pTouchDevice).move(0, from, viewport);
    AdvanceMonotonicClock(duration);
    QTest::touchEvent(viewport, m_pTouchDevice).move(0, to, viewport);
    QCOMPARE(vertical->value(), verticalStart - rowsByMove);
    QCOMPARE(horizontal->value(), horizontalFollows ? horizontalStart + 40 : horizontalStart);
    QTest::touchEvent(viewport, m_pTouchDevice).release(0, to, viewport);
    PinMonotonicClock(false);

    // Then the rows slide on after the release, at once
    QCOMPARE(vertical->value(), verticalStart - rowsInAll);
    // And the overlay follows the real bar
    QCOMPARE(shown.Overlay(kVerticalWhite)->value(), vertical->value());
}

void tst_AbstractItemView::shouldSurviveDeletionFromTouchScrolledBar_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("onSlide");

    QTest::newRow("vertical bar, finger moves") << true << false;
    QTest::newRow("horizontal bar, finger moves") << false << false;
    QTest::newRow("vertical bar, slide after release") << true << true;
    QTest::newRow("horizontal bar, slide after release") << false << true;
}

void tst_AbstractItemView::shouldSurviveDeletionFromTouchScrolledBar()
{
    QFETCH(bool, vertical);
    QFETCH(bool, onSlide);

    // Given a shown view scrolled down and right, whose viewport takes touches
    QStandardItemModel model;
    ItemModelFill::Flat(model, 300);
    for (int row = 0; row < model.rowCount(); ++row)
        model.setData(model.index(row, 0), QSize(50, 30), Qt::SizeHintRole);
    QPointer<CAbstractItemView> view = new CAbstractItemView;
    view->setModel(&model);
    view->header()->setStretchLastSection(false);
    view->setColumnWidth(0, 2000);
    view->resize(300, 200);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QWidget* viewport = view->viewport();
    viewport->setAttribute(Qt::WA_AcceptTouchEvents);
    AcceptTouchBegin accept;
    viewport->installEventFilter(&accept);
    QCoreApplication::processEvents();
    view->verticalScrollBar()->setValue(100);
    view->horizontalScrollBar()->setValue(300);
    // A host slot on one of the real bars deletes the view
    ViewDeleter deleter(view);
    QScrollBar* bar = vertical ? view->verticalScrollBar() : view->horizontalScrollBar();
    const auto connectDeleter = [&] { QVERIFY(connect(bar, SIGNAL(valueChanged(int)), &deleter, SLOT(Delete()))); };
    if (!onSlide)
        connectDeleter();
    PinMonotonicClock(true);

    // When one finger flicks 150 px down and 200 px left in 100 ms
    const QPoint from(150, 30);
    const QPoint to = from + QPoint(-200, 150);
    QTest::touchEvent(viewport, m_pTouchDevice).press(0, from, viewport);
    QTest::touchEvent(viewport, m_pTouchDevice).move(0, from, viewport);
    AdvanceMonotonicClock(100);
    QTest::touchEvent(viewport, m_pTouchDevice).move(0, to, viewport);
    if (onSlide) {
        QVERIFY(view);
        connectDeleter();
    }
    if (view)
        QTest::touchEvent(viewport, m_pTouchDevice).release(0, to, viewport);
    PinMonotonicClock(false);

    // Then the slot ran and nothing touched the freed view
    QVERIFY(!view);
}

void tst_AbstractItemView::shouldResizeColumnToContentsAfterChanges_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("resized");

    QTest::newRow("column 0") << 0 << 3 << true;
    QTest::newRow("off") << -1 << 3 << false;
    QTest::newRow("empty model") << 0 << 0 << false;
}

void tst_AbstractItemView::shouldResizeColumnToContentsAfterChanges()
{
    QFETCH(int, column);
    QFETCH(int, rows);
    QFETCH(bool, resized);

    ShownView shown(rows);
    shown.model.setColumnCount(2);
    shown.view->header()->setStretchLastSection(false);
    // Above the header's least width.
    constexpr int kWidth = 60;
    shown.view->setColumnWidth(0, kWidth);
    QCOMPARE(shown.view->columnWidth(0), kWidth);
    shown.view->SetColumnResizeToContents(0);
    shown.view->SetColumnResizeToContents(column);

    // When a cell grows (or, without rows, the view is resized)
    if (rows > 0)
        shown.model.setData(shown.model.index(0, 0), QStringLiteral("a much longer text than before"));
    shown.view->resize(320, 200);

    if (resized) {
        QTRY_COMPARE_WITH_TIMEOUT(shown.view->columnWidth(0), ColumnSizeHint(*shown.view, 0), kResizeDelay * 20);
        QVERIFY(shown.view->columnWidth(0) > kWidth);
    } else {
        QTest::qWait(kResizeDelay * 4);
        QCOMPARE(shown.view->columnWidth(0), kWidth);
    }
}

void tst_AbstractItemView::shouldFixExistingSectionsOnly()
{
    ShownView shown;
    shown.model.setColumnCount(2);
    for (int column : {-1, 2, INT_MAX, INT_MIN})
        shown.view->SetSectionFixed(column);
    shown.view->SetSectionFixed(1);
    QCOMPARE(shown.view->header()->sectionResizeMode(1), QHeaderView::Fixed);
    QCOMPARE(shown.view->header()->sectionResizeMode(0), QHeaderView::Interactive);
}

void tst_AbstractItemView::shouldPostDoubleClickWidthFromSectionHandle()
{
    ShownView shown;
    shown.model.setColumnCount(2);
    shown.view->setColumnWidth(0, 40);
    QSignalSpy resize(shown.view.get(), &CAbstractItemView::SignalDoubleClickToResize);
    QHeaderView* header = shown.view->header();
    QVERIFY(qobject_cast<CHeaderView*>(header));

    // When the user double-clicks the handle at the right end of section 0
    const QPoint handle(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, header->height() / 2);
    InputGestures::DoubleClick(header->viewport(), handle);

    // Then the width is posted, not emitted at once
    QCOMPARE(resize.count(), 0);
    QTRY_COMPARE(resize.count(), 1);
    QCOMPARE(resize.at(0).at(0).toInt(), 0);
    QCOMPARE(resize.at(0).at(1).toInt(), ColumnSizeHint(*shown.view, 0));
}

void tst_AbstractItemView::shouldShowToolTipThroughDelegate()
{
    ShownView shown;
    shown.model.setData(shown.model.index(2, 0), QStringLiteral("tip of row 2"), Qt::ToolTipRole);
    const QPoint pos = shown.Cell(2).center();

    QHelpEvent help(QEvent::ToolTip, pos, shown.Viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(shown.Viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("tip of row 2"));

    const QPoint plain = shown.Cell(1).center();
    QHelpEvent plainHelp(QEvent::ToolTip, plain, shown.Viewport()->mapToGlobal(plain));
    QCoreApplication::sendEvent(shown.Viewport(), &plainHelp);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("r1c0"));
    QToolTip::hideText();
}

QTEST_MAIN(tst_AbstractItemView)
#include "tst_AbstractItemView.moc"
