/*
 * Lays the numbers 1 to 12 out in a fixed 2 x 6 grid and turns a cell into the first day of its
 * month and a date back into its cell. The held date and the year are separate fields:
 * SetSelectedDate moves both and then the highlight through Update, while a click replaces the
 * date and reads the year as it stands. Both directions of the cell arithmetic rest on the same
 * column constant, so they stay each other's inverse.
 */
#include "calendar/CalendarMonthWidget.h"

#include "calendar/CalendarClock_p.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>

namespace TalvoGUIToolkit {

namespace {

constexpr int kRows = 2;
constexpr int kColumns = 6;
constexpr int kColumnWidth = 31;

} // namespace

CCalendarMonthWidget::CCalendarMonthWidget(QWidget* parent)
    : CNewTableWidget(parent)
{
    m_date = CCalendarClock::Today();
    m_nYear = m_date.year();
    setObjectName(QStringLiteral("CCalendarMonthWidget"));
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRowCount(kRows);
    setColumnCount(kColumns);
    for (int row = 0; row < kRows; ++row) {
        // The text is the month number: row 1, column 2 gives 1 * 6 + 2 + 1 = 9.
        for (int column = 0; column < kColumns; ++column)
            model()->setData(model()->index(row, column), QString::number(row * kColumns + column + 1), Qt::EditRole);
    }
    for (int column = 0; column < kColumns; ++column)
        setColumnWidth(column, kColumnWidth);
}

CCalendarMonthWidget::~CCalendarMonthWidget() = default;

QDate CCalendarMonthWidget::GetSelectedDate() const
{
    return m_date;
}

void CCalendarMonthWidget::SetSelectedDate(const QDate& date)
{
    // Setting the held date again ends here, so a slot that answers the signal with the same date
    // does not loop.
    if (date == m_date || !date.isValid())
        return;
    m_date = date;
    m_nYear = date.year();
    Update();
    emit SignalSelectionChanged();
}

void CCalendarMonthWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || selectionMode() == NoSelection)
        return;
    // Qt's release handling does not run; the drag state its press and moves set ends here.
    setState(NoState);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        event->ignore();
    // Off the cells the index is invalid with row and column -1, which DateForCell answers with an
    // invalid date.
    m_date = DateForCell(index.row(), index.column());
}

void CCalendarMonthWidget::mouseDoubleClickEvent(QMouseEvent*)
{
}

QDate CCalendarMonthWidget::DateForCell(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return QDate();
    return QDate(m_nYear, row * kColumns + column + 1, 1);
}

void CCalendarMonthWidget::CellForDate(const QDate& date, int* row, int* column) const
{
    if (!row || !column)
        return;
    *row = (date.month() - 1) / kColumns;
    *column = (date.month() - 1) % kColumns;
}

void CCalendarMonthWidget::Update()
{
    if (selectionMode() != NoSelection && selectionMode() != SingleSelection)
        return;
    selectionModel()->clear();
    int row = -1;
    int column = -1;
    CellForDate(m_date, &row, &column);
    // An invalid date has month 0, so the row is -1 / 6 = 0 and the column -1 % 6 = -1: the column
    // alone tells that there is no cell.
    if (row == -1 || column == -1)
        return;
    const QModelIndex index = model()->index(row, column);
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
}

} // namespace TalvoGUIToolkit
