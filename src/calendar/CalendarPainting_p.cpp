/*
 * Holds the drawing helpers for centred text and the dot, the dimming cover, and the opening of a
 * year picker over a calendar. The geometry helpers work on the rectangles they are given and keep
 * no state. The cover is created hidden, and showing or hiding it also swaps its style sheet.
 */
#include "calendar/CalendarPainting_p.h"

#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarWidget.h"
#include "calendar/YearTimeEditPopup_p.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>

namespace TalvoGUIToolkit {
namespace CalendarLook {

// Integer division drops the half pixel: a cell 32 wide with text 12 wide gives (31 - 12) / 2 = 9.
// Text wider than the cell gets a negative offset and begins left of it.
QRect CenteredTextRect(const QString& text, const QRect& cell, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    const int x = cell.left() + ((cell.width() - 1) - width) / 2;
    const int y = cell.top() + ((cell.height() - 1) - height) / 2;
    return QRect(x, y, width, height);
}

void DrawDot(QPainter* painter, const QRect& rect, int dotTop)
{
    // The dot straddles the middle: with left 10 and width 20, cx is 20 and the columns drawn are
    // 19 and 20.
    const int cx = rect.left() + rect.width() / 2;
    const int top = rect.top() + dotTop;
    painter->drawPoint(cx, top);
    painter->drawPoint(cx - 1, top);
    painter->drawPoint(cx, top + 1);
    painter->drawPoint(cx - 1, top + 1);
}

namespace {

const char kCoverShown[] = "background-color: rgba(38, 38, 38, 102); border: none;";
const char kCoverHidden[] = "background: transparent; border: none;";

} // namespace

QFrame* CreateCover(QWidget* parent)
{
    auto* cover = new QFrame(parent);
    cover->hide();
    cover->setAutoFillBackground(true);
    cover->setStyleSheet(QLatin1String(kCoverHidden));
    return cover;
}

void ShowCover(QFrame* cover, const QPoint& topLeft, const QSize& minimumSize)
{
    cover->show();
    // A minimum size enlarges a smaller cover but does not shrink a larger one.
    cover->setMinimumSize(minimumSize);
    cover->move(topLeft);
    cover->setStyleSheet(QLatin1String(kCoverShown));
}

void HideCover(QFrame* cover)
{
    cover->hide();
    cover->setStyleSheet(QLatin1String(kCoverHidden));
}

void HidePickers(std::initializer_list<QWidget*> pickers)
{
    for (QWidget* picker : pickers) {
        if (picker)
            picker->hide();
    }
}

// The picker is passed by reference, so the one made here is kept in the caller's pointer and
// found again at the next call; firstPosition then has no effect.
void ShowYearPicker(QWidget* owner, CCalendarWidget* calendar, CYearTimeEditPopup*& picker,
                    const QPoint& firstPosition, std::initializer_list<QWidget*> others)
{
    calendar->SetMonthButtonChecked(false);
    calendar->SetYearButtonChecked(true);
    HidePickers(others);
    if (!picker) {
        picker = new CYearTimeEditPopup(owner);
        // These connections are matched by name and argument types at run time, so a renamed slot
        // still compiles and merely fails to connect.
        QObject::connect(picker, SIGNAL(SignalPopup(bool)), owner, SLOT(OnPopup(bool)));
        QObject::connect(picker, SIGNAL(SignalYearChanged(QString)), calendar, SLOT(OnYearChanged(QString)));
        QObject::connect(picker, SIGNAL(SignalSelectedYear(int)), calendar, SLOT(OnSelectedYear(int)));
        picker->move(firstPosition);
        // The first opening starts on this year's page.
        picker->SetCurrentText(QString::number(CCalendarClock::Now().date().year()));
    } else {
        picker->SetCurrentText(QString::number(calendar->GetYearShown()));
    }
    picker->show();
}

} // namespace CalendarLook
} // namespace TalvoGUIToolkit
