#include "itemviews/ComboBox.h"

#include "itemviews/ComboBoxDelegate_p.h"
#include "itemviews/ListView.h"

#include <QtGui/QStandardItemModel>

#include <algorithm>
#include <vector>

namespace TalvoGUIToolkit {

namespace {

constexpr int kCurrentRole = Qt::UserRole + 7;
constexpr int kPressedRole = Qt::UserRole + 8;

constexpr int kComboHeight = 30;
constexpr int kPopupItemHeight = 30;
constexpr int kIconSize = 24;

const char kStyleSheet[] =
    "QComboBox{height: %1px; icon-size: %3px;border-color: #b3b3b3;}"
    "QComboBox::hover{height: %1px; icon-size: %3px;border-color: #666666;}"
    "QComboBox QAbstractItemView{icon-size: %3px;}"
    "QComboBox QAbstractItemView::item{height: %2px;}"
    "QComboBox QAbstractItemView::item:selected{height: %2px;}"
    "QComboBox::drop-down{width:%3px;}"
    "QComboBox::down-arrow{width:%3px; height:%3px;}"
    "QComboBox::down-arrow:hover{width:%3px; height:%3px;}"
    "QComboBox::down-arrow:disabled{width:%3px; height:%3px;}"
    "QComboBox::down-arrow:off{width:%3px; height:%3px;}";

// An item's sort value, read once per sort. Every value is compared as text, locale-aware, which
// keeps the order a strict weak one whatever the types; items without a value go last.
struct SortKey
{
    explicit SortKey(const QStandardItem* item, int role)
    {
        const QVariant value = item->data(role);
        valid = value.isValid();
        text = value.toString();
    }

    bool valid;
    QString text;
};

bool Less(const SortKey& a, const SortKey& b)
{
    if (!a.valid)
        return false;
    if (!b.valid)
        return true;
    return QString::localeAwareCompare(a.text, b.text) < 0;
}

} // namespace

CComboBox::CComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setStyleSheet(QString::fromLatin1(kStyleSheet).arg(kComboHeight).arg(kPopupItemHeight).arg(kIconSize));
    auto* view = new CListView(this);
    setView(view);
    setItemDelegate(new CComboBoxDelegate(this));
    connect(view, SIGNAL(SignalModelChanged()), this, SLOT(OnModelChanged()));
    WatchSortOrder(model());
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(OnCurrentIndexChanged(int)));
}

CComboBox::~CComboBox() = default;

void CComboBox::SetSortProperty(bool enabled)
{
    m_bSortEnabled = enabled;
    OnSortModel();
}

void CComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& userData)
{
    const int row = count();
    if (row >= maxCount())
        return;
    const bool only = row == 0;
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    QStandardItem* parentItem = standard ? standard->itemFromIndex(rootModelIndex()) : nullptr;
    if (standard && !parentItem)
        parentItem = standard->invisibleRootItem();
    if (!parentItem) {
        // Another model: Qt writes the new item's data into the row it inserted.
        addItem(text, userData);
        const QModelIndex index = model()->index(row, modelColumn(), rootModelIndex());
        model()->setData(index, toolTip, Qt::ToolTipRole);
        model()->setData(index, only, kCurrentRole);
        return;
    }
    // The item is complete before it is inserted, as the sort may move it at once.
    auto* item = new QStandardItem(text);
    if (userData.isValid())
        item->setData(userData, Qt::UserRole);
    item->setToolTip(toolTip);
    item->setData(only, kCurrentRole);
    parentItem->insertRow(row, item);
}

void CComboBox::OnModelChanged()
{
    m_nOrderedRole = kUnordered;
    WatchSortOrder(model());
}

void CComboBox::OnSortModel(const QModelIndex& parent, int first, int last)
{
    // An insertion into a model that this box showed before: its rows are not the rows of the
    // current model.
    if (first >= 0 && sender() != model())
        return;
    if (!m_bSortEnabled || !model()) {
        m_nOrderedRole = kUnordered;
        return;
    }
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard) {
        model()->sort(0, Qt::AscendingOrder);
        return;
    }
    if (m_nOrderedRole == standard->sortRole() && first >= 0) {
        // Rows below the top level do not take part in the order.
        if (parent.isValid())
            return;
        if (first == last && PlaceInsertedRow(standard, first))
            return;
    }
    SortAll(standard);
}

void CComboBox::OnCurrentIndexChanged(int index)
{
    QAbstractItemModel* itemModel = model();
    if (!itemModel)
        return;
    const QModelIndex root = rootModelIndex();
    const int rows = itemModel->rowCount(root);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex item = itemModel->index(row, modelColumn(), root);
        itemModel->setData(item, false, kCurrentRole);
        itemModel->setData(item, false, kPressedRole);
    }
    if (index >= 0 && index < rows)
        itemModel->setData(itemModel->index(index, modelColumn(), root), true, kCurrentRole);
}

void CComboBox::SortAll(QStandardItemModel* model)
{
    const int role = model->sortRole();
    const int rows = model->rowCount();
    QStandardItem* current = model->item(currentIndex(), 0);
    struct Entry
    {
        QStandardItem* item;
        SortKey key;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        if (QStandardItem* item = model->item(row, 0))
            entries.push_back({item, SortKey(item, role)});
    }
    // The entries are in their old row order: a stable sort keeps equal items so.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return Less(a.key, b.key); });
    for (int row = 0; row < rows; ++row)
        model->takeItem(row, 0);
    for (int row = 0; row < int(entries.size()); ++row)
        model->setItem(row, 0, entries[size_t(row)].item);
    // Rows left without an item would have to be packed again by the next insertion.
    m_nOrderedRole = int(entries.size()) == rows ? role : kUnordered;
    KeepCurrent(current);
}

bool CComboBox::PlaceInsertedRow(QStandardItemModel* model, int row)
{
    const int rows = model->rowCount();
    QStandardItem* inserted = model->item(row, 0);
    if (row >= rows || !inserted)
        return false;
    const int role = model->sortRole();
    const SortKey key(inserted, role);
    // The other rows are in order: the stable sort puts the new item after the items that sort
    // before it and after equal items above it, before equal items below it.
    const auto other = [&](int at) -> const QStandardItem* { return model->item(at < row ? at : at + 1, 0); };
    int low = 0;
    int high = rows - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (Less(SortKey(other(middle), role), key))
            low = middle + 1;
        else
            high = middle;
    }
    const int lowerBound = low;
    high = rows - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (!Less(key, SortKey(other(middle), role)))
            low = middle + 1;
        else
            high = middle;
    }
    const int upperBound = low;
    const int target = qBound(lowerBound, row, upperBound);
    if (target != row) {
        QStandardItem* current = model->item(currentIndex(), 0);
        MoveItem(model, row, target);
        m_nOrderedRole = role;
        KeepCurrent(current);
    }
    return true;
}

void CComboBox::MoveItem(QStandardItemModel* model, int from, int to)
{
    // The rows stay; only the column-0 items between the two places shift by one.
    const int top = qMin(from, to);
    const int bottom = qMax(from, to);
    std::vector<QStandardItem*> items;
    items.reserve(size_t(bottom - top + 1));
    for (int row = top; row <= bottom; ++row)
        items.push_back(model->takeItem(row, 0));
    if (from < to)
        std::rotate(items.begin(), items.begin() + 1, items.end());
    else
        std::rotate(items.begin(), items.end() - 1, items.end());
    for (int row = top; row <= bottom; ++row)
        model->setItem(row, 0, items[size_t(row - top)]);
}

void CComboBox::KeepCurrent(QStandardItem* current)
{
    setCurrentIndex(current && current->model() ? current->row() : 0);
}

void CComboBox::WatchSortOrder(QAbstractItemModel* itemModel)
{
    if (!itemModel)
        return;
    connect(itemModel, SIGNAL(rowsInserted(QModelIndex,int,int)), this,
            SLOT(OnSortModel(QModelIndex,int,int)), Qt::UniqueConnection);
    // Any change but an insertion may put the current model's rows out of order.
    const auto unordered = [this, itemModel] {
        if (itemModel == model())
            m_nOrderedRole = kUnordered;
    };
    connect(itemModel, &QAbstractItemModel::dataChanged, this,
            [this, itemModel](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                if (itemModel == model() && (roles.isEmpty() || roles.contains(m_nOrderedRole)))
                    m_nOrderedRole = kUnordered;
            });
    connect(itemModel, &QAbstractItemModel::layoutChanged, this, unordered);
    connect(itemModel, &QAbstractItemModel::rowsMoved, this, unordered);
    connect(itemModel, &QAbstractItemModel::modelReset, this, unordered);
}

} // namespace TalvoGUIToolkit
