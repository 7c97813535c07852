/*
 * Shows one month as a navigation bar over a day grid and keeps the page, the selection, the
 * allowed range and the colour marks in step. The model holds the dates and the page, the view
 * reports input, and the slots here answer by changing the model. Most changes then pass through
 * ShowYearMonth, which rebuilds the grid for another page, and Update, which makes the view's
 * selection match the model. Slots of the emitted signals may delete the calendar, so work that
 * continues after such a signal checks a QPointer first.
 */
#include "calendar/CalendarWidget.h"

#include "Button/IconStatusButton.h"
#include "Button/PushButton.h"
#include "Label/Label.h"
#include "Widgets/ArbaricSetting.h"
#include "Widgets/GuiTextCodec.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarDelegate_p.h"
#include "calendar/CalendarLook_p.h"
#include "calendar/CalendarModel_p.h"
#include "calendar/CalendarPickers_p.h"
#include "calendar/CalendarView_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>

#include <limits>

namespace TalvoGUIToolkit {

namespace Ui {

// The calendar's form: the navigation bar over the grid.
class CCalendarWidgetUi
{
public:
    // Each widget gets form or the navigation bar as its parent, so Qt deletes them with the
    // calendar; this object merely keeps pointers to them.
    void setupUi(QFrame* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("CCalendarWidgetUi"));
        form->resize(234, 250);
        form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        form->setMinimumSize(0, 0);
        form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form->setFocusPolicy(Qt::StrongFocus);
        form->setAutoFillBackground(true);

        m_pFrame = new CFrame(form);
        m_pFrame->setObjectName(QStringLiteral("m_pFrame"));
        // Placed by hand and not added to the grid layout, so it would lie over the grid's area;
        // the calendar's constructor hides it.
        m_pFrame->setGeometry(0, 34, 234, 214);
        m_pFrame->setFrameShape(QFrame::StyledPanel);
        m_pFrame->setFrameShadow(QFrame::Raised);

        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        m_pNavBarFrame = new CFrame(form);
        m_pNavBarFrame->setObjectName(QStringLiteral("m_pNavBarFrame"));
        m_pNavBarFrame->setMinimumSize(0, 34);
        m_pNavBarFrame->setMaximumSize(QWIDGETSIZE_MAX, 34);
        m_pNavBarFrame->setFrameShape(QFrame::NoFrame);
        m_pNavBarFrame->setFrameShadow(QFrame::Plain);
        verticalLayout = new QVBoxLayout(m_pNavBarFrame);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        // Has no parent yet: addLayout below hands it to verticalLayout, which then owns it.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(10);

        m_pPrevMonth = new CIconStatusButton(m_pNavBarFrame);
        m_pPrevMonth->setObjectName(QStringLiteral("m_pPrevMonth"));
        m_pPrevMonth->setMinimumSize(24, 24);
        m_pPrevMonth->setMaximumSize(24, QWIDGETSIZE_MAX);
        horizontalLayout->addWidget(m_pPrevMonth);
        // This spacer and its twin after the year button share the free width equally, which keeps
        // the two buttons in the middle between the arrows.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_pMonthButton = NavigationButton(m_pNavBarFrame, QStringLiteral("m_pMonthButton"));
        horizontalLayout->addWidget(m_pMonthButton);
        m_pYearButton = NavigationButton(m_pNavBarFrame, QStringLiteral("m_pYearButton"));
        horizontalLayout->addWidget(m_pYearButton);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_pNextMonth = new CIconStatusButton(m_pNavBarFrame);
        m_pNextMonth->setObjectName(QStringLiteral("m_pNextMonth"));
        m_pNextMonth->setFixedSize(24, 24);
        horizontalLayout->addWidget(m_pNextMonth);
        verticalLayout->addLayout(horizontalLayout);
        gridLayout->addWidget(m_pNavBarFrame, 0, 0);

        m_pView = new CCalendarView(form);
        m_pView->setObjectName(QStringLiteral("m_pView"));
        m_pView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_pView->setMinimumSize(0, 0);
        m_pView->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without tracking, the view would get moves only while a button is held, and its current
        // cell would not follow the pointer.
        m_pView->setMouseTracking(true);
        m_pView->setFrameShape(QFrame::NoFrame);
        m_pView->setFrameShadow(QFrame::Plain);
        m_pView->setLineWidth(0);
        m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        gridLayout->addWidget(m_pView, 1, 0);

        form->setWindowTitle(QCoreApplication::translate("CCalendarWidgetUi", "Form"));
        QMetaObject::connectSlotsByName(form);
    }

    CFrame* m_pFrame = nullptr;
    QGridLayout* gridLayout = nullptr;
    CFrame* m_pNavBarFrame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CIconStatusButton* m_pPrevMonth = nullptr;
    CPushButton* m_pMonthButton = nullptr;
    CPushButton* m_pYearButton = nullptr;
    CIconStatusButton* m_pNextMonth = nullptr;
    CCalendarView* m_pView = nullptr;

private:
    static CPushButton* NavigationButton(QWidget* parent, const QString& name)
    {
        auto* button = new CPushButton(parent);
        button->setObjectName(name);
        button->setFixedSize(34, 24);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A click toggles the check mark by itself, and SetMonthButtonChecked and
        // SetYearButtonChecked set it from outside. With auto-exclusion off, checking one button
        // does not clear the other.
        button->setCheckable(true);
        button->setAutoExclusive(false);
        button->setFlat(false);
        return button;
    }
};

} // namespace Ui

namespace {

// Seven columns of 33 pixels take 231 of these 232.
constexpr int kFixedWidth = 232;
constexpr int kFixedHeight = 202;
constexpr int kColumnWidth = 33;
constexpr int kHeaderRowHeight = 27;
constexpr int kWeekRowHeight = 31;
constexpr int kNavButtonIconSize = 24;
constexpr int kDotTop = 24;
constexpr int kTriangleLeftX = 91;
constexpr int kTriangleRightX = 133;
// The triangle is 4 pixels high and so fills rows 31 to 34. It ends just above the cover, which
// OnPopup starts at 34 + 1 = 35.
constexpr int kTriangleY = 31;
const QSize kTriangleSize(8, 4);
const char kTrianglePath[] = ":/Brisel/RemotePlayback/Images/PlayBack/bg_calendar_pop_triangle.svg";
const QColor kHeaderFill(250, 250, 250);
const QColor kHeaderText(153, 153, 153);
constexpr qreal kOtherMonthOpacity = 0.28;

// Asks the toolkit-wide setting, not the widget's own layout direction. The constructor applies
// the answer once, the triangle methods ask again on each call.
bool IsRightToLeft()
{
    return CUiSingleton<ArbaricSetting>::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
}

} // namespace

CCalendarWidget::CCalendarWidget(QWidget* parent)
    : CFrame(parent)
    , m_pUi(new Ui::CCalendarWidgetUi)
{
    m_pUi->setupUi(this);
    m_pUi->m_pPrevMonth->setIconSize(QSize(kNavButtonIconSize, kNavButtonIconSize));
    m_pUi->m_pNextMonth->setIconSize(QSize(kNavButtonIconSize, kNavButtonIconSize));
    if (IsRightToLeft()) {
        m_pUi->m_pNavBarFrame->setLayoutDirection(Qt::RightToLeft);
        m_pUi->m_pPrevMonth->setObjectName(QStringLiteral("m_pPrevMonth_Arbaric"));
        m_pUi->m_pNextMonth->setObjectName(QStringLiteral("m_pNextMonth_Arbaric"));
        // The style sheet's mirrored arrows select the new names.
        style()->polish(m_pUi->m_pPrevMonth);
        style()->polish(m_pUi->m_pNextMonth);
    }

    m_pCoverFrame = CalendarPickers::CreateCover(this);

    setFixedSize(kFixedWidth, kFixedHeight);
    m_pUi->m_pFrame->hide();
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    setLocale(GetGuiLocale());

    m_pTriangleLabel = new CLabel(this);
    m_pTriangleLabel->setFixedSize(kTriangleSize);
    m_pTriangleLabel->setPixmap(QPixmap(QLatin1String(kTrianglePath)));

    m_pModel = new CCalendarModel(this);
    CCalendarView* view = m_pUi->m_pView;
    // Has to come before the sizes below: a header has no sections to size until a model supplies
    // rows and columns. setModel also creates the selection model that Update works on.
    view->setModel(m_pModel);
    m_pModel->m_pView = view;

    QHeaderView* horizontal = view->horizontalHeader();
    QHeaderView* vertical = view->verticalHeader();
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
    // The style's minimum section size follows the font and would widen the 33-pixel columns.
    horizontal->setMinimumSectionSize(0);
    vertical->setMinimumSectionSize(0);
    view->setColumnWidth(0, kColumnWidth);
    view->setRowHeight(0, kHeaderRowHeight);
    // One loop serves columns and rows 1 to 6, since the grid has seven of each. Index 0 is set
    // above because row 0, with the day names, is lower than the week rows.
    for (int i = 1; i <= 6; ++i) {
        view->setColumnWidth(i, kColumnWidth);
        view->setRowHeight(i, kWeekRowHeight);
    }
    horizontal->setSectionsClickable(false);
    vertical->setSectionsClickable(false);
    vertical->setSectionResizeMode(QHeaderView::Fixed);

    view->setItemDelegate(new CCalendarDelegate(this, this));
    // The month name comes from locale(), so setLocale must have run by now.
    UpdateYearMonthLabel();
    // The grid has the key handling, so focus given to the calendar goes on to it.
    setFocusProxy(view);

    connect(m_pModel, &CCalendarModel::SignalDateChanged, this, &CCalendarWidget::SignalDateChanged);
    connect(view, &CCalendarView::SignalShowDate, this, &CCalendarWidget::OnShowDate);
    // Qt calls slots in the order of their connection: OnChangeDate updates the model first, and
    // whoever hears the calendar's own SignalChangeDate after it finds the new date in place.
    connect(view, &CCalendarView::SignalChangeDate, this, &CCalendarWidget::OnChangeDate);
    connect(view, &CCalendarView::SignalChangeDate, this, &CCalendarWidget::SignalChangeDate);
    connect(view, &CCalendarView::SignalClicked, this, &CCalendarWidget::SignalClicked);
    connect(view, &CCalendarView::SignalSelectDate, this, &CCalendarWidget::OnSelectDate);
    connect(view, &CCalendarView::SignalEnterCalendar, this, &CCalendarWidget::SignalEnterCalendar);
    // Queued: Qt's tool button goes on with itself after clicked, and the page's signals may delete the calendar.
    connect(m_pUi->m_pPrevMonth, &QAbstractButton::clicked, this, &CCalendarWidget::OnPrevMonthClicked,
            Qt::QueuedConnection);
    connect(m_pUi->m_pNextMonth, &QAbstractButton::clicked, this, &CCalendarWidget::OnNextMonthClicked,
            Qt::QueuedConnection);
    connect(m_pUi->m_pMonthButton, &QAbstractButton::clicked, this, &CCalendarWidget::SignalMonthPopup);
    connect(m_pUi->m_pYearButton, &QAbstractButton::clicked, this, &CCalendarWidget::SignalYearPopup);

    SetHorizontalHeaderFormat(struCalendarData::NarrowDayNames);
    SetSelectionMode(SingleSelection);
    SetOtherDayShown(true);
    SetFirstDayOfWeek(Qt::Sunday);
    UpdateBtnState();
    Update();
}

// Frees just the holder of the pointers; the widgets it points to go with the calendar as its
// children.
CCalendarWidget::~CCalendarWidget()
{
    delete m_pUi;
}

QDate CCalendarWidget::GetSelectedDate() const
{
    return m_pModel->m_dateCurrent;
}

void CCalendarWidget::GetSelectedDate(QDate& begin, QDate& end) const
{
    begin = m_pModel->m_dateBegin;
    end = m_pModel->m_dateEnd;
}

// Makes date current, turns to its page and reports it. The early return needs the date to match
// both the model and the grid's current cell: paging or the pointer may have moved that cell away,
// and then the same date has to be applied again. An invalid date changes nothing.
void CCalendarWidget::SetSelectedDate(const QDate& date)
{
    const QModelIndex current = m_pUi->m_pView->currentIndex();
    if (date == m_pModel->m_dateCurrent && date == m_pModel->DateForCell(current.row(), current.column()))
        return;
    if (!date.isValid())
        return;
    QPointer<CCalendarWidget> self(this);
    m_pModel->SetCurrentDate(date);
    if (!self)
        return;
    Update();
    // Takes the page from the model's date and not from the argument, because the model may have
    // clamped it into the range.
    ShowYearMonth(m_pModel->m_dateCurrent.year(), m_pModel->m_dateCurrent.month());
    if (self)
        emit SignalSelectionChanged();
}

// Differs from the one-date form when the date is already current: the two labels are then written
// again, and no signal is sent.
void CCalendarWidget::SetSelectedDate(const QDate& begin, const QDate& end, const QDate& date)
{
    Q_UNUSED(begin)
    Q_UNUSED(end)
    const QModelIndex current = m_pUi->m_pView->currentIndex();
    if (date == m_pModel->m_dateCurrent && date == m_pModel->DateForCell(current.row(), current.column())) {
        UpdateYearMonthLabel();
        return;
    }
    SetSelectedDate(date);
}

int CCalendarWidget::GetYearShown() const
{
    return m_pModel->m_nShownYear;
}

int CCalendarWidget::GetMonthShown() const
{
    return m_pModel->m_nShownMonth;
}

// Turns the page and moves the grid's current cell, but leaves the model's current date alone. The
// day is kept as far as the month allows: from 31 January to February 2023 the current cell
// becomes the 28th. A month outside 1 to 12 and year 0, which QDate does not have, are ignored.
// The page is not compared with the date range here.
void CCalendarWidget::SetCurrentYearMonth(int year, int month)
{
    if (month < 1 || month > 12 || !QDate(year, month, 1).isValid())
        return;
    // Read before the page turns, because afterwards the same cell stands for another date.
    const int day = GetCurrentDate().day();
    QPointer<CCalendarWidget> self(this);
    ShowYearMonth(year, month);
    if (!self)
        return;
    const QDate first(year, month, 1);
    const QModelIndex index = IndexForDate(QDate(year, month, qMin(day, first.daysInMonth())));
    // NoUpdate moves the current cell without changing what is selected.
    if (index.isValid())
        m_pUi->m_pView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

namespace {

// The page of year and month; none past the years an int holds.
void ShowPage(CCalendarWidget* calendar, qint64 year, int month)
{
    if (year >= std::numeric_limits<int>::min() && year <= std::numeric_limits<int>::max())
        calendar->SetCurrentYearMonth(int(year), month);
}

} // namespace

void CCalendarWidget::ShowNextMonth()
{
    // Held in 64 bits, so that adding 1 to the largest int cannot overflow and ShowPage can refuse
    // the result.
    const qint64 year = GetYearShown();
    const int month = GetMonthShown();
    // December 2024 leads to January 2025; in other months the year stays.
    if (month == 12)
        ShowPage(this, year + 1, 1);
    else
        ShowPage(this, year, month + 1);
}

// Mirrors ShowNextMonth: January 2025 leads to December 2024.
void CCalendarWidget::ShowPreviousMonth()
{
    const qint64 year = GetYearShown();
    const int month = GetMonthShown();
    if (month == 1)
        ShowPage(this, year - 1, 12);
    else
        ShowPage(this, year, month - 1);
}

void CCalendarWidget::ShowNextYear()
{
    ShowPage(this, qint64(GetYearShown()) + 1, GetMonthShown());
}

void CCalendarWidget::ShowPreviousYear()
{
    ShowPage(this, qint64(GetYearShown()) - 1, GetMonthShown());
}

QDate CCalendarWidget::GetMinimumDate() const
{
    return m_pModel->m_dateMinimum;
}

// A minimum past the maximum pulls the maximum along, so the range never turns over. With a
// maximum of 10 May, a minimum of 20 May makes both limits 20 May.
void CCalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->m_dateMinimum)
        return;
    ApplyDateRange(date, qMax(m_pModel->m_dateMaximum, date));
}

QDate CCalendarWidget::GetMaximumDate() const
{
    return m_pModel->m_dateMaximum;
}

// The mirror case: a maximum before the minimum lowers the minimum to the same day.
void CCalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->m_dateMaximum)
        return;
    ApplyDateRange(qMin(m_pModel->m_dateMinimum, date), date);
}

// Accepts the limits in either order and sorts them; if one is invalid, both old limits stay.
void CCalendarWidget::SetDateRange(const QDate& min, const QDate& max)
{
    if (!min.isValid() || !max.isValid())
        return;
    if (min == m_pModel->m_dateMinimum && max == m_pModel->m_dateMaximum)
        return;
    ApplyDateRange(qMin(min, max), qMax(min, max));
}

// The calendar stays the model's parent, so callers must not delete it.
CCalendarModel* CCalendarWidget::GetModel()
{
    return m_pModel;
}

void CCalendarWidget::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_pModel->m_nHorizontalHeaderFormat)
        return;
    m_pModel->SetHorizontalHeaderFormat(format);
    m_pUi->m_pView->viewport()->update();
    m_pUi->m_pView->updateGeometry();
}

struCalendarData::HorizontalHeaderFormat CCalendarWidget::GetHorizontalHeaderFormat() const
{
    return static_cast<struCalendarData::HorizontalHeaderFormat>(m_pModel->m_nHorizontalHeaderFormat);
}

void CCalendarWidget::SetOtherDayShown(bool shown)
{
    if (shown == m_pModel->m_bShowOtherDays)
        return;
    m_pModel->m_bShowOtherDays = shown;
    m_pUi->m_pView->viewport()->update();
}

// The view is the one place where the mode is stored, so the calendar's enumerators must keep the
// same numbers as Qt's.
CCalendarWidget::SelectionMode CCalendarWidget::GetSelectionMode() const
{
    return static_cast<SelectionMode>(m_pUi->m_pView->selectionMode());
}

void CCalendarWidget::SetSelectionMode(SelectionMode mode)
{
    // Any other number is no mode of the view at all.
    const int viewMode = mode;
    if (viewMode < QAbstractItemView::NoSelection || viewMode > QAbstractItemView::ContiguousSelection)
        return;
    m_pUi->m_pView->setSelectionMode(static_cast<QAbstractItemView::SelectionMode>(viewMode));
    Update();
}

// Another first day moves each date to a different column, so the selection is set again after the
// refresh. Update looks the cells up with the new first day and therefore has to come last.
void CCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day < Qt::Monday || day > Qt::Sunday || day == m_pModel->m_nFirstDay)
        return;
    m_pModel->m_nFirstDay = day;
    m_pModel->RefreshAll();
    Update();
}

Qt::DayOfWeek CCalendarWidget::GetFirstDayOfWeek() const
{
    return static_cast<Qt::DayOfWeek>(m_pModel->m_nFirstDay);
}

// Replaces whatever style sheet was set on the calendar itself, and the QFrame selector also
// reaches the frames inside it.
void CCalendarWidget::SetRightBorderDisappear()
{
    setStyleSheet(QStringLiteral("QFrame{border-right: none;}"));
}

// RemoveDayMark takes the date's day colour and background away too. Whoever wants several colours
// on one date has to set the mark first and the others after it.
void CCalendarWidget::SetDayMarkColor(const QDate& date, const QColor& color)
{
    RemoveDayMark(date);
    m_vecDayMark.Append(date, color);
    UpdateCell(date);
}

void CCalendarWidget::SetDayColor(const QDate& date, const QColor& color)
{
    m_vecDayColor.Append(date, color);
    UpdateCell(date);
}

// The first background of a date wins. To change it, remove it with RemoveDayMark or one of the
// clearing calls before setting another.
void CCalendarWidget::SetDayBackgroundColor(const QDate& date, const QColor& color)
{
    if (m_vecBackgroundColor.Contains(date))
        return;
    m_vecBackgroundColor.Append(date, color);
    UpdateCell(date);
}

QColor CCalendarWidget::GetColorByTickType(const QDate& date) const
{
    return m_vecDayMark.ColorOf(date);
}

QColor CCalendarWidget::GetDayColorByTickType(const QDate& date) const
{
    return m_vecDayColor.ColorOf(date);
}

QColor CCalendarWidget::GetBackgroundColorByTickType(const QDate& date) const
{
    return m_vecBackgroundColor.ColorOf(date);
}

// Drops all three colours of the date, not just the corner mark.
void CCalendarWidget::RemoveDayMark(const QDate& date)
{
    m_vecDayMark.RemoveDate(date);
    m_vecDayColor.RemoveDate(date);
    m_vecBackgroundColor.RemoveDate(date);
    UpdateCell(date);
}

// The dates that lose a colour are not known here, so the whole grid is repainted instead of
// single cells.
void CCalendarWidget::RemoveAllDayMarkByColor(const QColor& color)
{
    m_vecDayMark.RemoveColor(color);
    m_vecDayColor.RemoveColor(color);
    m_vecBackgroundColor.RemoveColor(color);
    m_pUi->m_pView->viewport()->update();
}

void CCalendarWidget::ClearAllDayMark()
{
    m_vecDayMark.Clear();
    m_pUi->m_pView->viewport()->update();
}

void CCalendarWidget::ClearAllDayColor()
{
    m_vecDayColor.Clear();
    m_pUi->m_pView->viewport()->update();
}

void CCalendarWidget::ClearAllDayBackgroundColor()
{
    m_vecBackgroundColor.Clear();
    m_pUi->m_pView->viewport()->update();
}

QTextCharFormat CCalendarWidget::GetHeaderTextFormat() const
{
    return m_pModel->m_headerFormat;
}

void CCalendarWidget::SetHeaderTextFormat(const QTextCharFormat& format)
{
    m_pModel->m_headerFormat = format;
    RepaintFormats();
}

QTextCharFormat CCalendarWidget::GetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek) const
{
    return m_pModel->m_mapDayFormats.value(dayOfWeek);
}

void CCalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format)
{
    m_pModel->m_mapDayFormats[dayOfWeek] = format;
    RepaintFormats();
}

QMap<QDate, QTextCharFormat> CCalendarWidget::GetDateTextFormat() const
{
    return m_pModel->m_mapDateFormats;
}

QTextCharFormat CCalendarWidget::GetDateTextFormat(const QDate& date) const
{
    return m_pModel->m_mapDateFormats.value(date);
}

// An invalid date is the way to drop the formats of all dates at once.
void CCalendarWidget::SetDateTextFormat(const QDate& date, const QTextCharFormat& format)
{
    if (date.isValid())
        m_pModel->m_mapDateFormats[date] = format;
    else
        m_pModel->m_mapDateFormats.clear();
    RepaintFormats();
}

// A hidden calendar needs no request, as showing it paints the grid anyway, and a date that is not
// on the page has no cell to repaint.
void CCalendarWidget::UpdateCell(const QDate& date)
{
    if (!date.isValid() || !isVisible())
        return;
    const QModelIndex index = IndexForDate(date);
    if (index.isValid())
        m_pUi->m_pView->viewport()->update(m_pUi->m_pView->visualRect(index));
}

void CCalendarWidget::UpdateCells()
{
    if (isVisible())
        m_pUi->m_pView->viewport()->update();
}

// The navigation bar is mirrored in right-to-left mode, so the month button then lies on the right
// and the two x positions swap.
void CCalendarWidget::SetMonthTrianglePosition()
{
    m_pTriangleLabel->move(IsRightToLeft() ? kTriangleRightX : kTriangleLeftX, kTriangleY);
    m_pTriangleLabel->show();
}

void CCalendarWidget::SetYearTrianglePosition()
{
    m_pTriangleLabel->move(IsRightToLeft() ? kTriangleLeftX : kTriangleRightX, kTriangleY);
    m_pTriangleLabel->show();
}

void CCalendarWidget::HideTriangleLabel()
{
    m_pTriangleLabel->hide();
}

void CCalendarWidget::SetMonthButtonChecked(bool checked)
{
    m_pUi->m_pMonthButton->setChecked(checked);
}

void CCalendarWidget::SetYearButtonChecked(bool checked)
{
    m_pUi->m_pYearButton->setChecked(checked);
}

// The position is relative to the navigation bar, the button's parent, not to the calendar.
QRect CCalendarWidget::GetMonthLabelRect() const
{
    return QRect(m_pUi->m_pMonthButton->pos(), m_pUi->m_pMonthButton->size());
}

QRect CCalendarWidget::GetYearLabelRect() const
{
    return QRect(m_pUi->m_pYearButton->pos(), m_pUi->m_pYearButton->size());
}

int CCalendarWidget::GetTittleFrameHeight() const
{
    return m_pUi->m_pNavBarFrame->height();
}

// Names the month of the page, which can differ from the month of the selected date once
// SetCurrentYearMonth has turned the page.
QString CCalendarWidget::GetCurrentSelMonthName() const
{
    return locale().standaloneMonthName(m_pModel->m_nShownMonth, QLocale::ShortFormat);
}

void CCalendarWidget::SetMonthLabelStyleOnPopup()
{
}

void CCalendarWidget::SetMonthLabelStyleWithoutPopup()
{
}

void CCalendarWidget::SetYearLabelStyleOnPopup()
{
}

void CCalendarWidget::SetYearLabelStyleWithoutPopup()
{
}

void CCalendarWidget::UpdateButtonIcons()
{
}

QPixmap CCalendarWidget::GetLeftWeekPixmap() const
{
    return m_pixLeftWeek;
}

void CCalendarWidget::SetLeftWeekPixmap(const QPixmap& pixmap)
{
    m_pixLeftWeek = pixmap;
}

QPixmap CCalendarWidget::GetMidWeekPixmap() const
{
    return m_pixMidWeek;
}

void CCalendarWidget::SetMidWeekPixmap(const QPixmap& pixmap)
{
    m_pixMidWeek = pixmap;
}

QPixmap CCalendarWidget::GetRightWeekPixmap() const
{
    return m_pixRightWeek;
}

void CCalendarWidget::SetRightWeekPixmap(const QPixmap& pixmap)
{
    m_pixRightWeek = pixmap;
}

// Paints in layers, later ones over earlier ones: the number in its basic style, the hover frame,
// the selection, the colour marks and, for row 0, the day name. Hover and selection fill the cell
// and so erase the number, which is why each draws the text, and today's dot, again.
void CCalendarWidget::paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont textFont(QStringLiteral("Segoe UI"));
    textFont.setPixelSize(CalendarLook::kTextPixelSize);
    QFont headerFont(QStringLiteral("Segoe UI Semibold"));
    headerFont.setPixelSize(CalendarLook::kTextPixelSize);

    const QString text = index.data(Qt::DisplayRole).toString();
    const QRectF textRect = GetTextRect(text, option, index, textFont);
    painter->setFont(textFont);

    const QRect& r = option.rect;
    // Leaves the right and bottom pixel lines free as a gap between cells. A 33 x 31 rectangle
    // gives a cell of 32 x 30 and an inner area of 30 x 28.
    const QRect cell(r.left(), r.top(), r.width() - 1, r.height() - 1);
    const QRect inner = cell.adjusted(1, 1, -1, -1);

    const auto* model = qobject_cast<const CCalendarModel*>(index.model());
    const int shownMonth = model ? model->m_nShownMonth : -1;
    // No index of the grid has row -1, so no cell gets today's style if today is not on the page.
    int todayRow = -1;
    int todayColumn = -1;
    QDate date;
    if (model) {
        model->CellForDate(CCalendarClock::Today(), &todayRow, &todayColumn);
        date = model->DateForCell(index.row(), index.column());
    }
    const bool today = todayRow == index.row() && todayColumn == index.column();

    // Tested before the month, so today's cell is not faded when it belongs to a neighbouring
    // month.
    if (today) {
        painter->setPen(CalendarLook::kAccent);
        painter->drawText(textRect, text, QTextOption());
        DrawPoint(painter, cell);
    } else if (date.isValid() && date.month() == shownMonth) {
        painter->setPen(CalendarLook::kDayText);
        painter->drawText(textRect, text, QTextOption());
    } else {
        painter->setOpacity(kOtherMonthOpacity);
        painter->setPen(Qt::black);
        painter->drawText(textRect, text, QTextOption());
    }
    // Without this reset the fills below would be drawn translucent on the faded days.
    painter->setOpacity(1.0);

    if (option.state & QStyle::State_MouseOver) {
        // The white fill removes the number drawn before; accent over cell and white over inner
        // then leave a frame one pixel wide.
        painter->fillRect(r, Qt::white);
        painter->fillRect(cell, CalendarLook::kAccent);
        painter->fillRect(inner, Qt::white);
        painter->setPen(CalendarLook::kAccent);
        painter->drawText(textRect, text, QTextOption());
        if (today)
            DrawPoint(painter, cell);
    }
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->fillRect(cell, CalendarLook::kAccent);
        painter->setPen(Qt::white);
        painter->drawText(textRect, text, QTextOption());
        if (today)
            DrawPoint(painter, cell);
    }

    if (model) {
        const QColor mark = m_vecDayMark.ColorOf(date);
        const QColor background = m_vecBackgroundColor.ColorOf(date);
        const QColor dayColor = m_vecDayColor.ColorOf(date);
        if (mark.isValid()) {
            // A 32 x 30 cell gives side 30 / 3 = 10: the triangle in the top right corner runs 10
            // pixels down the right edge and 10 to the left. On a selected cell it is white, so
            // that it stands out from the accent fill.
            const int side = qMin(cell.width(), cell.height()) / 3;
            QPainterPath triangle;
            triangle.moveTo(cell.right(), r.top() + 1);
            triangle.lineTo(cell.right(), r.top() + side);
            triangle.lineTo(cell.right() - side + 1, r.top() + 1);
            triangle.lineTo(cell.right(), r.top() + 1);
            painter->fillPath(triangle, selected ? QColor(Qt::white) : mark);
        }
        // Both fills lie over the number, so it stays visible only under translucent colours. The
        // day colour is painted last and covers the background.
        if (background.isValid())
            painter->fillRect(r, background);
        if (dayColor.isValid())
            painter->fillRect(r, dayColor);
    }

    // Row 0 holds the day names. Its fill covers everything drawn above, and the name is then
    // painted once more in the header font.
    if (index.row() == 0 && !text.isEmpty()) {
        QPalette::ColorGroup group = QPalette::Active;
        if (!(option.state & QStyle::State_Enabled))
            group = QPalette::Disabled;
        else if (!(option.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->fillRect(r, kHeaderFill);
        if (option.state & QStyle::State_Editing) {
            painter->setPen(option.palette.color(group, QPalette::Text));
            painter->drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter->setPen(kHeaderText);
        painter->setFont(headerFont);
        painter->drawText(r, Qt::AlignCenter, text);
    }
    painter->restore();
}

// The cover starts below the navigation bar and leaves its buttons within reach. At the
// constructor's height of 202 and a bar of 34 it begins at y 35 and is 167 high.
void CCalendarWidget::OnPopup(bool isPopup)
{
    const int barHeight = m_pUi->m_pNavBarFrame->height();
    if (isPopup)
        CalendarPickers::ShowCover(m_pCoverFrame, QPoint(0, barHeight + 1), QSize(width(), height() - barHeight - 1));
    else
        CalendarPickers::HideCover(m_pCoverFrame);
}

// The wheel therefore pages just as the arrows do, including the move of the selection to day 1.
void CCalendarWidget::OnShowDate(QDate date)
{
    UpdateCurrentPage(date);
}

// Answers clicks and keys. An unchanged date normally ends without a signal, but with the flag set
// the selection is rebuilt all the same, so that several selected cells shrink to one. The view
// passes true for keys, so a key press is reported even if the date stayed where it was.
void CCalendarWidget::OnChangeDate(QDate date, bool bMultiSelectedDate)
{
    if (!date.isValid())
        return;
    const QDate before = m_pModel->m_dateCurrent;
    QPointer<CCalendarWidget> self(this);
    m_pModel->SetCurrentDate(date);
    if (!self)
        return;
    ShowYearMonth(m_pModel->m_dateCurrent.year(), m_pModel->m_dateCurrent.month());
    if (!self || (m_pModel->m_dateCurrent == before && !bMultiSelectedDate))
        return;
    Update();
    emit SignalSelectionChanged();
}

// Stores a dragged range and sends the model's signal, which the constructor passes on as the
// calendar's SignalDateChanged. The current date is not touched.
void CCalendarWidget::OnSelectDate(QDate dtBegin, QDate dtEnd)
{
    if (m_pModel->m_dateBegin != dtBegin || m_pModel->m_dateEnd != dtEnd) {
        m_pModel->m_dateBegin = dtBegin;
        m_pModel->m_dateEnd = dtEnd;
        QPointer<CCalendarWidget> self(this);
        emit m_pModel->SignalDateChanged(m_pModel->m_dateBegin, m_pModel->m_dateEnd);
        if (!self)
            return;
    }
    // Runs for an unchanged range too, because the drag has altered the view's selection. In
    // single mode this drops the dragged cells and selects the current date again.
    Update();
}

void CCalendarWidget::OnPrevMonthClicked()
{
    UpdateCurrentPage(GetCurrentDate().addMonths(-1));
}

// Turns the month number into a distance: from 15 August, month 3 gives 3 - 8 = -5 and so 15 March
// of the same year.
void CCalendarWidget::OnSelectedMonth(int iMonth)
{
    const QDate date = GetCurrentDate();
    // As far as an int goes: the page is clamped to the range anyway.
    const qint64 months = qint64(iMonth) - date.month();
    UpdateCurrentPage(date.addMonths(int(qBound<qint64>(std::numeric_limits<int>::min(), months,
                                                        std::numeric_limits<int>::max()))));
}

// The day is shortened if needed: from 29 February 2024, year 2023 gives 28 February. Year 0
// yields an invalid date, which UpdateCurrentPage ignores.
void CCalendarWidget::OnSelectedYear(int iYear)
{
    const QDate date = GetCurrentDate();
    // The same day in that year, built directly: the distance between the years may not fit an int.
    UpdateCurrentPage(QDate(iYear, date.month(), qMin(date.day(), QDate(iYear, date.month(), 1).daysInMonth())));
}

void CCalendarWidget::OnNextMonthClicked()
{
    UpdateCurrentPage(GetCurrentDate().addMonths(1));
}

void CCalendarWidget::OnPrevYearClicked()
{
    UpdateCurrentPage(GetCurrentDate().addYears(-1));
}

void CCalendarWidget::OnNextYearClicked()
{
    UpdateCurrentPage(GetCurrentDate().addYears(1));
}

// Changes the button's text and nothing else; the next ShowYearMonth writes the month of the page
// again.
void CCalendarWidget::OnMonthChanged(QString text)
{
    m_pUi->m_pMonthButton->setText(text);
}

void CCalendarWidget::OnYearChanged(QString text)
{
    m_pUi->m_pYearButton->setText(text);
}

// An arrow is disabled just when the page is the month that holds its limit, so both are if the
// range lies within one month. Call it after every change of the page or the range.
void CCalendarWidget::UpdateBtnState()
{
    const int year = m_pModel->m_nShownYear;
    const int month = m_pModel->m_nShownMonth;
    const QDate& minimum = m_pModel->m_dateMinimum;
    const QDate& maximum = m_pModel->m_dateMaximum;
    m_pUi->m_pPrevMonth->setEnabled(!(year == minimum.year() && month == minimum.month()));
    m_pUi->m_pNextMonth->setEnabled(!(year == maximum.year() && month == maximum.month()));
}

// Pages in two stages: first the month of the date clamped into the range, then day 1 of the
// requested month as the new selection. SignalSelectionChanged follows if the current date
// changed, then SignalClicked and SignalChangeDate as if day 1 had been clicked. Those two carry
// day 1 even where the model's clamping made another date current.
void CCalendarWidget::UpdateCurrentPage(const QDate& date)
{
    if (!date.isValid())
        return;
    QDate shown = date;
    if (m_pModel->m_dateMinimum.isValid() && shown < m_pModel->m_dateMinimum)
        shown = m_pModel->m_dateMinimum;
    if (m_pModel->m_dateMaximum.isValid() && shown > m_pModel->m_dateMaximum)
        shown = m_pModel->m_dateMaximum;

    QPointer<CCalendarWidget> self(this);
    ShowYearMonth(shown.year(), shown.month());
    if (!self)
        return;
    const QModelIndex shownIndex = IndexForDate(shown);
    if (!shownIndex.isValid())
        return;
    QItemSelectionModel* selection = m_pUi->m_pView->selectionModel();
    // Remains the result if day 1 has no cell on this page and the method ends below.
    selection->setCurrentIndex(shownIndex, QItemSelectionModel::NoUpdate);

    // Paging selects day 1 of the month asked for, which the model clamps into the range.
    const QDate first(date.year(), date.month(), 1);
    const QModelIndex firstIndex = IndexForDate(first);
    // Happens if clamping led away from the requested month. With a minimum of 10 May and 10 April
    // requested, the page shows May, where 1 April has no cell, so nothing is selected or reported
    // as clicked.
    if (!firstIndex.isValid())
        return;
    selection->clear();
    selection->setCurrentIndex(firstIndex, QItemSelectionModel::Select);
    const QDate before = m_pModel->m_dateCurrent;
    m_pModel->SetCurrentDate(first);
    if (!self)
        return;
    // Clamping may have put the date into another month than first, so the page follows the
    // model's date.
    ShowYearMonth(m_pModel->m_dateCurrent.year(), m_pModel->m_dateCurrent.month());
    if (!self)
        return;
    if (m_pModel->m_dateCurrent != before) {
        Update();
        emit SignalSelectionChanged();
        if (!self)
            return;
    }
    emit SignalClicked(first);
    if (self)
        emit SignalChangeDate(first, false);
}

// The arrows, pickers and paging methods count from the grid's current cell, not from the selected
// date. A drag leaves the view without a current cell, and the model then gets an invalid index.
QDate CCalendarWidget::GetCurrentDate() const
{
    return m_pModel->DateForCellOrPage(m_pUi->m_pView->currentIndex());
}

QRect CCalendarWidget::GetTextRect(QString text, const QStyleOptionViewItem& option, const QModelIndex& index,
                                   QFont font)
{
    Q_UNUSED(index)
    return CalendarLook::CenteredTextRect(text, option.rect, font);
}

void CCalendarWidget::DrawPoint(QPainter* painter, QRect rect)
{
    CalendarLook::DrawDot(painter, rect, kDotTop);
}

// Callers may ask for the page already shown: that sends no signal. For another page the model's
// fields come first, since the refresh, the labels and the cell lookup in Update all read them. A
// caller that goes on afterwards must check that the calendar still exists.
void CCalendarWidget::ShowYearMonth(int year, int month)
{
    if (m_pModel->m_nShownYear == year && m_pModel->m_nShownMonth == month) {
        // Written even for the same page, because OnMonthChanged and OnYearChanged may have put
        // other texts on the buttons.
        m_pUi->m_pMonthButton->setText(locale().standaloneMonthName(month, QLocale::ShortFormat));
        m_pUi->m_pYearButton->setText(QString::number(year));
        return;
    }
    m_pModel->m_nShownYear = year;
    m_pModel->m_nShownMonth = month;
    m_pModel->RefreshAll();
    UpdateYearMonthLabel();
    m_pUi->m_pView->updateGeometries();
    Update();
    UpdateBtnState();
    // Last, so that a slot sees the new page in place and may delete the calendar.
    emit SignalYearMonthChanged(year, month);
}

void CCalendarWidget::UpdateYearMonthLabel()
{
    m_pUi->m_pMonthButton->setText(GetCurrentSelMonthName());
    m_pUi->m_pYearButton->setText(QString::number(m_pModel->m_nShownYear));
}

// Rebuilds the view's selection from the model: the current date in single and no-selection mode,
// the stored range in multi-selection mode. In the view's other modes the selection stays as it
// is.
void CCalendarWidget::Update()
{
    QItemSelectionModel* selection = m_pUi->m_pView->selectionModel();
    switch (GetSelectionMode()) {
    case NoSelection:
    case SingleSelection: {
        const QModelIndex index = IndexForDate(m_pModel->m_dateCurrent);
        // Also drops the current cell, so a date that is not on the page leaves the grid with
        // neither a selected nor a current cell.
        selection->clear();
        if (index.isValid())
            selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Current);
        break;
    }
    case MultiSelection: {
        selection->clear();
        const QDate& begin = m_pModel->m_dateBegin;
        const QDate& end = m_pModel->m_dateEnd;
        if (!(begin <= end))
            break;
        // The page's cells in reading order, that is in date order.
        const int firstRow = m_pModel->m_nFirstRow;
        for (int row = firstRow; row < firstRow + 6; ++row) {
            for (int column = m_pModel->m_nFirstColumn; column < m_pModel->m_nFirstColumn + 7; ++column) {
                const QDate date = m_pModel->DateForCell(row, column);
                if (date.isValid() && begin <= date && date <= end)
                    selection->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::Select);
            }
        }
        break;
    }
    }
}

// An invalid index means that the date has no cell on the page shown; callers test for it before
// they use the index.
QModelIndex CCalendarWidget::IndexForDate(const QDate& date) const
{
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(date, &row, &column);
    if (row == -1 || column == -1)
        return QModelIndex();
    return m_pModel->index(row, column);
}

// A format can carry a larger font, so the layout is told that the size hint may have changed,
// besides the repaint.
void CCalendarWidget::RepaintFormats()
{
    m_pUi->m_pView->viewport()->update();
    m_pUi->m_pView->updateGeometry();
}

// Needs valid limits with minimum not after maximum, as qBound does; the three public setters see
// to that. A current date outside moves to the nearer limit: 5 May becomes 10 May if that is the
// new minimum. Only then do the selection and the page follow and SignalSelectionChanged go out.
void CCalendarWidget::ApplyDateRange(const QDate& minimum, const QDate& maximum)
{
    const QDate before = m_pModel->m_dateCurrent;
    m_pModel->m_dateMinimum = minimum;
    m_pModel->m_dateMaximum = maximum;
    m_pModel->m_dateCurrent = qBound(minimum, before, maximum);
    m_pModel->RefreshAll();
    // Needed here as well, because ShowYearMonth updates the arrows only when the page changes.
    UpdateBtnState();
    if (m_pModel->m_dateCurrent == before)
        return;
    Update();
    QPointer<CCalendarWidget> self(this);
    ShowYearMonth(m_pModel->m_dateCurrent.year(), m_pModel->m_dateCurrent.month());
    if (self)
        emit SignalSelectionChanged();
}

} // namespace TalvoGUIToolkit
