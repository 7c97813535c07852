/*
 * Turns mouse, wheel and key input on the month grid into date signals and leaves the answer to
 * the listener. A press records its cell, moves extend a selection from it, and the release
 * reports one date or an ordered range, so these handlers depend on the shared press and last
 * cells. Keys take two steps: moveCursor notes a target date while Qt handles the key, and
 * keyPressEvent reports it afterwards.
 */
#include "calendar/CalendarView_p.h"

#include "calendar/CalendarModel_p.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHeaderView>

namespace TalvoGUIToolkit {

namespace {

// Qt gives wheel angles in eighths of a degree, so 120 stands for a 15-degree notch.
constexpr int kDeltaPerStep = 120;

} // namespace

CCalendarView::CCalendarView(QWidget* parent)
    : QTableView(parent)
{
    // In this mode clicks and navigation keys report no date, so the grid stays passive until its
    // owner sets another mode.
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CCalendarView::~CCalendarView() = default;

CCalendarModel* CCalendarView::CalendarModel() const
{
    // Null for no model as well as for a model of another type; callers have to test it.
    return qobject_cast<CCalendarModel*>(model());
}

// An invalid result covers three cases alike: a position off the cells, a cell without a date, and
// a date outside the range, whose two limits are themselves allowed.
QDate CCalendarView::DateAtMousePos(QMouseEvent* event) const
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar)
        return QDate();
    const QModelIndex index = indexAt(event->pos());
    const QDate date = calendar->DateForCell(index.row(), index.column());
    if (!date.isValid() || date < calendar->m_dateMinimum || date > calendar->m_dateMaximum)
        return QDate();
    return date;
}

void CCalendarView::mousePressEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (selectionMode() == NoSelection || event->button() != Qt::LeftButton)
        return;
    m_bPressInShownMonth = false;
    const QDate date = DateAtMousePos(event);
    if (!date.isValid()) {
        m_pressCell = QModelIndex();
        m_bValidPress = false;
        event->ignore();
    } else {
        m_bValidPress = true;
        int row = -1;
        int column = -1;
        calendar->CellForDate(date, &row, &column);
        if (row != -1 && column != -1) {
            m_pressCell = calendar->index(row, column);
            // mouseMoveEvent extends a selection only with this flag set, so a press on a
            // neighbouring month's day starts no drag selection.
            if (date.month() == calendar->m_nShownMonth)
                m_bPressInShownMonth = true;
            selectionModel()->setCurrentIndex(m_pressCell, QItemSelectionModel::NoUpdate);
        }
    }
    // If no move follows, the release finds the pressed cell here as the end of the drag.
    m_lastCell = m_pressCell;
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (selectionMode() == NoSelection || event->button() != Qt::LeftButton)
        return;
    // Qt's own release handling never runs, so the drag state it set on moves ends here.
    setState(NoState);
    // Qt sends press, release, double click, release. mouseDoubleClickEvent clears the flag, so
    // the second release ends here and a double click reports its date once.
    if (!m_bValidPress) {
        event->ignore();
        m_pressCell = QModelIndex();
        return;
    }
    QDate date = DateAtMousePos(event);
    if (!date.isValid()) {
        m_bValidPress = false;
        m_pressCell = QModelIndex();
        return;
    }
    const QDate pressDate = calendar->DateForCell(m_pressCell.row(), m_pressCell.column());
    // A release in another month falls back to the last cell dragged over. Press on 10 May, drag
    // to 31 May, release on 2 June: the range is 10 to 31 May.
    if (date.month() != pressDate.month())
        date = calendar->DateForCell(m_lastCell.row(), m_lastCell.column());
    const bool single = pressDate == date || !m_pressCell.isValid();
    m_bValidPress = false;
    m_pressCell = QModelIndex();

    // A slot of the first signal may delete the view, so the second one is sent only if it still
    // exists.
    QPointer<CCalendarView> self(this);
    if (single) {
        const bool multi = selectionModel()->selectedIndexes().size() > 1;
        emit SignalChangeDate(date, multi);
    } else {
        emit SignalSelectDate(qMin(pressDate, date), qMax(pressDate, date));
    }
    if (self)
        emit SignalClicked(date);
}

void CCalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    if (selectionMode() == NoSelection)
        return;
    DateAtMousePos(event);
    m_bValidPress = false;
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar || selectionMode() == NoSelection) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QDate date = DateAtMousePos(event);
    // Days of neighbouring months leave m_lastCell where it was, which mouseReleaseEvent relies
    // on.
    if (!date.isValid() || date.month() != calendar->m_nShownMonth)
        return;
    int row = -1;
    int column = -1;
    calendar->CellForDate(date, &row, &column);
    if (row == -1 || column == -1) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QModelIndex current = calendar->index(row, column);
    if (!m_bPressInShownMonth || !m_pressCell.isValid()) {
        // With mouse tracking this also runs with no button down: the current cell follows the
        // pointer, and the wheel and keys start from it.
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    } else {
        const int lastColumn = calendar->columnCount() - 1;
        selectionModel()->clear();
        const bool upward = current.row() < m_pressCell.row();
        const QModelIndex start = upward ? current : m_pressCell;
        const QModelIndex end = upward ? m_pressCell : current;
        QItemSelection selection;
        // Selects in reading order, not as a rectangle. From row 2, column 5 to row 4, column 1 it
        // takes row 2 from column 5 on, all of row 3, and columns 0 to 1 of row 4.
        for (int r = start.row(); r <= end.row(); ++r) {
            const int from = r == start.row() ? start.column() : 0;
            const int to = r == end.row() ? end.column() : lastColumn;
            // Two corner cells: Qt orders them, so a drag to the left within a row selects the same cells.
            selection.select(calendar->index(r, from), calendar->index(r, to));
        }
        selectionModel()->select(selection, QItemSelectionModel::Select);
        // The range ends where the drag last was, whichever way it went.
        m_lastCell = current;
    }
    QAbstractItemView::mouseMoveEvent(event);
}

void CCalendarView::wheelEvent(QWheelEvent* event)
{
    // High-resolution wheels send parts of a notch: they add up, and a turn back starts afresh.
    const int delta = event->angleDelta().y();
    if ((delta < 0 && m_nWheelDelta > 0) || (delta > 0 && m_nWheelDelta < 0))
        m_nWheelDelta = 0;
    // Division truncates towards zero and the rest is kept with its sign: 50 + 50 + 50 pages once
    // and keeps 30, while -130 gives step -1 and keeps -10.
    const qint64 total = qint64(m_nWheelDelta) + delta;
    const int steps = int(total / kDeltaPerStep);
    m_nWheelDelta = int(total - qint64(steps) * kDeltaPerStep);
    if (steps == 0)
        return;
    CCalendarModel* calendar = CalendarModel();
    const QDate date = calendar ? calendar->DateForCellOrPage(currentIndex()) : QDate();
    // A positive delta leads to earlier months. addMonths shortens the day where needed, so one
    // step back from 31 March gives the last day of February.
    emit SignalShowDate(date.addMonths(-steps));
}

// Qt goes on sending the crossing to the widgets it lists with the view (its viewport among them), and a
// slot may delete the calendar: queued with the view as context.
void CCalendarView::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    QMetaObject::invokeMethod(this, &CCalendarView::SignalEnterCalendar, Qt::QueuedConnection);
}

// Qt's version would make a cell current whose text starts with the typed characters.
void CCalendarView::keyboardSearch(const QString&)
{
}

void CCalendarView::keyPressEvent(QKeyEvent* event)
{
    // Reset first, so that a key that never reaches moveCursor reports nothing.
    m_datePendingKeyMove = QDate();
    QTableView::keyPressEvent(event);
    if (!m_datePendingKeyMove.isValid())
        return;
    const QDate date = m_datePendingKeyMove;
    m_datePendingKeyMove = QDate();
    emit SignalChangeDate(date, true);
}

// Returns the current index in every calendar case, so Qt moves nothing itself; the wanted date
// travels through m_datePendingKeyMove.
QModelIndex CCalendarView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar)
        return QTableView::moveCursor(cursorAction, modifiers);
    if (selectionMode() == NoSelection)
        return currentIndex();

    QDate date = calendar->DateForCellOrPage(currentIndex());
    const bool rightToLeft = isRightToLeft();
    switch (cursorAction) {
    case MoveUp:
        date = date.addDays(-7);
        break;
    case MoveDown:
        date = date.addDays(7);
        break;
    case MoveLeft:
        // In a right-to-left layout the columns are mirrored, so the left key leads to the later
        // day.
        date = date.addDays(rightToLeft ? 1 : -1);
        break;
    case MoveRight:
        date = date.addDays(rightToLeft ? -1 : 1);
        break;
    case MoveHome:
        date = QDate(date.year(), date.month(), 1);
        break;
    case MoveEnd:
        date = QDate(date.year(), date.month(), date.daysInMonth());
        break;
    case MovePageUp:
        date = date.addMonths(-1);
        break;
    case MovePageDown:
        date = date.addMonths(1);
        break;
    case MoveNext:
    case MovePrevious:
        return currentIndex();
    default:
        break;
    }
    m_datePendingKeyMove = date;
    return currentIndex();
}

} // namespace TalvoGUIToolkit
