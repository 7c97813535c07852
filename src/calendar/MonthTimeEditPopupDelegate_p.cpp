#include "calendar/MonthTimeEditPopupDelegate_p.h"

#include "calendar/MonthTimeEditPopup_p.h"

namespace TalvoGUIToolkit {

CMonthTimeEditPopupDelegate::CMonthTimeEditPopupDelegate(CMonthTimeEditPopup* popup)
    : QStyledItemDelegate(popup)
    , m_pPopup(popup)
{
}

void CMonthTimeEditPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem cellOption = option;
    initStyleOption(&cellOption, index);
    m_pPopup->PaintCell(painter, cellOption, index);
}

void CMonthTimeEditPopupDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.clear();
}

} // namespace TalvoGUIToolkit
