/*
 * Fills a standard item model in three blocks of rows, each added as one batch and sorted
 * beforehand if asked. AddItemList drops null entries and hands the batch to its block's method,
 * which decides whether the block may take it and derives the first row from the sizes of the
 * blocks in front. InsertBatch then remembers, sorts and inserts the items one row at a time. The
 * offsets rest on the remembered lists and not on the rows really present, so a host that removes
 * head or middle rows has to call Clear for that block as well.
 */
#include "itemviews/CustomSortModel.h"

#include "itemviews/StandardItem.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <cmath>

namespace TalvoGUIToolkit {

namespace {

// Goes by the stored type, not by what could be converted: the string "10" is no number here,
// while a bool is one.
bool IsNumber(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Numbers by value, NaN after every number.
bool NumberLessThan(double a, double b)
{
    // A plain < is false for every comparison with NaN, which would make NaN equal to both 1 and 2
    // and break the order the sort relies on. Here (1, NaN) is true, while (NaN, 1) and (NaN, NaN)
    // are false.
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

} // namespace

CCustomSortModel::CCustomSortModel(QObject* parent)
    : CStandardItemModel(parent)
{
}

CCustomSortModel::~CCustomSortModel() = default;

QList<QStandardItem*> CCustomSortModel::CreateItemList(const QList<QString>& texts) const
{
    QList<QStandardItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(new CStandardItem(text));
    return items;
}

bool CCustomSortModel::AddItemList(const QList<QStandardItem*>& items, CCustomSortModel::AddItemPos pos, bool sort,
                                   int role)
{
    // Null entries would be empty rows that no comparison can read.
    QList<QStandardItem*> batch = items;
    batch.removeAll(nullptr);
    switch (pos) {
    case Head:
        return AddHeadModel(batch, sort, role);
    case Middle:
        return AddMiddleModel(batch, sort, role);
    case End:
        return AddEndModel(batch, sort, role);
    }
    return false;
}

void CCustomSortModel::Clear(CCustomSortModel::AddItemPos pos)
{
    switch (pos) {
    case Head:
        m_headItems.clear();
        break;
    case Middle:
        m_middleItems.clear();
        break;
    case End:
        m_endItems.clear();
        break;
    }
}

bool CCustomSortModel::AddHeadModel(const QList<QStandardItem*>& items, bool sort, int role)
{
    if (items.isEmpty() || !m_headItems.isEmpty())
        return false;
    InsertBatch(m_headItems, items, sort, role, 0);
    return true;
}

bool CCustomSortModel::AddMiddleModel(const QList<QStandardItem*>& items, bool sort, int role)
{
    if (items.isEmpty() || !m_middleItems.isEmpty())
        return false;
    InsertBatch(m_middleItems, items, sort, role, m_headItems.size());
    return true;
}

bool CCustomSortModel::AddEndModel(const QList<QStandardItem*>& items, bool sort, int role)
{
    if (items.isEmpty())
        return false;
    // With 2 head and 3 middle items remembered, the batch starts at row 5.
    InsertBatch(m_endItems, items, sort, role, m_headItems.size() + m_middleItems.size());
    return true;
}

void CCustomSortModel::InsertBatch(QList<QStandardItem*>& group, const QList<QStandardItem*>& items, bool sort,
                                   int role, int start)
{
    group = items;
    if (sort) {
        std::stable_sort(group.begin(), group.end(), [role](const QStandardItem* a, const QStandardItem* b) {
            return SortLessThan(a, b, role);
        });
    }
    // The loop reads a copy because a slot may call Clear or delete the model, which would empty
    // or destroy the group.
    const QList<QStandardItem*> batch = group;
    // A slot of rowsInserted may delete the model: the rest of the batch is deleted with it.
    const QPointer<CCustomSortModel> guard(this);
    for (int i = 0; i < batch.size(); ++i) {
        // Rows the host removed (before or from a slot) would place the item past the end, where
        // Qt refuses it; it goes at the end then.
        insertRow(qMin(start + i, rowCount()), batch.at(i));
        // The item just inserted belonged to the model and went with it, so deleting starts at the
        // next one.
        if (!guard) {
            for (int rest = i + 1; rest < batch.size(); ++rest)
                delete batch.at(rest);
            return;
        }
    }
}

bool CCustomSortModel::SortLessThan(const QStandardItem* a, const QStandardItem* b, int role)
{
    const QVariant left = a->data(role);
    const QVariant right = b->data(role);
    // The left side is tested first, so two items without a value count as equal and keep their
    // order in the batch.
    if (!left.isValid())
        return false;
    if (!right.isValid())
        return true;
    // Different number types meet as doubles, so an int 2 sorts before a double 2.5.
    if (IsNumber(left) && IsNumber(right))
        return NumberLessThan(left.toDouble(), right.toDouble());
    // Strings, and every other pair, as strings.
    return QString::localeAwareCompare(left.toString(), right.toString()) < 0;
}

} // namespace TalvoGUIToolkit
