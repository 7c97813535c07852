#ifndef TALVOGUITOOLKIT_CALENDAR_MONTHTIMEEDITPOPUPDELEGATE_P_H
#define TALVOGUITOOLKIT_CALENDAR_MONTHTIMEEDITPOPUPDELEGATE_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

class CMonthTimeEditPopup;

// Paints a cell's standard background, then hands it to the picker's PaintCell.
class TALVOGUITOOLKIT_EXPORT CMonthTimeEditPopupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CMonthTimeEditPopupDelegate(CMonthTimeEditPopup* popup);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CMonthTimeEditPopup* m_pPopup = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_MONTHTIMEEDITPOPUPDELEGATE_P_H
