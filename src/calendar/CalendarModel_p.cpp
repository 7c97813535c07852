/*
 * Answers a view's questions about a month grid of six weeks by seven days, computing each cell
 * from the shown year and month instead of storing it. DateForCell and CellForDate convert in
 * opposite directions from the same reference day and the same row shift, so a change to one needs
 * the matching change in the other. m_nFirstRow and m_nFirstColumn, each 0 or 1, say where the
 * days begin after an optional header row and leading column. Cell formats are built in layers,
 * later ones overriding earlier ones.
 */
#include "calendar/CalendarModel_p.h"

#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarData.h"

#include <QtCore/QLocale>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

namespace {

constexpr int kWeekRows = 6;
constexpr int kDaysPerWeek = 7;
const QDate kDefaultMaximum(7999, 12, 31);

} // namespace

CCalendarModel::CCalendarModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Both offsets start at 1, for a header row and a leading column. The removeColumn call below
    // is accepted only because this one is already 1.
    m_nFirstColumn = 1;
    m_nFirstRow = 1;
    m_dateCurrent = CCalendarClock::Today();
    m_dateMinimum = QDate::fromJulianDay(1);
    m_dateMaximum = kDefaultMaximum;
    m_nShownYear = m_dateCurrent.year();
    m_nShownMonth = m_dateCurrent.month();
    m_dateBegin = m_dateCurrent;
    m_dateEnd = m_dateCurrent;
    // The grid has no week-number column.
    removeColumn(0);
    RefreshAll();
}

CCalendarModel::~CCalendarModel() = default;

int CCalendarModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows. The count is 7 with the header row
    // and 6 without.
    return parent.isValid() ? 0 : m_nFirstRow + kWeekRows;
}

int CCalendarModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nFirstColumn + kDaysPerWeek;
}

QVariant CCalendarModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignCenter);
    case Qt::DisplayRole: {
        // A header cell outside the seven day columns falls through to DateForCell, which rejects
        // row 0 here and so gives empty text.
        if (m_nHorizontalHeaderFormat != 0 && row == 0 && column >= m_nFirstColumn
            && column <= m_nFirstColumn + kDaysPerWeek - 1)
            return HeaderDayName(DayOfWeekForColumn(column));
        const QDate date = DateForCell(row, column);
        return date.isValid() ? QString::number(date.day()) : QString();
    }
    // Only the font role needs the view's font under the format: an item delegate reads these roles
    // for every cell it paints.
    case Qt::ToolTipRole:
        return CellOwnFormat(row, column).toolTip();
    case Qt::FontRole:
        return CellFormat(row, column).font();
    case Qt::BackgroundRole:
        return CellOwnFormat(row, column).background().color();
    case Qt::ForegroundRole:
        return CellOwnFormat(row, column).foreground().color();
    default:
        return QVariant();
    }
}

bool CCalendarModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // The last test lets in one row at most, and only while m_nFirstRow is 0. The offset must
    // change between the begin and end calls, because views expect rowCount to switch there.
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount() || m_nFirstRow + count > 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    m_nFirstRow += count;
    endInsertRows();
    return true;
}

bool CCalendarModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || column < 0 || column > columnCount() || m_nFirstColumn + count > 1)
        return false;
    beginInsertColumns(parent, column, column + count - 1);
    m_nFirstColumn += count;
    endInsertColumns();
    return true;
}

bool CCalendarModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // The last test refuses once m_nFirstRow is 0, so the six week rows can't be removed.
    if (parent.isValid() || count < 1 || row < 0 || row + count > rowCount() || m_nFirstRow - count < 0)
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_nFirstRow -= count;
    endRemoveRows();
    return true;
}

bool CCalendarModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || column < 0 || column + count > columnCount() || m_nFirstColumn - count < 0)
        return false;
    beginRemoveColumns(parent, column, column + count - 1);
    m_nFirstColumn -= count;
    endRemoveColumns();
    return true;
}

Qt::ItemFlags CCalendarModel::flags(const QModelIndex& index) const
{
    // A date outside the range gets no flags, so it is neither enabled nor selectable. Cells
    // without a date keep the default flags.
    const QDate date = DateForCell(index.row(), index.column());
    if (date.isValid() && (date < m_dateMinimum || date > m_dateMaximum))
        return Qt::ItemFlags();
    return QAbstractTableModel::flags(index);
}

QDate CCalendarModel::FirstDayOfShownMonth() const
{
    // Day 1 exists in every month QDate accepts, so the first pass normally returns. Year 0 or a
    // month outside 1 to 12 fails all passes and gives an invalid date, which callers have to
    // check.
    for (int day = 1; day <= 31; ++day) {
        const QDate date(m_nShownYear, m_nShownMonth, day);
        if (date.isValid())
            return date;
    }
    return QDate();
}

int CCalendarModel::FirstColumnOfMonth(const QDate& date) const
{
    // Gives the column of the 1st from any day of the month. With weeks from Monday and no leading
    // column, a 1st on Wednesday gives (2 - 1 + 8) % 7 = 2, and the 10th, a Friday, gives (4 - 3 +
    // 8) % 7 = 2. The 8 also keeps the dividend from going negative.
    return (ColumnForDayOfWeek(date.dayOfWeek()) - (date.day() % kDaysPerWeek) + 8) % kDaysPerWeek;
}

QDate CCalendarModel::DateForCell(int row, int column) const
{
    if (row < m_nFirstRow || row > m_nFirstRow + kWeekRows - 1 || column < m_nFirstColumn
        || column > m_nFirstColumn + kDaysPerWeek - 1)
        return QDate();
    const QDate reference = FirstDayOfShownMonth();
    if (!reference.isValid())
        return QDate();
    const int firstColumn = FirstColumnOfMonth(reference);
    if (StartsWeekEarlier(firstColumn))
        --row;
    // With the 1st in column 2, the second week's column 4 is 7 + 4 - 2 - 1 + 1 = 9 days after it:
    // the 10th.
    const QDate date = reference.addDays(kDaysPerWeek * (row - m_nFirstRow) + column - firstColumn
                                         - reference.day() + 1);
    // Comparing the month alone is enough, as six weeks can't reach the same month of another
    // year.
    if (!m_bShowOtherDays && date.month() != m_nShownMonth)
        return QDate();
    return date;
}

void CCalendarModel::CellForDate(const QDate& date, int* row, int* column) const
{
    if (!row && !column)
        return;
    if (row)
        *row = -1;
    if (column)
        *column = -1;
    const QDate reference = FirstDayOfShownMonth();
    if (!reference.isValid())
        return;
    const int firstColumn = FirstColumnOfMonth(reference);
    // Counts days from the grid's top left cell, before any row shift. With the 1st in column 2,
    // the 10th is at 9 + 2 + 1 - 1 = 11, so week 1, column 4.
    const qint64 position = reference.daysTo(date) - m_nFirstColumn + firstColumn + reference.day() - 1;
    qint64 c = position % kDaysPerWeek;
    qint64 w = position / kDaysPerWeek;
    // Division truncates toward zero, so -1 gives column -1 in week 0; this turns it into column 6
    // of week -1.
    if (c < 0) {
        c += kDaysPerWeek;
        --w;
    }
    if (StartsWeekEarlier(firstColumn))
        ++w;
    // A date off the grid leaves both outputs at -1.
    if (w < 0 || w > kWeekRows - 1 || c < 0 || c > kDaysPerWeek - 1)
        return;
    if (row)
        *row = static_cast<int>(w) + m_nFirstRow;
    if (column)
        *column = static_cast<int>(c) + m_nFirstColumn;
}

QDate CCalendarModel::DateForCellOrPage(const QModelIndex& index) const
{
    if (index.isValid()) {
        const QDate date = DateForCell(index.row(), index.column());
        if (date.isValid())
            return date;
    }
    int row = -1;
    int column = -1;
    CellForDate(m_dateCurrent, &row, &column);
    // Reading the cell back rejects a current date that is off the page or hidden as another
    // month's day. The validity test is needed because daysTo gives 0 for an invalid date, which
    // would pass for the 1st.
    if (m_dateCurrent.isValid() && DateForCell(row, column) == m_dateCurrent)
        return m_dateCurrent;
    return FirstDayOfShownMonth();
}

QString CCalendarModel::HeaderDayName(Qt::DayOfWeek day) const
{
    if (m_nHorizontalHeaderFormat != struCalendarData::NarrowDayNames)
        return QString();
    const QLocale locale = m_pView ? m_pView->locale() : QLocale();
    const QString standalone = locale.standaloneDayName(day, QLocale::NarrowFormat);
    // A locale whose standalone name is no different from the ordinary narrow one is cut to its
    // first character.
    if (standalone == locale.dayName(day, QLocale::NarrowFormat))
        return standalone.left(1);
    return standalone;
}

QTextCharFormat CCalendarModel::CellFormat(int row, int column) const
{
    QTextCharFormat format;
    if (m_pView) {
        const QFont font = m_pView->font();
        // The view's font format is kept between calls and rebuilt only on the first use or when
        // the font differs.
        if (m_viewFontFormat.isEmpty() || font != m_fontOfViewFormat) {
            m_fontOfViewFormat = font;
            m_viewFontFormat = QTextCharFormat();
            m_viewFontFormat.setFont(font);
        }
        format = m_viewFontFormat;
    }
    // The cell's own properties win over the view's font because they are merged last.
    format.merge(CellOwnFormat(row, column));
    return format;
}

QTextCharFormat CCalendarModel::CellOwnFormat(int row, int column) const
{
    QPalette palette;
    QPalette::ColorGroup group = QPalette::Active;
    if (m_pView) {
        palette = m_pView->palette();
        if (!m_pView->isEnabled())
            group = QPalette::Disabled;
        else if (!m_pView->isActiveWindow())
            group = QPalette::Inactive;
    }

    QTextCharFormat format;
    const bool header = m_nHorizontalHeaderFormat != 0 && row == 0;
    format.setBackground(palette.brush(group, header ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (header)
        format.merge(m_headerFormat);

    // Weekday formats apply to the header row too, over the header format.
    if (column >= m_nFirstColumn && column <= m_nFirstColumn + kDaysPerWeek - 1) {
        const auto found = m_mapDayFormats.constFind(DayOfWeekForColumn(column));
        if (found != m_mapDayFormats.constEnd())
            format.merge(*found);
    }

    if (!header) {
        const QDate date = DateForCell(row, column);
        format.merge(m_mapDateFormats.value(date));
        // These colours are set after the date's own format, so that format can't override them.
        // An invalid date has month 0 and therefore gets the disabled text colour as well.
        if (!date.isValid() || date < m_dateMinimum || date > m_dateMaximum)
            format.setBackground(palette.brush(group, QPalette::Window));
        if (date.month() != m_nShownMonth)
            format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
    }
    return format;
}

void CCalendarModel::SetCurrentDate(const QDate& date)
{
    // Setting the date that is already current leaves the begin and end dates alone. Any other
    // date is clamped and collapses the range to one day, with all three fields set before the
    // signal so that slots read the new state.
    if (date == m_dateCurrent)
        return;
    QDate value = date;
    if (value < m_dateMinimum)
        value = m_dateMinimum;
    else if (value > m_dateMaximum)
        value = m_dateMaximum;
    m_dateCurrent = value;
    m_dateBegin = value;
    m_dateEnd = value;
    emit SignalDateChanged(m_dateBegin, m_dateEnd);
}

void CCalendarModel::SetHorizontalHeaderFormat(int format)
{
    if (format == m_nHorizontalHeaderFormat)
        return;
    // The rows keep their texts across the notifications: the header row appears with its names
    // after its insertion and loses them before its removal.
    if (m_nHorizontalHeaderFormat == 0) {
        insertRow(0);
        m_nHorizontalHeaderFormat = format;
    } else if (format == 0) {
        m_nHorizontalHeaderFormat = format;
        removeRow(0);
    } else {
        m_nHorizontalHeaderFormat = format;
    }
    RefreshAll();
}

void CCalendarModel::RefreshAll()
{
    const int lastRow = m_nFirstRow + kWeekRows - 1;
    const int lastColumn = m_nFirstColumn + kDaysPerWeek - 1;
    // Starting at 0 instead of the first week covers the header row and leading column too.
    emit dataChanged(index(0, 0), index(lastRow, lastColumn));
    emit headerDataChanged(Qt::Vertical, 0, lastRow);
    emit headerDataChanged(Qt::Horizontal, 0, lastColumn);
}

int CCalendarModel::ColumnForDayOfWeek(int day) const
{
    if (day < 1 || day > kDaysPerWeek)
        return -1;
    // With weeks from Sunday (7), Monday gives 1 - 7 = -6, which wraps to column 1.
    int column = day - m_nFirstDay;
    if (column < 0)
        column += kDaysPerWeek;
    return column + m_nFirstColumn;
}

Qt::DayOfWeek CCalendarModel::DayOfWeekForColumn(int column) const
{
    // Sunday here is only a filler, so callers test the column range first.
    if (column < m_nFirstColumn || column > m_nFirstColumn + kDaysPerWeek - 1)
        return Qt::Sunday;
    int day = m_nFirstDay + column - m_nFirstColumn;
    if (day > kDaysPerWeek)
        day -= kDaysPerWeek;
    return static_cast<Qt::DayOfWeek>(day);
}

bool CCalendarModel::StartsWeekEarlier(int firstColumnOfMonth) const
{
    // Without a leading column this holds when the 1st falls in column 0. The grid then opens with
    // the whole previous week and the 1st moves to the second row.
    return firstColumnOfMonth - m_nFirstColumn < 1;
}

} // namespace TalvoGUIToolkit
