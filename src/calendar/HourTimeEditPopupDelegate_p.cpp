/*
 * Paints a cell of the hour picker in two layers, the plain cell first and the picker's own
 * content over it, both from one completed style option.
 */
#include "calendar/HourTimeEditPopupDelegate_p.h"

#include "calendar/HourTimeEditPopup.h"
#include "calendar/PickerCells_p.h"

namespace TalvoGUIToolkit {

CHourTimeEditPopupDelegate::CHourTimeEditPopupDelegate(CHourTimeEditPopup* popup)
    : QStyledItemDelegate(popup)
    , m_pPopup(popup)
{
}

void CHourTimeEditPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    // Works on a copy, because initStyleOption writes the index's data into the option and the one
    // passed in is const.
    QStyleOptionViewItem cellOption = option;
    initStyleOption(&cellOption, index);
    PickerCells::DrawPlainCell(painter, cellOption);
    m_pPopup->PaintCell(painter, cellOption, index);
}

} // namespace TalvoGUIToolkit
