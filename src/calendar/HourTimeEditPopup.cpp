/*
 * Offers the hours as a table of cells and reports the one picked. The constructor gives the table
 * a delegate, whose painting comes back to PaintCell, and a handler that passes pressed items to
 * OnItemPressed, which signals the owner. The year and month from SetYearAndMonth affect only the
 * mark on the current hour.
 */
#include "calendar/HourTimeEditPopup.h"

#include "calendar/CalendarClock_p.h"
#include "calendar/HourTimeEditPopupDelegate_p.h"
#include "calendar/NewTableWidget.h"
#include "calendar/PickerCells_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {

namespace Ui {

class HourTimeEditPopupClass : public PickerCells::TableForm
{
public:
    void setupUi(QFrame* frame)
    {
        SetUp(frame, QStringLiteral("HourTimeEditPopupClass"), QSize(232, 167), 4, 6, QSize(232, 167), 37, 37);
    }
};

} // namespace Ui

namespace {

constexpr int kHours = 24;
constexpr int kFirstItemType = 1001;
const QSize kFixedSize(234, 169);

} // namespace

CHourTimeEditPopup::CHourTimeEditPopup(QWidget* parent)
    : CFrame(parent)
    , m_pUi(new Ui::HourTimeEditPopupClass)
{
    m_pUi->setupUi(this);
    setFixedSize(kFixedSize);
    // The delegate has this picker as its QObject parent and is deleted with it.
    PickerCells::SetUpTimeTable(m_pUi->tableWidget, new CHourTimeEditPopupDelegate(this), kHours, 1, kFirstItemType,
                                [this](QTableWidgetItem* item) { OnItemPressed(item); });
    m_pUi->gridLayout->setContentsMargins(6, 11, 0, 0);
}

CHourTimeEditPopup::~CHourTimeEditPopup()
{
    delete m_pUi;
}

void CHourTimeEditPopup::SetCurrentText(const QString& text)
{
    PickerCells::SelectText(m_pUi->tableWidget, text);
}

void CHourTimeEditPopup::SetYearAndMonth(int year, int month)
{
    // Held as unpadded text, the form IsHoverHourEqualNow compares with: March is "3", not "03".
    m_strYear = QString::number(year);
    m_strMonth = QString::number(month);
}

void CHourTimeEditPopup::PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QString text = index.data().toString();
    PickerCells::PaintCell(painter, option, index, GetTextRect(text, option, index, PickerCells::CellFont()),
                           IsHoverHourEqualNow(text), false,
                           [this](QPainter* dotPainter, const QRect& rect) { DrawPoint(dotPainter, rect); });
}

void CHourTimeEditPopup::OnItemPressed(QTableWidgetItem* item)
{
    if (!item)
        return;
    // A slot on the first signal may delete this picker; the guard then holds back the second.
    QPointer<CHourTimeEditPopup> self(this);
    emit SignalTimeChanged(item->text().toInt());
    if (self)
        emit SignalPopup(true);
}

QRect CHourTimeEditPopup::GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index,
                                      QFont font)
{
    Q_UNUSED(index)
    return PickerCells::TextRect(text, option, font);
}

// Asks the clock on every call, so the mark follows the hour at the next repaint. At 09:30 in
// March 2000 only the text "9" matches, and only while the stored texts are "2000" and "3". Before
// SetYearAndMonth is called both are empty and nothing matches. The day is not compared.
bool CHourTimeEditPopup::IsHoverHourEqualNow(QString text)
{
    const QDateTime now = CCalendarClock::Now();
    return text == QString::number(now.time().hour()) && m_strYear == QString::number(now.date().year())
        && m_strMonth == QString::number(now.date().month());
}

void CHourTimeEditPopup::DrawPoint(QPainter* painter, QRect rect)
{
    PickerCells::DrawDot(painter, rect);
}

} // namespace TalvoGUIToolkit
