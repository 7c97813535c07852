/*
 * Shared rules for header data: one function normalises a value on its way into a model, the other
 * reads header keywords back to colour matching items.
 */
#include "itemviews/ModelHeaderData_p.h"

#include "itemviews/ItemDataRole.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QStringList>
#include <QtGui/QColor>

namespace TalvoGUIToolkit {

QVariant StoredHeaderValue(Qt::Orientation orientation, int role, const QVariant& value)
{
    // A value that does not convert to a number is kept as 0.
    if (orientation == Qt::Horizontal && role == CItemDataRole::HeaderWidthRole)
        return QVariant(value.toReal());
    return value;
}

QVariant KeywordHighlight(const QAbstractItemModel& model, const QModelIndex& index)
{
    const QVariant keywords = model.headerData(0, Qt::Horizontal, CItemDataRole::HeaderKeywordsRole);
    if (!keywords.isValid())
        return QVariant();
    const QString text = index.data(Qt::DisplayRole).toString();
    const QStringList list = keywords.toStringList();
    for (const QString& keyword : list) {
        // A null string is contained in every text, so it would highlight every item.
        if (!keyword.isNull() && text.contains(keyword, Qt::CaseInsensitive))
            return QColor(220, 82, 82, 255);
    }
    return QVariant();
}

} // namespace TalvoGUIToolkit
