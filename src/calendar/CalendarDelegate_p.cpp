/*
 * Draws a calendar cell in two passes over one painter: the standard item painting with the text
 * blanked, then the calendar's own paintCell on top of it.
 */
#include "calendar/CalendarDelegate_p.h"

#include "calendar/CalendarWidget.h"

namespace TalvoGUIToolkit {

CCalendarDelegate::CCalendarDelegate(CCalendarWidget* calendar, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pCalendarWidget(calendar)
{
}

CCalendarDelegate::~CCalendarDelegate() = default;

void CCalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!m_pCalendarWidget)
        return;
    // The base paint fills only its own copy of the option, so this copy is filled again to give
    // paintCell the index's font and colours.
    QStyleOptionViewItem cellOption = option;
    initStyleOption(&cellOption, index);
    m_pCalendarWidget->paintCell(painter, cellOption, index);
}

void CCalendarDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.clear();
}

} // namespace TalvoGUIToolkit
