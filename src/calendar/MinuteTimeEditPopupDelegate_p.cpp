#include "calendar/MinuteTimeEditPopupDelegate_p.h"

#include "calendar/MinuteTimeEditPopup.h"

namespace TalvoGUIToolkit {

CMinuteTimeEditPopupDelegate::CMinuteTimeEditPopupDelegate(CMinuteTimeEditPopup* popup)
    : QStyledItemDelegate(popup)
    , m_pPopup(popup)
{
}

void CMinuteTimeEditPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem cellOption = option;
    initStyleOption(&cellOption, index);
    m_pPopup->PaintCell(painter, cellOption, index);
}

void CMinuteTimeEditPopupDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.clear();
}

} // namespace TalvoGUIToolkit
