#ifndef TALVOGUITOOLKIT_CALENDAR_HOURTIMEEDITPOPUPDELEGATE_P_H
#define TALVOGUITOOLKIT_CALENDAR_HOURTIMEEDITPOPUPDELEGATE_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

class CHourTimeEditPopup;

// Paints a cell's standard background, then hands it to the picker's PaintCell.
class TALVOGUITOOLKIT_EXPORT CHourTimeEditPopupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CHourTimeEditPopupDelegate(CHourTimeEditPopup* popup);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CHourTimeEditPopup* m_pPopup = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_HOURTIMEEDITPOPUPDELEGATE_P_H
