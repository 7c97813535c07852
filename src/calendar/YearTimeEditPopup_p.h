#ifndef TALVOGUITOOLKIT_CALENDAR_YEARTIMEEDITPOPUP_P_H
#define TALVOGUITOOLKIT_CALENDAR_YEARTIMEEDITPOPUP_P_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Frame.h"

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QTableWidgetItem;

namespace TalvoGUIToolkit {

namespace Ui {
class YearTimeEditPopupClass;
}

// The calendar panels' page of ten years, 2 x 5, between previous and next page buttons. The page
// has no bounds. Internal; exported for tests only.
class TALVOGUITOOLKIT_EXPORT CYearTimeEditPopup : public CFrame
{
    Q_OBJECT

public:
    explicit CYearTimeEditPopup(QWidget* parent = nullptr);
    ~CYearTimeEditPopup() override;

    // Shows the decade of year (a text that is no number counts as 0) and selects year in it.
    void SetCurrentText(const QString& year);
    void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

public Q_SLOTS:
    // Emits SignalYearChanged, SignalSelectedYear and SignalPopup(false), in this order.
    void OnItemPressed(QTableWidgetItem* item);
    // Page back or forward by ten years, with nothing selected.
    void OnPrevClicked();
    void OnNextClicked();

Q_SIGNALS:
    void SignalYearChanged(QString text);
    void SignalSelectedYear(int year);
    void SignalPopup(bool isPopup);

private:
    QRect GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index, QFont font);
    void FillYearItems();

    Ui::YearTimeEditPopupClass* m_pUi = nullptr;
    int m_nStartYear = -1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_YEARTIMEEDITPOPUP_P_H
