#include "itemviews/TableDelegate.h"

#include "Button/PushButton.h"
#include "controls/ProgressBar.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/TableDelegateEditors_p.h"

namespace TalvoGUIToolkit {

CTableDelegate::CTableDelegate(CAbstractItemView* view)
    : CAbstractItemViewDelegate(view)
    , m_pView(view)
    , m_pProgressBar(new CProgressBar(view))
    , m_pButton(new CPushButton(view))
{
    m_pProgressBar->hide();
    m_pButton->hide();
    connect(this, SIGNAL(SignalEditingFinished(QModelIndex)), view, SIGNAL(SignalEditingFinished(QModelIndex)));
    connect(this, SIGNAL(SignalComboBoxTextChanged(QModelIndex)), view,
            SIGNAL(SignalComboBoxTextChanged(QModelIndex)));
}

CTableDelegate::~CTableDelegate() = default;

void CTableDelegate::SetPixmapMargin(int margin)
{
    m_nPixmapMargin = margin;
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    CAbstractItemViewDelegate::paint(painter, option, index);
}

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    return TableDelegateEditors::CreateEditor(this, parent, option, index);
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    TableDelegateEditors::SetEditorData(this, editor, index);
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    switch (TableDelegateEditors::SetModelData(this, editor, model, index)) {
    case TableDelegateEditors::Commit::EditingFinished:
        Q_EMIT SignalEditingFinished(index);
        break;
    case TableDelegateEditors::Commit::ComboBoxTextChanged:
        Q_EMIT SignalComboBoxTextChanged(index);
        break;
    case TableDelegateEditors::Commit::Nothing:
        break;
    }
}

void CTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    TableDelegateEditors::UpdateEditorGeometry(this, editor, option, index);
}

QRect CTableDelegate::GetButtonRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    Q_UNUSED(role)
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QRect();
}

bool CTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    return CAbstractItemViewDelegate::helpEvent(event, view, option, index);
}

void CTableDelegate::OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    Q_UNUSED(event)
    Q_UNUSED(view)
    Q_UNUSED(option)
    Q_UNUSED(index)
}

CItemDataRole CTableDelegate::OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                           const QStyleOptionViewItem& option, const QModelIndex& index)
{
    Q_UNUSED(event)
    Q_UNUSED(view)
    Q_UNUSED(option)
    Q_UNUSED(index)
    return NoneRole;
}

void CTableDelegate::DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index, Qt::Alignment alignment) const
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(index)
    Q_UNUSED(alignment)
}

Qt::Alignment CTableDelegate::ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return Qt::AlignLeft;
}

QStyle::StateFlag CTableDelegate::ItemPixmapShowStateFlag(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return QStyle::State_None;
}

CItemDataRole CTableDelegate::CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    Q_UNUSED(pos)
    Q_UNUSED(option)
    Q_UNUSED(index)
    return NoneRole;
}

QRect CTableDelegate::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                        const QModelIndex& index, Qt::Alignment alignment) const
{
    Q_UNUSED(role)
    Q_UNUSED(option)
    Q_UNUSED(index)
    Q_UNUSED(alignment)
    return QRect();
}

} // namespace TalvoGUIToolkit
