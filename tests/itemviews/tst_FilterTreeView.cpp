/*
 * Checks a tree view that filters, sorts and pages its rows by tasks which end before the call
 * returns, and the proxy models under it. Most tests fill a Fixture, run one or more operations
 * and compare the shown ids with a list computed from the source model alone. A row's page is kept
 * in the source as a tag such as "Page007" under Qt::WhatsThisRole, and choosing a page shows the
 * rows with that tag. GetModelNoPageInfo gives the filtered rows before paging, view.model() the
 * rows after it. Task dialogs are switched off for the whole run, and a test that needs them
 * switches them on and off again.
 */
#include "itemviews/FilterTreeTask_p.h"
#include "itemviews/FilterTreeView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/MutilColumnFilterProxyModel.h"
#include "itemviews/SortFilterProxyModel.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include "dialogs/ChaseDialog.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <climits>
#include <memory>

using namespace TalvoGUIToolkit;

using Groups = std::vector<QStringList>;
using Flags = std::vector<bool>;
// The data tables keep their columns in QVariant, which needs these types declared. The macro
// specializes a Qt template, so it stands outside the namespaces.
Q_DECLARE_METATYPE(Groups)
Q_DECLARE_METATYPE(Flags)

namespace {

// Three digits are the least width, not the greatest: page 7 gives "Page007", page 1000 gives
// "Page1000".
QString Tag(int page)
{
    return QStringLiteral("Page") + QStringLiteral("%1").arg(page, 3, 10, QLatin1Char('0'));
}

// Rows of four columns: an id "Row<n>", a kind (every fourth row "Door <n>", else "Camera 1<n>"),
// a sort key with duplicates ("k<n % 7>") and a free text.
struct Fixture
{
    explicit Fixture(int rows)
    {
        for (int column = 0; column < 4; ++column)
            model.setHeaderData(column, Qt::Horizontal, QStringLiteral("h%1").arg(column));
        QList<CTreeViewItem*> items;
        for (int row = 0; row < rows; ++row) {
            auto* item = new CTreeViewItem;
            // Five padded digits make the text order equal to the row order, and let a test read
            // the row back from the id: "Row00042" is row 42.
            item->SetText(0, QStringLiteral("Row%1").arg(row, 5, 10, QLatin1Char('0')));
            item->SetText(1, row % 4 == 3 ? QStringLiteral("Door %1").arg(row % 10) : QStringLiteral("Camera 1%1").arg(row % 10));
            item->SetText(2, QStringLiteral("k%1").arg(row % 7));
            item->SetText(3, QStringLiteral("t"));
            items.append(item);
        }
        // The source model must be set first: without one, AddTopLevelItems adds nothing.
        view.SetSourceModel(&model);
        view.AddTopLevelItems(items);
        // Ten fixed items per page keep the page counts independent of the widget's height, fonts
        // and style.
        view.SetItemsPerPage(false, 10);
    }

    // Column 0 of the rows the view shows, in its order.
    QStringList Shown() const
    {
        QStringList ids;
        // This is the model after paging, so once a page is chosen only its rows are listed.
        const QAbstractItemModel* shown = view.model();
        for (int row = 0; row < shown->rowCount(); ++row)
            ids.append(shown->index(row, 0).data().toString());
        return ids;
    }

    // Column 0 of the source rows that pass, in source order, stably sorted by a column.
    QStringList Expected(bool doors, int sortColumn = -1) const
    {
        // With doors set, the door rows are kept too, so every row passes. A negative sortColumn
        // leaves the source order.
        QVector<int> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (doors || !model.index(row, 1).data().toString().startsWith(QLatin1String("Door")))
                rows.append(row);
        }
        if (sortColumn >= 0) {
            // Equal keys must stay in source order, because k0 to k6 repeat every seven rows and
            // the page of a row depends on its exact place.
            std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
                return model.index(a, sortColumn).data().toString() < model.index(b, sortColumn).data().toString();
            });
        }
        QStringList ids;
        for (int row : rows)
            ids.append(model.index(row, 0).data().toString());
        return ids;
    }

    QString TagOf(const QString& id) const
    {
        // Asks the source model, so the tag is found even when the row is filtered out or on
        // another page. An unknown id gives an empty string.
        const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, id, 1, Qt::MatchExactly);
        return found.isEmpty() ? QString() : found.first().data(Qt::WhatsThisRole).toString();
    }

    CTreeViewModel model;
    CFilterTreeView view;
};

// A view that answers CheckMouseValid for the test.
class ProbeView : public CFilterTreeView
{
public:
    using CFilterTreeView::CheckMouseValid;
};

// The notice of the busy dialog that is up, read from a timer inside its modal loop.
class NoticeReader : public QObject
{
public:
    // The call that starts a task blocks until the task ends, so the dialog can only be looked at
    // from its own event loop. The timer ticks there every 20 ms.
    NoticeReader()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<CChaseDialog*>(QApplication::activeModalWidget());
            if (!dialog || seen)
                return;
            // Only the first dialog is read. The flag also tells a dialog without a text from no
            // dialog at all, as notice is empty in both cases.
            seen = true;
            size = dialog->size();
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    notice = label->text();
            }
        });
        m_timer.start();
    }

    bool seen = false;
    QString notice;
    QSize size;

private:
    QTimer m_timer;
};

} // namespace

class tst_FilterTreeView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldNumberEveryAcceptedRowInTheShownOrder_data();
    void shouldNumberEveryAcceptedRowInTheShownOrder();
    void shouldMatchWholeTagsBeyondThreeDigits();
    void shouldCountAtLeastOneItemPerPage_data();
    void shouldCountAtLeastOneItemPerPage();

    void shouldFilterByTextgroup_data();
    void shouldFilterByTextgroup();
    void shouldFilterByCustomText_data();
    void shouldFilterByCustomText();
    void shouldPassNothingWithoutColumns();
    void shouldFilterAnyColumnForTheHost();

    void shouldReportSortBeforeShowingPageOne();
    void shouldSortByAClickedHeader();
    void shouldResetColumnWidthsAfterEachReattach_data();
    void shouldResetColumnWidthsAfterEachReattach();
    void shouldStartNoTaskForTheFirstOrAnUnchangedGeometry();
    void shouldShowTheNoticeOfEachTask_data();
    void shouldShowTheNoticeOfEachTask();
    void shouldRunTasksOneAfterAnother();

    void shouldSignalOnTheGuiThreadOnly();
    void shouldDoNothingBeforeASourceModel();
    void shouldReportTheReleasedIndex();
    void shouldCheckMouseValidity_data();
    void shouldCheckMouseValidity();
};

void tst_FilterTreeView::initTestCase()
{
    // The setting is shared by all tests here, not kept per view, so a test that changes it has to
    // put it back.
    SetFilterTreeTasksWithoutDialog(true);
}

void tst_FilterTreeView::shouldNumberEveryAcceptedRowInTheShownOrder_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("doors");
    // -1 stands for no sort, 2 for ascending by column 2 and -2 for descending by the same column.
    QTest::addColumn<int>("sortColumn");
    QTest::newRow("end of search") << "end" << true << -1;
    QTest::newRow("custom filter") << "custom" << false << -1;
    QTest::newRow("text-group filter") << "textgroup" << false << -1;
    QTest::newRow("filter, page choice, confirmation") << "confirm" << false << -1;
    QTest::newRow("sorted by a column with equal keys") << "sort" << false << 2;
    QTest::newRow("sorted descending, then confirmed") << "sort confirm" << false << -2;
    QTest::newRow("resize requested inside a running task") << "resize" << false << -1;
}

void tst_FilterTreeView::shouldNumberEveryAcceptedRowInTheShownOrder()
{
    QFETCH(QString, scenario);
    QFETCH(bool, doors);
    QFETCH(int, sortColumn);
    // Given 3,340 rows of which 2,505 are cameras, ten items per page
    Fixture f(3340);
    f.view.resize(400, 300);
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QSignalSpy changed(&f.view, &CFilterTreeView::SignalModelChanged);

    // When
    if (scenario == "end") {
        f.view.EndSearch();
    } else if (scenario == "textgroup") {
        QStringList cameras;
        for (int digit = 0; digit < 10; ++digit)
            cameras.append(QStringLiteral("CAMERA 1%1").arg(digit));
        // A true flag skips its column, so only column 1 is tested. The upper-case texts must
        // still match cells such as "Camera 12".
        f.view.StartFilterByTextgroup({{}, cameras, {}, {}}, {true, false, true, true});
    } else {
        // In the resize case this first filter is only a start; the one that meets the resize
        // follows below.
        f.view.StartFilterByCustomStr(scenario == "resize" ? "cam" : "cam 1");
    }
    if (scenario == "resize") {
        // A queued resize lands in the task's wait loop and runs after the task.
        QSignalSpy resized(&f.view, &CFilterTreeView::SignalReSetColumnWidth);
        QMetaObject::invokeMethod(&f.view, [&] { f.view.resize(420, 320); }, Qt::QueuedConnection);
        // One signal comes from this filter and one from the resize task after it. Both filters
        // pass the same cameras, so the expected order does not change.
        f.view.StartFilterByCustomStr("cam 1");
        QTRY_COMPARE(resized.count(), 2);
    }
    if (scenario == "confirm" || scenario == "sort confirm") {
        // A page choice hides the rows of other pages. The sort and the confirmation that follow
        // must still number all accepted rows, not just those of page 7 or 42.
        f.view.OnCurrentPageChanged(7);
        if (scenario == "sort confirm")
            f.view.SetDescendingOrder(2);
        f.view.OnCurrentPageChanged(42);
        f.view.OnSignalOkBtnClick();
    }
    if (scenario == "sort")
        f.view.SetAscendingOrder(2);

    // Then every accepted row carries the page of its place in the shown order
    QStringList order = f.Expected(doors, qAbs(sortColumn) == 2 ? 2 : -1);
    // The order is already sorted upwards here. A second stable sort downwards turns the keys
    // round but leaves equal keys in source order.
    if (sortColumn == -2)
        std::stable_sort(order.begin(), order.end(), [&](const QString& a, const QString& b) {
            return f.model.index(a.mid(3).toInt(), 2).data().toString() > f.model.index(b.mid(3).toInt(), 2).data().toString();
        });
    QCOMPARE(order.size(), doors ? 3340 : 2505);
    QVERIFY(!changed.isEmpty());
    // Rounds up: 2,505 rows give 251 pages and 3,340 rows give 334.
    const int pages = (order.size() + 9) / 10;
    QCOMPARE(changed.last().at(0).toInt(), pages);
    QCOMPARE(changed.last().at(1).toInt(), order.size());
    for (int row = 0; row < f.model.rowCount(); ++row) {
        const QString id = f.model.index(row, 0).data().toString();
        const int place = order.indexOf(id);
        // Rows that the filter rejects have no place in the order, and their tags are not checked.
        // Place 9 is still on page 1, place 10 is the first of page 2.
        if (place >= 0)
            QCOMPARE(f.model.index(row, 0).data(Qt::WhatsThisRole).toString(), Tag(place / 10 + 1));
    }
    // and page p shows exactly its slice
    for (const int page : {1, 100, pages}) {
        // For page 100 the slice starts at place 990. On the last page mid returns just the rows
        // that are left.
        f.view.OnCurrentPageChanged(page);
        QCOMPARE(f.Shown(), order.mid((page - 1) * 10, 10));
    }
    // The last page visited is 251, which holds places 2,500 to 2,504.
    if (!doors)
        QCOMPARE(f.Shown().size(), 5);
}

void tst_FilterTreeView::shouldMatchWholeTagsBeyondThreeDigits()
{
    // Given 1,010 pages of one row
    Fixture f(1010);
    // Set before EndSearch, which numbers the rows by the page size of that moment.
    f.view.SetItemsPerPage(false, 1);
    f.view.EndSearch();
    // When page 100 is chosen, Then only its row shows, not Page1000 .. Page1009
    f.view.OnCurrentPageChanged(100);
    QCOMPARE(f.Shown(), QStringList{"Row00099"});
    f.view.OnCurrentPageChanged(1000);
    QCOMPARE(f.Shown(), QStringList{"Row00999"});
    QCOMPARE(f.TagOf("Row00999"), QStringLiteral("Page1000"));
}

void tst_FilterTreeView::shouldCountAtLeastOneItemPerPage_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<int>("height");
    // A page size below one cannot divide the rows into pages, so it counts as one.
    QTest::newRow("fixed 0") << false << 0 << 300;
    QTest::newRow("fixed -1") << false << -1 << 300;
    QTest::newRow("fixed INT_MIN") << false << INT_MIN << 300;
    // No row fits in a height of 5. The fixed value of 10 must not step in, as five rows would
    // then make a single page.
    QTest::newRow("automatic, lower than the header") << true << 10 << 5;
}

void tst_FilterTreeView::shouldCountAtLeastOneItemPerPage()
{
    QFETCH(bool, automatic);
    QFETCH(int, fixed);
    QFETCH(int, height);
    Fixture f(5);
    f.view.SetItemsPerPage(automatic, fixed);
    f.view.resize(200, height);
    QSignalSpy changed(&f.view, &CFilterTreeView::SignalModelChanged);
    f.view.EndSearch();
    QCOMPARE(changed.count(), 1);
    // The arguments are pages, items and a flag: five rows at one per page make five pages, and
    // the last row is on page 5.
    QCOMPARE(changed.first(), QVariantList({5, 5, true}));
    QCOMPARE(f.TagOf("Row00004"), QStringLiteral("Page005"));
}

void tst_FilterTreeView::shouldFilterByTextgroup_data()
{
    QTest::addColumn<Groups>("groups");
    // A true flag leaves its column untested.
    QTest::addColumn<Flags>("skipped");
    QTest::addColumn<QStringList>("expected");
    // Rows: a/camera, b/(empty), ab/Door, B/CAMERA.
    QTest::newRow("(Blank) admits an empty cell") << Groups{{}, {"(Blank)"}} << Flags{true, false} << QStringList{"b"};
    // Column 0 passes when its cell is part of the first text: a, b and ab are all in "xab". Row B
    // fails, which shows both that case counts and that the second text is not used.
    QTest::newRow("column 0 by substring of its first text")
        << Groups{{"xab", "B"}, {}} << Flags{false, true} << QStringList{"a", "b", "ab"};
    QTest::newRow("column 0 is case-sensitive") << Groups{{"B"}} << Flags{false} << QStringList{"B"};
    // "doo" does not admit "Door", because these columns compare whole texts.
    QTest::newRow("other columns by equality ignoring case")
        << Groups{{}, {"camera", "doo"}} << Flags{true, false} << QStringList{"a", "B"};
    // A row must pass both columns. "aB" holds a and B but neither b nor ab, and the kinds of a
    // and B both equal "CAMERA" when case is ignored.
    QTest::newRow("both columns tested") << Groups{{"aB"}, {"CAMERA", "door"}} << Flags{false, false}
                                         << QStringList{"a", "B"};
    QTest::newRow("all skipped") << Groups{{"z"}, {"z"}} << Flags{true, true} << QStringList{"a", "b", "ab", "B"};
    // Column 1 has a flag but no list, so it is not tested; the door and the empty cell pass.
    QTest::newRow("fewer lists than columns") << Groups{{"ab"}} << Flags{false, false} << QStringList{"a", "b", "ab"};
    // Column 1 has a list but no flag, so it is not tested either.
    QTest::newRow("fewer flags than columns") << Groups{{}, {"door"}} << Flags{true} << QStringList{"a", "b", "ab", "B"};
    // An empty list differs from a missing one: it is tested and no cell can match it.
    QTest::newRow("an empty list fails its column") << Groups{{"ab"}, {}} << Flags{false, false} << QStringList{};
    QTest::newRow("nothing at all") << Groups{} << Flags{} << QStringList{"a", "b", "ab", "B"};
}

void tst_FilterTreeView::shouldFilterByTextgroup()
{
    QFETCH(Groups, groups);
    QFETCH(Flags, skipped);
    QFETCH(QStringList, expected);
    CTreeViewModel model;
    model.setHeaderData(0, Qt::Horizontal, "h0");
    model.setHeaderData(1, Qt::Horizontal, "h1");
    const QStringList kinds{"camera", "", "Door", "CAMERA"};
    const QStringList ids{"a", "b", "ab", "B"};
    QList<CTreeViewItem*> items;
    for (int row = 0; row < ids.size(); ++row) {
        auto* item = new CTreeViewItem;
        item->SetText(0, ids.at(row));
        item->SetText(1, kinds.at(row));
        items.append(item);
    }
    CFilterTreeView view;
    view.SetSourceModel(&model);
    view.AddTopLevelItems(items);
    // Watches the filtered model before paging, and is attached before the filter runs so that the
    // task's own changes are checked too.
    QAbstractItemModelTester tester(view.GetModelNoPageInfo(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The task through the worker, and the proxy's own test on a later re-filter, agree.
    view.StartFilterByTextgroup(groups, skipped);
    // The first pass sees the result of the task. WaitForFilterFinished then filters again, and
    // the second pass must find the same rows.
    for (int pass = 0; pass < 2; ++pass) {
        QStringList shown;
        for (int row = 0; row < view.GetModelNoPageInfo()->rowCount(); ++row)
            shown.append(view.GetModelNoPageInfo()->index(row, 0).data().toString());
        QCOMPARE(shown, expected);
        view.WaitForFilterFinished();
    }
}

void tst_FilterTreeView::shouldFilterByCustomText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // The space stands for any run of characters: in "Camera 10" the text between "Cam" and "1" is
    // skipped.
    QTest::newRow("words in order, anything between") << "cam 1" << QStringList{"Row00000", "Row00001", "Row00002"};
    QTest::newRow("ignoring case") << "CAMERA 11" << QStringList{"Row00001"};
    QTest::newRow("words out of order") << "1 cam" << QStringList{};
    // The question mark stands for one character, here the second "o" of "Door".
    QTest::newRow("question mark") << "Do?r" << QStringList{"Row00003"};
    QTest::newRow("any column") << "Row00003" << QStringList{"Row00003"};
    // An empty text sets no condition, so the doors pass as well.
    QTest::newRow("empty text") << "" << QStringList{"Row00000", "Row00001", "Row00002", "Row00003"};
}

void tst_FilterTreeView::shouldFilterByCustomText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    Fixture f(4);
    QAbstractItemModelTester tester(f.view.GetModelNoPageInfo(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.view.StartFilterByCustomStr(text);
    QCOMPARE(f.Shown(), expected);
    // The proxy's own test on a direct call agrees with the worker's.
    f.view.WaitForFilterByCustomStrFinished();
    QCOMPARE(f.Shown(), expected);
    // Four rows fit on one page of ten, so the filtered model and the shown one must agree in
    // number.
    QCOMPARE(f.view.GetModelNoPageInfo()->rowCount(), expected.size());
}

void tst_FilterTreeView::shouldPassNothingWithoutColumns()
{
    QStandardItemModel source;
    source.appendRow(new QStandardItem("cam"));
    CSortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.SetCoustomFilter(CSortFilterProxyModel::FilterByCustomStr, QRegExp("cam", Qt::CaseInsensitive, QRegExp::Wildcard));
    // The number tells the proxy how many columns to look at. With 1 the cell "cam" is found; with
    // 0 nothing is looked at and the row fails.
    proxy.SetColumnNum(1);
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 1);
    proxy.SetColumnNum(0);
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 0);
    // The page test compares whole tags, case-sensitive, before any mode.
    source.setData(source.index(0, 0), "Page1000", Qt::WhatsThisRole);
    // The column count is still 0, but without a filter mode no column is needed: the last check
    // below passes a row on its page tag alone.
    proxy.SetCoustomFilter(CSortFilterProxyModel::FilterNone, QRegExp());
    proxy.SetPageRole(true, "Page100");
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 0);
    // An empty tag is a tag that no row here carries, not a request to show all rows.
    proxy.SetPageRole(true, "");
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 0);
    proxy.SetPageRole(true, "Page1000");
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 1);
}

void tst_FilterTreeView::shouldFilterAnyColumnForTheHost()
{
    QStandardItemModel source;
    source.appendRow({new QStandardItem("a"), new QStandardItem("Camera 12")});
    source.appendRow({new QStandardItem("b"), new QStandardItem("Door")});
    CMutilColumnFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(&source);
    QCOMPARE(proxy.rowCount(), 2);
    // Setting the pattern does not filter by itself: both rows remain until invalidate. The
    // pattern need not cover the whole cell, so "cam*1" finds "Camera 12" in column 1.
    proxy.SetCoustomFilter(QRegExp("cam*1", Qt::CaseInsensitive, QRegExp::Wildcard));
    QCOMPARE(proxy.rowCount(), 2);
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("a"));
    QStandardItemModel noColumns;
    // Makes two rows without any column. With no cell to test, even an empty pattern lets no row
    // pass.
    noColumns.insertRows(0, 2);
    proxy.setSourceModel(&noColumns);
    proxy.SetCoustomFilter(QRegExp());
    proxy.invalidate();
    QCOMPARE(proxy.rowCount(), 0);
}

void tst_FilterTreeView::shouldReportSortBeforeShowingPageOne()
{
    Fixture f(35);
    f.view.EndSearch();
    // Leaves page 1 first, so that the return to it after the sort can be seen.
    f.view.OnCurrentPageChanged(3);
    QStringList shownAtSignal;
    // 35 rows at ten per page make four pages, the last with five rows. The slot reads the view
    // during the signal, when the page choice is lifted.
    connect(&f.view, &CFilterTreeView::SignalModelChanged, &f.view, [&](int pages, int items, bool flag) {
        QCOMPARE(pages, 4);
        QCOMPARE(items, 35);
        QVERIFY(flag);
        shownAtSignal = f.Shown();
    });
    f.view.SetDescendingOrder(0);
    // All rows at the signal, then page 1 of the new order.
    QCOMPARE(shownAtSignal.size(), 35);
    QCOMPARE(shownAtSignal.first(), QStringLiteral("Row00034"));
    // The rows after the call must be the first ten of the order seen at the signal, so it is not
    // changed again when page 1 is chosen.
    QCOMPARE(f.Shown(), shownAtSignal.mid(0, 10));
}

void tst_FilterTreeView::shouldSortByAClickedHeader()
{
    Fixture f(25);
    f.view.resize(400, 300);
    f.view.EndSearch();
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QSignalSpy changed(&f.view, &CFilterTreeView::SignalModelChanged);
    QHeaderView* header = f.view.header();
    // Five pixels past the left edge of section 2 and halfway down is inside the section, clear of
    // the border where a drag would resize it.
    const QPoint section(header->sectionViewportPosition(2) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
    // The sort may come after the click returns, so the count is waited for.
    QTRY_COMPARE(changed.count(), 1);
    const QStringList firstOrder = f.Shown();
    // No filter is set, so the doors are counted in. The first click sorts upwards.
    QCOMPARE(firstOrder, f.Expected(true, 2).mid(0, 10));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
    QTRY_COMPARE(changed.count(), 2);
    // The second click on the same section turns the order round, so the first page shows other
    // rows.
    QVERIFY(f.Shown() != firstOrder);
}

void tst_FilterTreeView::shouldResetColumnWidthsAfterEachReattach_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("expected");
    QTest::newRow("end of search") << "end" << 1;
    QTest::newRow("custom filter") << "custom" << 1;
    QTest::newRow("text-group filter") << "textgroup" << 1;
    QTest::newRow("filter reset") << "reset" << 1;
    QTest::newRow("resize task") << "resize" << 1;
    QTest::newRow("filtering ends") << "filtering" << 1;
    // A confirmation must not reset the widths, unlike the operations above it.
    QTest::newRow("confirmation") << "confirm" << 0;
}

void tst_FilterTreeView::shouldResetColumnWidthsAfterEachReattach()
{
    QFETCH(QString, operation);
    QFETCH(int, expected);
    Fixture f(30);
    // Runs before the slot is connected, so its own signal is not counted.
    f.view.EndSearch();
    int emitted = 0;
    connect(&f.view, &CFilterTreeView::SignalReSetColumnWidth, &f.view, [&] {
        ++emitted;
        // Shown again before the signal.
        QCOMPARE(f.Shown().isEmpty(), false);
    });
    if (operation == "end")
        f.view.EndSearch();
    else if (operation == "custom")
        f.view.StartFilterByCustomStr("cam");
    else if (operation == "textgroup")
        f.view.StartFilterByTextgroup({{}}, {true});
    else if (operation == "reset")
        f.view.ResetFilterModel();
    else if (operation == "resize")
        f.view.OnSignalResizeChanged();
    else if (operation == "filtering")
        f.view.OnSignalStartFiltering(false);
    else
        f.view.OnSignalOkBtnClick();
    QCOMPARE(emitted, expected);
    QVERIFY(f.view.model()->rowCount() > 0);
}

void tst_FilterTreeView::shouldStartNoTaskForTheFirstOrAnUnchangedGeometry()
{
    // Declared before the fixture, so it is destroyed after it. The view is a member of the
    // fixture and must leave its parent before the host deletes its children.
    QWidget host;
    Fixture f(30);
    f.view.setParent(&host);
    f.view.setGeometry(0, 0, 300, 200);
    // Numbers the rows before the spies exist, so its own SignalModelChanged is not counted.
    f.view.EndSearch();
    QSignalSpy resized(&f.view, &CFilterTreeView::SignalResizeChanged);
    QSignalSpy changed(&f.view, &CFilterTreeView::SignalModelChanged);
    // The first resize only records the geometry, and the same geometry again starts nothing.
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // A second event with the size the view already has, sent straight to it because setGeometry
    // sends none when nothing changes.
    QResizeEvent same(f.view.size(), f.view.size());
    QApplication::sendEvent(&f.view, &same);
    // Lets a task that was queued by mistake run before the counts are taken as zero.
    QCoreApplication::processEvents();
    QCOMPARE(resized.count(), 0);
    QCOMPARE(changed.count(), 0);
    f.view.setGeometry(0, 0, 300, 260);
    // The view reports the new height at once, while the task it leads to may finish later and is
    // waited for.
    QCOMPARE(resized.count(), 1);
    QTRY_COMPARE(changed.count(), 1);
    // The new height pages by the new count of rows per page.
    QVERIFY(f.view.model()->rowCount() == 30);
}

void tst_FilterTreeView::shouldShowTheNoticeOfEachTask_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("notice");
    // The empty notice means that this dialog comes up without a text, not that there is no
    // dialog.
    QTest::newRow("text-group filter") << "textgroup" << "";
    QTest::newRow("custom filter") << "custom" << "Processing...";
    QTest::newRow("resize") << "resize" << "Processing...";
    QTest::newRow("confirmation") << "confirm" << "Processing...";
}

void tst_FilterTreeView::shouldShowTheNoticeOfEachTask()
{
    QFETCH(QString, task);
    QFETCH(QString, notice);
    SetFilterTreeTasksWithoutDialog(false);
    Fixture f(30);
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    // Made before the task starts, since the call below returns only when the dialog has closed.
    NoticeReader reader;
    if (task == "textgroup")
        f.view.StartFilterByTextgroup({{}}, {true});
    else if (task == "custom")
        f.view.StartFilterByCustomStr("cam");
    else if (task == "resize")
        f.view.OnSignalResizeChanged();
    else
        f.view.OnSignalOkBtnClick();
    // Put back before the checks, because a failing check leaves the test at once and the later
    // tests expect no dialogs.
    SetFilterTreeTasksWithoutDialog(true);
    QVERIFY(reader.seen);
    QCOMPARE(reader.notice, notice);
    // The dialog has two sizes and takes the smaller one when it has no text to show.
    QCOMPARE(reader.size, notice.isEmpty() ? QSize(150, 120) : QSize(250, 180));
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_FilterTreeView::shouldRunTasksOneAfterAnother()
{
    // Given a host timer that starts tasks while one runs
    Fixture f(100);
    f.view.EndSearch();
    QStringList order;
    // Each finished task adds its item count, so the list tells which tasks ran and in what order.
    connect(&f.view, &CFilterTreeView::SignalModelChanged, &f.view, [&](int, int items) {
        order.append(QString::number(items));
    });
    // Posted before the task starts, so delivered inside its wait.
    QMetaObject::invokeMethod(&f.view, [&] {
        // "Row000" would pass all 100 rows. The next call replaces it while it waits, so a "100"
        // in the list would mean that both had run.
        f.view.StartFilterByCustomStr("Row000");
        f.view.StartFilterByCustomStr("Row0000");
        f.view.OnSignalOkBtnClick();
    }, Qt::QueuedConnection);
    // When a filter runs, Then the latest of each kind runs after it, once
    f.view.StartFilterByCustomStr("cam");
    // 75 cameras come from the running filter, 10 rows from "Row0000", which fits Row00000 to
    // Row00009, and the same 10 from the confirmation.
    QCOMPARE(order, QStringList({"75", "10", "10"}));
    QCOMPARE(f.Shown().size(), 10);
}

void tst_FilterTreeView::shouldSignalOnTheGuiThreadOnly()
{
    // Runs with the busy dialogs, whose event loops keep the widgets live while a task works.
    SetFilterTreeTasksWithoutDialog(false);
    Fixture f(60);
    f.view.show();
    QTreeView hostView;
    // A second view on the filtered model reacts to its signals as a host's view would, so changes
    // during a task reach a real listener.
    hostView.setModel(f.view.GetModelNoPageInfo());
    hostView.show();
    QAbstractItemModelTester tester(f.view.GetModelNoPageInfo(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QThread* gui = QThread::currentThread();
    int offThread = 0;
    // The underscore is needed because signals is a macro in Qt.
    int signals_ = 0;
    const auto count = [&] {
        ++signals_;
        if (QThread::currentThread() != gui)
            ++offThread;
    };
    const QVector<QAbstractItemModel*> models{&f.model, f.view.GetModelNoPageInfo(), f.view.model()};
    for (QAbstractItemModel* model : models) {
        // A direct connection runs the slot in the thread that emits. A queued one would run it in
        // the receiver's thread and hide a signal sent from a worker.
        connect(model, &QAbstractItemModel::dataChanged, model, count, Qt::DirectConnection);
        connect(model, &QAbstractItemModel::rowsInserted, model, count, Qt::DirectConnection);
        connect(model, &QAbstractItemModel::rowsRemoved, model, count, Qt::DirectConnection);
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, model, count, Qt::DirectConnection);
        connect(model, &QAbstractItemModel::layoutChanged, model, count, Qt::DirectConnection);
        connect(model, &QAbstractItemModel::modelReset, model, count, Qt::DirectConnection);
    }
    connect(&f.view, &CFilterTreeView::SignalModelChanged, &f.view, count, Qt::DirectConnection);
    connect(&f.view, &CFilterTreeView::SignalReSetColumnWidth, &f.view, count, Qt::DirectConnection);

    f.view.StartFilterByTextgroup({{}, {"Camera 10", "Camera 11"}}, {true, false});
    f.view.OnCurrentPageChanged(1);
    f.view.StartFilterByCustomStr("cam");
    f.view.OnCurrentPageChanged(2);
    f.view.OnSignalResizeChanged();
    f.view.OnCurrentPageChanged(2);
    f.view.OnSignalOkBtnClick();
    f.view.SetAscendingOrder(1);
    f.view.ResetFilterModel();
    SetFilterTreeTasksWithoutDialog(true);
    // Without this, a count of zero signals from other threads would also hold if nothing had been
    // signalled.
    QVERIFY(signals_ > 10);
    QCOMPARE(offThread, 0);
    // The reset drops the filters set above, so all 60 rows pass again.
    QCOMPARE(f.view.GetModelNoPageInfo()->rowCount(), 60);
}

void tst_FilterTreeView::shouldDoNothingBeforeASourceModel()
{
    CFilterTreeView view;
    QSignalSpy changed(&view, &CFilterTreeView::SignalModelChanged);
    QSignalSpy widths(&view, &CFilterTreeView::SignalReSetColumnWidth);
    auto* item = new CTreeViewItem;
    view.AddTopLevelItems({item});
    // The view had no model to put the item in, so it is still the test's to delete. The calls
    // that follow must not reach it.
    delete item;
    view.Clear();
    view.StartSearch();
    view.EndSearch();
    view.StartFilterByTextgroup({{"a"}}, {false});
    view.StartFilterByCustomStr("a");
    view.WaitForFilterFinished();
    view.WaitForFilterByCustomStrFinished();
    view.WaitForResize();
    view.ResetFilterModel();
    view.SetAscendingOrder(0);
    view.SetDescendingOrder(0);
    view.OnCurrentPageChanged(1);
    view.OnSignalResizeChanged();
    view.DoPaging();
    view.OnSignalOkBtnClick();
    view.OnSortTable(0, Qt::AscendingOrder);
    view.SetSourceModel(nullptr);
    QCOMPARE(view.TopLevelItemCount(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(widths.count(), 0);

    // A null model later leaves the real one in place.
    Fixture f(3);
    f.view.SetSourceModel(nullptr);
    f.view.EndSearch();
    QCOMPARE(f.Shown().size(), 3);
    QCOMPARE(f.view.TopLevelItemCount(), 3);
    // Starting a search empties the model. The calls after it run on a model that is there but has
    // no rows, a different case from having no model.
    f.view.StartSearch();
    QCOMPARE(f.view.TopLevelItemCount(), 0);
    f.view.OnSignalResizeChanged();
    f.view.OnCurrentPageChanged(1);
    f.view.AddTopLevelItems({});
    QCOMPARE(f.view.TopLevelItemCount(), 0);
}

void tst_FilterTreeView::shouldReportTheReleasedIndex()
{
    Fixture f(3);
    f.view.resize(400, 300);
    f.view.EndSearch();
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QSignalSpy released(&f.view, &CFilterTreeView::SignalClickRelease);
    const QRect cell = f.view.visualRect(f.view.model()->index(1, 0));
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(released.count(), 1);
    // The index is carried as a QVariant and belongs to the shown model; with nothing sorted or
    // filtered, its row 1 is Row00001.
    QCOMPARE(released.first().first().value<QModelIndex>().data().toString(), QStringLiteral("Row00001"));
    // Three rows do not fill a view 300 pixels high, so five pixels above the bottom there is no
    // item. The signal still comes, with an invalid index.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(5, f.view.viewport()->height() - 5));
    QCOMPARE(released.count(), 2);
    QVERIFY(!released.last().first().value<QModelIndex>().isValid());
}

void tst_FilterTreeView::shouldCheckMouseValidity_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("pixmap");
    QTest::addColumn<bool>("valid");
    // -1 leaves the flags unset. Qt treats such an item as editable, yet the expected answer is
    // false: only flags that were set count here.
    QTest::newRow("default flags") << -1 << false << false;
    QTest::newRow("editable") << int(Qt::ItemIsEditable | Qt::ItemIsEnabled) << false << true;
    QTest::newRow("right pixmap") << int(Qt::ItemIsEnabled) << true << true;
    QTest::newRow("neither") << int(Qt::ItemIsEnabled | Qt::ItemIsSelectable) << false << false;
}

void tst_FilterTreeView::shouldCheckMouseValidity()
{
    QFETCH(int, flags);
    QFETCH(bool, pixmap);
    QFETCH(bool, valid);
    QStandardItemModel model;
    auto* item = new QStandardItem("x");
    // QStandardItem keeps its flags under this role, so this has the effect of setFlags.
    if (flags >= 0)
        item->setData(flags, Qt::UserRole - 1);
    // Any pixmap will do, as only its presence is tested. The row that uses it is not editable, so
    // the pixmap alone makes it valid.
    if (pixmap)
        item->setData(QPixmap(4, 4), CItemDataRole::RightPixmap1Role);
    model.appendRow(item);
    ProbeView view;
    QCOMPARE(view.CheckMouseValid(model.index(0, 0)), valid);
}

QTEST_MAIN(tst_FilterTreeView)
#include "tst_FilterTreeView.moc"
