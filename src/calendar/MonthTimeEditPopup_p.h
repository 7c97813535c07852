#ifndef TALVOGUITOOLKIT_CALENDAR_MONTHTIMEEDITPOPUP_P_H
#define TALVOGUITOOLKIT_CALENDAR_MONTHTIMEEDITPOPUP_P_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Frame.h"

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QTableWidgetItem;

namespace TalvoGUIToolkit {

namespace Ui {
class MonthTimeEditPopupClass;
}

// The calendar panels' 2 x 6 grid of the months 1 to 12. Internal; exported for tests only.
class TALVOGUITOOLKIT_EXPORT CMonthTimeEditPopup : public CFrame
{
    Q_OBJECT

public:
    explicit CMonthTimeEditPopup(QWidget* parent = nullptr);
    ~CMonthTimeEditPopup() override;

    void SetCurrentText(const QString& text);
    void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    // The shown year, written by the owner before each showing; the current month is marked in it.
    QString m_strYear;

public Q_SLOTS:
    // Emits SignalMonthChanged, SignalSelectedMonth and SignalPopup(false), in this order.
    void OnItemPressed(QTableWidgetItem* item);

Q_SIGNALS:
    void SignalMonthChanged(QString text);
    void SignalSelectedMonth(int month);
    void SignalPopup(bool isPopup);

private:
    QRect GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index, QFont font);

    Ui::MonthTimeEditPopupClass* m_pUi = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_MONTHTIMEEDITPOPUP_P_H
