/*
 * Draws each year cell in two layers, the plain cell first and the picker's content over it.
 */
#include "calendar/YearTimeEditPopupDelegate_p.h"

#include "calendar/PickerCells_p.h"
#include "calendar/YearTimeEditPopup_p.h"

namespace TalvoGUIToolkit {

// The picker is also the parent and so owns the delegate, which keeps m_pPopup valid.
CYearTimeEditPopupDelegate::CYearTimeEditPopupDelegate(CYearTimeEditPopup* popup)
    : QStyledItemDelegate(popup)
    , m_pPopup(popup)
{
}

void CYearTimeEditPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyleOptionViewItem cellOption = option;
    initStyleOption(&cellOption, index);
    PickerCells::DrawPlainCell(painter, cellOption);
    m_pPopup->PaintCell(painter, cellOption, index);
}

} // namespace TalvoGUIToolkit
