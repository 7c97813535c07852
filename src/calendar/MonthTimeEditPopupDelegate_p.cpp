/*
 * Paints a month cell in two passes, the style's textless item first and the popup's PaintCell
 * over it.
 */
#include "calendar/MonthTimeEditPopupDelegate_p.h"

#include "calendar/MonthTimeEditPopup_p.h"
#include "calendar/PickerCells_p.h"

namespace TalvoGUIToolkit {

CMonthTimeEditPopupDelegate::CMonthTimeEditPopupDelegate(CMonthTimeEditPopup* popup)
    : QStyledItemDelegate(popup)
    , m_pPopup(popup)
{
}

void CMonthTimeEditPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyleOptionViewItem cellOption = option;
    // The incoming option is const and lacks the index's own data, so a copy is completed for both
    // passes.
    initStyleOption(&cellOption, index);
    PickerCells::DrawPlainCell(painter, cellOption);
    m_pPopup->PaintCell(painter, cellOption, index);
}

} // namespace TalvoGUIToolkit
