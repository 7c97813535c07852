#include "calendar/YearTimeEditPopupDelegate_p.h"

#include "calendar/YearTimeEditPopup_p.h"

namespace TalvoGUIToolkit {

CYearTimeEditPopupDelegate::CYearTimeEditPopupDelegate(CYearTimeEditPopup* popup)
    : QStyledItemDelegate(popup)
    , m_pPopup(popup)
{
}

void CYearTimeEditPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem cellOption = option;
    initStyleOption(&cellOption, index);
    m_pPopup->PaintCell(painter, cellOption, index);
}

void CYearTimeEditPopupDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.clear();
}

} // namespace TalvoGUIToolkit
