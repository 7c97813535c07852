#include "itemviews/MultiPageTreeView.h"

#include "PagerStrip.h"
#include "PlatformNoise.h"
#include "pictures/PagerCtrl.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <memory>
#include <limits>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kTagRole = Qt::UserRole + 1;
constexpr int kRowHeight = 20;
// Column 1 repeats its values, so sorting by it keeps equal keys side by side.
constexpr int kDuplicateValues = 7;

QString Tag(int page)
{
    return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0'));
}

// A shown host with the view over a two-column model whose rows are kRowHeight (or rowHeight) high:
// column 0 "Row0000".., column 1 the row modulo kDuplicateValues.
struct Paged
{
    QStandardItemModel model;
    QWidget host;
    CMultiPageTreeView* view = new CMultiPageTreeView(&host);
    QTreeView* tree = view->findChild<QTreeView*>(QStringLiteral("m_pTreeView"));
    CPagerCtrl* pager = view->findChild<CPagerCtrl*>(QStringLiteral("m_pPageCtrl"));
    QLabel* total = view->findChild<QLabel*>(QStringLiteral("m_pLabelTotalItem"));
    QLabel* current = view->findChild<QLabel*>(QStringLiteral("m_pLabelCurPage"));
    CSelfDrawnButton* strip = pager->findChild<CSelfDrawnButton*>(QStringLiteral("m_pPageBtn"));
    QLineEdit* edit = pager->findChild<QLineEdit*>(QStringLiteral("m_pEditPage"));
    QSortFilterProxyModel* proxy = view->findChild<QSortFilterProxyModel*>();
    // Checks every later change of the proxy; left out for large models, where it audits each tag write.
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
    int rowHeight;
    bool exposed = false;

    explicit Paged(int rows, int height = kRowHeight)
        : rowHeight(height)
    {
        if (rows < 1000)
            proxyTester.reset(new QAbstractItemModelTester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal));
        AppendRows(rows);
        host.resize(1000, 1000);
        view->setGeometry(0, 0, 900, 300);
        host.show();
        // The tree lays its header out once shown.
        exposed = QTest::qWaitForWindowExposed(&host);
    }

    void AppendRows(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int row = model.rowCount();
            QList<QStandardItem*> items{new QStandardItem(QStringLiteral("Row%1").arg(row, 4, 10, QLatin1Char('0'))),
                                        new QStandardItem(QString::number(row % kDuplicateValues))};
            for (QStandardItem* item : std::as_const(items))
                item->setSizeHint(QSize(60, rowHeight));
            model.appendRow(items);
        }
    }

    // Gives the tree room for rows rows and half a row more; pages when a model is set.
    void SetRowsPerPage(int rows)
    {
        // The header takes its height once the tree has laid out a new model.
        QCoreApplication::processEvents();
        const int room = tree->height() - tree->header()->height();
        view->resize(view->width(), view->height() + rows * rowHeight + rowHeight / 2 - room);
    }

    QStringList Shown() const
    {
        QStringList texts;
        for (int row = 0; row < proxy->rowCount(); ++row)
            texts << proxy->index(row, 0).data().toString();
        return texts;
    }

    // Column 0 of every row in the order the tree shows them, worked out apart from the view.
    QStringList Order() const
    {
        QSortFilterProxyModel order;
        order.setSourceModel(const_cast<QStandardItemModel*>(&model));
        if (tree->isSortingEnabled()) {
            order.setSortRole(Qt::DisplayRole);
            order.sort(tree->header()->sortIndicatorSection(), tree->header()->sortIndicatorOrder());
        }
        QStringList texts;
        for (int row = 0; row < order.rowCount(); ++row)
            texts << order.index(row, 0).data().toString();
        return texts;
    }

    // Column 0's text to its page tag, for every row.
    QHash<QString, QString> Tags() const
    {
        QHash<QString, QString> tags;
        for (int row = 0; row < model.rowCount(); ++row)
            tags.insert(model.item(row)->text(), model.item(row)->data(kTagRole).toString());
        return tags;
    }

    QString TagOf(const QString& text) const { return Tags().value(text); }

    int RowHeight() const { return tree->visualRect(proxy->index(0, 0)).height(); }

    void ClickHeader(int section)
    {
        QHeaderView* header = tree->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                 header->height() / 2));
    }

    // Return in the pager's page field, typed as a user does.
    void TypePage(int page)
    {
        QApplication::setActiveWindow(&host);
        edit->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(page));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

QStringList Slice(const QStringList& order, int page, int rowsPerPage)
{
    return order.mid((page - 1) * rowsPerPage, rowsPerPage);
}

} // namespace

class tst_MultiPageTreeView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldBuildFormWithInitialTexts();
    void shouldShowAllRowsUntilPagedWhenNotSorting();
    void shouldShowExactlyEachPagesRows_data();
    void shouldShowExactlyEachPagesRows();
    void shouldFollowStripClicksAndIgnoreTheCurrentPage();
    void shouldKeepPageThroughOwnEcho();
    void shouldKeepCurrentPageWithinShrunkPages_data();
    void shouldKeepCurrentPageWithinShrunkPages();
    void shouldRepageOnceAndCountAddedRows();
    void shouldDoNothingWhenTreeIsTooLowForARow();
    void shouldSignalAndSortOncePerSortingCall_data();
    void shouldSignalAndSortOncePerSortingCall();
    void shouldIgnoreSortNotSentByHeader();
    void shouldIgnorePagesOutsideRange_data();
    void shouldIgnorePagesOutsideRange();
};

void tst_MultiPageTreeView::initTestCase()
{
    DropPlatformNoise();
}

void tst_MultiPageTreeView::shouldBuildFormWithInitialTexts()
{
    CMultiPageTreeView view;
    QCOMPARE(view.objectName(), QStringLiteral("CMultiPageTreeView"));
    QCOMPARE(view.size(), QSize(751, 431));
    QCOMPARE(view.windowTitle(), QStringLiteral("CMultiPageTreeView"));
    const auto text = [&view](const char* name) { return view.findChild<QLabel*>(QLatin1String(name))->text(); };
    QCOMPARE(text("label"), QStringLiteral("Total"));
    QCOMPARE(text("m_pLabelTotalItem"), QStringLiteral("1"));
    QCOMPARE(text("label_10"), QStringLiteral("Page"));
    QCOMPARE(text("m_pLabelCurPage"), QStringLiteral("1/1"));
    auto* tree = view.findChild<QTreeView*>(QStringLiteral("m_pTreeView"));
    QVERIFY(!tree->rootIsDecorated());
    auto* pager = view.findChild<CPagerCtrl*>(QStringLiteral("m_pPageCtrl"));
    QCOMPARE(pager->minimumWidth(), 400);
    QCOMPARE(pager->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(pager->parentWidget()->objectName(), QStringLiteral("m_pFramePage"));

    // A name the host gave stays.
    QWidget parent;
    parent.setObjectName(QStringLiteral("host"));
    auto* named = new CMultiPageTreeView(&parent);
    QCOMPARE(named->objectName(), QStringLiteral("CMultiPageTreeView"));
}

void tst_MultiPageTreeView::shouldShowAllRowsUntilPagedWhenNotSorting()
{
    // Given a shown view
    Paged f(25);
    // When the model is set without sorting
    f.view->SetModel(&f.model);
    // Then every row is shown untagged, and the total counts them
    QCOMPARE(f.Shown(), f.Order());
    QCOMPARE(f.TagOf(QStringLiteral("Row0024")), QString());
    QCOMPARE(f.total->text(), QStringLiteral("25"));
    QCOMPARE(f.current->text(), QStringLiteral("1/1"));

    // When the view is resized, it pages
    f.SetRowsPerPage(10);
    QCOMPARE(f.Shown(), Slice(f.Order(), 1, 10));
    QCOMPARE(f.current->text(), QStringLiteral("1/3"));

    // When another model is set, its rows are shown until it is paged
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("other")));
    f.view->SetModel(&other);
    QCOMPARE(f.Shown(), QStringList{QStringLiteral("other")});
    QCOMPARE(f.total->text(), QStringLiteral("1"));
}

void tst_MultiPageTreeView::shouldShowExactlyEachPagesRows_data()
{
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<bool>("sortByDuplicates");
    QTest::addColumn<int>("lastPage");

    QTest::newRow("10 a page") << 10 << false << 251;
    QTest::newRow("10 a page, sorted by a column with equal values") << 10 << true << 251;
    // Page100 must not admit Page1000 to Page1009.
    QTest::newRow("2 a page, 1253 pages") << 2 << false << 1253;
}

void tst_MultiPageTreeView::shouldShowExactlyEachPagesRows()
{
    QFETCH(int, rowsPerPage);
    QFETCH(bool, sortByDuplicates);
    QFETCH(int, lastPage);

    // Given 2,505 rows, paged
    Paged f(2505);
    f.view->SetModel(&f.model);
    f.SetRowsPerPage(rowsPerPage);
    if (sortByDuplicates) {
        f.view->SetSortingEnabled(true, Qt::DisplayRole);
        QSignalSpy clicked(f.view, &CMultiPageTreeView::SignalTableHeaderClicked);
        f.ClickHeader(1);
        QTRY_COMPARE(clicked.count(), 1);
        // The host's model is sorted by the column too
        QStringList values;
        for (int row = 0; row < f.model.rowCount(); ++row)
            values << f.model.item(row, 1)->text();
        QVERIFY(std::is_sorted(values.cbegin(), values.cend()) || std::is_sorted(values.crbegin(), values.crend()));
    }
    const QStringList order = f.Order();

    // Then every row carries the tag of its place in the shown order
    const QHash<QString, QString> tags = f.Tags();
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(tags.value(order.at(i)), Tag(i / rowsPerPage + 1));
    QCOMPARE(f.current->text(), QStringLiteral("1/%1").arg(lastPage));

    // And each page chosen in the page field shows exactly its rows
    QVERIFY(QTest::qWaitForWindowActive(&f.host));
    for (const int page : {100, lastPage, 1}) {
        f.TypePage(page);
        QTRY_COMPARE(f.current->text(), QStringLiteral("%1/%2").arg(page).arg(lastPage));
        QCOMPARE(f.Shown(), Slice(order, page, rowsPerPage));
    }
}

void tst_MultiPageTreeView::shouldFollowStripClicksAndIgnoreTheCurrentPage()
{
    Paged f(50);
    f.view->SetModel(&f.model);
    f.SetRowsPerPage(10);
    QCOMPARE(PagerStrip::Texts(f.strip, 5).join(QLatin1Char(' ')), QStringLiteral("1 2 3 4 5"));

    // When the user clicks 3 in the strip, then 3 again
    PagerStrip::Click(f.strip, 2);
    QCOMPARE(f.current->text(), QStringLiteral("3/5"));
    QCOMPARE(f.Shown(), Slice(f.Order(), 3, 10));
    QSignalSpy proxyRemoved(f.proxy, &QAbstractItemModel::rowsRemoved);
    PagerStrip::Click(f.strip, 2);
    QCOMPARE(proxyRemoved.count(), 0);
    QCOMPARE(f.Shown(), Slice(f.Order(), 3, 10));
}

void tst_MultiPageTreeView::shouldKeepPageThroughOwnEcho()
{
    // Given page 4 of 5
    Paged f(50);
    f.view->SetModel(&f.model);
    f.SetRowsPerPage(10);
    PagerStrip::Click(f.strip, 3);
    QCOMPARE(f.current->text(), QStringLiteral("4/5"));

    // When the view pages again with the same rows per page
    QSignalSpy echo(f.pager, &CPagerCtrl::SignalForceChangePage);
    QSignalSpy shown(f.pager, &CPagerCtrl::SignalShowPage);
    f.view->resize(f.view->width() + 1, f.view->height());

    // Then its own echo names the current page, and nothing moves
    QCOMPARE(echo.count(), 1);
    QCOMPARE(echo.at(0).at(0).toInt(), 4);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(f.current->text(), QStringLiteral("4/5"));
    QCOMPARE(f.Shown(), Slice(f.Order(), 4, 10));
    QCOMPARE(f.strip->GetButtonText(f.strip->GetCurIndex()), QStringLiteral("4"));
}

void tst_MultiPageTreeView::shouldKeepCurrentPageWithinShrunkPages_data()
{
    QTest::addColumn<bool>("removeRows");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("rowsPerPage");

    QTest::newRow("rows removed") << true << QStringLiteral("2/2") << 10;
    QTest::newRow("tree made taller") << false << QStringLiteral("2/2") << 25;
}

void tst_MultiPageTreeView::shouldKeepCurrentPageWithinShrunkPages()
{
    QFETCH(bool, removeRows);
    QFETCH(QString, label);
    QFETCH(int, rowsPerPage);

    // Given the last of 5 pages
    Paged f(50);
    f.view->SetModel(&f.model);
    f.SetRowsPerPage(10);
    PagerStrip::Click(f.strip, 4);
    QCOMPARE(f.current->text(), QStringLiteral("5/5"));

    // When only 2 pages are left
    if (removeRows)
        f.model.removeRows(20, 30);
    else
        f.SetRowsPerPage(25);

    // Then the view shows the new last page
    QTRY_COMPARE(f.current->text(), label);
    QCOMPARE(f.Shown(), Slice(f.Order(), 2, rowsPerPage));
    QCOMPARE(f.strip->GetButtonText(f.strip->GetCurIndex()), QStringLiteral("2"));
    QCOMPARE(f.total->text(), QString::number(f.model.rowCount()));

    // And all rows gone leave page 1 of none
    f.model.removeRows(0, f.model.rowCount());
    QTRY_COMPARE(f.current->text(), QStringLiteral("1/0"));
    QCOMPARE(f.total->text(), QStringLiteral("0"));
}

void tst_MultiPageTreeView::shouldRepageOnceAndCountAddedRows()
{
    // Given 5 pages of 10
    Paged f(50);
    f.view->SetModel(&f.model);
    f.SetRowsPerPage(10);
    QSignalSpy echo(f.pager, &CPagerCtrl::SignalForceChangePage);

    // When 10 rows are appended one by one
    f.AppendRows(10);

    // Then, once the changes are done, the view pages once and counts them
    QCOMPARE(f.total->text(), QStringLiteral("50"));
    QTRY_COMPARE(f.total->text(), QStringLiteral("60"));
    QCOMPARE(echo.count(), 1);
    QCOMPARE(f.current->text(), QStringLiteral("1/6"));
    QCOMPARE(f.TagOf(QStringLiteral("Row0059")), Tag(6));
    PagerStrip::Click(f.strip, 5);
    QCOMPARE(f.Shown(), Slice(f.Order(), 6, 10));
}

void tst_MultiPageTreeView::shouldDoNothingWhenTreeIsTooLowForARow()
{
    // Given rows higher than the tree
    Paged f(5, 2000);
    f.view->SetSortingEnabled(true, Qt::DisplayRole);
    QSignalSpy echo(f.pager, &CPagerCtrl::SignalForceChangePage);

    // When the model is set (sorting pages at once), then the tree is resized
    f.view->SetModel(&f.model);
    f.view->resize(f.view->width(), f.view->height() + 10);

    // Then nothing is tagged or paged: all rows stay shown
    QCOMPARE(f.Shown(), f.Order());
    QCOMPARE(f.TagOf(QStringLiteral("Row0000")), QString());
    QCOMPARE(f.current->text(), QStringLiteral("1/1"));
    QCOMPARE(echo.count(), 0);
}

void tst_MultiPageTreeView::shouldSignalAndSortOncePerSortingCall_data()
{
    QTest::addColumn<int>("calls");
    QTest::newRow("one call") << 1;
    QTest::newRow("two calls") << 2;
}

void tst_MultiPageTreeView::shouldSignalAndSortOncePerSortingCall()
{
    QFETCH(int, calls);

    Paged f(30);
    f.view->SetModel(&f.model);
    f.SetRowsPerPage(10);
    for (int i = 0; i < calls; ++i)
        f.view->SetSortingEnabled(true, Qt::DisplayRole);
    QSignalSpy clicked(f.view, &CMultiPageTreeView::SignalTableHeaderClicked);
    QSignalSpy echo(f.pager, &CPagerCtrl::SignalForceChangePage);

    f.ClickHeader(1);

    QTRY_COMPARE(clicked.count(), calls);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(echo.count(), calls);
    const QStringList order = f.Order();
    QCOMPARE(f.Shown(), Slice(order, 1, 10));
    // The host's model is sorted too, in the header's order
    QCOMPARE(f.model.index(0, 0).data().toString(), order.first());
}

void tst_MultiPageTreeView::shouldIgnoreSortNotSentByHeader()
{
    Paged f(30);
    f.view->SetModel(&f.model);
    f.SetRowsPerPage(10);
    f.view->SetSortingEnabled(true, Qt::DisplayRole);
    QSignalSpy clicked(f.view, &CMultiPageTreeView::SignalTableHeaderClicked);
    const QStringList before = f.Shown();

    f.view->OnSortTable(1);

    QCOMPARE(clicked.count(), 0);
    QCOMPARE(f.Shown(), before);
}

void tst_MultiPageTreeView::shouldIgnorePagesOutsideRange_data()
{
    QTest::addColumn<uint>("page");
    QTest::newRow("0") << 0u;
    QTest::newRow("count + 1") << 4u;
    QTest::newRow("UINT_MAX") << std::numeric_limits<uint>::max();
    QTest::newRow("INT_MAX + 1") << uint(INT_MAX) + 1u;
}

void tst_MultiPageTreeView::shouldIgnorePagesOutsideRange()
{
    QFETCH(uint, page);

    Paged f(30);
    f.view->OnGotoPage(2); // before any model: no pages
    f.view->SetModel(&f.model);
    f.SetRowsPerPage(10);
    QCOMPARE(f.current->text(), QStringLiteral("1/3"));

    f.view->OnGotoPage(page);

    QCOMPARE(f.current->text(), QStringLiteral("1/3"));
    QCOMPARE(f.Shown(), Slice(f.Order(), 1, 10));
}

QTEST_MAIN(tst_MultiPageTreeView)

#include "tst_MultiPageTreeView.moc"
