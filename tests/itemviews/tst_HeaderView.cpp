/*
 * Drives the header view through a real item model and simulated mouse clicks, then compares model
 * data, emitted signals and painted pixels with expected values. A fixture puts the header into a
 * tree view over a standard item model whose rows carry check states in the first column; header
 * data roles in the same model switch the header's box, filter button and widths on. Most tests
 * fill the model, attach signal spies, and then click or change rows. Order matters: rows go in
 * before header data, spies come after the filling, and geometry is read once the window is
 * exposed. The reading direction is shared by the whole process and is reset after each test.
 */
#include "itemviews/HeaderView.h"

#include "HeaderBoxRect.h"
#include "ItemModelFill.h"
#include "Widgets/ArbaricSetting.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTreeView>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Row states of the first column; -1 is a row without a check state.
using RowStates = QList<int>;

// Header data role that holds how many checked rows already count as all of them. With rows 2, 2,
// 1 and the value 2 the header is expected to be checked; without the value it is partially
// checked.
constexpr int kCountedAsAllRole = Qt::UserRole + 1;
// Width and height of the filter button in pixels. The click positions, the sampled pixel and the
// test icons are derived from it.
constexpr int kFilterSize = 24;

// Names the signal from which the last test deletes the window. It travels through the data table
// as an int and is cast back in the switch.
enum Signal { HeadClicked, CheckStateChanged, FilterClicked };

// The header exposes its size rule to the tests.
class TestHeader : public CHeaderView
{
public:
    using CHeaderView::CHeaderView;
    using CHeaderView::sectionSizeFromContents;
};

// A tree view over a model, its header replaced as the library's views do it.
struct HeaderFixture {
    // The header is created as a child of the view and handed over by setHeader, so the view owns
    // it. The model is set afterwards on the view, which passes it on to the header.
    HeaderFixture()
    {
        view->setUniformRowHeights(false);
        header = new TestHeader(Qt::Horizontal, view);
        view->setHeader(header);
        // As the library's views set up their header: the tree view made it unclickable.
        header->setSectionsClickable(true);
        header->setSectionsMovable(false);
        view->setModel(&model);
        view->resize(400, 300);
    }
    // Runs before the members are destroyed, so the view goes while the model still exists. If a
    // slot has already deleted the view, the QPointer yields null and the delete does nothing.
    ~HeaderFixture() { delete view.data(); }

    // Returns false if the window is not exposed in time, so callers wrap it in QVERIFY. Clicks
    // and grabs rely on the layout that exists from then on.
    bool Show()
    {
        view->show();
        return QTest::qWaitForWindowExposed(view);
    }

    // Rows first, then two header sections: rows filled later would update the header state.
    void Fill(const RowStates& states, const QVariant& headerState = QVariant(), bool checkable = true)
    {
        // A row of -1 is first created as unchecked, because -1 is no valid Qt::CheckState, and
        // loses its state again in the loop below. For example 2, -1 is filled as 2, 0 and then
        // the role of the second row is cleared.
        QList<Qt::CheckState> withState;
        for (int state : states)
            withState << Qt::CheckState(qMax(state, 0));
        ItemModelFill::Checkable(model, withState);
        for (int row = 0; row < states.size(); ++row) {
            if (states.at(row) < 0)
                model.item(row)->setData(QVariant(), Qt::CheckStateRole);
        }
        // The standard item model refuses header data for a section beyond its column count, so
        // the columns must exist first. This matters most when there are no rows.
        model.setColumnCount(2);
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
        model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Address"));
        // Without a header state the role stays unset, which makes the section one without a box
        // even though the checkable flag below is true by default.
        if (headerState.isValid())
            model.setHeaderData(0, Qt::Horizontal, headerState, Qt::CheckStateRole);
        model.setHeaderData(0, Qt::Horizontal, checkable, CItemDataRole::HeaderCheckableRole);
    }

    // A missing state reads as 0, the same as Qt::Unchecked.
    int HeaderState() const { return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }

    // Reads the first column back as numbers. A row without a state comes out as 0, not -1, so 2,
    // -1 would read as 2, 0; expected lists have to allow for that.
    RowStates States() const
    {
        RowStates states;
        for (int row = 0; row < model.rowCount(); ++row)
            states << model.item(row)->data(Qt::CheckStateRole).toInt();
        return states;
    }

    QRect CheckBoxRect(int section) const { return HeaderBoxRect(header, section); }

    // The position is in viewport coordinates, since a scroll area receives its mouse events on
    // the viewport and not on the header widget itself.
    void Click(const QPoint& pos) { QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pos); }

    // Declaration order counts here: the tester is built on the model and must be destroyed before
    // it. In fatal mode the tester aborts the run as soon as the model breaks a rule of the item
    // model interface.
    QStandardItemModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    // A slot may delete the view.
    QPointer<QTreeView> view = new QTreeView;
    // Owned by the view and not tracked, so it dangles once the view is deleted. A test that lets
    // a slot delete the view has to hold its own QPointer.
    TestHeader* header = nullptr;
};

// A plain one-colour picture lets a single sampled pixel tell which of several icons was painted.
QIcon Filled(const QColor& colour)
{
    QPixmap pixmap(kFilterSize, kFilterSize);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The bounding box of the pixels in which two pictures of one size differ.
QRect Difference(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle, and uniting that with a pixel's rectangle gives the pixel's
    // rectangle. The result is therefore empty exactly when no pixel differs.
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the test of the same name, which then runs once per table row.
class tst_HeaderView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldDeriveHeaderStateFromRows_data();
    void shouldDeriveHeaderStateFromRows();
    void shouldFollowRowChangesOfTheModel();
    void shouldWriteHeaderStateWithModelSignalsBlocked();
    void shouldApplyHeaderWidthsAndLeaveTheOldModel();

    void shouldHandleClickOnHeaderBox_data();
    void shouldHandleClickOnHeaderBox();
    void shouldLeaveClickBesideTheBoxToTheBase();
    void shouldStopCheckingRowsOfADeletedModel();

    void shouldReportFilterButtonUnderCursor_data();
    void shouldReportFilterButtonUnderCursor();
    void shouldPaintFilterPictureOfItsState();
    void shouldPaintCheckBoxAndLabelApart();

    void shouldSizeSectionWithoutHintedWidth_data();
    void shouldSizeSectionWithoutHintedWidth();
    void shouldResizeOnDoubleClick_data();
    void shouldResizeOnDoubleClick();

    void shouldSurviveDeletionFromItsSignals_data();
    void shouldSurviveDeletionFromItsSignals();
};

void tst_HeaderView::initTestCase()
{
    // A signal spy stores arguments as variants, so their types must be known to the meta-type
    // system: the check state for the header's own signals, the orientation for headerDataChanged.
    qRegisterMetaType<Qt::CheckState>();
    qRegisterMetaType<Qt::Orientation>();
}

void tst_HeaderView::cleanup()
{
    // The setting belongs to a singleton and would leak into later tests. Resetting it here also
    // covers a test that fails, because a failed check returns from the test function early.
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::LeftToRight);
}

void tst_HeaderView::shouldDeriveHeaderStateFromRows_data()
{
    // The expected state is unchecked for no rows, checked when the checked rows reach the row
    // count or the given count, and partially checked for a mixture. A row without a state is not
    // the same as an unchecked one: 0, 0 gives unchecked, but 0, -1 gives partially checked.
    QTest::addColumn<RowStates>("rows");
    QTest::addColumn<QVariant>("countedAsAll");
    QTest::addColumn<int>("expected");
    QTest::newRow("no rows") << RowStates{} << QVariant() << int(Qt::Unchecked);
    QTest::newRow("no rows, 0 counted as all") << RowStates{} << QVariant(0) << int(Qt::Unchecked);
    QTest::newRow("all checked") << RowStates{2, 2, 2} << QVariant() << int(Qt::Checked);
    QTest::newRow("all unchecked") << RowStates{0, 0} << QVariant() << int(Qt::Unchecked);
    QTest::newRow("checked and unchecked") << RowStates{2, 0} << QVariant() << int(Qt::PartiallyChecked);
    QTest::newRow("two checked, one partially") << RowStates{2, 2, 1} << QVariant() << int(Qt::PartiallyChecked);
    QTest::newRow("two checked, one partially, 2 counted as all")
        << RowStates{2, 2, 1} << QVariant(2) << int(Qt::Checked);
    QTest::newRow("one checked, 2 counted as all") << RowStates{2, 0, 0} << QVariant(2) << int(Qt::PartiallyChecked);
    QTest::newRow("counted as all given as text") << RowStates{2, 0} << QVariant(QStringLiteral("1")) << int(Qt::Checked);
    QTest::newRow("checked and no state") << RowStates{2, -1} << QVariant() << int(Qt::PartiallyChecked);
    QTest::newRow("unchecked and no state") << RowStates{0, -1} << QVariant() << int(Qt::PartiallyChecked);
    QTest::newRow("no states at all") << RowStates{-1, -1} << QVariant() << int(Qt::PartiallyChecked);
}

void tst_HeaderView::shouldDeriveHeaderStateFromRows()
{
    QFETCH(RowStates, rows);
    QFETCH(QVariant, countedAsAll);
    QFETCH(int, expected);
    // Given a header state other than the expected one
    HeaderFixture fixture;
    // The start value has to differ from the expected one, or no change would be reported and the
    // count of one below could not hold. Expecting checked starts from unchecked; the other two
    // start from checked.
    const int initial = expected == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    fixture.Fill(rows, initial);
    if (countedAsAll.isValid())
        fixture.model.setHeaderData(0, Qt::Horizontal, countedAsAll, kCountedAsAllRole);
    // Attached after the filling, so that just the recomputation is counted.
    QSignalSpy changed(fixture.header, &CHeaderView::SignalCheckStateChanged);
    // When the header recomputes its state
    QVERIFY(QMetaObject::invokeMethod(fixture.header, "OnUpdateCheckState"));
    // Then it is written to the model and reported once; a second run finds nothing to change
    QCOMPARE(fixture.HeaderState(), expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Qt::CheckState>(), Qt::CheckState(expected));
    // The slot is invoked by name, which returns false if the header has no such slot. Header and
    // test share a thread, so the call is direct and the result can be checked on the next line.
    QVERIFY(QMetaObject::invokeMethod(fixture.header, "OnUpdateCheckState"));
    QCOMPARE(changed.count(), 1);
}

void tst_HeaderView::shouldFollowRowChangesOfTheModel()
{
    HeaderFixture fixture;
    // The first column runs through these states: 2, 2 is checked; 2, 0 is partial; 0 after the
    // removal is unchecked; 0, 2 after the append is partial.
    fixture.Fill({2, 2}, Qt::Checked);
    QSignalSpy changed(fixture.header, &CHeaderView::SignalCheckStateChanged);

    // A row unchecked by anyone
    fixture.model.item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(fixture.HeaderState(), int(Qt::PartiallyChecked));
    // A checked row removed
    fixture.model.removeRow(0);
    QCOMPARE(fixture.HeaderState(), int(Qt::Unchecked));
    // A checked row inserted
    auto* item = new QStandardItem(QStringLiteral("new"));
    item->setCheckState(Qt::Checked);
    fixture.model.appendRow(item);
    QCOMPARE(fixture.HeaderState(), int(Qt::PartiallyChecked));
    // A row's state taken away while the signals of the model are off is found by the next change
    // that carries a check state, in whatever column
    fixture.model.blockSignals(true);
    // With signals blocked the rows become 2, 2 unnoticed, so the header still says partially
    // checked until something makes it count again.
    fixture.model.item(0)->setCheckState(Qt::Checked);
    fixture.model.blockSignals(false);
    auto* second = new QStandardItem(QStringLiteral("second column"));
    fixture.model.setItem(0, 1, second);
    // Still the three reports from above: putting in an item without a check state did not trigger
    // a recount.
    QCOMPARE(changed.count(), 3);
    // The second column does not enter the count itself. Its change merely makes the header count
    // the first column again, which now holds 2, 2.
    second->setCheckState(Qt::Checked);
    QCOMPARE(fixture.HeaderState(), int(Qt::Checked));
    // A change without a check state is not followed
    fixture.model.blockSignals(true);
    fixture.model.item(0)->setCheckState(Qt::Unchecked);
    fixture.model.blockSignals(false);
    // Clearing the state is a change too, but the item has none afterwards, so it does not trigger
    // a recount. The rows are 0, 2 at this point, and a recount would have turned the header
    // partially checked.
    second->setData(QVariant(), Qt::CheckStateRole);
    second->setText(QStringLiteral("renamed"));
    QCOMPARE(fixture.HeaderState(), int(Qt::Checked));

    // Four reports for the whole test: the two unnoticed row changes and the rename added none of
    // their own.
    const QList<int> expected{Qt::PartiallyChecked, Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked};
    QList<int> reported;
    for (const QList<QVariant>& arguments : qAsConst(changed))
        reported << arguments.at(0).toInt();
    QCOMPARE(reported, expected);
}

void tst_HeaderView::shouldWriteHeaderStateWithModelSignalsBlocked()
{
    // Given a second view on the same model
    HeaderFixture fixture;
    fixture.Fill({2, 2}, Qt::Checked);
    QTreeView other;
    other.setModel(&fixture.model);
    // Must come after the filling, whose own setHeaderData calls announce header changes.
    QSignalSpy headerData(&fixture.model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy changed(fixture.header, &CHeaderView::SignalCheckStateChanged);
    // When a row change moves the header state
    fixture.model.item(0)->setCheckState(Qt::Unchecked);
    // Then the state is written, but the model announces no header change to its views
    QCOMPARE(changed.count(), 1);
    // Read straight from the model, because no signal would tell that the value has arrived there.
    QCOMPARE(fixture.HeaderState(), int(Qt::PartiallyChecked));
    QCOMPARE(headerData.count(), 0);
    // The blocking has to end with the write; if it stayed on, the views would miss later row
    // changes.
    QVERIFY(!fixture.model.signalsBlocked());
}

void tst_HeaderView::shouldApplyHeaderWidthsAndLeaveTheOldModel()
{
    // Given a model with widths in its header data, one of them not a whole number
    HeaderFixture fixture;
    fixture.Fill({2, 2}, Qt::Checked);
    QStandardItemModel next;
    // The only row is checked while the header state set below is unchecked. If attaching the
    // model computed the state, the header would turn checked, and the test would notice.
    ItemModelFill::Checkable(next, {Qt::Checked});
    next.setColumnCount(3);
    // Widths may come as a floating-point number or as text: 150.0 must give 150 and "70" must
    // give 70. Section 1 gets no width and has to keep the default size.
    next.setHeaderData(0, Qt::Horizontal, 150.0, CItemDataRole::HeaderWidthRole);
    next.setHeaderData(2, Qt::Horizontal, QStringLiteral("70"), CItemDataRole::HeaderWidthRole);
    next.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    const int defaultWidth = fixture.header->defaultSectionSize();
    // When it replaces the first model
    fixture.view->setModel(&next);
    // Then the widths are applied, the other sections keep theirs, and no state is computed yet
    QCOMPARE(fixture.header->sectionSize(0), 150);
    QCOMPARE(fixture.header->sectionSize(1), defaultWidth);
    QCOMPARE(fixture.header->sectionSize(2), 70);
    QCOMPARE(next.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The old model is no longer followed, the new one is
    QSignalSpy changed(fixture.header, &CHeaderView::SignalCheckStateChanged);
    // The old model's rows become 0, 2. A header still connected to it would write partially
    // checked there, so the unchanged checked state shows that the connection is gone.
    fixture.model.item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(fixture.HeaderState(), int(Qt::Checked));
    QCOMPARE(changed.count(), 0);
    // The new rows are one checked and one without a state, which counts as a mixture; hence the
    // single report of partially checked.
    next.appendRow(new QStandardItem(QStringLiteral("no state")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(next.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    // Setting the same model again changes nothing
    fixture.header->resizeSection(0, 90);
    // If the header took this for a new model, it would apply the stored width again and section 0
    // would jump from 90 back to 150.
    fixture.header->setModel(&next);
    QCOMPARE(fixture.header->sectionSize(0), 90);
}

void tst_HeaderView::shouldHandleClickOnHeaderBox_data()
{
    // A checked header asks for unchecked; a partially checked or unchecked one asks for checked.
    // With automatic change on, the rows follow and the header state is derived from them, so an
    // empty model stays unchecked although checked was requested. With it off, the request is
    // signalled and the rows stay as they are.
    QTest::addColumn<RowStates>("rows");
    QTest::addColumn<int>("headerState");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("autoChange");
    QTest::addColumn<int>("requested"); // -1: no SignalHeadClicked
    QTest::addColumn<RowStates>("rowsAfter");
    QTest::addColumn<int>("headerAfter");
    QTest::newRow("checked: unchecks every row")
        << RowStates{2, 2, 2} << int(Qt::Checked) << true << true << int(Qt::Unchecked) << RowStates{0, 0, 0}
        << int(Qt::Unchecked);
    QTest::newRow("partially checked: checks every row")
        << RowStates{2, 0, 1} << int(Qt::PartiallyChecked) << true << true << int(Qt::Checked)
        << RowStates{2, 2, 2} << int(Qt::Checked);
    QTest::newRow("unchecked: checks every row")
        << RowStates{0, 0} << int(Qt::Unchecked) << true << true << int(Qt::Checked) << RowStates{2, 2}
        << int(Qt::Checked);
    QTest::newRow("rows without state get one")
        << RowStates{-1, 0} << int(Qt::PartiallyChecked) << true << true << int(Qt::Checked) << RowStates{2, 2}
        << int(Qt::Checked);
    QTest::newRow("no rows") << RowStates{} << int(Qt::Unchecked) << true << true << int(Qt::Checked)
                             << RowStates{} << int(Qt::Unchecked);
    QTest::newRow("auto change off: asks only")
        << RowStates{2, 2} << int(Qt::Checked) << true << false << int(Qt::Unchecked) << RowStates{2, 2}
        << int(Qt::Checked);
    QTest::newRow("auto change off, partially checked")
        << RowStates{2, 0} << int(Qt::PartiallyChecked) << true << false << int(Qt::Checked) << RowStates{2, 0}
        << int(Qt::PartiallyChecked);
    QTest::newRow("not checkable: a section click")
        << RowStates{2, 0} << int(Qt::PartiallyChecked) << false << true << -1 << RowStates{2, 0}
        << int(Qt::PartiallyChecked);
}

void tst_HeaderView::shouldHandleClickOnHeaderBox()
{
    QFETCH(RowStates, rows);
    QFETCH(int, headerState);
    QFETCH(bool, checkable);
    QFETCH(bool, autoChange);
    QFETCH(int, requested);
    QFETCH(RowStates, rowsAfter);
    QFETCH(int, headerAfter);
    // Given a shown view sorted by the second column
    HeaderFixture fixture;
    fixture.Fill(rows, headerState, checkable);
    fixture.header->SetAutoChangeCheckbox(autoChange);
    // The indicator starts on section 1 so that a click reaching the base class becomes visible:
    // the base would move it to section 0.
    fixture.header->setSortIndicatorShown(true);
    fixture.header->setSortIndicator(1, Qt::AscendingOrder);
    QVERIFY(fixture.Show());
    QSignalSpy headClicked(fixture.header, &CHeaderView::SignalHeadClicked);
    QSignalSpy stateChanged(fixture.header, &CHeaderView::SignalCheckStateChanged);
    QSignalSpy sectionClicked(fixture.header, &QHeaderView::sectionClicked);
    QSignalSpy dataChanged(&fixture.model, &QAbstractItemModel::dataChanged);
    // When the user clicks the header box
    const QRect box = fixture.CheckBoxRect(0);
    // An empty rectangle would give a meaningless click position, so the test stops here if no box
    // was found.
    QVERIFY(!box.isEmpty());
    fixture.Click(box.center());
    // Then
    QCOMPARE(fixture.States(), rowsAfter);
    QCOMPARE(fixture.HeaderState(), headerAfter);
    // Checking every row must give one report at most. Rows 0, 0 pass through 2, 0 on their way to
    // 2, 2, yet that partial state must not be reported; just the final checked state is.
    QCOMPARE(stateChanged.count(), headerAfter == headerState ? 0 : 1);
    // When the section is not checkable, the click belongs to the base class, which reports the
    // section click and moves the sort indicator to section 0.
    if (requested < 0) {
        QCOMPARE(headClicked.count(), 0);
        QCOMPARE(sectionClicked.count(), 1);
        QCOMPARE(fixture.header->sortIndicatorSection(), 0);
        return;
    }
    QCOMPARE(headClicked.count(), 1);
    QCOMPARE(headClicked.at(0).at(0).value<Qt::CheckState>(), Qt::CheckState(requested));
    QCOMPARE(sectionClicked.count(), 0);
    QCOMPARE(fixture.header->sortIndicatorSection(), 1);
    QCOMPARE(fixture.header->sortIndicatorOrder(), Qt::AscendingOrder);
    // Every row that changes reaches the views and proxies as it changes, once
    QSet<int> changed;
    // Collects the rows whose state should really change. For 2, 0, 1 becoming 2, 2, 2 these are
    // rows 1 and 2; row 0 is already checked and must not be announced.
    for (int row = 0; row < rows.size(); ++row) {
        if (autoChange && rows.at(row) != rowsAfter.at(row))
            changed << row;
    }
    QSet<int> announced;
    for (const QList<QVariant>& change : qAsConst(dataChanged)) {
        const QModelIndex index = change.at(0).toModelIndex();
        // Each announcement has to cover a single cell and name the check state as its one role,
        // so a range over several rows would fail here.
        QCOMPARE(change.at(1).toModelIndex(), index);
        QCOMPARE(index.column(), 0);
        QCOMPARE(change.at(2).value<QVector<int>>(), QVector<int>{Qt::CheckStateRole});
        announced << index.row();
    }
    // The set drops duplicates, so both checks are needed: equal counts rule out a row announced
    // twice, and equal sets prove that the right rows were announced.
    QCOMPARE(dataChanged.count(), changed.size());
    QCOMPARE(announced, changed);
}

void tst_HeaderView::shouldStopCheckingRowsOfADeletedModel()
{
    // Given a header box over unchecked rows of a model that a host deletes on its first change
    auto* model = new QStandardItemModel;
    // Three rows are needed so that two are still waiting when the first change deletes the model.
    ItemModelFill::Checkable(*model, {Qt::Unchecked, Qt::Unchecked, Qt::Unchecked});
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
    model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    model->setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderCheckableRole);
    QPointer<QStandardItemModel> guard(model);
    CHeaderView header(Qt::Horizontal);
    header.setModel(model);
    header.resize(300, 30);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    QObject context;
    // Runs inside the header's own pass over the rows, so the model is gone before the call that
    // changed the first row has returned to the header.
    connect(model, &QAbstractItemModel::dataChanged, &context, [model] { delete model; });
    // When the user clicks the box
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, HeaderBoxRect(&header, 0).center());
    // Then the check-all stops with the model, and the header lives on without one
    QVERIFY(!guard);
    // When its model is destroyed, a Qt item view falls back to an internal empty model, and
    // model() reports that as null.
    QVERIFY(!header.model());
}

void tst_HeaderView::shouldLeaveClickBesideTheBoxToTheBase()
{
    HeaderFixture fixture;
    fixture.Fill({2, 2}, Qt::Checked);
    fixture.header->setSortIndicatorShown(true);
    fixture.header->setSortIndicator(1, Qt::AscendingOrder);
    QVERIFY(fixture.Show());
    QSignalSpy headClicked(fixture.header, &CHeaderView::SignalHeadClicked);
    QSignalSpy sectionClicked(fixture.header, &QHeaderView::sectionClicked);
    // A click on the label of the check-box section
    const QRect box = fixture.CheckBoxRect(0);
    // Half the section width lies on the label, beyond the box at the left edge, while the height
    // is that of the box. Only the horizontal position decides here.
    fixture.Click(QPoint(fixture.header->sectionSize(0) / 2, box.center().y()));
    QCOMPARE(headClicked.count(), 0);
    QCOMPARE(sectionClicked.count(), 1);
    QCOMPARE(sectionClicked.at(0).at(0).toInt(), 0);
    QCOMPARE(fixture.header->sortIndicatorSection(), 0);
    // A click at the same place of a section without a check state
    const QPoint sameSpot = box.center() + QPoint(fixture.header->sectionViewportPosition(1), 0);
    // The same offset from the section's left edge as the box centre, one section further on. It
    // must act as a plain section click, because that section has no state to toggle.
    fixture.Click(sameSpot);
    QCOMPARE(headClicked.count(), 0);
    QCOMPARE(sectionClicked.count(), 2);
    QCOMPARE(sectionClicked.at(1).at(0).toInt(), 1);
    QCOMPARE(fixture.States(), (RowStates{2, 2}));
}

void tst_HeaderView::shouldReportFilterButtonUnderCursor_data()
{
    // The button is 24 pixels square and centred vertically: (30 - 24) / 2 = 3, so it covers y 3
    // to 26. Left to right it ends one pixel before the last column, giving x 275 to 298; right to
    // left it starts at the section's left edge, giving x 200 to 223. The rows probe both corners
    // and the pixels just outside.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("reported");
    const int ltr = ArbaricSetting::LeftToRight;
    const int rtl = ArbaricSetting::RightToLeft;
    // The second section spans x 200 to 299 of a 30-pixel-high header.
    QTest::newRow("left to right, top left") << ltr << QPoint(275, 3) << true;
    QTest::newRow("left to right, bottom right") << ltr << QPoint(298, 26) << true;
    QTest::newRow("left to right, left of it") << ltr << QPoint(274, 15) << false;
    QTest::newRow("left to right, last column of the section") << ltr << QPoint(299, 15) << false;
    QTest::newRow("left to right, above it") << ltr << QPoint(285, 2) << false;
    QTest::newRow("left to right, below it") << ltr << QPoint(285, 27) << false;
    QTest::newRow("left to right, at the section start") << ltr << QPoint(210, 15) << false;
    QTest::newRow("right to left, top left") << rtl << QPoint(200, 3) << true;
    QTest::newRow("right to left, bottom right") << rtl << QPoint(223, 26) << true;
    QTest::newRow("right to left, right of it") << rtl << QPoint(224, 15) << false;
    QTest::newRow("right to left, at the section end") << rtl << QPoint(290, 15) << false;
}

void tst_HeaderView::shouldReportFilterButtonUnderCursor()
{
    QFETCH(int, direction);
    QFETCH(QPoint, cursor);
    QFETCH(bool, reported);
    // Given a filter button in a 100-pixel section at x 200 of a 30-pixel-high header
    ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::ReadDirection(direction));
    HeaderFixture fixture;
    // No header state is given, so the first section has no check box.
    fixture.Fill({2});
    // The third section gives the sort indicator a place away from the button, so a section click
    // on the button would show as a move.
    fixture.model.setColumnCount(3);
    for (int section = 0; section < 3; ++section)
        fixture.model.setHeaderData(section, Qt::Horizontal, QSize(100, 30), Qt::SizeHintRole);
    fixture.model.setHeaderData(1, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
    fixture.header->resizeSection(0, 200);
    fixture.header->resizeSection(1, 100);
    fixture.header->setSortIndicatorShown(true);
    fixture.header->setSortIndicator(2, Qt::AscendingOrder);
    QVERIFY(fixture.Show());
    // The table's coordinates hold just for this geometry, so these two checks fail first if a
    // style or layout gives another height or position.
    QCOMPARE(fixture.header->viewport()->height(), 30);
    QCOMPARE(fixture.header->sectionViewportPosition(1), 200);
    QSignalSpy filterClicked(fixture.header, &CHeaderView::SignalFilterClicked);
    QSignalSpy sectionClicked(fixture.header, &QHeaderView::sectionClicked);
    // When the user clicks there (the header reads the real cursor)
    QCursor::setPos(fixture.header->viewport()->mapToGlobal(cursor));
    fixture.Click(cursor);
    // Then the button reports the section's corner instead of a section click
    QCOMPARE(filterClicked.count(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(sectionClicked.count(), 0);
        QCOMPARE(fixture.header->sortIndicatorSection(), 2);
        // The reported point is the upper corner of the section on the button's side: the left
        // edge at 200 for right to left, otherwise the last column, 200 + 100 - 1 = 299.
        const QPoint corner(direction == ArbaricSetting::RightToLeft ? 200 : 299, 0);
        QCOMPARE(filterClicked.at(0).at(0).toInt(), 1);
        // The expected point adds the header's place within the view, since the corner is relative
        // to the header and the view has a frame of its own.
        QCOMPARE(filterClicked.at(0).at(1).toPoint(),
                 fixture.view->mapToGlobal(fixture.header->geometry().topLeft() + corner));
    }
}

void tst_HeaderView::shouldPaintFilterPictureOfItsState()
{
    // Given a filter button with three pictures in the second section
    HeaderFixture fixture;
    fixture.Fill({2});
    fixture.model.setHeaderData(1, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
    fixture.model.setHeaderData(1, Qt::Horizontal, QSize(100, 30), Qt::SizeHintRole);
    fixture.header->SetFilterNormalPix(Filled(Qt::red));
    fixture.header->SetFilterHoverPix(Filled(Qt::green));
    fixture.header->SetFilterPressedPix(Filled(Qt::blue));
    QCOMPARE(fixture.header->GetFilterHoverPix().pixmap(kFilterSize).toImage().pixelColor(0, 0), QColor(Qt::green));
    fixture.header->resizeSection(0, 200);
    QVERIFY(fixture.Show());
    QWidget* viewport = fixture.header->viewport();
    const QRect section(200, 0, fixture.header->sectionSize(1), viewport->height());
    // The middle of the button. For a section 100 pixels wide that is x 299 - 12 = 287, well
    // inside the range 275 to 298.
    const QPoint button(section.right() - kFilterSize / 2, section.center().y());
    // Grabbing renders the header at the time of the call, so each check sees the current hover
    // and press state without waiting for a paint event.
    const auto colourAtButton = [&] { return QColor(fixture.header->grab().toImage().pixel(button)); };

    // Moves the real cursor over the first section, so that its position from an earlier test
    // cannot make the button look hovered.
    QCursor::setPos(viewport->mapToGlobal(QPoint(100, 5)));
    QCOMPARE(colourAtButton(), QColor(Qt::red));
    // The cursor over the button of the hovered section
    QTest::mouseMove(viewport, button);
    QCOMPARE(colourAtButton(), QColor(Qt::green));
    // Pressed
    QTest::mousePress(viewport, Qt::LeftButton, {}, button);
    QCOMPARE(colourAtButton(), QColor(Qt::blue));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, button);
    // Beside the button in the same section: normal again
    QTest::mouseMove(viewport, QPoint(section.left() + 10, button.y()));
    QCOMPARE(colourAtButton(), QColor(Qt::red));
}

void tst_HeaderView::shouldPaintCheckBoxAndLabelApart()
{
    // Given a check-box section 200 pixels wide with a label, and one beside it with a filter
    HeaderFixture fixture;
    fixture.Fill({2}, Qt::Checked);
    // The section has both a check state and a filter flag. The red picture exists to be missed:
    // the box is expected to win when the section is painted.
    fixture.model.setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
    fixture.header->SetFilterNormalPix(Filled(Qt::red));
    fixture.header->resizeSection(0, 200);
    QVERIFY(fixture.Show());
    const QImage checked = fixture.header->grab().toImage();
    const int height = fixture.header->viewport()->height();

    // The state shows inside the box only
    fixture.model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    const QImage unchecked = fixture.header->grab().toImage();
    // The two pictures differ in nothing but the state, so the changed pixels outline what the
    // state draws. Empty would mean that the state is not painted at all.
    const QRect stateDrawn = Difference(checked, unchecked);
    QVERIFY(!stateDrawn.isEmpty());
    QVERIFY2(fixture.CheckBoxRect(0).contains(stateDrawn), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(stateDrawn.x())
                                                                          .arg(stateDrawn.y())
                                                                          .arg(stateDrawn.width())
                                                                          .arg(stateDrawn.height())));
    // The label from 39 pixels after the section's left edge to 15 before its right edge
    fixture.model.setHeaderData(0, Qt::Horizontal, QString());
    const QImage unlabelled = fixture.header->grab().toImage();
    const QRect labelDrawn = Difference(unchecked, unlabelled);
    QVERIFY(!labelDrawn.isEmpty());
    // The width 200 - 30 - 24 = 146 makes the allowed band x 39 to 184, which leaves 15 columns up
    // to the right edge at 199.
    QVERIFY(QRect(39, 0, 200 - 30 - 24, height).contains(labelDrawn));
    // No filter button in a check-box section
    for (int x = 200 - kFilterSize; x < 200; ++x)
        QVERIFY(QColor(checked.pixel(x, height / 2)) != QColor(Qt::red));
}

void tst_HeaderView::shouldSizeSectionWithoutHintedWidth_data()
{
    // Only a negative width counts as missing. A width of 0 is a given one, so the hint 0 by 25
    // has to come back unchanged even with a check state.
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<bool>("checkState");
    QTest::addColumn<QFont>("font"); // a default font: the header's own
    QFont large;
    large.setPixelSize(22);
    QTest::newRow("no width") << QSize(-1, 30) << false << QFont();
    QTest::newRow("no width, check state") << QSize(-1, 30) << true << QFont();
    QTest::newRow("no width, own font") << QSize(-1, 40) << false << large;
    QTest::newRow("width given") << QSize(120, 30) << false << QFont();
    QTest::newRow("width given, check state") << QSize(0, 25) << true << QFont();
}

void tst_HeaderView::shouldSizeSectionWithoutHintedWidth()
{
    QFETCH(QSize, hint);
    QFETCH(bool, checkState);
    QFETCH(QFont, font);
    HeaderFixture fixture;
    fixture.Fill({2}, checkState ? QVariant(Qt::Checked) : QVariant());
    const QString text = QStringLiteral("Camera name");
    fixture.model.setHeaderData(0, Qt::Horizontal, text);
    fixture.model.setHeaderData(0, Qt::Horizontal, hint, Qt::SizeHintRole);
    // A default-constructed font in the table stands for no font role; the large one differs from
    // it by its pixel size.
    const bool ownFont = font != QFont();
    if (ownFont)
        fixture.model.setHeaderData(0, Qt::Horizontal, font, Qt::FontRole);
    // The width is measured in bold whatever weight the font has, so a regular font in the model
    // still yields a bold measurement.
    QFont bold = ownFont ? font : fixture.header->font();
    bold.setBold(true);
    // Text width plus 4, plus the style's header margin, plus 18 when there is a check state. A
    // text of 80 pixels with a margin of 4 would need 88, or 106 with a check state. Only the
    // width is replaced; the height always comes from the hint.
    const int width = QFontMetrics(bold).horizontalAdvance(text) + 4
        + fixture.header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, fixture.header)
        + (checkState ? 18 : 0);
    const QSize expected = hint.width() < 0 ? QSize(width, hint.height()) : hint;
    QCOMPARE(fixture.header->sectionSizeFromContents(0), expected);
}

void tst_HeaderView::shouldResizeOnDoubleClick_data()
{
    // Every expected 110 is the 80 pixels of the contents plus 30. With the header width enabled,
    // the size passed in does not count: 200 still gives 110, and without a stored width 150 does
    // too. Otherwise the passed size is used, as with 150, unless it is too small, as with 10 or
    // -5.
    QTest::addColumn<QVariant>("enabled");
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");
    // The contents need 80 pixels.
    QTest::newRow("header width below contents") << QVariant(true) << QVariant(20) << 200 << 110;
    QTest::newRow("header width above contents") << QVariant(true) << QVariant(300) << 50 << 300;
    QTest::newRow("header width disabled") << QVariant(false) << QVariant(300) << 150 << 150;
    QTest::newRow("no header width") << QVariant() << QVariant() << 150 << 150;
    QTest::newRow("size below contents") << QVariant() << QVariant() << 10 << 110;
    QTest::newRow("negative size") << QVariant() << QVariant() << -5 << 110;
    QTest::newRow("enabled without width") << QVariant(true) << QVariant() << 150 << 110;
}

void tst_HeaderView::shouldResizeOnDoubleClick()
{
    QFETCH(QVariant, enabled);
    QFETCH(QVariant, width);
    QFETCH(int, size);
    QFETCH(int, expected);
    HeaderFixture fixture;
    fixture.Fill({2});
    fixture.model.setHeaderData(1, Qt::Horizontal, QSize(80, 30), Qt::SizeHintRole);
    if (enabled.isValid())
        fixture.model.setHeaderData(1, Qt::Horizontal, enabled, CItemDataRole::DbclickWidthEnabledRole);
    if (width.isValid())
        fixture.model.setHeaderData(1, Qt::Horizontal, width, CItemDataRole::DbclickWidthRole);
    // Section 1 is the last one. A stretching last section takes the space left in the view, so
    // its size would not be the one requested.
    fixture.header->setStretchLastSection(false);
    fixture.header->OnDoubleClickToResize(1, size);
    QCOMPARE(fixture.header->sectionSize(1), expected);
    // Sections that do not exist are ignored
    fixture.header->OnDoubleClickToResize(-1, size);
    // With two sections, 2 is the first index past the end.
    fixture.header->OnDoubleClickToResize(2, size);
    fixture.header->OnDoubleClickToResize(INT_MAX, size);
    QCOMPARE(fixture.header->sectionSize(1), expected);
}

void tst_HeaderView::shouldSurviveDeletionFromItsSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("inView");
    // Both hosts combined with the three signals give six table rows, named for example "view from
    // head clicked".
    for (const bool inView : {false, true}) {
        const char* whom = inView ? "view" : "header window";
        QTest::addRow("%s from head clicked", whom) << int(HeadClicked) << inView;
        QTest::addRow("%s from check state changed", whom) << int(CheckStateChanged) << inView;
        QTest::addRow("%s from filter clicked", whom) << int(FilterClicked) << inView;
    }
}

void tst_HeaderView::shouldSurviveDeletionFromItsSignals()
{
    QFETCH(int, signal);
    QFETCH(bool, inView);
    // Given a check-box section that also has a filter button, in a view or as a window of its own
    HeaderFixture fixture;
    // A mixed state makes one click on the box lead to both signals: the request for checked, and
    // then the state change once the unchecked row follows.
    fixture.Fill({2, 0}, Qt::PartiallyChecked);
    fixture.model.setColumnCount(1);
    fixture.model.setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
    // Both pointers are guarded, so the checks at the end can tell that the objects are gone
    // without touching them.
    QPointer<CHeaderView> header = fixture.header;
    QPointer<QWidget> window = fixture.view.data();
    if (!inView) {
        // The only header of the model: another one would take the state change first.
        fixture.view->setModel(nullptr);
        header = new CHeaderView(Qt::Horizontal);
        header->setModel(&fixture.model);
        header->resize(300, 30);
        // Here the header is its own window, so deleting the window destroys the very object that
        // is emitting the signal.
        window = header;
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A slot deletes the window
    const auto remove = [&window] { delete window.data(); };
    QObject context;
    QWidget* viewport = header->viewport();
    QPoint pos = HeaderBoxRect(header, 0).center();
    switch (Signal(signal)) {
    case HeadClicked:
        connect(header, &CHeaderView::SignalHeadClicked, &context, remove);
        break;
    case CheckStateChanged:
        connect(header, &CHeaderView::SignalCheckStateChanged, &context, remove);
        break;
    case FilterClicked:
        connect(header, &CHeaderView::SignalFilterClicked, &context, remove);
        // Twelve pixels from the right edge, inside the button area. The filter picture is not
        // painted in a section with a check box, but a click on its place is still expected to be
        // reported.
        pos = QPoint(header->sectionSize(0) - kFilterSize / 2, viewport->height() / 2);
        break;
    }
    // The header looks at the real cursor to find the filter button, so the cursor has to be there
    // before the click is sent.
    QCursor::setPos(viewport->mapToGlobal(pos));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
    QVERIFY(!window);
    // In the view case the header goes along as the view's child; in the other case it is the
    // window itself.
    QVERIFY(!header);
}

// Supplies a main function that creates the application object and runs the test class. The class
// with Q_OBJECT is declared in this source file, so the generated meta-object code has to be
// included below it.
QTEST_MAIN(tst_HeaderView)

#include "tst_HeaderView.moc"
