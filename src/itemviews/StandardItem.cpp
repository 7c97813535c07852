/*
 * Substitutes alternative texts and icons when an item is read and decides its place when a model
 * sorts. data answers from the extra roles and falls back to the plain ones; operator< reads
 * through the same data, so a substituted text is also the one sorted by. SetEnabled only writes a
 * stored flag, which data turns into the greyed foreground.
 */
#include "itemviews/StandardItem.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/NaturalOrder_p.h"

#include <QtCore/QPointer>
#include <QtGui/QPalette>
#include <QtGui/QStandardItemModel>

namespace TalvoGUIToolkit {

namespace {

// The type must be exactly QString: a number that could be converted, such as int 10, does not
// count and sends operator< to Qt's own comparison.
bool IsString(const QVariant& value)
{
    return value.isValid() && value.userType() == QMetaType::QString;
}

} // namespace

CStandardItem::CStandardItem() = default;

CStandardItem::CStandardItem(const QString& text)
    : QStandardItem(text)
{
}

CStandardItem::CStandardItem(const QIcon& icon, const QString& text)
    : QStandardItem(icon, text)
{
}

CStandardItem::CStandardItem(const QStandardItem& other)
    : QStandardItem(other)
{
}

CStandardItem::~CStandardItem() = default;

QVariant CStandardItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole: {
        // The qualified calls bypass this override; an unqualified read of the display role would
        // recurse without end.
        const QVariant display = QStandardItem::data(CItemDataRole::DisplayExRole);
        return display.isValid() ? display : QStandardItem::data(Qt::DisplayRole);
    }
    case Qt::DecorationRole: {
        const QVariant decoration = QStandardItem::data(CItemDataRole::DecorationExRole);
        return decoration.isValid() ? decoration : QStandardItem::data(Qt::DecorationRole);
    }
    case Qt::ForegroundRole: {
        const QVariant flags = QStandardItem::data(CItemDataRole::ItemFlagsRole);
        if (flags.isValid() && !(flags.toInt() & Qt::ItemIsEnabled))
            return QPalette().brush(QPalette::Disabled, QPalette::WindowText);
        return QStandardItem::data(Qt::ForegroundRole);
    }
    default:
        return QStandardItem::data(role);
    }
}

void CStandardItem::SetEnabled(bool enabled)
{
    const QVariant stored = QStandardItem::data(CItemDataRole::ItemFlagsRole);
    // Other stored bits survive; on an item without stored flags, SetEnabled(false) stores 0.
    int flags = stored.isValid() ? stored.toInt() : int(Qt::ItemIsEnabled);
    if (enabled)
        flags |= Qt::ItemIsEnabled;
    else
        flags &= ~int(Qt::ItemIsEnabled);
    setData(flags, CItemDataRole::ItemFlagsRole);
}

bool CStandardItem::SetItemData(const QMap<int, QVariant>& roles)
{
    // A slot of the model's dataChanged may delete the model, and with it this item.
    QStandardItemModel* const owner = model();
    const QPointer<QStandardItemModel> guard(owner);
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        setData(it.value(), it.key());
        // An item without a model has nothing to watch, so its loop runs to the end. After this
        // break no member may be touched.
        if (owner && !guard)
            break;
    }
    return true;
}

void CStandardItem::SetLocalAware(bool localeAware)
{
    m_bLocaleAware = localeAware;
}

QStandardItem* CStandardItem::clone() const
{
    // Picks the public copy constructor, which carries the locale-aware flag over.
    return new CStandardItem(*this);
}

bool CStandardItem::operator<(const QStandardItem& other) const
{
    const int role = model() ? model()->sortRole() : int(Qt::DisplayRole);
    const QVariant left = data(role);
    const QVariant right = other.data(role);
    if (!m_bLocaleAware || !IsString(left) || !IsString(right))
        return QStandardItem::operator<(other);

    const QVariant priority = data(CItemDataRole::SortPriorityRole);
    const QVariant otherPriority = other.data(CItemDataRole::SortPriorityRole);
    // With priorities 1 and 2 the first item leads whatever the texts; equal priorities, or a
    // priority on one side only, leave the decision to the texts.
    if (priority.isValid() && otherPriority.isValid() && priority.toInt() != otherPriority.toInt())
        return priority.toInt() < otherPriority.toInt();

    const int order = NaturalCompare(left.toString(), right.toString());
    if (order != 0)
        return order < 0;
    // Ranked equal: the earlier position first, so that sorting is stable.
    if (row() == other.row())
        return column() < other.column();
    return row() < other.row();
}

} // namespace TalvoGUIToolkit
