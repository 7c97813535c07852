/*
 * Connects Qt's delegate calls to the shared helpers that lay out, paint, hit-test and edit a
 * cell. paint, helpEvent and CheckMousePos each build a Cell from the option, the index, the
 * pixmap side and a callback to GetItemPixmapRect, so the three work from the same layout.
 * Hovering and clicking both go through CheckMousePos. The virtual methods for sides, places and
 * the button let a derived class change painting and hit-testing together. The editor methods hand
 * the delegate itself to TableDelegateEditors.
 */
#include "itemviews/TableDelegate.h"

#include "Button/PushButton.h"
#include "Widgets/GuiFunctions_p.h"
#include "controls/ProgressBar.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/TableDelegateEditors_p.h"
#include "itemviews/TableDelegateParts_p.h"

#include <QtGui/QMouseEvent>

namespace TalvoGUIToolkit {

CTableDelegate::CTableDelegate(CAbstractItemView* view)
    : CAbstractItemViewDelegate(view)
    , m_pView(view)
    , m_pProgressBar(new CProgressBar(view))
    , m_pButton(new CPushButton(view))
{
    // Child widgets are shown along with their parent unless hidden explicitly, and these two
    // serve only as templates for painting.
    m_pProgressBar->hide();
    m_pButton->hide();
    TableDelegateEditors::ForwardCommitSignals(this, view);
}

CTableDelegate::~CTableDelegate()
{
    // Without a view nothing else owns the painting templates.
    if (!m_pView) {
        delete m_pProgressBar;
        delete m_pButton;
    }
}

void CTableDelegate::SetPixmapMargin(int margin)
{
    // Bounded so that the layout's sums of a few margins and cell edges stay inside int.
    m_nPixmapMargin = BoundedLength(margin);
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    // The callback goes through the virtual GetItemPixmapRect, so an override moves the painted
    // pixmaps too. It captures the arguments by reference, so the Cell must not outlive this call.
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    // initStyleOption fills in text, icon, font and the like from the index. It works on a copy
    // because the layout calls still use the option as the view passed it.
    QStyleOptionViewItem completed = option;
    initStyleOption(&completed, index);
    const TableDelegateParts::Painting painting{*this,
                                                completed,
                                                m_pProgressBar,
                                                m_pButton,
                                                GetButtonRect(ButtonTextRole, option, index),
                                                ItemPixmapShowStateFlag(index),
                                                [&] { DrawMoreRightPixmap(painter, option, index, alignment); }};
    // Rules is built anew from the margin here, for tool tips and for hit tests, so a changed
    // margin reaches drawing and hit-testing alike.
    TableDelegateParts::Paint(TableDelegateParts::Rules(m_nPixmapMargin), painter, cell, painting);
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
    TableDelegateEditors::SetModelData(this, editor, model, index);
}

void CTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    TableDelegateEditors::UpdateEditorGeometry(this, editor, option, index);
}

QRect CTableDelegate::GetButtonRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // An override receives ButtonTextRole from paint and NoneRole from CheckMousePos; it must give
    // the same rectangle for both, or clicks miss the drawn button.
    Q_UNUSED(role)
    return TableDelegateParts::ButtonRect(option, index);
}

bool CTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (!event || !view)
        return false;
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    // A pixmap's tip uses up the event; only otherwise does the base class handle it.
    if (TableDelegateParts::ShowRightPixmapToolTip(TableDelegateParts::Rules(m_nPixmapMargin), event, view, cell))
        return true;
    return CAbstractItemViewDelegate::helpEvent(event, view, option, index);
}

void CTableDelegate::OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    // The hit test is passed as a callback so that hovering finds the same parts as OnMouseEvent,
    // overrides of CheckMousePos included.
    TableDelegateParts::Hover(event, view, index,
                              [&](const QPoint& pos) { return CheckMousePos(pos, option, index); });
}

CItemDataRole CTableDelegate::OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                           const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The event is dereferenced below, so null is turned away first; an invalid index has no parts
    // to hit.
    if (!event || !view || !index.isValid())
        return NoneRole;
    return CheckMousePos(event->pos(), option, index);
}

void CTableDelegate::DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index, Qt::Alignment alignment) const
{
    // An override gets the same side as the other pixmaps and the painter that paint was given.
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(index)
    Q_UNUSED(alignment)
}

Qt::Alignment CTableDelegate::ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    return TableDelegateParts::PixmapAlignment(index);
}

QStyle::StateFlag CTableDelegate::ItemPixmapShowStateFlag(const QModelIndex& index) const
{
    return TableDelegateParts::PixmapShowStateFlag(index);
}

CItemDataRole CTableDelegate::CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    // pos must be in the same coordinates as the option's rectangle, since the pixmap and button
    // places are worked out from that option.
    return TableDelegateParts::HitTest(TableDelegateParts::Rules(m_nPixmapMargin), pos, cell,
                                       GetButtonRect(NoneRole, option, index));
}

QRect CTableDelegate::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                        const QModelIndex& index, Qt::Alignment alignment) const
{
    return TableDelegateParts::PixmapRect(TableDelegateParts::Rules(m_nPixmapMargin), role, option, index, alignment);
}

} // namespace TalvoGUIToolkit
