#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARWIDGET_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Frame.h"
#include "calendar/CalendarData.h"
#include "calendar/DayColorList.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtGui/QPixmap>
#include <QtGui/QTextCharFormat>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

namespace TalvoGUIToolkit {

class CCalendarModel;
class CLabel;

namespace Ui {
class CCalendarWidgetUi;
}

// The month calendar: a navigation bar (previous month, month, year, next month) over a grid of
// one month's days. The user pages with the buttons, keys and the wheel, picks a day by clicking
// it and drags over days of the shown month to select a range. Days can carry a mark in their
// corner, a colour and a background colour; the choosable dates lie between a minimum and a
// maximum. Page moves select day 1 of the new month.
// The calendar is fixed at 232 x 202, which cuts off its last week row (it needs 247 pixels of
// height): a container that shows the whole month lifts the fixed size, as the calendar panels do.
// The day and month names follow the GUI locale, and the navigation bar the reading direction, as
// set when the calendar is built. A small triangle stands at its top left until a container places
// it (SetMonthTrianglePosition, SetYearTrianglePosition) or hides it.
class TALVOGUITOOLKIT_EXPORT CCalendarWidget : public CFrame
{
    Q_OBJECT
    Q_PROPERTY(QDate GetSelectedDate READ GetSelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate GetMinimumDate READ GetMinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate GetMaximumDate READ GetMaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek GetFirstDayOfWeek READ GetFirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(QPixmap m_pixLeftWeek READ GetLeftWeekPixmap WRITE SetLeftWeekPixmap)
    Q_PROPERTY(QPixmap m_pixMidWeek READ GetMidWeekPixmap WRITE SetMidWeekPixmap)
    Q_PROPERTY(QPixmap m_pixRightWeek READ GetRightWeekPixmap WRITE SetRightWeekPixmap)

public:
    // Handed unchanged to the grid's QAbstractItemView selection mode. NoSelection still shows the
    // current date but turns the grid's keys and mouse off.
    enum SelectionMode : int { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    explicit CCalendarWidget(QWidget* parent = nullptr);
    ~CCalendarWidget() override;

    QDate GetSelectedDate() const;
    void GetSelectedDate(QDate& begin, QDate& end) const;
    // Makes a valid date current (clamped into the range), shows its page and emits
    // SignalSelectionChanged; the date already current and in the current cell is ignored.
    void SetSelectedDate(const QDate& date);
    // As the one-date form; when date is already current the buttons show the shown page again.
    void SetSelectedDate(const QDate& begin, const QDate& end, const QDate& date);
    int GetYearShown() const;
    int GetMonthShown() const;
    // Shows a page without changing the current date; a month outside 1 to 12 is ignored.
    void SetCurrentYearMonth(int year, int month);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();
    QDate GetMinimumDate() const;
    void SetMinimumDate(const QDate& date);
    QDate GetMaximumDate() const;
    void SetMaximumDate(const QDate& date);
    // Stores min and max in order; either invalid is ignored.
    void SetDateRange(const QDate& min, const QDate& max);
    CCalendarModel* GetModel();
    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);
    struCalendarData::HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetOtherDayShown(bool shown);
    SelectionMode GetSelectionMode() const;
    // A number outside the view's selection modes is ignored.
    void SetSelectionMode(SelectionMode mode);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const;
    // Replaces the calendar's own style sheet with one that drops its right border.
    void SetRightBorderDisappear();

    // A mark replaces the date's mark, colour and background colour; a day colour is appended
    // (the first one of a date wins); a background colour is kept when the date has one.
    void SetDayMarkColor(const QDate& date, const QColor& color);
    void SetDayColor(const QDate& date, const QColor& color);
    void SetDayBackgroundColor(const QDate& date, const QColor& color);
    // The colour of the date's first entry; invalid when it has none.
    QColor GetColorByTickType(const QDate& date) const;
    QColor GetDayColorByTickType(const QDate& date) const;
    QColor GetBackgroundColorByTickType(const QDate& date) const;
    // Removes the date's entries from all three lists.
    void RemoveDayMark(const QDate& date);
    void RemoveAllDayMarkByColor(const QColor& color);
    void ClearAllDayMark();
    void ClearAllDayColor();
    void ClearAllDayBackgroundColor();

    QTextCharFormat GetHeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat& format);
    QTextCharFormat GetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format);
    QMap<QDate, QTextCharFormat> GetDateTextFormat() const;
    QTextCharFormat GetDateTextFormat(const QDate& date) const;
    // An invalid date clears every date format.
    void SetDateTextFormat(const QDate& date, const QTextCharFormat& format);

    // Repaint one date's cell, or the grid; nothing while the calendar is hidden.
    void UpdateCell(const QDate& date);
    void UpdateCells();

    // The pointer under the month or year button, mirrored when reading right to left.
    void SetMonthTrianglePosition();
    void SetYearTrianglePosition();
    void HideTriangleLabel();
    void SetMonthButtonChecked(bool checked);
    void SetYearButtonChecked(bool checked);
    // The button's place in the navigation bar.
    QRect GetMonthLabelRect() const;
    QRect GetYearLabelRect() const;
    int GetTittleFrameHeight() const;
    QString GetCurrentSelMonthName() const;
    // Kept for containers; they change nothing.
    void SetMonthLabelStyleOnPopup();
    void SetMonthLabelStyleWithoutPopup();
    void SetYearLabelStyleOnPopup();
    void SetYearLabelStyleWithoutPopup();
    void UpdateButtonIcons();

    // Stored and returned only.
    QPixmap GetLeftWeekPixmap() const;
    void SetLeftWeekPixmap(const QPixmap& pixmap);
    QPixmap GetMidWeekPixmap() const;
    void SetMidWeekPixmap(const QPixmap& pixmap);
    QPixmap GetRightWeekPixmap() const;
    void SetRightWeekPixmap(const QPixmap& pixmap);

    // Draws a cell over the standard item painting: today, hover, selection, mark and colours.
    virtual void paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

public Q_SLOTS:
    // Dims the grid below the navigation bar while a picker is open.
    void OnPopup(bool isPopup);

protected Q_SLOTS:
    void OnShowDate(QDate date);
    void OnChangeDate(QDate date, bool bMultiSelectedDate);
    void OnSelectDate(QDate dtBegin, QDate dtEnd);
    void OnPrevMonthClicked();
    void OnSelectedMonth(int iMonth);
    void OnSelectedYear(int iYear);
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();
    void OnMonthChanged(QString text);
    void OnYearChanged(QString text);

Q_SIGNALS:
    // The current date changed; also after every key move and after a click that ended with
    // several cells selected. Programmatic changes fire it too.
    void SignalSelectionChanged();
    // A day was clicked, or a page move selected day 1 of the new month.
    void SignalClicked(QDate date);
    // The selected range changed.
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    // The shown page changed, by the user or by a call.
    void SignalYearMonthChanged(int iYear, int iMonth);
    // The mouse entered the grid; arrives once Qt has finished the crossing.
    void SignalEnterCalendar();
    // Declared for containers; the calendar never emits them.
    void SignalMonthLabelClicked();
    void SignalMonthChanged(QString string);
    // Keys and clicks in the grid, and a page move (false).
    void SignalChangeDate(QDate date, bool bMultiSelectedDate);
    // The month or year button was clicked.
    void SignalMonthPopup();
    void SignalYearPopup();

private:
    void UpdateBtnState();
    void UpdateCurrentPage(const QDate& date);
    QDate GetCurrentDate() const;
    QRect GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index, QFont font);
    void DrawPoint(QPainter* painter, QRect rect);
    void ShowYearMonth(int year, int month);
    void UpdateYearMonthLabel();
    void Update();
    // The date's cell in the model, invalid when it has none.
    QModelIndex IndexForDate(const QDate& date) const;
    void RepaintFormats();
    // Stores the ordered range, keeps the selection inside it and follows a moved selection.
    void ApplyDateRange(const QDate& minimum, const QDate& maximum);

    Ui::CCalendarWidgetUi* m_pUi = nullptr;
    QPixmap m_pixLeftWeek;
    QPixmap m_pixMidWeek;
    QPixmap m_pixRightWeek;
    CDayColorList m_vecDayMark;
    CDayColorList m_vecDayColor;
    CDayColorList m_vecBackgroundColor;
    CLabel* m_pTriangleLabel = nullptr;
    CCalendarModel* m_pModel = nullptr;
    QFrame* m_pCoverFrame = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARWIDGET_H
