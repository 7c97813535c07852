#include "itemviews/TableDelegateAdaptable.h"

#include "itemviews/AbstractItemViewAdaptable.h"

// Declarations only: the Adaptable delegates are being written.

namespace TalvoGUIToolkit {

CTableDelegateAdaptable::CTableDelegateAdaptable(CAbstractItemViewAdaptable* view)
    : CAbstractItemViewDelegateAdaptable(view)
    , m_pView(view)
    , m_pProgressBar(nullptr)
    , m_pButton(nullptr)
{
}

CTableDelegateAdaptable::~CTableDelegateAdaptable() = default;

void CTableDelegateAdaptable::SetPixmapMargin(int margin)
{
    m_nPixmapMargin = margin;
}

void CTableDelegateAdaptable::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* CTableDelegateAdaptable::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CTableDelegateAdaptable::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
}

void CTableDelegateAdaptable::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QStyledItemDelegate::setModelData(editor, model, index);
}

void CTableDelegateAdaptable::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

QRect CTableDelegateAdaptable::GetButtonRect(CItemDataRole, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {};
}

void CTableDelegateAdaptable::AddHidePixmapRole(CItemDataRole role)
{
    m_hidePixmapRoles.insert(role);
}

QRect CTableDelegateAdaptable::GetItemPixmapRectPublic(CItemDataRole role, const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const
{
    return GetItemPixmapRect(role, option, index, ItemPixmapAlignment(option, index));
}

int CTableDelegateAdaptable::GetHandleColumnWidth() const
{
    return 200;
}

bool CTableDelegateAdaptable::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    return CAbstractItemViewDelegateAdaptable::helpEvent(event, view, option, index);
}

void CTableDelegateAdaptable::OnHoverEvent(QHoverEvent*, QAbstractItemView*, const QStyleOptionViewItem&,
                                           const QModelIndex&)
{
}

CItemDataRole CTableDelegateAdaptable::OnMouseEvent(QMouseEvent*, QAbstractItemView*, const QStyleOptionViewItem&,
                                                    const QModelIndex&)
{
    return NoneRole;
}

bool CTableDelegateAdaptable::IsHidePixmapRole(CItemDataRole role) const
{
    return m_hidePixmapRoles.contains(role);
}

bool CTableDelegateAdaptable::PixmapRoleValid(const QModelIndex& index, CItemDataRole role) const
{
    return index.data(role).isValid() && !IsHidePixmapRole(role);
}

void CTableDelegateAdaptable::DrawMoreRightPixmap(QPainter*, const QStyleOptionViewItem&, const QModelIndex&,
                                                  Qt::Alignment) const
{
}

Qt::Alignment CTableDelegateAdaptable::ItemPixmapAlignment(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return Qt::AlignLeft;
}

QStyle::StateFlag CTableDelegateAdaptable::ItemPixmapShowStateFlag(const QModelIndex&) const
{
    return QStyle::State_None;
}

CItemDataRole CTableDelegateAdaptable::CheckMousePos(const QPoint&, const QStyleOptionViewItem&,
                                                     const QModelIndex&) const
{
    return NoneRole;
}

QRect CTableDelegateAdaptable::GetItemPixmapRect(CItemDataRole, const QStyleOptionViewItem&, const QModelIndex&,
                                                 Qt::Alignment) const
{
    return {};
}

} // namespace TalvoGUIToolkit
