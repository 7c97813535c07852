#ifndef TALVOGUITOOLKIT_CALENDAR_HOURTIMEEDITPOPUP_H
#define TALVOGUITOOLKIT_CALENDAR_HOURTIMEEDITPOPUP_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Frame.h"

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QTableWidgetItem;

namespace TalvoGUIToolkit {

namespace Ui {
class HourTimeEditPopupClass;
}

// A 4 x 6 grid of the hours 0 to 23. Pressing a cell, or dragging onto one with the button held,
// picks it. The current hour shows in red with a dot while the shown year and month are today's.
class TALVOGUITOOLKIT_EXPORT CHourTimeEditPopup : public CFrame
{
    Q_OBJECT

public:
    explicit CHourTimeEditPopup(QWidget* parent = nullptr);
    ~CHourTimeEditPopup() override;

    // Selects the cell showing text; nothing stays selected when no cell does.
    void SetCurrentText(const QString& text);
    // The page the owner shows, which decides whether the current hour is marked.
    void SetYearAndMonth(int year, int month);
    void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

public Q_SLOTS:
    // Emits SignalTimeChanged with the item's number, then SignalPopup(true).
    void OnItemPressed(QTableWidgetItem* item);

Q_SIGNALS:
    // An hour was picked (a press, reported once Qt has handled it).
    void SignalTimeChanged(int value);
    // True after each pick, for the owner's dimming cover (a panel's or calendar's OnPopup).
    void SignalPopup(bool isPopup);

private:
    QRect GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index, QFont font);
    bool IsHoverHourEqualNow(QString text);
    void DrawPoint(QPainter* painter, QRect rect);

    Ui::HourTimeEditPopupClass* m_pUi = nullptr;
    QString m_strYear;
    QString m_strMonth;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_HOURTIMEEDITPOPUP_H
