// Hosts may delete an item view from any of its signals, and call its setters with any value.

#include "itemviews/AbstractItemView.h"
#include "itemviews/AbstractItemViewAdaptable.h"
#include "itemviews/AdaptHeaderView.h"
#include "itemviews/AdaptTreeView.h"
#include "itemviews/ClickChangeToDbclickTableView.h"
#include "itemviews/ComboBox.h"
#include "itemviews/ComboBoxForEvidence.h"
#include "itemviews/FilterComboBox.h"
#include "itemviews/FilterTreeTask_p.h"
#include "itemviews/FilterTreeView.h"
#include "itemviews/FilterViewContainer.h"
#include "itemviews/HeaderView.h"
#include "itemviews/HeaderViewAdaptable.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/ListView.h"
#include "itemviews/ListWidget.h"
#include "itemviews/LocationComboBox.h"
#include "itemviews/MoreRightPixmapDelegateAdaptable.h"
#include "itemviews/MultiComboBox.h"
#include "itemviews/MultiPageTreeView.h"
#include "itemviews/MultilevelComboBox.h"
#include "itemviews/SearchComboBox.h"
#include "itemviews/SearchLineComboBox.h"
#include "itemviews/SearchLineWithListview.h"
#include "itemviews/TableView.h"
#include "itemviews/TableViewAdaptable.h"
#include "itemviews/TableWidget.h"
#include "itemviews/TreeViewWithRightPixmapDelegateAdaptable.h"
#include "itemviews/TreeView.h"
#include "itemviews/TreeViewAdaptable.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include "Core/MultiPairData.h"
#include "controls/LineEdit.h"

#include "ExpandOnPressStyle.h"
#include "FuzzInput.h"
#include "HitTestDelegate.h"
#include "HitTestDelegateAdaptable.h"
#include "InputGestures.h"
#include "ItemModelFill.h"
#include "MultiComboPopup.h"
#include "PlatformNoise.h"
#include "PopupInput.h"
#include "SignalFuzz.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

#include <functional>
#include <vector>

using namespace TalvoGUIToolkit;
using FuzzInput::AddWidgetSeedRows;
using FuzzInput::Hostile;
using FuzzInput::HostileUnsigned;
using FuzzInput::RandomInput;

namespace {

// A round is one random step on the widget followed by random input, and the widget keeps its
// state from round to round. The smaller number below is used for the heavier views in the
// every-signal test; the hostile-input test runs the full 150 rounds whatever the widget.
constexpr int kFuzzRounds = 150;
constexpr int kDelegateViewRounds = 40;
// Longer than the views' 50 ms timers, so that they fire now and then.
constexpr int kTimerWait = 60;
// 256 + 44 is 300, below NoneRole at 356. ChangeModel writes values of any type under this role,
// and the view steps pass it to SetAlwaysShowArrow, so the condition for the arrow is met by some
// cells and not by others.
constexpr int kArrowRole = Qt::UserRole + 44;

// Gives a null string, up to 299 copies of one non-Latin character, markup mixed with control
// characters, or a plain number. These stand for the texts that upset painting and measuring:
// nothing at all, far too wide, several lines, and rich text where plain text is expected. With a
// count of 0 the second case is empty but not null.
QString HostileText(QRandomGenerator& random)
{
    switch (random.bounded(4)) {
    case 0:
        return QString();
    case 1:
        return QString(random.bounded(300), QChar(0x5e7f));
    case 2:
        return QStringLiteral("\n<b>&amp;</b>\t\r\n");
    default:
        return QString::number(random.generate());
    }
}

// The type varies as well as the value, because a model may return anything for a role and the
// reader has to cope when a conversion gives 0 or an empty string. The product in the fourth case
// is computed in double, so it cannot overflow an int.
QVariant HostileValue(QRandomGenerator& random)
{
    switch (random.bounded(6)) {
    case 0:
        return QVariant();
    case 1:
        return Hostile(random);
    case 2:
        return bool(random.bounded(2));
    case 3:
        return double(Hostile(random)) * 1.5;
    case 4:
        return HostileText(random);
    default:
        return QStringList{HostileText(random), HostileText(random)};
    }
}

// A model a host may give: flat, a tree or checkable rows, with the header data the header reads.
void FillSomehow(QStandardItemModel& model, QRandomGenerator& random)
{
    // The last choice leaves a model without columns. The setHeaderData calls below then name
    // sections 0 and -1, which QStandardItemModel refuses, so they need no guard. When there is a
    // single column, the same section becomes checkable and gets the filter button.
    switch (random.bounded(4)) {
    case 0:
        ItemModelFill::Flat(model, random.bounded(40), 1 + random.bounded(3));
        break;
    case 1:
        ItemModelFill::Tree(model);
        break;
    case 2:
        ItemModelFill::Checkable(model, {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked});
        break;
    default:
        model.clear();
        break;
    }
    model.setHeaderData(0, Qt::Horizontal, Qt::CheckState(random.bounded(3)), Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderCheckableRole);
    model.setHeaderData(model.columnCount() - 1, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
}

// The changes a host makes to a shown model: rows in and out, check states, header data, arrow keys.
void ChangeModel(QStandardItemModel& model, QRandomGenerator& random)
{
    // The count is taken once, before the change. The cases that need a row test it first, because
    // QRandomGenerator::bounded takes only a positive limit.
    const int rows = model.rowCount();
    switch (random.bounded(7)) {
    case 0:
        // The limit is rows + 1, so inserting after the last row is possible too: with 3 rows the
        // position is 0 to 3, and 1 to 5 rows go in there.
        model.insertRows(rows ? random.bounded(rows + 1) : 0, 1 + random.bounded(5));
        break;
    case 1:
        if (rows)
            model.removeRows(random.bounded(rows), 1);
        break;
    case 2:
        if (rows) {
            const QModelIndex index = model.index(random.bounded(rows), 0);
            model.setData(index, Qt::CheckState(random.bounded(3)), Qt::CheckStateRole);
        }
        break;
    case 3: {
        // Mixes the roles the headers read with plain Qt ones. The value comes from HostileValue,
        // so a width may arrive as a text or a check state as a list.
        static const int roles[] = {Qt::CheckStateRole, CItemDataRole::HeaderCheckableRole,
                                    CItemDataRole::HeaderWidthRole, CItemDataRole::HeaderFilterRole,
                                    CItemDataRole::DbclickWidthRole, CItemDataRole::DbclickWidthEnabledRole,
                                    Qt::UserRole + 1, Qt::SizeHintRole, Qt::DisplayRole};
        // An empty model gets section 0, which setHeaderData refuses; the test only keeps bounded
        // away from a limit of 0.
        const int section = model.columnCount() ? random.bounded(model.columnCount()) : 0;
        model.setHeaderData(section, Qt::Horizontal, HostileValue(random),
                            roles[random.bounded(int(std::size(roles)))]);
        break;
    }
    case 4:
        if (rows)
            model.setData(model.index(random.bounded(rows), 0), HostileValue(random), kArrowRole);
        break;
    case 5:
        if (rows)
            model.setData(model.index(random.bounded(rows), 0), HostileText(random));
        break;
    default:
        // Fills the model anew, or clears it, while the view shows it, so the view has to drop the
        // indexes, sections and hover state it remembers.
        FillSomehow(model, random);
        break;
    }
}

QIcon SomeIcon(QRandomGenerator& random)
{
    // One icon in three is null, which is how a host takes a picture away again.
    if (random.bounded(3) == 0)
        return QIcon();
    QPixmap pixmap(24, 24);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(QColor::fromRgb(random.generate()));
    return QIcon(pixmap);
}

// Setters of the header alone. ViewSteps calls this for the header of its view, and the "header"
// row of the fuzz calls it in each round. Section numbers and sizes are passed on unclamped, so
// both may lie outside what the header has.
void HeaderSteps(CHeaderView* header, QRandomGenerator& random)
{
    switch (random.bounded(6)) {
    case 0:
        header->SetAutoChangeCheckbox(random.bounded(2));
        break;
    case 1:
        header->SetFilterNormalPix(SomeIcon(random));
        break;
    case 2:
        header->SetFilterHoverPix(SomeIcon(random));
        break;
    case 3:
        header->SetFilterPressedPix(SomeIcon(random));
        break;
    case 4:
        header->OnDoubleClickToResize(Hostile(random), Hostile(random));
        break;
    default:
        header->resizeSection(Hostile(random), Hostile(random));
        break;
    }
}

// The model the fuzzed view shows, owned by the view.
// A hostile size within what the fuzz can lay out.
void HostileResize(QWidget* widget, QRandomGenerator& random, int maxHeight = 2000)
{
    // Clamps both sides: a negative value gives 0 and 5000 gives 2000. Sizes of 0 are wanted, as
    // layout code divides and subtracts with them; larger ones would only cost time and memory for
    // painting.
    widget->resize(qBound(0, Hostile(random), 2000), qBound(0, Hostile(random), maxHeight));
}

QStandardItemModel* ModelOf(QAbstractItemView* view)
{
    // Null when the view has no model or one of another class, so the callers test the result
    // before they change anything.
    return qobject_cast<QStandardItemModel*>(view->model());
}

void ViewSteps(CAbstractItemView* view, QRandomGenerator& random)
{
    // One of eighteen steps, each equally likely. Values go in as Hostile gives them, also where
    // they are cast to an enumeration, so the setters meet numbers that are no enumerator. Later
    // steps work on whatever earlier ones left behind, which is how combinations of settings come
    // about.
    switch (random.bounded(18)) {
    case 0:
        view->SetVerticalScrollBarLocation(CAbstractItemView::VerticalScrollBarLocation(Hostile(random)));
        break;
    case 1:
        view->SetColorType(CAbstractItemView::ColorType(Hostile(random)));
        break;
    case 2:
        view->ShowGridLine(random.bounded(2));
        break;
    case 3:
        view->SetGridLineColor(QColor::fromRgba(random.generate()));
        break;
    case 4:
        view->setColumnWidth(Hostile(random), Hostile(random));
        break;
    case 5:
        view->setIconSize(QSize(Hostile(random), Hostile(random)));
        break;
    case 6:
        // Half of the time the role is the one ChangeModel writes to, so the pair can match a
        // cell; otherwise it is an arbitrary role number.
        view->SetAlwaysShowArrow(random.bounded(2), qMakePair(random.bounded(2) ? kArrowRole : Hostile(random),
                                                              HostileValue(random)));
        break;
    case 7:
        view->SetEmitClickedOnArrowPressed(random.bounded(2));
        break;
    case 8:
        view->SetClickItemRoleEmitItemClick(random.bounded(2));
        break;
    case 9:
        view->SetSectionFixed(Hostile(random));
        break;
    case 10:
        view->SetColumnResizeToContents(random.bounded(2) ? random.bounded(3) : Hostile(random));
        break;
    case 11:
        view->UpdateVerticalScrollbarRange(Hostile(random), Hostile(random));
        break;
    case 12:
        // Switches between a delegate with hit tests and a plain one without them, so the view has
        // to find out anew what its delegate offers. setItemDelegate takes no ownership; the old
        // delegate stays a child of the view until the view dies. The cast gives both branches of
        // the conditional one type.
        view->setItemDelegate(random.bounded(2) ? static_cast<QAbstractItemDelegate*>(new HitTestDelegate(view))
                                                : new QStyledItemDelegate(view));
        break;
    case 13:
        // Expanding and collapsing change which rows are laid out while hover, press and scroll
        // state refer to the old layout.
        if (random.bounded(2))
            view->expandAll();
        else
            view->collapseAll();
        break;
    case 14:
        if (QStandardItemModel* model = ModelOf(view))
            ChangeModel(*model, random);
        break;
    case 15:
        if (auto* header = qobject_cast<CHeaderView*>(view->header()))
            HeaderSteps(header, random);
        break;
    case 16:
        // Lets timers started by earlier steps fire in between, with the model or the settings
        // changed since they were started.
        QTest::qWait(kTimerWait);
        break;
    default:
        HostileResize(view, random);
        break;
    }
}

// The model and the delegate are children of the view, so deleting the view takes both along and a
// maker leaves nothing behind.
CAbstractItemView* MakeView(QWidget* host, QRandomGenerator& random)
{
    auto* view = new CAbstractItemView(host);
    auto* model = new QStandardItemModel(view);
    FillSomehow(*model, random);
    view->setModel(model);
    view->setItemDelegate(new HitTestDelegate(view));
    // Without this attribute Qt does not deliver touch events to the viewport, and without
    // tracking it gets moves only while a button is held.
    view->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    view->viewport()->setMouseTracking(true);
    view->resize(300, 200);
    view->show();
    return view;
}

void ListSteps(CListView* list, QRandomGenerator& random)
{
    switch (random.bounded(7)) {
    case 0:
        list->SetColorType(CListView::ColorType(Hostile(random)));
        break;
    case 1:
        list->SetVerticalScrollBarLocation(CListView::VerticalScrollBarLocation(Hostile(random)));
        break;
    case 2:
        list->setItemDelegate(random.bounded(2) ? static_cast<QAbstractItemDelegate*>(new HitTestDelegate(list))
                                                : new QStyledItemDelegate(list));
        break;
    case 3: {
        // The old model goes with the list; a new one replaces it.
        auto* model = new QStandardItemModel(list);
        FillSomehow(*model, random);
        // One time in four the list loses its model altogether. The new model is then simply an
        // unused child of the list.
        list->setModel(random.bounded(4) ? model : nullptr);
        break;
    }
    case 4:
        // Finds nothing after a step that took the model away; the list then goes without a change
        // this round.
        if (QStandardItemModel* model = ModelOf(list))
            ChangeModel(*model, random);
        break;
    case 5:
        QTest::qWait(kTimerWait);
        break;
    default:
        HostileResize(list, random);
        break;
    }
}

CListView* MakeList(QWidget* host, QRandomGenerator& random)
{
    auto* list = new CListView(host);
    auto* model = new QStandardItemModel(list);
    FillSomehow(*model, random);
    list->setModel(model);
    list->setItemDelegate(new HitTestDelegate(list));
    list->viewport()->setMouseTracking(true);
    list->resize(200, 150);
    list->show();
    return list;
}

// AddItem has two of the nine choices, while clear has a quarter of one, so 2/9 against 1/36: the
// box holds items for most of a run. Indexes are not clamped, as QComboBox defines what happens to
// those out of range and the subclass must not use them unchecked.
void ComboSteps(CComboBox* combo, QRandomGenerator& random)
{
    switch (random.bounded(9)) {
    case 0:
        combo->SetSortProperty(random.bounded(2));
        break;
    case 1:
    case 2:
        combo->AddItem(HostileText(random), HostileText(random), HostileValue(random));
        break;
    case 3:
        combo->setCurrentIndex(Hostile(random));
        break;
    case 4:
        combo->removeItem(Hostile(random));
        break;
    case 5:
        // The pop-up may stay open over later rounds, so items are added, removed and sorted while
        // the list is on the screen.
        if (random.bounded(2))
            combo->showPopup();
        else
            combo->hidePopup();
        break;
    case 6:
        if (random.bounded(4) == 0)
            combo->clear();
        else
            combo->insertItem(Hostile(random), HostileText(random));
        break;
    case 7:
        if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
            model->setSortRole(random.bounded(2) ? Qt::DisplayRole : Qt::UserRole);
        break;
    default:
        combo->setItemData(Hostile(random), HostileValue(random), Qt::UserRole);
        break;
    }
}

CComboBox* MakeCombo(QWidget* host, bool evidence)
{
    CComboBox* combo = evidence ? new CComboBoxForEvidence(host) : new CComboBox(host);
    // The names are not in alphabetical order, so a later SetSortProperty(true) has something to
    // do.
    for (const char* text : {"delta", "alpha", "charlie", "bravo"})
        combo->AddItem(QString::fromLatin1(text), QStringLiteral("tip"), QString::fromLatin1(text).toUpper());
    combo->move(10, 10);
    combo->show();
    return combo;
}

// A random cell of the model's top level, or an invalid index.
QModelIndex SomeCell(const QAbstractItemModel* model, QRandomGenerator& random)
{
    // An invalid index is returned for a model without cells, where bounded would have no range to
    // pick from, and also once in eight calls otherwise. Callers therefore pass invalid indexes to
    // the setters regularly, even with a full model.
    if (!model || model->rowCount() == 0 || model->columnCount() == 0 || random.bounded(8) == 0)
        return QModelIndex();
    return model->index(random.bounded(model->rowCount()), random.bounded(model->columnCount()));
}

QPixmap SomePixmap(QRandomGenerator& random)
{
    // One in four is a null pixmap; the others are 1 to 40 pixels each way, so narrow and flat
    // shapes occur as well.
    if (random.bounded(4) == 0)
        return QPixmap();
    QPixmap pixmap(1 + random.bounded(40), 1 + random.bounded(40));
    pixmap.fill(QColor::fromRgb(random.generate()));
    return pixmap;
}

// A cell's extra parts and editor as a host describes them, with hostile values.
void DescribeCell(QAbstractItemModel* model, const QModelIndex& index, QRandomGenerator& random)
{
    // Callers pass on what SomeCell gave them, which may be invalid.
    if (!model || !index.isValid())
        return;
    const auto set = [&](const QVariant& value, int role) { model->setData(index, value, role); };
    // Each call describes a single part. Calls on the same cell add up, because a role that is
    // already set stays, so a cell can end up with a tag, a button, pixmaps and an editor at once,
    // all competing for its width.
    switch (random.bounded(12)) {
    case 0:
        set(random.bounded(2) ? QVariant(random.bounded(101)) : QVariant(Hostile(random)), ProgressRole);
        break;
    case 1:
        set(HostileText(random), ButtonTextRole);
        set(Hostile(random), Qt::TextAlignmentRole);
        break;
    case 2:
        set(QColor::fromRgb(random.generate()), TagColorRole);
        set(Hostile(random), TagWidthRole);
        set(Hostile(random), TagHeightRole);
        set(random.bounded(2) ? QVariant(Hostile(random)) : QVariant(), TagLeftRole);
        set(HostileText(random), TagTextRole);
        break;
    case 3: {
        static const int roles[] = {RightPixmap1Role, RightPixmap2Role, RightPixmap3Role, MoreRightPixmap1Role,
                                    MoreRightPixmap2Role, MoreRightPixmap3Role};
        // The tool tip role lies 27 above its pixmap role for the six roles listed, which
        // tst_ItemDataRole checks. Another role added to the list must keep that distance, or the
        // text lands in a role of some other part.
        const int role = roles[random.bounded(int(std::size(roles)))];
        set(SomePixmap(random), role);
        set(HostileText(random), role + 27);
        break;
    }
    // Two choices with an index that may point past them or be absent altogether.
    case 4:
        set(QStringList{QStringLiteral("A"), QStringLiteral("B")}, ComboBoxItemsRole);
        set(random.bounded(2) ? QVariant(Hostile(random)) : QVariant(), ComboBoxIndexRole);
        break;
    case 5: {
        QList<CMultiPairData> items;
        // The limit is drawn again on each pass, so the list has at most three items: the loop
        // goes on with a chance of 3/4, then 2/4, then 1/4, and a fourth item is impossible
        // because bounded(4) stays below 4. An empty list is one of the cases wanted.
        for (int i = 0; i < random.bounded(4); ++i) {
            CMultiPairData item;
            // Key 0 takes a text, key 1 an icon and ComboBoxDataRole the value that belongs to the
            // entry. This is the second form of ComboBoxItemsRole; the case above sets the same
            // role to a plain string list.
            item.InsertPairData(0, HostileText(random));
            item.InsertPairData(1, QIcon(SomePixmap(random)));
            item.InsertPairData(int(ComboBoxDataRole), HostileValue(random));
            items << item;
        }
        set(QVariant::fromValue(items), ComboBoxItemsRole);
        break;
    }
    case 6:
        set(random.bounded(2) ? QDateTime::currentDateTime() : QDateTime(), DateTimeEditRole);
        break;
    case 7:
        set(random.bounded(2) ? QDate(2024, 3, 5) : QDate(), DateEditRole);
        break;
    case 8:
        set(random.bounded(2) ? QVariant(QRegExp(QStringLiteral("[0-9]"))) : QVariant(), RegExpRole);
        set(random.bounded(2) ? QVariant(random.bounded(20)) : QVariant(Hostile(random)), MaxLengthRole);
        break;
    // QStandardItem keeps its item flags under Qt::UserRole - 1, so writing there through the
    // model makes the cell editable and checkable, which F2 and the check box clicks need.
    case 9:
        set(int(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable),
            Qt::UserRole - 1);
        break;
    case 10:
        set(uint(random.generate()), PixmapAlignmentRole);
        set(uint(random.generate()), PixmapShowStateRole);
        break;
    default:
        set(HostileText(random), ElidedTextRole);
        set(QColor::fromRgba(random.generate()), TextBackgroundRole);
        set(true, HandCursorRole);
        break;
    }
}

// The setters of a view with the table delegate, and editors opened on its cells.
void DelegateViewSteps(CAbstractItemView* view, QRandomGenerator& random)
{
    switch (random.bounded(4)) {
    case 0:
        DescribeCell(view->model(), SomeCell(view->model(), random), random);
        break;
    case 1:
        // The user's way to the editor of a cell: F2 on the current one.
        view->setCurrentIndex(SomeCell(view->model(), random));
        QTest::keyClick(view, Qt::Key_F2);
        break;
    default:
        // Half of the calls go to the general view steps, so ordinary setters also run while an
        // editor is open.
        ViewSteps(view, random);
        break;
    }
}

void TableSteps(CTableView* table, QRandomGenerator& random)
{
    // One step in six changes the margin, which takes part in laying out the pixmaps that
    // DescribeCell puts into the cells.
    if (random.bounded(6) == 0)
        table->SetPixmapMargin(Hostile(random));
    else
        DelegateViewSteps(table, random);
}

void TreeSteps(CTreeView* tree, QRandomGenerator& random)
{
    const QModelIndex index = SomeCell(tree->model(), random);
    // The first child of the picked cell or the cell itself. A cell without children gives an
    // invalid child, which the calls below receive as well. A valid index implies that there is a
    // model, so tree->model() can be used there without a test.
    const QModelIndex child = index.isValid() && random.bounded(2) ? tree->model()->index(0, 0, index) : index;
    switch (random.bounded(8)) {
    case 0:
        tree->SetAutoChangeCheckbox(random.bounded(2));
        break;
    case 1:
        tree->SetRightToLeft(random.bounded(2));
        break;
    case 2:
        tree->ExpandAll(child);
        break;
    case 3:
        tree->CollapseAll(child);
        break;
    case 4: {
        // The state is returned through the reference; only the call matters here, as the result
        // is dropped.
        CTreeView::ExpandState state = CTreeView::Collapsed;
        tree->GetExpandState(state, child);
        break;
    }
    case 5:
        // Changes a check state from the host's side, which is where a tree with
        // SetAutoChangeCheckbox may have to adjust parents and children.
        if (tree->model())
            tree->model()->setData(child, Qt::CheckState(random.bounded(3)), Qt::CheckStateRole);
        break;
    default:
        DelegateViewSteps(tree, random);
        break;
    }
}

void TableWidgetSteps(CTableWidget* table, QRandomGenerator& random)
{
    // Two times in three the row is in reach: with 8 rows it is 0 to 8, where 8 is the first row
    // past the end. The third time it is any number. The column works alike, with 0 to 5 against
    // the three columns of MakeTableWidget.
    const int row = random.bounded(3) ? random.bounded(qMax(1, table->TopLevelItemCount() + 1)) : Hostile(random);
    const int column = random.bounded(3) ? random.bounded(6) : Hostile(random);
    // Nineteen of the twenty-two choices are calls of the table widget itself; the other three
    // fall through to TableSteps and from there to the setters of the plain view.
    switch (random.bounded(22)) {
    case 0:
        table->AddTopLevelItem();
        break;
    case 1:
        table->AddBottomLevelItem();
        break;
    case 2:
        table->TakeBottomLevelRow();
        break;
    case 3:
        table->InsertItem(row);
        break;
    case 4:
        table->RemoveItem(row);
        break;
    case 5:
        if (random.bounded(4) == 0)
            table->Clear();
        break;
    case 6:
        table->SetText(row, column, HostileText(random));
        break;
    case 7:
        table->SetMaxLength(row, column, Hostile(random));
        break;
    case 8:
        table->SetCheckState(row, column, random.bounded(2));
        break;
    case 9:
        table->SetButtonState(row, column, SomePixmap(random));
        break;
    case 10:
        // Hands over a label without a parent, or null, which is how a host takes a cell widget
        // back.
        table->SetItemWidget(row, column, random.bounded(2) ? new QLabel(HostileText(random)) : nullptr);
        break;
    case 11:
        // Any combination of flag bits, also ones that leave the cell disabled or not selectable
        // while it is the current one.
        table->SetFlags(row, column, Qt::ItemFlags(int(random.generate())));
        break;
    case 12:
        // Uses role 300 half of the time, the number of kArrowRole, so ordinary user data land
        // where the view may look for its arrow condition.
        table->SetUserDefineData(row, column, HostileValue(random), random.bounded(2) ? Hostile(random) : 300);
        break;
    case 13:
        // The count is not clamped here, unlike the sizes in HostileResize.
        table->SetColumnCount(random.bounded(2) ? random.bounded(6) : Hostile(random));
        break;
    case 14: {
        QStringList labels;
        // As in DescribeCell, the limit is drawn on each pass, so there are at most five labels,
        // often fewer than the table has columns.
        for (int i = 0; i < random.bounded(6); ++i)
            labels << (random.bounded(2) ? QStringLiteral("  label") : HostileText(random));
        table->SetHeaderLabels(labels);
        break;
    }
    case 15:
        table->SetHeaderLabel(column, HostileText(random));
        break;
    case 16:
        table->SetHeaderCheckable(column, random.bounded(2));
        break;
    case 17:
        table->SetHeaderCheckState(column, random.bounded(2));
        break;
    case 18:
        // The getters get the same out-of-range positions as the setters; their results are
        // dropped, as only surviving the call is tested.
        table->GetItemFromIndex(table->GetIndex(row, column, QModelIndex()));
        table->GetFlags(row, column);
        table->GetText(row, column);
        break;
    default:
        TableSteps(table, random);
        break;
    }
}

// A shown view with the table delegate over a model with every kind of cell.
template <class View>
View* MakeDelegateView(QWidget* host, QRandomGenerator& random)
{
    auto* view = new View(host);
    auto* model = new QStandardItemModel(view);
    ItemModelFill::Tree(*model);
    model->setColumnCount(3);
    // Thirty random descriptions over the top-level cells. Some are lost on invalid indexes and
    // some hit the same cell, so crowded cells and plain ones stand side by side. They are in
    // place before setModel, so the first layout already meets them.
    for (int i = 0; i < 30; ++i)
        DescribeCell(model, SomeCell(model, random), random);
    view->setModel(model);
    // Editors then open on clicks, on keys and when the current cell changes, which random input
    // brings about by itself.
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->viewport()->setMouseTracking(true);
    view->resize(360, 240);
    view->show();
    return view;
}

CTableWidget* MakeTableWidget(QWidget* host, QRandomGenerator& random)
{
    auto* table = new CTableWidget(host);
    table->SetHeaderLabels({QStringLiteral("  Name"), QStringLiteral("State"), QStringLiteral("Edit")});
    // The header has a check box from the start, so that random clicks can reach it without
    // waiting for a SetHeaderCheckable step.
    table->SetHeaderCheckState(0, false);
    table->SetHeaderCheckable(0, true);
    for (int row = 0; row < 8; ++row) {
        table->AddBottomLevelItem();
        table->SetText(row, 0, QStringLiteral("row %1").arg(row));
        // Odd rows are checked and even ones are not, so the table starts in a mixed state.
        table->SetCheckState(row, 0, row % 2);
        // Only column 2 is made editable here, which leaves the other two to the flags that later
        // steps set.
        table->SetFlags(row, 2, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        DescribeCell(table->model(), table->GetIndex(row, random.bounded(3), QModelIndex()), random);
    }
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->viewport()->setMouseTracking(true);
    table->resize(360, 240);
    table->show();
    return table;
}

// An adapted header on its own model, as a host shows one; the adaptable one with its check box.
CAdaptHeaderView* MakeAdaptHeader(QWidget* host, QRandomGenerator& random, bool adaptable)
{
    // Callers that pass true rely on getting a CHeaderViewAdaptable and cast the result to it.
    CAdaptHeaderView* header = adaptable ? new CHeaderViewAdaptable(Qt::Horizontal, host)
                                         : new CAdaptHeaderView(Qt::Horizontal, host);
    auto* model = new QStandardItemModel(header);
    FillSomehow(*model, random);
    // FillSomehow may leave fewer columns or none; a header without sections would make most of
    // the steps pointless. Columns added here have no header data, so the filter button stays on
    // the last column of the original width.
    model->setColumnCount(std::max(model->columnCount(), 3));
    header->setModel(model);
    // A header made on its own is not clickable by default; a table or tree view would switch that
    // on.
    header->setSectionsClickable(true);
    header->setMouseTracking(true);
    header->setGeometry(0, 0, 400, 30);
    header->show();
    return header;
}

void AdaptHeaderSteps(CAdaptHeaderView* header, QRandomGenerator& random)
{
    switch (random.bounded(14)) {
    case 0:
        header->setMinimumSectionSize(Hostile(random), Hostile(random));
        break;
    case 1:
        header->setMaximumSectionSize(Hostile(random), Hostile(random));
        break;
    case 2:
        header->resizeSection(Hostile(random), Hostile(random));
        break;
    case 3:
        // Qt's setter takes no section out of range.
        if (header->count())
            header->setSectionResizeMode(random.bounded(header->count()), QHeaderView::ResizeMode(random.bounded(4)));
        break;
    case 4:
        header->swapSections(Hostile(random), Hostile(random));
        break;
    case 5:
        header->setCascadingSectionResizes(random.bounded(2));
        break;
    case 6:
        header->setStretchLastSection(random.bounded(2));
        break;
    case 7: {
        // A saved state, cut or with a byte changed.
        QByteArray state = header->saveState();
        if (!state.isEmpty() && random.bounded(2))
            state[random.bounded(state.size())] = char(random.generate());
        else
            state.truncate(random.bounded(state.size() + 1));
        header->restoreState(state);
        break;
    }
    case 8:
        header->setSectionHidden(Hostile(random), random.bounded(2));
        break;
    case 9:
        header->setLayoutDirection(random.bounded(2) ? Qt::RightToLeft : Qt::LeftToRight);
        break;
    case 10:
        if (auto* model = qobject_cast<QStandardItemModel*>(header->model())) {
            // The other branch writes header data under a role that ChangeModel does not use, on
            // one of the first three sections.
            if (random.bounded(3))
                ChangeModel(*model, random);
            else
                model->setHeaderData(random.bounded(3), Qt::Horizontal, HostileValue(random), Qt::UserRole + 2);
        }
        break;
    case 11:
        header->setSectionsMovable(random.bounded(2));
        break;
    default:
        // Reached with one choice in fourteen, and only the adaptable header has anything to do
        // here; for a plain adapted header the round consists of the input alone.
        if (auto* adaptable = qobject_cast<CHeaderViewAdaptable*>(header)) {
            switch (random.bounded(4)) {
            case 0:
                adaptable->SetCheckMaxNumber(Hostile(random));
                break;
            case 1:
                adaptable->SetAutoChangeCheckbox(random.bounded(2));
                break;
            case 2:
                adaptable->SetFilterHoverPix(SomeIcon(random));
                break;
            default:
                adaptable->OnDoubleClickToResize(Hostile(random), Hostile(random));
                break;
            }
        }
        break;
    }
}

// The setters a host calls on the adapted tree, and what it changes in its model, with hostile values.
void AdaptTreeSteps(CAdaptTreeView* tree, QRandomGenerator& random)
{
    // Picked before the step. The steps that replace or refill the model do not use it, because an
    // index is good only until its model changes. SomeCell stays on the top level, so
    // index.parent() below is the root whether the index is valid or not.
    const QModelIndex index = SomeCell(tree->model(), random);
    // Half of the time a row from 0 to 7, which exists in many of the models, else any number.
    const int row = random.bounded(2) ? random.bounded(8) : Hostile(random);
    switch (random.bounded(17)) {
    case 0: {
        // A null model is ignored; the old model goes with the view.
        QStandardItemModel* model = nullptr;
        if (random.bounded(3)) {
            model = new QStandardItemModel(tree);
            FillSomehow(*model, random);
        }
        tree->setModel(model);
        break;
    }
    case 1:
        // A header without a parent is handed over, or null one time in three. Replacing it drops
        // the widths, hidden columns and size limits that the old header held.
        tree->setHeader(random.bounded(3) ? new CAdaptHeaderView(Qt::Horizontal) : nullptr);
        break;
    case 2:
        if (CAdaptHeaderView* header = tree->header()) {
            if (random.bounded(2))
                header->setMinimumSectionSize(Hostile(random), Hostile(random));
            else
                header->setMaximumSectionSize(Hostile(random), Hostile(random));
        }
        break;
    case 3:
        tree->setRowHidden(row, index.parent(), random.bounded(2));
        break;
    case 4:
        tree->setVerticalScrollMode(QAbstractItemView::ScrollMode(random.bounded(2)));
        tree->setHorizontalScrollMode(QAbstractItemView::ScrollMode(random.bounded(2)));
        break;
    case 5:
        (random.bounded(2) ? tree->verticalScrollBar() : tree->horizontalScrollBar())->setSingleStep(Hostile(random));
        break;
    case 6:
        // A single digit from 0 to 2 half of the time; otherwise a hostile text, which may be null
        // or hundreds of characters long.
        tree->keyboardSearch(random.bounded(2) ? QString(QChar('0' + random.bounded(3))) : HostileText(random));
        break;
    case 7:
        tree->setCurrentIndex(index);
        // The four hints are EnsureVisible, PositionAtTop, PositionAtBottom and PositionAtCenter.
        tree->scrollTo(index, QAbstractItemView::ScrollHint(random.bounded(4)));
        break;
    case 8:
        if (random.bounded(3) == 0)
            tree->expandToDepth(Hostile(random));
        else if (random.bounded(2))
            tree->expandAll();
        else
            tree->collapseAll();
        break;
    case 9:
        tree->setColumnWidth(Hostile(random), Hostile(random));
        tree->setColumnHidden(Hostile(random), random.bounded(2));
        break;
    case 10:
        if (QStandardItemModel* model = ModelOf(tree))
            ChangeModel(*model, random);
        break;
    case 11:
        tree->setFirstColumnSpanned(row, index.parent(), random.bounded(2));
        // Three times in four the root goes back to the top level, so the view does not stay for
        // long inside a branch that may have no rows. The root remains set while later steps
        // remove or refill the rows around it.
        tree->setRootIndex(random.bounded(4) ? QModelIndex() : index);
        break;
    case 12:
        tree->setAnimated(random.bounded(2));
        tree->setUniformRowHeights(random.bounded(2));
        tree->setRootIsDecorated(random.bounded(2));
        tree->setAlternatingRowColors(random.bounded(2));
        break;
    case 13:
        // Indentation shifts the cells of a tree and the area of its branch arrows, both in
        // painting and in finding the row part under the mouse.
        tree->setIndentation(Hostile(random));
        break;
    case 14:
        tree->setLayoutDirection(random.bounded(2) ? Qt::RightToLeft : Qt::LeftToRight);
        tree->setSortingEnabled(random.bounded(2));
        break;
    case 15:
        // The host returns to the event loop: the view lays out and paints.
        QCoreApplication::processEvents();
        break;
    default:
        HostileResize(tree, random);
        break;
    }
}

// Rows for a filtering tree view: an id, a kind and a sort key with duplicates.
QList<CTreeViewItem*> FilterTreeRows(int count)
{
    QList<CTreeViewItem*> items;
    for (int row = 0; row < count; ++row) {
        auto* item = new CTreeViewItem;
        item->SetText(0, QStringLiteral("Row%1").arg(row));
        // Every third row has an empty kind and the others one of "Camera 0" to "Camera 4". Row 4
        // thus reads "Row4", "Camera 4", "k0", and row 3 reads "Row3", nothing, "k3". The text
        // groups in FilterTreeSteps use the same wording, so their filters do find rows.
        item->SetText(1, row % 3 ? QStringLiteral("Camera %1").arg(row % 5) : QString());
        item->SetText(2, QStringLiteral("k%1").arg(row % 4));
        items.append(item);
    }
    return items;
}

// A shown filtering tree view over a model of its own, paged by five; its tasks run without the
// busy dialog, whose modal loop would hold every step for a 500 ms tick.
CFilterTreeView* MakeFilterTree(QWidget* host)
{
    // Takes no view, so it is not a setting of the one made here; it comes before the view exists
    // and thus before any task can start.
    SetFilterTreeTasksWithoutDialog(true);
    auto* view = new CFilterTreeView(host);
    auto* model = new CTreeViewModel(view);
    for (int column = 0; column < 3; ++column)
        model->setHeaderData(column, Qt::Horizontal, QStringLiteral("h%1").arg(column));
    view->SetSourceModel(model);
    view->AddTopLevelItems(FilterTreeRows(40));
    // Forty rows at five a page make eight pages, enough for page changes to matter within a few
    // rounds.
    view->SetItemsPerPage(false, 5);
    view->EndSearch();
    view->setGeometry(0, 0, 360, 240);
    view->show();
    return view;
}

// A multi-page tree over 40 rows of the host (the model lives as long as the host), sorting.
CMultiPageTreeView* MakeMultiPage(QWidget* host)
{
    auto* view = new CMultiPageTreeView(host);
    // The host owns the model, so it outlives the view. MultiPageSteps depends on that: it looks
    // the model up among the host's direct children, also after the view was given a null model.
    auto* model = new QStandardItemModel(host);
    ItemModelFill::Flat(*model, 40, 2);
    view->SetSortingEnabled(true, Qt::DisplayRole);
    view->SetModel(model);
    view->setGeometry(0, 0, 400, 280);
    view->show();
    return view;
}

// The calls of a host of a filtering tree view, with hostile values.
void FilterTreeSteps(CFilterTreeView* view, QRandomGenerator& random)
{
    // Half of the values lie from -2 to 9, around the eight pages and three columns of
    // MakeFilterTree, where being off by one matters; the rest are any numbers.
    const int value = random.bounded(2) ? int(random.bounded(12)) - 2 : Hostile(random);
    switch (random.bounded(22)) {
    case 0:
        // The second text is all pattern characters, with a bracket that is opened but not closed,
        // which breaks a filter that takes its input for a pattern unescaped.
        view->StartFilterByCustomStr(random.bounded(2) ? QStringLiteral("cam 1") : QStringLiteral("[?*"));
        break;
    case 1: {
        // Up to four groups with up to two texts each. The flags below get a length of their own,
        // so there may be more flags than groups or fewer, and the view must not index one by the
        // size of the other.
        std::vector<QStringList> groups(random.bounded(5));
        for (QStringList& group : groups) {
            for (int i = int(random.bounded(3)); i > 0; --i)
                group.append(random.bounded(2) ? QStringLiteral("(Blank)") : QStringLiteral("Camera %1").arg(i));
        }
        std::vector<bool> skipped(random.bounded(5));
        for (size_t i = 0; i < skipped.size(); ++i)
            skipped[i] = random.bounded(2);
        view->StartFilterByTextgroup(groups, skipped);
        break;
    }
    case 2:
    case 3:
        view->OnCurrentPageChanged(value);
        break;
    case 4:
        view->SetItemsPerPage(random.bounded(2), value);
        break;
    case 5:
        view->DoPaging();
        break;
    case 6:
        view->OnSignalOkBtnClick();
        break;
    case 7:
        view->SetAscendingOrder(value);
        break;
    case 8:
        view->OnSortTable(value, Qt::SortOrder(random.bounded(2)));
        break;
    case 9:
        view->ResetFilterModel();
        break;
    case 10:
        // A second search on a view that may be filtered, sorted or on a later page, with 0 to 29
        // new rows between start and end.
        view->StartSearch();
        view->AddTopLevelItems(FilterTreeRows(int(random.bounded(30))));
        view->EndSearch();
        break;
    case 11:
        view->Clear();
        break;
    case 12:
        view->OnSignalResizeChanged();
        break;
    case 13:
        view->OnSignalStartFiltering(random.bounded(2));
        break;
    case 14:
        // Starting work and waiting for it are separate choices. Other setters can therefore come
        // between the two, and a wait may also come when nothing was started.
        view->WaitForFilterFinished();
        break;
    case 15:
        view->WaitForFilterByCustomStrFinished();
        break;
    case 16:
        view->WaitForResize();
        break;
    case 17:
        view->SetNotSort();
        view->SetOpenMouseState(random.bounded(2));
        break;
    case 18:
        HostileResize(view, random);
        break;
    case 19:
        view->SetDescendingOrder(value);
        break;
    default:
        ViewSteps(view, random);
        break;
    }
}

// A device tree: three areas of two cameras each, some with two presets; a few nodes not pickable.
QStandardItemModel* MakeDeviceTree(QObject* parent, QRandomGenerator& random)
{
    auto* model = new QStandardItemModel(parent);
    ItemModelFill::Tree(*model);
    // Four draws mark a top node or its first child as pickable or not. Draws can hit the same
    // node, and a top node without children gives an invalid index that setData refuses, so four
    // is the upper limit. Nodes that were not drawn have no value for the role at all.
    for (int i = 0; i < 4; ++i) {
        const QModelIndex top = model->index(random.bounded(model->rowCount()), 0);
        model->setData(random.bounded(2) ? top : model->index(0, 0, top), bool(random.bounded(2)),
                       PopupSelectableRole);
    }
    return model;
}

// A node at any depth of the model, or an invalid index.
QModelIndex SomeNode(const QAbstractItemModel* model, QRandomGenerator& random)
{
    QModelIndex node = SomeCell(model, random);
    // Goes down one level with a chance of one half each time and stops at a node without
    // children, so deep nodes are rarer than top ones. A null model or an invalid start ends the
    // loop at once.
    while (node.isValid() && model->rowCount(node) > 0 && random.bounded(2))
        node = model->index(random.bounded(model->rowCount(node)), 0, node);
    return node;
}

void LocationSteps(CLocationComboBox* box, QRandomGenerator& random)
{
    // Read before the step and only used by cases that leave the box's model in place. It may be
    // null after the step that sets a null model, which SomeNode and the cast both accept.
    QAbstractItemModel* model = box->LocationModel();
    switch (random.bounded(14)) {
    case 0:
        // -1 is mixed in for each side on its own, so one side can be hostile while the other is
        // not.
        box->SetViewSize(random.bounded(2) ? -1 : Hostile(random), random.bounded(2) ? -1 : Hostile(random));
        break;
    case 1:
    case 2:
        // Two times in three the pop-up is shown, so it is open often enough for InputArea to send
        // input there.
        if (random.bounded(3))
            box->showPopup();
        else
            box->hidePopup();
        break;
    case 3:
        box->SetLocationModel(random.bounded(4) ? MakeDeviceTree(box, random) : nullptr);
        break;
    case 4:
        // Rare on purpose: the view is exchanged in a quarter of these steps and its container
        // below in a sixth, so a tree lives long enough to gather state before it goes. Either can
        // also become null, after which LocationView() may have nothing to return.
        if (random.bounded(4) == 0)
            box->SetLocationView(random.bounded(2) ? new CTreeView : nullptr);
        break;
    case 5:
        if (random.bounded(6) == 0)
            box->SetViewContainer(random.bounded(2) ? new CFilterViewContainer(new CTreeView, true, nullptr, Qt::ToolTip)
                                                    : nullptr);
        break;
    case 6:
        box->ClearFilterText();
        break;
    case 7:
        box->SetEditLabelVisible(random.bounded(2));
        break;
    case 8:
        if (box->isEditable())
            box->setEditText(random.bounded(2) ? QStringLiteral("1") : HostileText(random));
        // Called whether or not the text was set, so the box also handles it with an unchanged or
        // hostile text.
        box->OnLocationViewItem();
        break;
    case 9:
        box->OnSetCurrentIndex(SomeNode(model, random));
        break;
    case 10:
        if (auto* standard = qobject_cast<QStandardItemModel*>(model))
            ChangeModel(*standard, random);
        break;
    case 11:
        // A row height multiplied by INT_MAX overflows an int unless the number of rows is limited
        // first; 0 is possible through the other branch.
        box->setMaxVisibleItems(random.bounded(2) ? random.bounded(40) : INT_MAX);
        break;
    case 12:
        if (auto* tree = qobject_cast<QTreeView*>(box->LocationView()))
            tree->expandAll();
        break;
    default:
        HostileResize(box, random, 100);
        break;
    }
}

// Keeps the tree's own delegate and edit triggers, unlike the makers of the Adaptable views; model
// and tree go together.
CAdaptTreeView* MakeAdaptTree(QWidget* host, QRandomGenerator& random)
{
    auto* tree = new CAdaptTreeView(host);
    auto* model = new QStandardItemModel(tree);
    FillSomehow(*model, random);
    tree->setModel(model);
    tree->viewport()->setMouseTracking(true);
    tree->resize(300, 200);
    tree->show();
    return tree;
}

// The filter and search combo boxes and the search line with suggestions, over cameras.
const char* const kCameraNames[] = {"Door sensor", "Gate camera", "Lift panel", "Lobby camera", "Parking camera"};

void FillCameras(QStandardItemModel& model)
{
    // Three of the five names contain "cam": gate, lobby and parking. The tests that type it and
    // then pick the second row of the list depend on at least two matches.
    for (const char* name : kCameraNames)
        model.appendRow(new QStandardItem(QString::fromLatin1(name)));
}

// "filtercombo", "searchcombo", "searchlinecombo" (with a host line it manages) or "suggestionline".
QWidget* MakeSearchWidget(QWidget* host, const QString& kind)
{
    if (kind == QLatin1String("suggestionline")) {
        auto* line = new CSearchLineWithListview(host);
        // The list and its model belong to the host, as the list is moved there.
        auto* model = new QStandardItemModel(host);
        // The list then has rows before it is moved to the host, in the order a host would set it
        // up.
        FillCameras(*model);
        line->SetListViewModel(model);
        line->SetListViewParent(host);
        line->move(10, 10);
        line->show();
        return line;
    }
    CComboBox* combo;
    if (kind == QLatin1String("filtercombo")) {
        combo = new CFilterComboBox(host);
    } else if (kind == QLatin1String("searchcombo")) {
        combo = new CSearchComboBox(host);
    } else {
        auto* line = new CLineEdit(host);
        auto* lineCombo = new CSearchLineComboBox(line, false, host);
        // The host makes this connection itself. textEdited comes only from typing, not from
        // setText, so a text the box puts into the line does not start a new search.
        QObject::connect(line, &QLineEdit::textEdited, lineCombo, &CSearchLineComboBox::OnTextEditChange);
        combo = lineCombo;
    }
    for (const char* name : kCameraNames)
        combo->AddItem(QString::fromLatin1(name));
    combo->move(10, 10);
    combo->show();
    return combo;
}

// A left click that stops after the press when the press deleted the widget.
void GuardedClick(QWidget* widget, const QPoint& pos)
{
    // QTest::mouseClick would send press and release through the same plain pointer. Here the
    // pointer turns null when the widget dies, and the release is left out.
    const QPointer<QWidget> alive(widget);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, pos);
    if (alive)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// The open pop-up list of a box, or null.
QAbstractItemView* OpenPopupList()
{
    // Works only when the list itself is the pop-up window. The pop-up of a plain QComboBox is a
    // container around its list, so the cast gives null for that.
    return qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
}

// A click on a random row of a shown list, to the child under the point.
void ClickSomeRow(QAbstractItemView* list, QRandomGenerator& random)
{
    // Covers a list that is closed, has lost its model or has no rows to choose from.
    if (!list || !list->isVisible() || !list->model() || list->model()->rowCount() == 0)
        return;
    const QModelIndex index = list->model()->index(random.bounded(list->model()->rowCount()), 0);
    PopupInput::Click(list->viewport(), list->visualRect(index).center());
}

// Keys, typing and clicks as the window system delivers them while a pop-up list is open.
void PopupUserInput(QWidget* widget, QRandomGenerator& random)
{
    static const Qt::Key kKeys[] = {Qt::Key_Up,      Qt::Key_Down,    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                                    Qt::Key_Backtab, Qt::Key_Escape,  Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageUp,
                                    Qt::Key_Control, Qt::Key_C,       Qt::Key_A,      Qt::Key_Backspace,
                                    Qt::Key_F4,      Qt::Key_Select};
    switch (random.bounded(4)) {
    case 0:
        // "c" and "a" occur in the camera names and "z" in none, so typing narrows the list as
        // well as emptying it.
        PopupInput::Type(QString(QLatin1Char("caz"[random.bounded(3)])));
        break;
    case 1:
        PopupInput::Key(kKeys[random.bounded(int(std::size(kKeys)))],
                        random.bounded(6) == 0 ? Qt::AltModifier : Qt::NoModifier);
        break;
    case 2:
        ClickSomeRow(OpenPopupList(), random);
        break;
    default: {
        // The click can miss the window by up to 30 pixels, which for an open pop-up is a click
        // outside that closes it. The margin also keeps the ranges valid, as bounded needs its
        // upper limit above the lower one: a window shrunk to nothing still leaves about 60
        // pixels.
        const QRect around = widget->window()->geometry().adjusted(-30, -30, 30, 30);
        PopupInput::Click(QPoint(random.bounded(around.left(), around.right()),
                                 random.bounded(around.top(), around.bottom())));
        break;
    }
    }
}

// A random index of the model, one of another model, or an invalid one.
QModelIndex SomeIndexOf(const QAbstractItemModel* model, const QAbstractItemModel* other, QRandomGenerator& random)
{
    // One time in three the index is from the other model. A slot that takes an index must not use
    // its row without asking which model it belongs to.
    const QAbstractItemModel* from = random.bounded(3) == 0 ? other : model;
    if (!from || from->rowCount() == 0 || random.bounded(6) == 0)
        return QModelIndex();
    return from->index(random.bounded(from->rowCount()), 0);
}

void SearchComboSteps(CComboBox* combo, QRandomGenerator& random)
{
    // The widget is one of these three kinds; the branches below end with lineCombo used without a
    // test, so a further kind of box needs a branch of its own here.
    auto* filterCombo = qobject_cast<CFilterComboBox*>(combo);
    auto* searchCombo = qobject_cast<CSearchComboBox*>(combo);
    auto* lineCombo = qobject_cast<CSearchLineComboBox*>(combo);
    // Looked up before the step, as the step may close the pop-up. With none open there is no
    // first model for SomeIndexOf, and the index is then invalid or from the box's own model.
    const QAbstractItemView* popup = OpenPopupList();
    const QModelIndex some = SomeIndexOf(popup ? popup->model() : nullptr, combo->model(), random);
    switch (random.bounded(10)) {
    case 0:
        // Typing starts in the line edit of the filter box; a click opens the search boxes.
        if (filterCombo) {
            // What is typed replaces the text, as after a triple click.
            combo->setFocus();
            combo->lineEdit()->selectAll();
            PopupInput::Type(QString(QLatin1Char("cax"[random.bounded(3)])));
        } else
            GuardedClick(combo, combo->rect().center());
        break;
    case 1:
    case 2:
    case 3:
        PopupUserInput(combo, random);
        break;
    case 4:
        if (filterCombo)
            filterCombo->OnComplete(some);
        else if (searchCombo)
            searchCombo->OnComplete(some);
        else
            lineCombo->OnComplete(some);
        break;
    case 5:
        if (searchCombo)
            searchCombo->SetHorizontalBarVisible(random.bounded(2));
        else if (lineCombo)
            lineCombo->SetShowUp();
        // Clamped at 0 only, because QComboBox takes no negative number here; large values pass.
        combo->setMaxVisibleItems(qMax(0, Hostile(random)));
        break;
    case 6:
        if (searchCombo) {
            searchCombo->SetShowUp();
        } else if (lineCombo) {
            QWidget* host = combo->parentWidget();
            // The host's line is looked up each time, as it may have been deleted by an earlier
            // round.
            QLineEdit* line = host ? host->findChild<CLineEdit*>() : nullptr;
            switch (random.bounded(4)) {
            case 0:
                // The host deletes the line the box works with, while its list may be open.
                // Deleting null, when the line is already gone, does nothing.
                delete line;
                break;
            case 1:
                lineCombo->SearchLineIsHide(random.bounded(2), nullptr);
                break;
            case 2:
                // Gives the box its line back, or a new one if the old one was deleted, so the
                // rounds after a deletion still have a line to search in.
                lineCombo->SearchLineIsHide(random.bounded(2), line ? line : new CLineEdit(host));
                break;
            default:
                lineCombo->OnTextEditChange(HostileText(random));
                break;
            }
        }
        break;
    case 7: {
        auto* model = new QStandardItemModel(combo);
        FillCameras(*model);
        // Setting the model the box already has is tried as well; a null model is not, as
        // QComboBox requires one. The new models are children of the box.
        combo->setModel(random.bounded(4) ? model : combo->model());
        break;
    }
    default:
        ComboSteps(combo, random);
        break;
    }
}

void SuggestionSteps(CSearchLineWithListview* line, QRandomGenerator& random)
{
    static const Qt::Key kKeys[] = {Qt::Key_A,  Qt::Key_C,      Qt::Key_Backspace, Qt::Key_Up,
                                    Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter};
    QWidget* window = line->window();
    // Searched from the window down, because SetListViewParent moves the list between the window
    // and the line. It can be null, which ClickSomeRow accepts.
    CListView* list = window->findChild<CListView*>();
    switch (random.bounded(12)) {
    case 0:
    case 1:
        QTest::keyClick(line, kKeys[random.bounded(int(std::size(kKeys)))]);
        break;
    case 2:
        FuzzInput::ClickSomeButton(line, random);
        break;
    case 3:
        ClickSomeRow(list, random);
        break;
    case 4:
        GuardedClick(line, QPoint(5, line->height() / 2));
        break;
    case 5: {
        // Owned by the window, so it lives on when the line is deleted, just as a host's model
        // would.
        auto* model = new QStandardItemModel(window);
        FillCameras(*model);
        line->SetListViewModel(random.bounded(3) ? model : nullptr);
        break;
    }
    case 6:
        // The line as parent of its own list puts the list inside the line's small area; the cast
        // gives both branches one type.
        line->SetListViewParent(random.bounded(2) ? window : static_cast<QWidget*>(line));
        break;
    case 7:
        line->SetListViewHeight(Hostile(random));
        break;
    case 8: {
        // This model dies at the end of the case. An index from it is valid during the call, but
        // the line must not keep it for later.
        QStandardItemModel other;
        FillCameras(other);
        line->SetListViewCurrentIndex(SomeIndexOf(line->GetListviewModel(), &other, random));
        break;
    }
    case 9:
        if (random.bounded(2))
            line->SetSearchListViewVisible(random.bounded(2));
        else
            line->HideSearchListView(random.bounded(3) == 0);
        break;
    case 10:
        line->OnShowListview(HostileText(random));
        break;
    default:
        line->SetListViewDelegate(random.bounded(2) ? new QStyledItemDelegate(line) : nullptr);
        break;
    }
}

// The setters a host calls on an Adaptable view, and those of the adapted tree under it, with hostile
// values; the delegates of both families in turn.
void AdaptableViewSteps(CAbstractItemViewAdaptable* view, QRandomGenerator& random)
{
    // Used by the cases that work on a cell. The default case hands over to AdaptTreeSteps, which
    // picks an index of its own.
    const QModelIndex index = SomeCell(view->model(), random);
    switch (random.bounded(14)) {
    case 0:
        view->SetSectionMaxSize(Hostile(random), Hostile(random));
        view->SetSectionMinSize(Hostile(random), Hostile(random));
        break;
    case 1:
        view->SetSectionFixed(random.bounded(2) ? random.bounded(3) : Hostile(random));
        break;
    case 2:
        view->SetColorType(CAbstractItemViewAdaptable::ColorType(Hostile(random)));
        view->SetVerticalScrollBarLocation(CAbstractItemViewAdaptable::VerticalScrollBarLocation(Hostile(random)));
        break;
    case 3:
        view->ShowGridLine(random.bounded(2));
        view->SetGridLineColor(QColor::fromRgb(random.generate()));
        view->setColumnWidth(Hostile(random), Hostile(random));
        break;
    case 4:
        // The pair asks for the value true under kArrowRole, and the next lines set just that on
        // one cell, so the arrow appears there and not elsewhere.
        view->SetAlwaysShowArrow(random.bounded(2), {kArrowRole, true});
        if (QStandardItemModel* model = ModelOf(view))
            model->setData(index, true, kArrowRole);
        break;
    case 5:
        view->SetEmitClickedOnArrowPressed(random.bounded(2));
        view->SetEmitClickedOnCheckboxPressed(random.bounded(2));
        break;
    case 6:
        // Gives -1, 0 or 1 half of the time, so the value just below the first column is tried
        // often.
        view->SetColumnResizeToContents(random.bounded(2) ? random.bounded(3) - 1 : Hostile(random));
        break;
    case 7:
        // Exchanges the delegate between the Adaptable family, with and without the third pixmap,
        // and the other family, or changes the style. The view has to look up the hit tests of its
        // present delegate and cannot rely on one class.
        switch (random.bounded(4)) {
        case 0:
            view->setItemDelegate(new PixmapHitTestDelegateAdaptable(view));
            break;
        case 1:
            view->setItemDelegate(new HitTestDelegateAdaptable(view));
            break;
        case 2:
            view->setItemDelegate(new HitTestDelegate(view));
            break;
        default: {
            // Styles are not owned by the widgets that use them: the window keeps this one.
            auto* style = random.bounded(2) ? nullptr : new ExpandOnPressStyle;
            if (style)
                style->setParent(view->window());
            // A null style puts the view back to the application's style.
            view->setStyle(style);
            break;
        }
        }
        break;
    case 8:
        view->UpdateScrollBars();
        // Icon sizes are kept to 300 pixels, since these views size rows and pixmaps by them.
        view->setIconSize(QSize(qBound(0, Hostile(random), 300), qBound(0, Hostile(random), 300)));
        break;
    case 9:
        if (auto* tree = qobject_cast<CTreeViewAdaptable*>(view)) {
            CTreeViewAdaptable::ExpandState state = CTreeViewAdaptable::Collapsed;
            // Nonzero three times in four, so the automatic check boxes are on for most of the
            // calls that follow.
            tree->SetAutoChangeCheckbox(random.bounded(4));
            tree->GetExpandState(state, index);
            if (random.bounded(2))
                tree->ExpandAll(index);
            else
                tree->CollapseAll(index);
        } else if (auto* table = qobject_cast<CTableViewAdaptable*>(view)) {
            table->SetPixmapMargin(Hostile(random));
            // Called for its own sake with the margin just set; the result is dropped.
            table->GetViewOptions();
        }
        break;
    case 10:
        if (QAbstractItemModel* model = view->model())
            model->setData(index, Qt::CheckState(random.bounded(3)), Qt::CheckStateRole);
        break;
    default:
        // Three of the fourteen choices go on to the steps of the adapted tree, which replace
        // model and header and hide rows under the settings made here.
        AdaptTreeSteps(view, random);
        break;
    }
}

void MultiComboSteps(CMultiComboBox* box, QRandomGenerator& random)
{
    switch (random.bounded(7)) {
    case 0:
    case 1:
        box->AddItem(HostileText(random), random.bounded(2), HostileValue(random));
        break;
    case 2:
        if (random.bounded(4) == 0)
            box->ClearData();
        break;
    case 3: {
        // The vector may already hold one or two empty entries, so GetSelectItem also meets an
        // output argument that is not empty.
        QVector<QVariant> values(random.bounded(3));
        box->GetSelectItem(values);
        break;
    }
    case 4: {
        // An item of the box's list, of another model, or none.
        const CListView* list = MultiComboPopup::List();
        // Static, so that its indexes stay valid for as long as the box might keep one. With three
        // rows, index(1, 0) is valid and looks just like an index of the box's own list.
        static QStandardItemModel foreign(3, 1);
        if (random.bounded(2) && list)
            box->OnItemClicked(SomeCell(list->model(), random));
        else
            box->OnItemClicked(random.bounded(2) ? foreign.index(1, 0) : QModelIndex());
        break;
    }
    case 5:
        box->OnButtonClicked();
        break;
    default:
        HostileResize(box, random);
        break;
    }
}

void MultilevelSteps(CMultilevelComboBox* box, QRandomGenerator& random)
{
    // Read before the step; null after a null model was set, which the cases below test or pass to
    // SomeNode.
    QAbstractItemModel* model = box->LocationModel();
    switch (random.bounded(8)) {
    case 0:
        box->SetModel(random.bounded(4) ? MakeDeviceTree(box, random) : nullptr);
        break;
    case 1:
    case 2:
        box->SetCurrentIndex(SomeNode(model, random));
        break;
    case 3:
        // Mostly 0 or 1, with other numbers mixed in, so the box also gets modes it does not know.
        box->SetHidePopItemMode(random.bounded(2) ? random.bounded(2) : Hostile(random));
        break;
    case 4:
        box->OnPressed(SomeNode(model, random));
        break;
    case 5:
        if (model) {
            // The current node half of the time, since a change there is what the box has to show,
            // else any node.
            const QModelIndex node = random.bounded(2) ? box->GetCurrentIndex() : SomeNode(model, random);
            model->setData(node, HostileText(random));
            // Called by hand on top of the model's own signal. The node may be invalid, in which
            // case setData changed nothing and this call is the only one, with two invalid
            // indexes.
            box->OnDataChanged(node, node);
        }
        break;
    case 6:
        if (model)
            model->setData(SomeNode(model, random), HostileValue(random), PopupSelectableRole);
        break;
    default:
        LocationSteps(box, random);
        break;
    }
}

void MultiPageSteps(CMultiPageTreeView* view, QRandomGenerator& random)
{
    // Only direct children are searched, so the host's model is found and not one that belongs to
    // the view deeper down. MakeMultiPage puts it there, and the view is made with a parent, so
    // parentWidget() is not null.
    auto* model = view->parentWidget()->findChild<QStandardItemModel*>(QString(), Qt::FindDirectChildrenOnly);
    switch (random.bounded(9)) {
    case 0:
        view->SetSortingEnabled(random.bounded(2), Hostile(random));
        break;
    case 1:
        view->OnGotoPage(HostileUnsigned(random));
        break;
    case 2:
        view->OnModelChanged();
        break;
    case 3:
        view->OnSortTable(Hostile(random));
        break;
    case 4:
        HostileResize(view, random);
        break;
    case 5:
        // Any position from the top to just after the last row, with up to 30 new rows. A count of
        // 0 is refused by the model.
        if (model)
            model->insertRows(qBound(0, Hostile(random), model->rowCount()), qBound(0, Hostile(random), 30));
        break;
    case 6:
        if (model && model->rowCount() > 0)
            model->removeRows(0, qBound(1, Hostile(random), model->rowCount()));
        break;
    case 7:
        // A host writing the view's own role.
        if (model)
            model->setData(model->index(qBound(0, Hostile(random), model->rowCount()), 0),
                           QStringLiteral("page001"), Qt::UserRole + 1);
        break;
    default:
        // Three times in four the same model is set again, which makes the view rebuild its pages;
        // otherwise the view is left without one until a later round gives it back.
        view->SetModel(random.bounded(4) == 0 ? nullptr : model);
        break;
    }
}

void SearchWidgetSteps(QWidget* widget, QRandomGenerator& random)
{
    // The cast in the other branch holds for the widgets of MakeSearchWidget, where anything that
    // is not the suggestion line is a CComboBox.
    if (auto* line = qobject_cast<CSearchLineWithListview*>(widget))
        SuggestionSteps(line, random);
    else
        SearchComboSteps(static_cast<CComboBox*>(widget), random);
}

bool IsSearchWidget(const QString& kind)
{
    return kind == QLatin1String("filtercombo") || kind == QLatin1String("searchcombo")
           || kind == QLatin1String("searchlinecombo") || kind == QLatin1String("suggestionline");
}

CLocationComboBox* MakeLocation(QWidget* host, QRandomGenerator& random)
{
    auto* box = new CLocationComboBox(host, true);
    // The box is the parent of this tree and of those LocationSteps makes later, so they go when
    // it is deleted.
    box->SetLocationModel(MakeDeviceTree(box, random));
    box->setGeometry(10, 10, 200, 30);
    box->show();
    return box;
}

CMultiComboBox* MakeMultiCombo(QWidget* host)
{
    auto* box = new CMultiComboBox(host);
    // Only "Lobby" starts with L, so one of the four items is checked from the start. The values
    // are the names in lower case, which keeps them apart from the texts.
    for (const char* text : {"Gate", "Lobby", "Yard", "Roof"})
        box->AddItem(QString::fromLatin1(text), text[0] == 'L', QString::fromLatin1(text).toLower());
    box->setGeometry(10, 10, 200, 30);
    box->show();
    return box;
}

CMultilevelComboBox* MakeMultilevel(QWidget* host, QRandomGenerator& random)
{
    auto* box = new CMultilevelComboBox(host);
    box->SetModel(MakeDeviceTree(box, random));
    box->setGeometry(10, 10, 200, 30);
    box->show();
    return box;
}

// The box's pop-up when it is open, else the window the box is in.
QWidget* InputArea(CLocationComboBox* box, QRandomGenerator& random)
{
    // Asked for in each round, as the steps may exchange the view or take it away.
    QAbstractItemView* view = box->LocationView();
    QWidget* popup = view ? view->window() : nullptr;
    // While the pop-up is visible it gets two thirds of the input and the window with the box the
    // rest, which includes clicks that close the pop-up.
    return popup && popup->isVisible() && random.bounded(3) ? popup : box->window();
}

template <class View>
View* MakeAdaptableView(QWidget* host, QRandomGenerator& random)
{
    auto* view = new View(host);
    auto* model = new QStandardItemModel(view);
    FillSomehow(*model, random);
    // Both the flat and the cleared model can be empty. Three checkable rows then make sure that
    // input finds a cell at the start.
    if (model->rowCount() == 0)
        ItemModelFill::Checkable(*model, {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked});
    view->setModel(model);
    view->setItemDelegate(new PixmapHitTestDelegateAdaptable(view));
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->viewport()->setMouseTracking(true);
    view->resize(360, 240);
    view->show();
    return view;
}

// An Adaptable view with one of the Adaptable table delegates over every kind of cell.
CAbstractItemViewAdaptable* MakeAdaptableDelegateView(QWidget* host, QRandomGenerator& random)
{
    // The cells are described and the view is shown before its delegate is exchanged below, so the
    // new delegate takes over editors and sizes from a view already in use.
    auto* view = MakeDelegateView<CAbstractItemViewAdaptable>(host, random);
    CTableDelegateAdaptable* delegate = nullptr;
    switch (random.bounded(3)) {
    case 0:
        delegate = new CTableDelegateAdaptable(view);
        break;
    case 1:
        delegate = new CTreeViewWithRightPixmapDelegateAdaptable(view);
        break;
    default:
        delegate = new CMoreRightPixmapDelegateAdaptable(view);
        break;
    }
    view->setItemDelegate(delegate);
    return view;
}

// The cells, hidden roles and margin of an Adaptable view's table delegate, and editors opened on
// its cells.
void AdaptableDelegateSteps(CAbstractItemViewAdaptable* view, QRandomGenerator& random)
{
    // Null if the view has a delegate of another class, hence the tests in the cases that use it.
    auto* delegate = qobject_cast<CTableDelegateAdaptable*>(view->itemDelegate());
    QAbstractItemModel* model = view->model();
    const QModelIndex index = SomeCell(model, random);
    switch (random.bounded(6)) {
    case 0:
        if (model && index.isValid()) {
            model->setData(index, HostileText(random), IndentTextRole);
            model->setData(index, random.bounded(2), TagKeepWidthRole);
        }
        break;
    case 1:
        if (delegate) {
            static const int roles[] = {RightPixmap1Role, RightPixmap2Role, RightPixmap3Role,
                                        MoreRightPixmap1Role, MoreRightPixmap2Role};
            // Half of the time a real pixmap role, which makes that pixmap give up its space;
            // otherwise a number that may belong to no role. Roles are only added here, so more
            // and more parts are hidden during a run.
            delegate->AddHidePixmapRole(CItemDataRole(random.bounded(2) ? roles[random.bounded(int(std::size(roles)))]
                                                                        : Hostile(random)));
        }
        break;
    case 2:
        if (delegate)
            delegate->SetPixmapMargin(Hostile(random));
        break;
    case 3:
        // The user's way to the editor of a cell: F2 on the current one.
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_F2);
        break;
    default:
        DescribeCell(model, index, random);
        break;
    }
}

// A maker for the every-signal table: the widget's random data come from one fixed seed.
template <class Maker>
SignalFuzz::Make Seeded(Maker maker)
{
    return [maker](QWidget* host) -> QWidget* {
        // A new generator with the same seed for each widget made, so each has the same contents
        // and the maker can be called again and again for comparable runs. The declared return
        // type turns the makers' different widget classes into one signature.
        QRandomGenerator random(7);
        return maker(host, random);
    };
}

// The setters of one widget class, called on the table's widget.
template <class Widget>
SignalFuzz::Step StepsOf(void (*steps)(Widget*, QRandomGenerator&))
{
    // The cast is not checked: the steps must be paired with a maker that returns this class or
    // one derived from it. The table below does that row by row.
    return [steps](QWidget* w, QRandomGenerator& r) { steps(static_cast<Widget*>(w), r); };
}

// A widget, the setters a host calls on it, and the object whose signals delete (empty: the widget).
struct SignalCase
{
    SignalFuzz::Make make;
    SignalFuzz::Step step;
    // For rows that test the signals of a header, container or delegate inside the widget; the
    // widget is still what the steps act on.
    SignalFuzz::Emitter emitter;
    // The views with the table delegate open editors and lay out many cells: fewer rounds each.
    int rounds = kFuzzRounds;
};

} // namespace

// Needed to keep the structure in a QVariant, which is how Qt Test stores the columns. It has to
// stand outside the unnamed namespace, as it specialises a template of Qt.
Q_DECLARE_METATYPE(SignalCase)

class tst_ItemViewsLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldSurviveDeletionFromOwnSignal_data();
    void shouldSurviveDeletionFromOwnSignal();
    void shouldSurviveHostileSettersAndInput_data();
    void shouldSurviveHostileSettersAndInput();
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
};

void tst_ItemViewsLifetime::initTestCase()
{
    // initTestCase is run by Qt Test before the first test function.
    DropPlatformNoise();
}

void tst_ItemViewsLifetime::shouldSurviveDeletionFromOwnSignal_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("window");
    // Row name (%s: what is deleted) and gesture; each group runs for the view, then for the window.
    struct OwnSignalRow
    {
        const char* name;
        const char* gesture;
    };
    // The first group has 28 gestures and the second 8, each for the view and for the window,
    // which makes 72 rows. The first words of the gesture choose the branch in the test, so a new
    // gesture has to keep to the prefixes used there.
    static const std::vector<OwnSignalRow> kGroups[] = {{
        {"click on a cell deletes the %s from SignalClicked(index)", "click"},
        {"click on a painted part deletes the %s from SignalClicked(index, role)", "part"},
        {"move deletes the %s from SignalMouseMove", "move"},
        {"header box click deletes the %s from SignalHeaderCheckStateChanged", "box"},
        {"header box click deletes the %s from SignalHeadClicked", "head"},
        {"filter click deletes the %s from SignalFilterClicked", "filter"},
        {"handle double-click deletes the %s from SignalDoubleClickToResize", "handle"},
        {"list click deletes the %s from SignalClicked(index)", "list click"},
        {"list click on a part deletes the %s from SignalClicked(index, role)", "list part"},
        {"list move deletes the %s from SignalMouseMove", "list move"},
        {"text commit deletes the %s from SignalEditingFinished", "commit"},
        {"choice commit deletes the %s from SignalComboBoxTextChanged", "combo commit"},
        {"adapted edge drag deletes the %s from sectionResized", "adapt drag"},
        {"adapted cascading drag deletes the %s from sectionResized", "adapt cascade"},
        {"adaptable box click deletes the %s from SignalHeadClicked", "adapt head"},
        {"adaptable box click deletes the %s from SignalCheckStateChanged", "adapt box"},
        {"adaptable filter click deletes the %s from SignalFilterClicked", "adapt filter"},
        {"filter list Return deletes the %s from SignalActivated", "filter return"},
        {"filter list click deletes the %s from SignalActivated", "filter pick"},
        {"search list Return deletes the %s from SignalActivated", "search return"},
        {"search list click deletes the %s from SignalActivated", "search pick"},
        {"host line's list Return deletes the %s from SignalActivated", "searchline return"},
        {"suggestion click deletes the %s from SignalSearchButtonClicked", "suggestion pick"},
        {"press on the suggestion line deletes the %s from SignalSearchLineEditClicked", "suggestion press"},
        {"multilevel pick deletes the %s from SignalPressed", "multilevel pick"},
        {"multilevel pick deletes the %s from SignalCurrentIndexChanged", "multilevel current"},
        {"location click deletes the %s from the pop-up's SignalClicked", "location click"},
        {"check click deletes the %s from SignalItemClicked", "multi check"},
    }, {
        {"filter tree release deletes the %s from SignalClickRelease", "ftree release"},
        {"filter tree header click deletes the %s from SignalModelChanged", "ftree sort"},
        {"filter tree resize deletes the %s from SignalReSetColumnWidth", "ftree resize"},
        {"header click deletes the %s from SignalTableHeaderClicked", "page sort"},
        {"Adaptable view click deletes the %s from SignalClicked(index)", "aview click"},
        {"Adaptable view click deletes the %s from SignalPressed", "aview pressed"},
        {"Adaptable view click on the third pixmap deletes the %s from SignalClickedPos", "aview pos"},
        {"Adaptable view click on the third pixmap deletes the %s from SignalClicked(index, role)", "aview part"},
    }};
    for (const auto& group : kGroups) {
        for (bool window : {false, true}) {
            // addRow formats like printf: "%s" in the name becomes "view" or "window", which keeps
            // the row names distinct.
            for (const OwnSignalRow& row : group)
                QTest::addRow(row.name, window ? "window" : "view") << QString::fromLatin1(row.gesture) << window;
        }
    }
}

void tst_ItemViewsLifetime::shouldSurviveDeletionFromOwnSignal()
{
    QFETCH(QString, gesture);
    QFETCH(bool, window);
    // On the heap, as half of the rows delete it from inside one of its own children's signals.
    auto* host = new QWidget;
    host->resize(420, 300);
    const QPointer<QWidget> hostAlive(host);
    bool fired = false;
    // Each gesture names the widget whose signal deletes it; a window row deletes the host instead.
    QPointer<QWidget> victim;
    // Deletes through a guarded pointer: should the signal come a second time, victim is null and
    // nothing is deleted twice. Each branch sets victim before it connects this, so the first
    // signal finds it in place.
    const auto kill = [&] {
        fired = true;
        delete victim;
    };
    // Runs at the end and also when a QVERIFY returns early. For a window row the pointer is null
    // by then and nothing is left to do.
    const auto cleanup = qScopeGuard([&hostAlive] { delete hostAlive; });

    // The order and the exact prefixes matter: "filter return" goes to the search boxes because of
    // the blank in "filter ", while plain "filter" ends in the last branch, the header of the
    // ordinary view. In the same way "multilevel" is a prefix and "multi check" is compared whole.
    if (gesture.startsWith(QLatin1String("aview "))) {
        auto* view = new CTableViewAdaptable(host);
        auto* model = new QStandardItemModel(view);
        ItemModelFill::Flat(*model, 5);
        view->setModel(model);
        view->setItemDelegate(new PixmapHitTestDelegateAdaptable(view));
        view->setGeometry(0, 0, 400, 280);
        host->show();
        // Without an exposed window the cells have no final place yet, and the clicks below would
        // miss.
        QVERIFY(QTest::qWaitForWindowExposed(host));
        victim = window ? host : view;
        const QRect cell = view->visualRect(model->index(1, 0));
        // The painted part the delegate answers for in row 1. The plain click moves to the middle
        // of the cell instead, since a click on a part is reported with its role.
        QPoint pos = HitTestDelegate::FirstPart(cell).center();
        if (gesture == QLatin1String("aview click")) {
            connect(view, qOverload<const QModelIndex&>(&CAbstractItemViewAdaptable::SignalClicked), view, kill);
            pos = cell.center();
        } else if (gesture == QLatin1String("aview pressed")) {
            connect(view, &CAbstractItemViewAdaptable::SignalPressed, view, kill);
        } else if (gesture == QLatin1String("aview pos")) {
            connect(view, &CAbstractItemViewAdaptable::SignalClickedPos, view, kill);
        } else {
            connect(view, qOverload<const QModelIndex&, CItemDataRole>(&CAbstractItemViewAdaptable::SignalClicked),
                    view, kill);
        }
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pos);
    } else if (gesture.startsWith(QLatin1String("adapt "))) {
        QRandomGenerator random(3);
        // The cast holds because true asks for the adaptable header. The seed is fixed, and the
        // model is then set up for the gestures: a check box on section 0 and a filter button on
        // section 1.
        auto* header = static_cast<CHeaderViewAdaptable*>(MakeAdaptHeader(host, random, true));
        auto* model = static_cast<QStandardItemModel*>(header->model());
        ItemModelFill::Checkable(*model, {Qt::Checked, Qt::Unchecked, Qt::Checked});
        model->setColumnCount(3);
        model->setHeaderData(0, Qt::Horizontal, Qt::PartiallyChecked, Qt::CheckStateRole);
        model->setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderCheckableRole);
        model->setHeaderData(1, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
        // Otherwise the last section would take what is left of the 400 pixels. Now the three are
        // 100 wide each and start at 0, 100 and 200.
        header->setStretchLastSection(false);
        for (int section = 0; section < 3; ++section)
            header->resizeSection(section, 100);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        victim = window ? host : header;
        QWidget* viewport = header->viewport();
        const int middle = header->height() / 2;
        if (gesture == QLatin1String("adapt drag") || gesture == QLatin1String("adapt cascade")) {
            header->setCascadingSectionResizes(gesture == QLatin1String("adapt cascade"));
            connect(header, &QHeaderView::sectionResized, header, kill);
            // Two pixels before the border between sections 0 and 1, close enough to take hold of
            // it. Dragging 40 pixels to the right then resizes section 0, and in the cascading
            // mode the sections after it may follow.
            const QPoint edge(header->sectionViewportPosition(0) + 98, middle);
            QTest::mousePress(viewport, Qt::LeftButton, {}, edge);
            InputGestures::MoveHeld(viewport, edge + QPoint(40, 0));
            // The move normally deletes the header or the host, and with it the viewport, so the
            // release is sent only if the signal did not come.
            if (!fired)
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, edge + QPoint(40, 0));
        } else if (gesture == QLatin1String("adapt filter")) {
            connect(header, &CHeaderViewAdaptable::SignalFilterClicked, header, kill);
            // Section 1 starts at 100 and is 100 wide, so the button is clicked at 188, twelve
            // pixels inside its right edge.
            const QPoint button(header->sectionViewportPosition(1) + 100 - 12, middle);
            QCursor::setPos(viewport->mapToGlobal(button));
            QTest::mouseClick(viewport, Qt::LeftButton, {}, button);
        } else {
            if (gesture == QLatin1String("adapt head"))
                connect(header, &CHeaderViewAdaptable::SignalHeadClicked, header, kill);
            else
                connect(header, &CHeaderViewAdaptable::SignalCheckStateChanged, header, kill);
            QStyleOptionViewItem boxOption;
            boxOption.initFrom(header);
            // With this feature set the style reports where the check indicator goes, so the click
            // finds the box in any style and no offset is written down here.
            boxOption.features = QStyleOptionViewItem::HasCheckIndicator;
            boxOption.rect = QRect(header->sectionViewportPosition(0), 0, 100, viewport->height());
            const QRect box =
                header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &boxOption, header);
            QTest::mouseClick(viewport, Qt::LeftButton, {}, box.center());
        }
    } else if (gesture.startsWith(QLatin1String("filter ")) || gesture.startsWith(QLatin1String("search"))
        || gesture.startsWith(QLatin1String("suggestion"))) {
        // The first word names the widget and the last the way of choosing: "searchline return"
        // gives "searchline" and the keyboard, "filter pick" the filter box and the mouse.
        const QString kind = gesture.section(QLatin1Char(' '), 0, 0);
        const bool pick = gesture.endsWith(QLatin1String("pick"));
        QWidget* widget = MakeSearchWidget(host, kind == QLatin1String("filter")       ? QStringLiteral("filtercombo")
                                                 : kind == QLatin1String("search")     ? QStringLiteral("searchcombo")
                                                 : kind == QLatin1String("searchline") ? QStringLiteral("searchlinecombo")
                                                                                       : QStringLiteral("suggestionline"));
        host->show();
        host->activateWindow();
        // An active window is needed, not just an exposed one, because typed keys go to the widget
        // with the focus.
        QVERIFY(QTest::qWaitForWindowActive(host));
        victim = window ? host : widget;
        if (auto* line = qobject_cast<CSearchLineWithListview*>(widget)) {
            if (pick) {
                connect(line, &CSearchLine::SignalSearchButtonClicked, line, kill);
                QTest::keyClicks(line, QStringLiteral("cam"));
                // The list is found below the host because MakeSearchWidget moved it there.
                auto* list = host->findChild<CListView*>();
                QVERIFY(list && list->isVisible());
                // Row 1 of the list after typing "cam", which three of the five names contain.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(list->model()->index(1, 0)).center());
            } else {
                connect(line, &CSearchLineWithListview::SignalSearchLineEditClicked, line, kill);
                // The press deletes: no release follows.
                QTest::mousePress(line, Qt::LeftButton, {}, QPoint(5, line->height() / 2));
            }
        } else {
            auto* combo = static_cast<CComboBox*>(widget);
            if (auto* filterCombo = qobject_cast<CFilterComboBox*>(combo)) {
                connect(filterCombo, &CFilterComboBox::SignalActivated, combo, kill);
                // Starts with no current item, so the typed text stands alone in the line.
                combo->setCurrentIndex(-1);
                combo->setFocus();
            } else {
                if (auto* searchCombo = qobject_cast<CSearchComboBox*>(combo))
                    connect(searchCombo, &CSearchComboBox::SignalActivated, combo, kill);
                else
                    connect(static_cast<CSearchLineComboBox*>(combo), &CSearchLineComboBox::SignalActivated, combo,
                            kill);
                // The search boxes open their list by a click, while the filter box opens it when
                // typing starts.
                QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
            }
            PopupInput::Type(QStringLiteral("cam"));
            QAbstractItemView* list = OpenPopupList();
            QVERIFY(list);
            if (pick) {
                // The click goes through the pop-up like one from the window system, as the list
                // may die while it is handled.
                PopupInput::Click(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
            } else {
                // Down makes a row of the list current and Return takes it.
                PopupInput::Key(Qt::Key_Down);
                PopupInput::Key(Qt::Key_Return);
            }
        }
    } else if (gesture.startsWith(QLatin1String("multilevel")) || gesture.startsWith(QLatin1String("location"))) {
        // The user opens a box's tree pop-up and picks a node two levels down.
        QRandomGenerator random(1);
        const bool multilevel = gesture.startsWith(QLatin1String("multilevel"));
        CLocationComboBox* box = multilevel ? MakeMultilevel(host, random) : MakeLocation(host, random);
        QAbstractItemModel* model = box->LocationModel();
        // MakeDeviceTree may have marked this very node as not pickable, so it is set again for
        // the click below.
        model->setData(model->index(0, 0, model->index(0, 0)), true, PopupSelectableRole);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        victim = window ? host : box;
        // The pop-up is the widget around the tree. It is a window of its own and is waited for
        // separately below.
        auto* container = qobject_cast<CFilterViewContainer*>(box->LocationView()->parentWidget());
        if (gesture == QLatin1String("multilevel pick"))
            connect(static_cast<CMultilevelComboBox*>(box), &CMultilevelComboBox::SignalPressed, box, kill);
        else if (gesture == QLatin1String("multilevel current"))
            connect(static_cast<CMultilevelComboBox*>(box), &CMultilevelComboBox::SignalCurrentIndexChanged, box,
                    kill);
        else
            connect(container, &CFilterViewContainer::SignalClicked, box, kill);
        auto* tree = static_cast<QTreeView*>(box->LocationView());
        box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(container));
        const QModelIndex node = model->index(0, 0, model->index(0, 0));
        // A child of a collapsed node has an empty rectangle, so its parent is opened before the
        // position is asked for.
        tree->expand(node.parent());
        // The press alone may close or delete the pop-up. The pointer is guarded, and the position
        // for the release is computed only if the viewport is still there.
        const QPointer<QWidget> viewport = tree->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, tree->visualRect(node).center());
        if (viewport)
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, tree->visualRect(node).center());
        // The signal may come only after control returns to the event loop, so this waits and
        // processes events.
        QTRY_VERIFY(fired);
    } else if (gesture.startsWith(QLatin1String("ftree"))) {
        CFilterTreeView* view = MakeFilterTree(host);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        victim = window ? host : view;
        if (gesture == QLatin1String("ftree release")) {
            connect(view, &CFilterTreeView::SignalClickRelease, view, kill);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
        } else if (gesture == QLatin1String("ftree sort")) {
            connect(view, &CFilterTreeView::SignalModelChanged, view, kill);
            QHeaderView* header = view->header();
            // Five pixels into section 1, away from the border where a press would start a resize.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
            QTRY_VERIFY(fired);
        } else {
            connect(view, &CFilterTreeView::SignalReSetColumnWidth, view, kill);
            // Only the height changes; the view reports the new column widths later, from the
            // event loop.
            view->resize(view->width(), view->height() + 40);
            QTRY_VERIFY(fired);
        }
    } else if (gesture.endsWith(QLatin1String("commit"))) {
        // The user edits a cell and presses Return.
        auto* table = new CTableView(host);
        auto* model = new QStandardItemModel(2, 1, table);
        model->setData(model->index(0, 0), QStringLiteral("Gate"));
        model->setData(model->index(1, 0), QStringLiteral("A"));
        // Row 1 gets a list of choices, so its editor is a combo box, while row 0 with its plain
        // text gets a line edit.
        model->setData(model->index(1, 0), QStringList{QStringLiteral("A"), QStringLiteral("B")}, ComboBoxItemsRole);
        table->setModel(model);
        table->setGeometry(0, 0, 300, 200);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        victim = window ? host : table;
        const bool combo = gesture.startsWith(QLatin1String("combo"));
        if (combo)
            connect(table, &CAbstractItemView::SignalComboBoxTextChanged, table, kill);
        else
            connect(table, &CAbstractItemView::SignalEditingFinished, table, kill);
        // Called on the base class, where the version of edit that takes only an index is public.
        static_cast<QAbstractItemView*>(table)->edit(model->index(combo ? 1 : 0, 0));
        QWidget* editor = QApplication::focusWidget();
        // The editor has to have the focus and lie inside the table, else the keys below would go
        // elsewhere and the test would say nothing about commits.
        QVERIFY(editor && table->isAncestorOf(editor));
        const QPointer<QWidget> editorAlive(editor);
        // Changes the value first, so there is something to commit: Down goes from "A" to "B" in
        // the combo box and X types a letter into the line edit.
        QTest::keyClick(editor, combo ? Qt::Key_Down : Qt::Key_X);
        // The press commits and may delete the editor with the view: the release goes only to a living one.
        if (editorAlive)
            QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_Return, QString(), Qt::NoModifier);
        if (editorAlive)
            QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_Return, QString(), Qt::NoModifier);
        QTRY_VERIFY(fired);
    } else if (gesture.startsWith(QLatin1String("list"))) {
        auto* list = new CListView(host);
        auto* model = new QStandardItemModel(list);
        ItemModelFill::Flat(*model, 5);
        list->setModel(model);
        list->setItemDelegate(new HitTestDelegate(list));
        list->setGeometry(0, 0, 300, 200);
        // The move gesture holds no button, so the viewport would not hear of it without tracking.
        list->viewport()->setMouseTracking(true);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        victim = window ? host : list;
        const QRect cell = list->visualRect(model->index(1, 0));
        if (gesture == QLatin1String("list click")) {
            connect(list, qOverload<const QModelIndex&>(&CListView::SignalClicked), list, kill);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        } else if (gesture == QLatin1String("list part")) {
            connect(list, qOverload<const QModelIndex&, CItemDataRole>(&CListView::SignalClicked), list, kill);
            // The first painted part of row 1 makes the list report the role as well; the gesture
            // above uses the middle of the cell, clear of the parts.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, HitTestDelegate::FirstPart(cell).center());
        } else {
            connect(list, &CListView::SignalMouseMove, list, kill);
            QTest::mouseMove(list->viewport(), cell.center());
        }
    } else if (gesture == QLatin1String("multi check")) {
        // The user opens the list and clicks an item's check indicator.
        CMultiComboBox* box = MakeMultiCombo(host);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        victim = window ? host : box;
        connect(box, &CMultiComboBox::SignalItemClicked, box, kill);
        // Sent to the native window, so Qt itself finds the widget below the point and handles the
        // opening pop-up. The box is a direct child of the host, so its geometry is already in the
        // window's coordinates.
        QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, box->geometry().center());
        CListView* list = MultiComboPopup::List();
        QVERIFY(list && list->isVisible());
        // The list is a window of its own, so the indicator's place in the viewport is mapped to
        // the list first. Item 1 is "Lobby", the one that starts checked.
        QTest::mouseClick(list->windowHandle(), Qt::LeftButton, {},
                          list->viewport()->mapTo(list, MultiComboPopup::Indicator(list, 1)));
        // The list is a separate window, yet it has to go together with the box that was deleted.
        QVERIFY(!MultiComboPopup::List());
    } else if (gesture == QLatin1String("page sort")) {
        CMultiPageTreeView* view = MakeMultiPage(host);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        victim = window ? host : view;
        connect(view, &CMultiPageTreeView::SignalTableHeaderClicked, view, kill);
        // The header belongs to the tree inside the multi-page view, not to the view itself.
        QHeaderView* header = view->findChild<QTreeView*>()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        // The click is handled once the header is done with it.
        QTRY_VERIFY(fired);
    } else {
        auto* view = new CAbstractItemView(host);
        auto* model = new QStandardItemModel(view);
        ItemModelFill::Checkable(*model, {Qt::Checked, Qt::Unchecked, Qt::Checked});
        model->setColumnCount(2);
        model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
        model->setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderCheckableRole);
        model->setHeaderData(1, Qt::Horizontal, true, CItemDataRole::HeaderFilterRole);
        view->setModel(model);
        view->setItemDelegate(new HitTestDelegate(view));
        view->setGeometry(0, 0, 400, 280);
        view->viewport()->setMouseTracking(true);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        victim = window ? host : view;
        auto* header = static_cast<CHeaderView*>(view->header());
        const QRect cell = view->visualRect(model->index(1, 0));
        // The area of a section in the header's coordinates, following the scroll position and the
        // present width instead of fixed numbers.
        const auto section = [header](int logical) {
            return QRect(header->sectionViewportPosition(logical), 0, header->sectionSize(logical), header->height());
        };
        // The header box: the check indicator at the left of section 0.
        QStyleOptionViewItem boxOption;
        boxOption.initFrom(header);
        boxOption.features = QStyleOptionViewItem::HasCheckIndicator;
        boxOption.rect = section(0);
        const QRect box = header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &boxOption, header);
        if (gesture == QLatin1String("click")) {
            connect(view, qOverload<const QModelIndex&>(&CAbstractItemView::SignalClicked), view, kill);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        } else if (gesture == QLatin1String("part")) {
            connect(view, qOverload<const QModelIndex&, CItemDataRole>(&CAbstractItemView::SignalClicked), view,
                    kill);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, HitTestDelegate::FirstPart(cell).center());
        } else if (gesture == QLatin1String("move")) {
            connect(view, &CAbstractItemView::SignalMouseMove, view, kill);
            QTest::mouseMove(view->viewport(), cell.center());
        } else if (gesture == QLatin1String("box")) {
            connect(view, &CAbstractItemView::SignalHeaderCheckStateChanged, view, kill);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());
        } else if (gesture == QLatin1String("head")) {
            connect(header, &CHeaderView::SignalHeadClicked, view, kill);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());
        } else if (gesture == QLatin1String("filter")) {
            connect(view, &CAbstractItemView::SignalFilterClicked, view, kill);
            const QRect last = section(1);
            // The header reads the real cursor.
            const QPoint button(last.right() - 12, last.center().y());
            QCursor::setPos(header->viewport()->mapToGlobal(button));
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, button);
        } else {
            connect(view, &CAbstractItemView::SignalDoubleClickToResize, view, kill);
            // The last pixel of section 0, where the border to section 1 can be taken hold of; a
            // double-click there asks for a resize.
            const QPoint handle(section(0).right(), header->height() / 2);
            QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, handle);
            // The resize is posted.
            QTRY_VERIFY(fired);
        }
    }
    QVERIFY(fired);
    // In a view row the host must still be alive; in a window row it must be gone.
    QCOMPARE(bool(hostAlive), !window);
    // Events and queued calls that the deleted widget left behind are delivered now, so a crash in
    // one of them falls into this row and not into the next.
    QCoreApplication::processEvents();
}

void tst_ItemViewsLifetime::shouldSurviveHostileSettersAndInput_data()
{
    // Twenty-six widgets, each with a number of seeds. The names are compared as text in the test
    // below, where a name that no branch knows ends up as a plain combo box.
    AddWidgetSeedRows({"view", "header", "list", "listwidget", "combo", "evidence", "table", "tree", "tablewidget",
                       "adapted header", "adaptable header", "adapttree", "filtercombo", "searchcombo",
                       "searchlinecombo", "suggestionline", "location", "multilevel", "multicombo", "filtertree",
                       "multipage", "adaptable view", "adaptable table", "click table", "adaptable tree",
                       "adaptable delegates"});
}

void tst_ItemViewsLifetime::shouldSurviveHostileSettersAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    // One generator, seeded by the row, picks the contents, the steps and the input, so the seed
    // in the name of a failing row is the way to repeat it.
    QRandomGenerator random(seed);
    QWidget window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Built in the first round.
    QPointer<CAbstractItemView> view;
    QPointer<QListView> list;
    QPointer<CComboBox> combo;
    QPointer<CAbstractItemView> delegateView;
    QPointer<CAdaptHeaderView> adaptHeader;
    QPointer<CAdaptTreeView> adaptTree;
    QPointer<QWidget> searchWidget;
    QPointer<CLocationComboBox> locationBox;
    QPointer<CMultiComboBox> multiCombo;
    QPointer<CMultiPageTreeView> multiPage;
    QPointer<CAbstractItemViewAdaptable> adaptableView;
    QPointer<CAbstractItemViewAdaptable> adaptableDelegateView;
    for (int round = 0; round < kFuzzRounds; ++round) {
        // Tested before the "adaptable " prefix of the next branch, which would take it as well.
        // That branch leaves out "adaptable header", and "adapttree" has to come before the bare
        // "adapt" prefix, which is meant for the two headers.
        if (widget == QLatin1String("adaptable delegates")) {
            if (!adaptableDelegateView)
                adaptableDelegateView = MakeAdaptableDelegateView(&window, random);
            AdaptableDelegateSteps(adaptableDelegateView, random);
            RandomInput(&window, random);
        } else if ((widget.startsWith(QLatin1String("adaptable ")) && widget != QLatin1String("adaptable header"))
            || widget == QLatin1String("click table")) {
            if (!adaptableView) {
                if (widget == QLatin1String("adaptable view"))
                    adaptableView = MakeAdaptableView<CAbstractItemViewAdaptable>(&window, random);
                else if (widget == QLatin1String("adaptable table"))
                    adaptableView = MakeAdaptableView<CTableViewAdaptable>(&window, random);
                else if (widget == QLatin1String("click table"))
                    adaptableView = MakeAdaptableView<ClickChangeToDbclickTableView>(&window, random);
                else
                    adaptableView = MakeAdaptableView<CTreeViewAdaptable>(&window, random);
            }
            AdaptableViewSteps(adaptableView, random);
            RandomInput(&window, random);
        } else if (widget == QLatin1String("adapttree")) {
            if (!adaptTree)
                adaptTree = MakeAdaptTree(&window, random);
            AdaptTreeSteps(adaptTree, random);
            RandomInput(&window, random);
        } else if (widget.startsWith(QLatin1String("adapt"))) {
            if (!adaptHeader)
                adaptHeader = MakeAdaptHeader(&window, random, widget == QLatin1String("adaptable header"));
            AdaptHeaderSteps(adaptHeader, random);
            RandomInput(&window, random);
        } else if (IsSearchWidget(widget)) {
            if (!searchWidget)
                searchWidget = MakeSearchWidget(&window, widget);
            SearchWidgetSteps(searchWidget, random);
            // A pop-up list is a window of its own.
            QWidget* popup = QApplication::activePopupWidget();
            RandomInput(popup && random.bounded(2) ? popup : &window, random);
        } else if (widget == QLatin1String("location") || widget == QLatin1String("multilevel")) {
            if (!locationBox) {
                if (widget == QLatin1String("location"))
                    locationBox = MakeLocation(&window, random);
                else
                    locationBox = MakeMultilevel(&window, random);
            }
            // The multilevel box is a location box too, so the narrower class is tried first; its
            // steps call LocationSteps now and then.
            if (auto* multilevel = qobject_cast<CMultilevelComboBox*>(locationBox))
                MultilevelSteps(multilevel, random);
            else
                LocationSteps(locationBox, random);
            RandomInput(InputArea(locationBox, random), random);
        } else if (widget == QLatin1String("multicombo")) {
            if (!multiCombo)
                multiCombo = MakeMultiCombo(&window);
            MultiComboSteps(multiCombo, random);
            // The list is a window of its own.
            CListView* list = MultiComboPopup::List();
            RandomInput(list && list->isVisible() && random.bounded(2) ? static_cast<QWidget*>(list) : &window,
                        random);
        } else if (widget == QLatin1String("multipage")) {
            if (!multiPage)
                multiPage = MakeMultiPage(&window);
            MultiPageSteps(multiPage, random);
            RandomInput(&window, random);
        } else if (widget == QLatin1String("filtertree")) {
            if (!delegateView)
                delegateView = MakeFilterTree(&window);
            // This pointer is shared with the delegate views. The row's name decides what it
            // holds, which is what makes the cast right.
            FilterTreeSteps(static_cast<CFilterTreeView*>(delegateView.data()), random);
            RandomInput(&window, random);
        } else if (widget == QLatin1String("table") || widget == QLatin1String("tree")
            || widget == QLatin1String("tablewidget")) {
            if (!delegateView) {
                if (widget == QLatin1String("table"))
                    delegateView = MakeDelegateView<CTableView>(&window, random);
                else if (widget == QLatin1String("tree"))
                    delegateView = MakeDelegateView<CTreeView>(&window, random);
                else
                    delegateView = MakeTableWidget(&window, random);
            }
            // The table widget comes first because it is also a CTableView and would otherwise get
            // only the steps of the plain table.
            if (auto* table = qobject_cast<CTableWidget*>(delegateView))
                TableWidgetSteps(table, random);
            else if (auto* tree = qobject_cast<CTreeView*>(delegateView))
                TreeSteps(tree, random);
            else
                TableSteps(static_cast<CTableView*>(delegateView.data()), random);
            // An open editor is a child of the viewport: input reaches it like any child.
            RandomInput(&window, random);
        } else if (widget == QLatin1String("view") || widget == QLatin1String("header")) {
            if (!view)
                view = MakeView(&window, random);
            // The "header" row shows a whole view, as a header needs one to react to its signals,
            // but its steps go to the header alone.
            if (widget == QLatin1String("header"))
                HeaderSteps(static_cast<CHeaderView*>(view->header()), random);
            else
                ViewSteps(view, random);
            RandomInput(&window, random);
        } else if (widget == QLatin1String("list") || widget == QLatin1String("listwidget")) {
            if (!list) {
                if (widget == QLatin1String("list")) {
                    list = MakeList(&window, random);
                } else {
                    auto* listWidget = new CListWidget(&window);
                    // Fifty rows in a list 150 pixels high, so scrolling by input is possible.
                    for (int i = 0; i < 50; ++i)
                        listWidget->addItem(QStringLiteral("item %1").arg(i));
                    listWidget->resize(200, 150);
                    listWidget->show();
                    list = listWidget;
                }
            }
            // A CListWidget is not a CListView and has none of the setters in ListSteps. It gets a
            // resize in one round out of three and otherwise input only.
            if (auto* ours = qobject_cast<CListView*>(list))
                ListSteps(ours, random);
            else if (random.bounded(3) == 0)
                HostileResize(list, random);
            RandomInput(&window, random);
        } else {
            if (!combo)
                combo = MakeCombo(&window, widget == QLatin1String("evidence"));
            ComboSteps(combo, random);
            // The pop-up is a window of its own.
            QWidget* popup = combo->view()->window();
            RandomInput(popup->isVisible() && random.bounded(2) ? popup : &window, random);
        }
    }
}

void tst_ItemViewsLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    QTest::addColumn<SignalCase>("signalCase");
    // Shared by the next two rows: the same widget and steps, once with the signals of the view
    // and once with those of its header.
    const SignalFuzz::Step viewSteps = StepsOf(ViewSteps);
    QTest::newRow("CAbstractItemView") << SignalCase{Seeded(MakeView), viewSteps, {}};
    QTest::newRow("CHeaderView") << SignalCase{
        Seeded(MakeView), viewSteps,
        [](QWidget* w) -> QObject* { return static_cast<CAbstractItemView*>(w)->header(); }};
    QTest::newRow("CListView") << SignalCase{Seeded(MakeList), StepsOf(ListSteps), {}};
    QTest::newRow("CTableView")
        << SignalCase{Seeded(MakeDelegateView<CTableView>), StepsOf(TableSteps), {}, kDelegateViewRounds};
    QTest::newRow("CTreeView")
        << SignalCase{Seeded(MakeDelegateView<CTreeView>), StepsOf(TreeSteps), {}, kDelegateViewRounds};
    QTest::newRow("CTableWidget")
        << SignalCase{Seeded(MakeTableWidget), StepsOf(TableWidgetSteps), {}, kDelegateViewRounds};
    QTest::newRow("CHeaderViewAdaptable") << SignalCase{
        Seeded([](QWidget* host, QRandomGenerator& random) { return MakeAdaptHeader(host, random, true); }),
        StepsOf(AdaptHeaderSteps), {}};
    for (const char* kind : {"filtercombo", "searchcombo", "searchlinecombo", "suggestionline"}) {
        const QString name = QString::fromLatin1(kind);
        // Must match the kinds listed in the loop: the last name is used for whatever is none of
        // the first three.
        const QByteArray className = name == QLatin1String("filtercombo")       ? "CFilterComboBox"
                                     : name == QLatin1String("searchcombo")     ? "CSearchComboBox"
                                     : name == QLatin1String("searchlinecombo") ? "CSearchLineComboBox"
                                                                                : "CSearchLineWithListview";
        QTest::newRow(className.constData())
            << SignalCase{[name](QWidget* host) { return MakeSearchWidget(host, name); }, SearchWidgetSteps, {}};
    }
    const SignalFuzz::Make makeMultilevel = Seeded(MakeMultilevel);
    const SignalFuzz::Step multilevelSteps = StepsOf(MultilevelSteps);
    // Asked of the box each time rather than remembered, as the steps may give it another
    // container. Null means that there is no emitter at the moment.
    const auto containerOf = [](QWidget* w) -> QObject* {
        QAbstractItemView* view = static_cast<CLocationComboBox*>(w)->LocationView();
        return view ? view->parentWidget() : nullptr;
    };
    QTest::newRow("CMultilevelComboBox") << SignalCase{makeMultilevel, multilevelSteps, {}};
    QTest::newRow("CFilterViewContainer of CMultilevelComboBox")
        << SignalCase{makeMultilevel, multilevelSteps, containerOf};
    QTest::newRow("CFilterViewContainer of CLocationComboBox")
        << SignalCase{Seeded(MakeLocation), StepsOf(LocationSteps), containerOf};
    QTest::newRow("CMultiComboBox") << SignalCase{MakeMultiCombo, StepsOf(MultiComboSteps), {}};
    QTest::newRow("CFilterTreeView")
        << SignalCase{MakeFilterTree, StepsOf(FilterTreeSteps), {}, kDelegateViewRounds};
    QTest::newRow("CMultiPageTreeView") << SignalCase{MakeMultiPage, StepsOf(MultiPageSteps), {}};
    const SignalFuzz::Step adaptableSteps = StepsOf(AdaptableViewSteps);
    QTest::newRow("CAbstractItemViewAdaptable") << SignalCase{
        Seeded(MakeAdaptableView<CAbstractItemViewAdaptable>), adaptableSteps, {}, kDelegateViewRounds};
    QTest::newRow("CTableViewAdaptable")
        << SignalCase{Seeded(MakeAdaptableView<CTableViewAdaptable>), adaptableSteps, {}, kDelegateViewRounds};
    QTest::newRow("ClickChangeToDbclickTableView") << SignalCase{
        Seeded(MakeAdaptableView<ClickChangeToDbclickTableView>), adaptableSteps, {}, kDelegateViewRounds};
    QTest::newRow("CTreeViewAdaptable")
        << SignalCase{Seeded(MakeAdaptableView<CTreeViewAdaptable>), adaptableSteps, {}, kDelegateViewRounds};
    QTest::newRow("CTableDelegateAdaptable") << SignalCase{
        Seeded(MakeAdaptableDelegateView), StepsOf(AdaptableDelegateSteps),
        [](QWidget* w) -> QObject* { return static_cast<CAbstractItemViewAdaptable*>(w)->itemDelegate(); },
        kDelegateViewRounds};
}

void tst_ItemViewsLifetime::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(SignalCase, signalCase);
    // The case carries what differs between the widgets; the loop over the signals is the same for
    // each row of the table.
    SignalFuzz::DeleteFromEverySignal(signalCase.make, signalCase.step, 1u, signalCase.rounds, signalCase.emitter);
}

// These tests show real widgets and therefore need a QApplication, unlike the two tests of roles
// and models.
QTEST_MAIN(tst_ItemViewsLifetime)
#include "tst_ItemViewsLifetime.moc"
