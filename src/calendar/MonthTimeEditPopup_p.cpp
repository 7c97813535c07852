/*
 * Builds the month grid and turns a pressed cell into signals. The constructor fills the shared
 * table form with twelve items whose text is the month and whose type also encodes it. A press
 * reaches OnItemPressed by way of PickerCells::ConnectItemSignal, and the delegate calls back into
 * PaintCell for each cell it draws.
 */
#include "calendar/MonthTimeEditPopup_p.h"

#include "Widgets/ArbaricSetting.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/MonthTimeEditPopupDelegate_p.h"
#include "calendar/NewTableWidget.h"
#include "calendar/PickerCells_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {

namespace Ui {

class MonthTimeEditPopupClass : public PickerCells::TableForm
{
public:
    void setupUi(QFrame* frame)
    {
        // SetUp comes first because it creates the gridLayout and tableWidget used below.
        SetUp(frame, QStringLiteral("MonthTimeEditPopupClass"), QSize(234, 93), 2, 6, QSize(234, 93), 38, 37);
        frame->setMinimumSize(234, 93);
        frame->setMaximumSize(234, 93);
        gridLayout->setSizeConstraint(QLayout::SetNoConstraint);
        tableWidget->setLineWidth(1);
    }
};

} // namespace Ui

namespace {

constexpr int kMonths = 12;
// Added to the month to form the item type, so March is 1003 and OnItemPressed gets 3 back by
// subtracting.
constexpr int kItemTypeBase = 1000;
const QSize kFixedSize(234, 93);

} // namespace

CMonthTimeEditPopup::CMonthTimeEditPopup(QWidget* parent)
    : CFrame(parent)
    , m_pUi(new Ui::MonthTimeEditPopupClass)
{
    m_pUi->setupUi(this);
    setFixedSize(kFixedSize);
    CNewTableWidget* table = m_pUi->tableWidget;
    PickerCells::ConnectItemSignal(table, &QTableWidget::itemPressed,
                                   [this](QTableWidgetItem* item) { OnItemPressed(item); });
    table->setItemDelegate(new CMonthTimeEditPopupDelegate(this));
    QList<QTableWidgetItem*> items;
    for (int month = 1; month <= kMonths; ++month)
        items << new QTableWidgetItem(QString::number(month), kItemTypeBase + month);
    PickerCells::FixSections(table);
    PickerCells::PlaceItems(table, items);
    const bool rightToLeft =
        CUiSingleton<ArbaricSetting>::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
    m_pUi->gridLayout->setContentsMargins(rightToLeft ? 4 : 6, 10, 0, 0);
}

CMonthTimeEditPopup::~CMonthTimeEditPopup()
{
    delete m_pUi;
}

void CMonthTimeEditPopup::SetCurrentText(const QString& text)
{
    PickerCells::SelectText(m_pUi->tableWidget, text);
}

void CMonthTimeEditPopup::PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QDate today = CCalendarClock::Today();
    // The year is compared as text, so m_strYear must hold plain digits such as "2024" for the
    // mark to appear.
    const bool current = index.data().toString() == QString::number(today.month())
        && m_strYear == QString::number(today.year());
    PickerCells::PaintCell(painter, option, index,
                           GetTextRect(index.data().toString(), option, index, PickerCells::CellFont()), current, false,
                           &PickerCells::DrawDot);
}

void CMonthTimeEditPopup::OnItemPressed(QTableWidgetItem* item)
{
    if (!item)
        return;
    // Text and month are read before the first signal, because a slot may delete the popup and its
    // items with it; self is checked before each later signal for the same reason.
    const QString text = item->text();
    const int month = item->type() - kItemTypeBase;
    QPointer<CMonthTimeEditPopup> self(this);
    emit SignalMonthChanged(text);
    if (!self)
        return;
    emit SignalSelectedMonth(month);
    if (self)
        emit SignalPopup(false);
}

QRect CMonthTimeEditPopup::GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index,
                                       QFont font)
{
    Q_UNUSED(index)
    return PickerCells::TextRect(text, option, font);
}

} // namespace TalvoGUIToolkit
