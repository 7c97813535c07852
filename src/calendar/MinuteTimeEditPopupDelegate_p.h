#ifndef TALVOGUITOOLKIT_CALENDAR_MINUTETIMEEDITPOPUPDELEGATE_P_H
#define TALVOGUITOOLKIT_CALENDAR_MINUTETIMEEDITPOPUPDELEGATE_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

class CMinuteTimeEditPopup;

// Paints a cell's standard background, then hands it to the picker's PaintCell.
class TALVOGUITOOLKIT_EXPORT CMinuteTimeEditPopupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CMinuteTimeEditPopupDelegate(CMinuteTimeEditPopup* popup);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CMinuteTimeEditPopup* m_pPopup = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_MINUTETIMEEDITPOPUPDELEGATE_P_H
