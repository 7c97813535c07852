/*
 * Paints a minute cell in two layers: the style's item without its text, then the popup's
 * PaintCell on top.
 */
#include "calendar/MinuteTimeEditPopupDelegate_p.h"

#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/PickerCells_p.h"

namespace TalvoGUIToolkit {

CMinuteTimeEditPopupDelegate::CMinuteTimeEditPopupDelegate(CMinuteTimeEditPopup* popup)
    : QStyledItemDelegate(popup)
    , m_pPopup(popup)
{
}

void CMinuteTimeEditPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyleOptionViewItem cellOption = option;
    // Fills the copy with the index's text, font and alignment; both layers below read this same
    // copy.
    initStyleOption(&cellOption, index);
    PickerCells::DrawPlainCell(painter, cellOption);
    m_pPopup->PaintCell(painter, cellOption, index);
}

} // namespace TalvoGUIToolkit
