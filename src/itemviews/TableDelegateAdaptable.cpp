/*
 * Answers Qt's delegate calls for a table cell by handing them to TableDelegateParts for painting,
 * hit tests and tool tips, and to TableDelegateEditors for the in-cell editors. Painting, tool
 * tips and hit tests wrap the cell in a Cell whose callback leads back to the virtual
 * GetItemPixmapRect, so an override there moves the drawn, tipped and hit places together. The
 * Adaptable rules are rebuilt from the margin and the hidden roles for each of these calls, so a
 * changed setting leaves no cache to clear. Hover and mouse events both end in CheckMousePos.
 */
#include "itemviews/TableDelegateAdaptable.h"

#include "Button/PushButton.h"
#include "Widgets/GuiFunctions_p.h"
#include "controls/ProgressBar.h"
#include "itemviews/AbstractItemViewAdaptable.h"
#include "itemviews/TableDelegateEditors_p.h"
#include "itemviews/TableDelegateParts_p.h"

#include <QtGui/QMouseEvent>

namespace TalvoGUIToolkit {

namespace {

// What the host may take as the width of a handle column.
constexpr int kHandleColumnWidth = 200;

} // namespace

// The two templates do not appear as widgets: painting borrows their style and state through
// initFrom and drawControl. With a null view they have no parent, which the destructor has to make
// up for.
CTableDelegateAdaptable::CTableDelegateAdaptable(CAbstractItemViewAdaptable* view)
    : CAbstractItemViewDelegateAdaptable(view)
    , m_pView(view)
    , m_pProgressBar(new CProgressBar(view))
    , m_pButton(new CPushButton(view))
{
    // Hidden explicitly, since a child widget would otherwise come up together with the view.
    m_pProgressBar->hide();
    m_pButton->hide();
    TableDelegateEditors::ForwardCommitSignals(this, view);
}

// m_pView is a plain pointer that is not cleared when the view dies, so templates the view has
// already deleted as its children do not reach the deletes here.
CTableDelegateAdaptable::~CTableDelegateAdaptable()
{
    // Without a view nothing else owns the painting templates.
    if (!m_pView) {
        delete m_pProgressBar;
        delete m_pButton;
    }
}

// Requests no repaint: a caller who wants the new margin seen at once has to update the view.
void CTableDelegateAdaptable::SetPixmapMargin(int margin)
{
    // Bounded so that the layout's sums of a few margins and cell edges stay inside int.
    m_nPixmapMargin = BoundedLength(margin);
}

void CTableDelegateAdaptable::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    // initStyleOption fills in the text, font and alignment for the steps that draw text
    // themselves. The Cell keeps the untouched option, because Qt's base paint completes its own
    // copy.
    QStyleOptionViewItem completed = option;
    initStyleOption(&completed, index);
    // CheckMousePos asks the same virtual GetButtonRect, so the button is hit where it is drawn.
    // The lambda refers to locals, which is enough because Paint has finished with it before they
    // go out of scope.
    const TableDelegateParts::Painting painting{*this,
                                                completed,
                                                m_pProgressBar,
                                                m_pButton,
                                                GetButtonRect(ButtonTextRole, option, index),
                                                ItemPixmapShowStateFlag(index),
                                                [&] { DrawMoreRightPixmap(painter, option, index, alignment); }};
    TableDelegateParts::Paint(TableDelegateParts::Rules::Adaptable(m_nPixmapMargin, m_hidePixmapRoles), painter,
                              cell, painting);
}

// Gives null for an invalid index, so no editor opens there.
QWidget* CTableDelegateAdaptable::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    return TableDelegateEditors::CreateEditor(this, parent, option, index);
}

void CTableDelegateAdaptable::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    TableDelegateEditors::SetEditorData(this, editor, index);
}

void CTableDelegateAdaptable::setModelData(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const
{
    TableDelegateEditors::SetModelData(this, editor, model, index);
}

void CTableDelegateAdaptable::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    TableDelegateEditors::UpdateEditorGeometry(this, editor, option, index);
}

QRect CTableDelegateAdaptable::GetButtonRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    Q_UNUSED(role)
    return TableDelegateParts::ButtonRect(option, index);
}

// The roles form a set, so hiding one twice changes nothing.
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
    return kHandleColumnWidth;
}

// A hidden pixmap role shows no tip, because the lookup is gated by the pixmap role and not by its
// tool-tip role. If no pixmap claims the event, the base class gets it; a null event or view stops
// before either.
bool CTableDelegateAdaptable::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                        const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view)
        return false;
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    if (TableDelegateParts::ShowRightPixmapToolTip(
            TableDelegateParts::Rules::Adaptable(m_nPixmapMargin, m_hidePixmapRoles), event, view, cell))
        return true;
    return CAbstractItemViewDelegateAdaptable::helpEvent(event, view, option, index);
}

// CheckMousePos is virtual, so parts added by a subclass also change the cursor.
void CTableDelegateAdaptable::OnHoverEvent(QHoverEvent* event, QAbstractItemView* view,
                                           const QStyleOptionViewItem& option, const QModelIndex& index)
{
    TableDelegateParts::Hover(event, view, index,
                              [&](const QPoint& pos) { return CheckMousePos(pos, option, index); });
}

// Neither the event's type nor its button is looked at, so the caller decides which mouse events
// count. The position must be in the same coordinates as option.rect.
CItemDataRole CTableDelegateAdaptable::OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view || !index.isValid())
        return NoneRole;
    return CheckMousePos(event->pos(), option, index);
}

bool CTableDelegateAdaptable::IsHidePixmapRole(CItemDataRole role) const
{
    return m_hidePixmapRoles.contains(role);
}

// Presence means a valid variant: a role that holds a null pixmap still counts.
bool CTableDelegateAdaptable::PixmapRoleValid(const QModelIndex& index, CItemDataRole role) const
{
    return TableDelegateParts::RolePresent(TableDelegateParts::Rules::Adaptable(m_nPixmapMargin, m_hidePixmapRoles),
                                           index, role);
}

// Called through Painting::drawMorePixmaps, hence after the three right-hand pixmaps and only
// while pixmaps are shown. A text background or tag is painted later and can cover what an
// override draws.
void CTableDelegateAdaptable::DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index, Qt::Alignment alignment) const
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(index)
    Q_UNUSED(alignment)
}

// The option is passed for overrides that need it; this version decides from the index alone.
Qt::Alignment CTableDelegateAdaptable::ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                                           const QModelIndex& index) const
{
    Q_UNUSED(option)
    return TableDelegateParts::PixmapAlignment(index);
}

QStyle::StateFlag CTableDelegateAdaptable::ItemPixmapShowStateFlag(const QModelIndex& index) const
{
    return TableDelegateParts::PixmapShowStateFlag(index);
}

// Builds the same Cell as paint, so a part is hit where it would be drawn. Pixmaps are tried
// before the button and win where they overlap.
CItemDataRole CTableDelegateAdaptable::CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    return TableDelegateParts::HitTest(TableDelegateParts::Rules::Adaptable(m_nPixmapMargin, m_hidePixmapRoles),
                                       pos, cell, GetButtonRect(NoneRole, option, index));
}

// The one source of pixmap geometry in this class: the callbacks of paint, helpEvent and
// CheckMousePos all arrive here.
QRect CTableDelegateAdaptable::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index, Qt::Alignment alignment) const
{
    return TableDelegateParts::PixmapRect(TableDelegateParts::Rules::Adaptable(m_nPixmapMargin, m_hidePixmapRoles),
                                          role, option, index, alignment);
}

} // namespace TalvoGUIToolkit
