#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARMODEL_P_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARMODEL_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtGui/QTextCharFormat>

namespace TalvoGUIToolkit {

// The month grid of CCalendarWidget: an optional header row of day names over six weeks of seven
// days. It maps cells to dates and keeps the current date, the selected range and the choosable
// span. The calendar widget reads and writes its fields directly. Exported for tests only.
class TALVOGUITOOLKIT_EXPORT CCalendarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CCalendarModel(QObject* parent = nullptr);
    ~CCalendarModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Each bracket the change of the header row or week-number column: the first row or column
    // moves by count between the begin and end notifications. Only a first row or column of 0 or 1
    // is accepted.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    // No flags for a date outside [minimum, maximum].
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The first valid day of the shown month; invalid when the page is invalid.
    QDate FirstDayOfShownMonth() const;
    // The column of day 1 of date's month.
    int FirstColumnOfMonth(const QDate& date) const;
    // The date a cell shows; invalid for the header row, outside the grid and for hidden days.
    QDate DateForCell(int row, int column) const;
    // The cell of a date, neighbouring months' days included; -1 for a date off the page.
    void CellForDate(const QDate& date, int* row, int* column) const;
    // The date of a cell, or, for a cell without a date, the current date when it is on the page,
    // else day 1 of the shown month: where keys, the wheel and page moves start from.
    QDate DateForCellOrPage(const QModelIndex& index) const;
    QString HeaderDayName(Qt::DayOfWeek day) const;
    QTextCharFormat CellFormat(int row, int column) const;
    // Sets the current date clamped into [minimum, maximum] and the range to it, and emits
    // SignalDateChanged. The comparison with the stored date is made before clamping.
    void SetCurrentDate(const QDate& date);
    void SetHorizontalHeaderFormat(int format);
    void RefreshAll();

Q_SIGNALS:
    // The range after SetCurrentDate or a change made by the calendar widget.
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);

private:
    int ColumnForDayOfWeek(int day) const;
    Qt::DayOfWeek DayOfWeekForColumn(int column) const;
    // Whether the month begins in the first column, so that the page starts a week earlier.
    bool StartsWeekEarlier(int firstColumnOfMonth) const;
    // The cell's format without the view's font: what CellFormat lays over that font. Font properties
    // only come from the merged formats, so colours and tool tip are those of CellFormat.
    QTextCharFormat CellOwnFormat(int row, int column) const;

public:
    int m_nFirstColumn = 0;
    int m_nFirstRow = 1;
    QDate m_dateCurrent;
    QDate m_dateMinimum;
    QDate m_dateMaximum;
    int m_nShownYear = 0;
    int m_nShownMonth = 0;
    int m_nFirstDay = Qt::Sunday;
    int m_nHorizontalHeaderFormat = 1;
    bool m_bShowOtherDays = true;
    QMap<int, QTextCharFormat> m_mapDayFormats;
    QMap<QDate, QTextCharFormat> m_mapDateFormats;
    QTextCharFormat m_headerFormat;
    QWidget* m_pView = nullptr;
    QDate m_dateBegin;
    QDate m_dateEnd;

private:
    // The view's font set in a format, and that font: setting a font's every property is most of a
    // cell's format, and the view's font rarely changes. Made again when the view's font differs.
    mutable QFont m_fontOfViewFormat;
    mutable QTextCharFormat m_viewFontFormat;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARMODEL_P_H
