#ifndef TALVOGUITOOLKIT_CALENDAR_MINUTETIMEEDITPOPUP_H
#define TALVOGUITOOLKIT_CALENDAR_MINUTETIMEEDITPOPUP_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Frame.h"

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QTableWidgetItem;

namespace TalvoGUIToolkit {

namespace Ui {
class MinuteTimeEditPopupClass;
}

// A 2 x 6 grid of 0, 5, ..., 55 for minutes and seconds. Pressing a cell, or dragging onto one with
// the button held, picks it.
class TALVOGUITOOLKIT_EXPORT CMinuteTimeEditPopup : public CFrame
{
    Q_OBJECT

public:
    explicit CMinuteTimeEditPopup(QWidget* parent = nullptr);
    ~CMinuteTimeEditPopup() override;

    // Selects the cell showing text; nothing stays selected when no cell does.
    void SetCurrentText(const QString& text);
    void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

public Q_SLOTS:
    // Emits SignalTimeChanged with the item's number, then SignalPopup(true).
    void OnItemPressed(QTableWidgetItem* item);

Q_SIGNALS:
    // A value was picked (a press, reported once Qt has handled it).
    void SignalTimeChanged(int value);
    // True after each pick, for the owner's dimming cover (a panel's or calendar's OnPopup).
    void SignalPopup(bool isPopup);

private:
    QRect GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index, QFont font);

    Ui::MinuteTimeEditPopupClass* m_pUi = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_MINUTETIMEEDITPOPUP_H
