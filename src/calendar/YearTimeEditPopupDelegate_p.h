#ifndef TALVOGUITOOLKIT_CALENDAR_YEARTIMEEDITPOPUPDELEGATE_P_H
#define TALVOGUITOOLKIT_CALENDAR_YEARTIMEEDITPOPUPDELEGATE_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

class CYearTimeEditPopup;

// Paints a cell's standard background, then hands it to the picker's PaintCell.
class TALVOGUITOOLKIT_EXPORT CYearTimeEditPopupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CYearTimeEditPopupDelegate(CYearTimeEditPopup* popup);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CYearTimeEditPopup* m_pPopup = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_YEARTIMEEDITPOPUPDELEGATE_P_H
