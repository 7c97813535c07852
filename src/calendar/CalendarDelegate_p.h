#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARDELEGATE_P_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARDELEGATE_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

class CCalendarWidget;

// Paints a cell's standard background, then hands it to the calendar's paintCell for its own look.
class TALVOGUITOOLKIT_EXPORT CCalendarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CCalendarDelegate(CCalendarWidget* calendar, QObject* parent = nullptr);
    ~CCalendarDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // Without the text: the cell's own painting draws it, and twice it would not line up.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    CCalendarWidget* m_pCalendarWidget = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARDELEGATE_P_H
