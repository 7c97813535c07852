#include "itemviews/AdaptTreeView.h"

#include "itemviews/AdaptHeaderView.h"

#include "ItemModelFill.h"
#include "PlatformNoise.h"

#include <QtGui/QStandardItemModel>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleFactory>

namespace {

// What a style is told about one branch indicator.
struct Branch
{
    QRect rect;
    QStyle::State state;
    QStyleOptionViewItem::ViewItemFeatures features;

    bool operator==(const Branch& other) const
    {
        return rect == other.rect && state == other.state && features == other.features;
    }
};

// Records every branch indicator painted through it.
class BranchRecorder : public QProxyStyle
{
public:
    BranchRecorder()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorBranch) {
            const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            branches.append({option->rect, option->state, item ? item->features : QStyleOptionViewItem::None});
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    mutable QVector<Branch> branches;
};

// The accessibility events about the current item and the selection, as an assistive tool gets them.
struct AccessibilityLog
{
    AccessibilityLog()
    {
        events().clear();
        QAccessible::installUpdateHandler(&Record);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    ~AccessibilityLog()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    static QVector<QAccessible::Event>& events()
    {
        static QVector<QAccessible::Event> list;
        return list;
    }

    static void Record(QAccessibleEvent* event)
    {
        switch (event->type()) {
        case QAccessible::Focus:
        case QAccessible::Selection:
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
        case QAccessible::SelectionWithin:
            if (qobject_cast<QAbstractItemView*>(event->object()))
                events().append(event->type());
            break;
        default:
            break;
        }
    }
};

QModelIndex Find(const QStandardItemModel& model, const QString& name)
{
    const QList<QStandardItem*> items = model.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? QModelIndex() : items.constFirst()->index();
}

// A shown, focused view in an active window.
bool ShowFocused(QWidget& window, QAbstractItemView& view)
{
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    view.setFocus();
    return view.hasFocus();
}

// The rows that fit into a length, counted from the last row up, as the view counts them.
int FittingFromEnd(const QVector<int>& sizes, int length)
{
    int fit = 0;
    for (int i = sizes.size() - 1, used = 0; i >= 0; --i) {
        used += sizes.at(i);
        if (used > length)
            break;
        ++fit;
    }
    return fit;
}

constexpr int kAppStep = 7;
constexpr int kRowHeight = 20;
constexpr int kRows = 40;
constexpr int kColumns = 8;

} // namespace

Q_DECLARE_METATYPE(Qt::Orientation)
Q_DECLARE_METATYPE(QAbstractItemView::ScrollMode)

class tst_AdaptTreeView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldBuildOnAnAdaptedHeader();
    void shouldCastAndTakeStyleSheetsAsQtTreeView();
    void shouldIgnoreNullModel();
    void shouldReplaceApplicationSingleStep_data();
    void shouldReplaceApplicationSingleStep();
    void shouldKeepApplicationSingleStepWhenNoRowHeightChanged();
    void shouldPaintBranchesActiveButNeverFocused_data();
    void shouldPaintBranchesActiveButNeverFocused();
    void shouldSendNoAccessibilityEventForCurrentOrSelection();
    void shouldSearchFromShownStartOnly_data();
    void shouldSearchFromShownStartOnly();
    void shouldFindRowAtItsFirstPixelInPerPixelMode_data();
    void shouldFindRowAtItsFirstPixelInPerPixelMode();
    void shouldPaintBranchesWithAnyIndentation_data();
    void shouldPaintBranchesWithAnyIndentation();
};

void tst_AdaptTreeView::initTestCase()
{
    DropPlatformNoise();
}

void tst_AdaptTreeView::shouldBuildOnAnAdaptedHeader()
{
    // Given a new view
    CAdaptTreeView view;
    QStandardItemModel model;
    ItemModelFill::Flat(model, 3, 2);
    view.setModel(&model);

    // Then its header is an adapted one, set up as Qt's tree sets up its own
    const QPointer<CAdaptHeaderView> header = view.header();
    QVERIFY(header);
    QCOMPARE(header->parent(), &view);
    QCOMPARE(header->orientation(), Qt::Horizontal);
    QCOMPARE(header->model(), &model);
    QVERIFY(header->sectionsMovable());
    QVERIFY(header->stretchLastSection());
    QCOMPARE(header->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);

    // When another header replaces it, the first one goes; a null one changes nothing
    auto* other = new CAdaptHeaderView(Qt::Horizontal);
    view.setHeader(other);
    QVERIFY(!header);
    QCOMPARE(view.header(), other);
    QCOMPARE(other->parent(), &view);
    QCOMPARE(other->model(), &model);
    view.setHeader(nullptr);
    QCOMPARE(view.header(), other);

    // Through QTreeView any header can be set; the view then has no adapted header
    auto* plain = new QHeaderView(Qt::Horizontal);
    static_cast<QTreeView&>(view).setHeader(plain);
    QCOMPARE(view.header(), nullptr);
    QCOMPARE(static_cast<QTreeView&>(view).header(), plain);
}

void tst_AdaptTreeView::shouldCastAndTakeStyleSheetsAsQtTreeView()
{
    QWidget host;
    host.setStyleSheet(QStringLiteral("QTreeView { qproperty-indentation: 33; }"
                                      "QHeaderView { qproperty-defaultSectionSize: 77; }"));
    auto* view = new CAdaptTreeView(&host);
    host.ensurePolished();
    view->ensurePolished();
    view->header()->ensurePolished();

    QCOMPARE(view->metaObject()->className(), "CAdaptTreeView");
    QCOMPARE(view->metaObject()->superClass(), &QTreeView::staticMetaObject);
    QCOMPARE(qobject_cast<QTreeView*>(view), view);
    QCOMPARE(qobject_cast<QAbstractItemView*>(view), view);
    QVERIFY(view->inherits("QTreeView"));
    QCOMPARE(qobject_cast<QHeaderView*>(view->header()), view->header());
    QCOMPARE(view->header()->metaObject()->className(), "CAdaptHeaderView");
    // Rules that name Qt's classes reach the adapted views
    QCOMPARE(view->indentation(), 33);
    QCOMPARE(view->header()->defaultSectionSize(), 77);
}

void tst_AdaptTreeView::shouldIgnoreNullModel()
{
    // Given a shown tree with an expanded and a hidden row
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ItemModelFill::Tree(model);
    QWidget window;
    auto* view = new CAdaptTreeView(&window);
    view->setModel(&model);
    QItemSelectionModel* selection = view->selectionModel();
    view->resize(300, 200);
    const QModelIndex parent = Find(model, QStringLiteral("1"));
    view->expand(parent);
    view->setRowHidden(1, parent, true);
    QVERIFY(ShowFocused(window, *view));

    // When the host sets no model
    view->setModel(nullptr);

    // Then the view and its header keep the model, its rows, their states and the selection model
    QCOMPARE(view->model(), &model);
    QCOMPARE(view->header()->model(), &model);
    QCOMPARE(view->selectionModel(), selection);
    QVERIFY(view->isExpanded(parent));
    QVERIFY(view->isRowHidden(1, parent));
    QVERIFY(view->visualRect(Find(model, QStringLiteral("1.0"))).isValid());

    // And the user still selects and expands, and sorting still orders the model
    const QModelIndex c = Find(model, QStringLiteral("2"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(c).center());
    QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{c});
    view->collapse(parent);
    QVERIFY(!view->isExpanded(parent));
    view->setSortingEnabled(true);
    view->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("2"));
    QCOMPARE(view->indexAt(view->visualRect(model.index(0, 0)).center()), model.index(0, 0));
}

void tst_AdaptTreeView::shouldReplaceApplicationSingleStep_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QAbstractItemView::ScrollMode>("mode");
    QTest::addColumn<QString>("update");
    for (const auto& [orientation, bar] : {std::pair{Qt::Vertical, "vertical"}, {Qt::Horizontal, "horizontal"}}) {
        for (const auto& [mode, name] : {std::pair{QAbstractItemView::ScrollPerItem, "per item"},
                                         {QAbstractItemView::ScrollPerPixel, "per pixel"}}) {
            QTest::addRow("%s %s, resize", bar, name) << orientation << mode << "resize";
            QTest::addRow("%s %s, scroll to", bar, name) << orientation << mode << "scroll to";
            if (orientation == Qt::Vertical)
                QTest::addRow("%s %s, row height", bar, name) << orientation << mode << "row height";
        }
    }
}

void tst_AdaptTreeView::shouldReplaceApplicationSingleStep()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QAbstractItemView::ScrollMode, mode);
    QFETCH(QString, update);

    // Given a view longer and wider than its viewport, rows of 20 px, columns of 100 px
    QStandardItemModel model;
    ItemModelFill::Flat(model, kRows, kColumns);
    for (int row = 0; row < kRows; ++row)
        model.setData(model.index(row, 0), QSize(50, kRowHeight), Qt::SizeHintRole);
    CAdaptTreeView view;
    view.setModel(&model);
    view.header()->setStretchLastSection(false);
    if (orientation == Qt::Vertical)
        view.setVerticalScrollMode(mode);
    else
        view.setHorizontalScrollMode(mode);
    view.resize(320, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar* bar = orientation == Qt::Vertical ? view.verticalScrollBar() : view.horizontalScrollBar();

    // When the application sets its own step and the scroll bars are updated
    bar->setSingleStep(kAppStep);
    QCOMPARE(bar->singleStep(), kAppStep);
    if (update == QLatin1String("resize")) {
        view.resize(300, 210);
        QCoreApplication::processEvents();
    } else if (update == QLatin1String("scroll to")) {
        view.scrollTo(model.index(kRows - 1, kColumns - 1));
    } else {
        model.setData(model.index(0, 0), QSize(50, 2 * kRowHeight), Qt::SizeHintRole);
    }

    // Then the step is the view's: 1 per item; per pixel the viewport's length over one more than the
    // rows (columns) that fit, counted from the end, and at least 2
    int expected = 1;
    if (mode == QAbstractItemView::ScrollPerPixel) {
        QVector<int> sizes;
        if (orientation == Qt::Vertical) {
            for (int row = 0; row < kRows; ++row)
                sizes << view.visualRect(model.index(row, 0)).height();
        } else {
            for (int column = 0; column < kColumns; ++column)
                sizes << view.header()->sectionSize(column);
        }
        const int length = orientation == Qt::Vertical ? view.viewport()->height() : view.viewport()->width();
        expected = qMax(length / (FittingFromEnd(sizes, length) + 1), 2);
        QVERIFY(expected != kAppStep);
    }
    QCOMPARE(bar->singleStep(), expected);
}

// A data change that leaves every row height as it was does not update the bars.
void tst_AdaptTreeView::shouldKeepApplicationSingleStepWhenNoRowHeightChanged()
{
    QStandardItemModel model;
    ItemModelFill::Flat(model, kRows, kColumns);
    CAdaptTreeView view;
    view.setModel(&model);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.resize(320, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar* bar = view.verticalScrollBar();
    bar->setSingleStep(kAppStep);

    model.setData(model.index(1, 0), QStringLiteral("renamed"));

    QCOMPARE(bar->singleStep(), kAppStep);
}

void tst_AdaptTreeView::shouldPaintBranchesActiveButNeverFocused_data()
{
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("decorated");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("alternating");
    // Rows 0, 1, 2, each with children n.0 and n.1, each of which has children n.m.0 and n.m.1.
    QTest::newRow("decorated root") << QStringList() << true << Qt::LeftToRight << false;
    QTest::newRow("undecorated root") << QStringList() << false << Qt::LeftToRight << false;
    QTest::newRow("last rows hidden") << QStringList{QStringLiteral("0.1"), QStringLiteral("1.0.1")} << true
                                      << Qt::LeftToRight << false;
    QTest::newRow("right to left") << QStringList{QStringLiteral("2")} << true << Qt::RightToLeft << false;
    QTest::newRow("alternating rows") << QStringList() << true << Qt::LeftToRight << true;
}

void tst_AdaptTreeView::shouldPaintBranchesActiveButNeverFocused()
{
    QFETCH(QStringList, hidden);
    QFETCH(bool, decorated);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, alternating);

    // Given Qt's tree and the adapted tree over the same rows in an active window
    QStandardItemModel model;
    ItemModelFill::Tree(model);
    BranchRecorder style;
    const auto paint = [&](QTreeView& view, bool focused) -> QVector<Branch> {
        QWidget window;
        window.setLayoutDirection(direction);
        auto* layout = new QHBoxLayout(&window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(other);
        view.setParent(&window);
        layout->addWidget(&view);
        view.setStyle(&style);
        view.setModel(&model);
        view.setRootIsDecorated(decorated);
        view.setAlternatingRowColors(alternating);
        view.expandAll();
        for (const QString& name : hidden) {
            const QModelIndex index = Find(model, name);
            view.setRowHidden(index.row(), index.parent(), true);
        }
        view.setCurrentIndex(Find(model, QStringLiteral("1.0")));
        window.resize(500, 300);
        if (!ShowFocused(window, view))
            return {};
        if (!focused)
            other->setFocus();
        style.branches.clear();
        view.viewport()->repaint();
        const QVector<Branch> painted = style.branches;
        view.setParent(nullptr);
        return painted;
    };
    QTreeView qtView;
    CAdaptTreeView view;
    // When each is painted with the focus
    const QVector<Branch> expected = paint(qtView, true);
    const QVector<Branch> painted = paint(view, true);

    // Then the adapted tree tells the style what Qt's tree does: active, never focused
    QVERIFY(!expected.isEmpty());
    QCOMPARE(painted.size(), expected.size());
    for (int i = 0; i < painted.size(); ++i) {
        QCOMPARE(painted.at(i).rect, expected.at(i).rect);
        QCOMPARE(int(painted.at(i).state), int(expected.at(i).state));
        QCOMPARE(int(painted.at(i).features), int(expected.at(i).features));
        QVERIFY(painted.at(i).state & QStyle::State_Active);
        QVERIFY(!(painted.at(i).state & QStyle::State_HasFocus));
    }
    const auto selected = std::count_if(painted.cbegin(), painted.cend(), [](const Branch& branch) {
        return branch.state & QStyle::State_Selected;
    });
    QVERIFY(selected > 0);

    // And without the focus it stays active, as its window is, where Qt's tree tells of its focus
    const QVector<Branch> unfocused = paint(view, false);
    QCOMPARE(unfocused.size(), expected.size());
    for (int i = 0; i < unfocused.size(); ++i)
        QCOMPARE(int(unfocused.at(i).state), int(expected.at(i).state));
}

void tst_AdaptTreeView::shouldSendNoAccessibilityEventForCurrentOrSelection()
{
    QVERIFY2(QGuiApplicationPrivate::platformIntegration()->accessibility(), "the platform has no accessibility");
    QStandardItemModel model;
    ItemModelFill::Flat(model, 6, 2);
    const auto userMoves = [&model](QTreeView& view) -> QVector<QAccessible::Event> {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        view.setParent(&window);
        layout->addWidget(&view);
        view.setModel(&model);
        if (!ShowFocused(window, view))
            return {QAccessible::InvalidEvent};
        // Given an assistive tool listening once the view has the focus
        const AccessibilityLog log;
        // When the user moves the current row with keys and picks a row with the mouse
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(4, 1)).center());
        const QVector<QAccessible::Event> heard = AccessibilityLog::events();
        // Taking the focus away is no event of the view's rows.
        view.setParent(nullptr);
        return heard;
    };
    QTreeView qtView;
    QVERIFY(!userMoves(qtView).isEmpty());
    CAdaptTreeView view;
    // Then the tool hears of neither the current row nor the selection
    QCOMPARE(userMoves(view), QVector<QAccessible::Event>());
    QCOMPARE(view.currentIndex(), model.index(4, 1));
    QCOMPARE(view.selectionModel()->selectedRows(), QModelIndexList{model.index(4, 0)});
}

void tst_AdaptTreeView::shouldSearchFromShownStartOnly_data()
{
    QTest::addColumn<int>("hiddenRow");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("expectedRow");
    // Rows: alpha beta apple banana avocado.
    QTest::newRow("no current: from the first row") << -1 << -1 << "a" << 0;
    QTest::newRow("no current, first row hidden: nothing") << 0 << -1 << "a" << -1;
    QTest::newRow("new search: from the row below the current one") << -1 << 0 << "a" << 2;
    QTest::newRow("new search on the last row: again from the first") << -1 << 4 << "a" << 0;
    QTest::newRow("new search on the last row, first row hidden: nothing") << 0 << 4 << "a" << 4;
    QTest::newRow("keys add up") << -1 << -1 << "ba" << 3;
    QTest::newRow("the same key goes on to the next match") << -1 << -1 << "aa" << 2;
    QTest::newRow("the same key again on the last row: from the first") << -1 << -1 << "aaaa" << 0;
    QTest::newRow("no match: the current row stays") << -1 << 1 << "x" << 1;
}

void tst_AdaptTreeView::shouldSearchFromShownStartOnly()
{
    QFETCH(int, hiddenRow);
    QFETCH(int, currentRow);
    QFETCH(QString, keys);
    QFETCH(int, expectedRow);

    // Given a focused view, rows added up however slowly the keys come
    const int interval = QApplication::keyboardInputInterval();
    const auto restore = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
    QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
    QStandardItemModel model;
    for (const char* name : {"alpha", "beta", "apple", "banana", "avocado"})
        model.appendRow(new QStandardItem(QString::fromLatin1(name)));
    QWidget window;
    auto* view = new CAdaptTreeView(&window);
    view->setModel(&model);
    if (hiddenRow >= 0)
        view->setRowHidden(hiddenRow, QModelIndex(), true);
    QVERIFY(ShowFocused(window, *view));
    // Focus makes a row current; the row's selection follows the current row
    view->setCurrentIndex(currentRow >= 0 ? model.index(currentRow, 0) : QModelIndex());
    view->selectionModel()->clearSelection();

    // When the user types
    QTest::keyClicks(QApplication::focusWidget(), keys);

    // Then the match is current and selected, or nothing changed
    QCOMPARE(view->currentIndex().row(), expectedRow);
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), expectedRow == currentRow ? 0 : 1);
}

void tst_AdaptTreeView::shouldFindRowAtItsFirstPixelInPerPixelMode_data()
{
    QTest::addColumn<int>("offset");
    for (int offset : {0, 7, 23, 61})
        QTest::addRow("scrolled by %d px", offset) << offset;
}

void tst_AdaptTreeView::shouldFindRowAtItsFirstPixelInPerPixelMode()
{
    QFETCH(int, offset);

    // Given rows of 13, 20 and 37 px, scrolled by pixels
    QStandardItemModel model;
    ItemModelFill::Flat(model, 30, 2);
    const int heights[] = {13, 20, 37};
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            model.setData(model.index(row, column), QSize(40, heights[row % 3]), Qt::SizeHintRole);
    }
    CAdaptTreeView view;
    view.setModel(&model);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.resize(260, 220);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.verticalScrollBar()->setValue(offset);
    QCOMPARE(view.verticalScrollBar()->value(), offset);

    // Then each shown row is found at its first pixel row, the row above it one pixel higher
    int checked = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QRect rect = view.visualRect(model.index(row, 1));
        if (rect.top() < 0 || rect.top() >= view.viewport()->height())
            continue;
        QCOMPARE(rect.height(), heights[row % 3]);
        QCOMPARE(view.indexAt(QPoint(rect.center().x(), rect.top())), model.index(row, 1));
        if (row > 0 && rect.top() > 0)
            QCOMPARE(view.indexAt(QPoint(rect.center().x(), rect.top() - 1)), model.index(row - 1, 1));
        ++checked;
    }
    QVERIFY(checked > 3);
}

void tst_AdaptTreeView::shouldPaintBranchesWithAnyIndentation_data()
{
    QTest::addColumn<int>("indentation");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const auto& [direction, name] :
         {std::pair{Qt::LeftToRight, "left to right"}, {Qt::RightToLeft, "right to left"}}) {
        QTest::addRow("INT_MIN, %s", name) << std::numeric_limits<int>::min() << direction;
        QTest::addRow("INT_MIN + 1, %s", name) << std::numeric_limits<int>::min() + 1 << direction;
        QTest::addRow("-5, %s", name) << -5 << direction;
    }
}

void tst_AdaptTreeView::shouldPaintBranchesWithAnyIndentation()
{
    QFETCH(int, indentation);
    QFETCH(Qt::LayoutDirection, direction);

    // Given three levels of rows under a hostile indentation
    QStandardItemModel model;
    ItemModelFill::Tree(model);
    BranchRecorder style;
    CAdaptTreeView view;
    view.setStyle(&style);
    view.setLayoutDirection(direction);
    view.setModel(&model);
    view.expandAll();
    view.setIndentation(indentation);
    view.resize(300, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // When the rows are painted, scrolled to the deepest one too, then no coordinate overflows (the
    // indicators beyond the range of a rectangle are left out) and each indicator has the indentation's width
    view.viewport()->repaint();
    view.scrollTo(Find(model, QStringLiteral("2.1.1")));
    view.viewport()->repaint();
    for (const Branch& branch : qAsConst(style.branches))
        QCOMPARE(qint64(branch.rect.right()) - branch.rect.left() + 1, qint64(indentation));
}

QTEST_MAIN(tst_AdaptTreeView)
#include "tst_AdaptTreeView.moc"
