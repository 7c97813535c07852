#include "calendar/HourTimeEditPopupDelegate_p.h"

#include "calendar/HourTimeEditPopup.h"

namespace TalvoGUIToolkit {

CHourTimeEditPopupDelegate::CHourTimeEditPopupDelegate(CHourTimeEditPopup* popup)
    : QStyledItemDelegate(popup)
    , m_pPopup(popup)
{
}

void CHourTimeEditPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem cellOption = option;
    initStyleOption(&cellOption, index);
    m_pPopup->PaintCell(painter, cellOption, index);
}

void CHourTimeEditPopupDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.clear();
}

} // namespace TalvoGUIToolkit
