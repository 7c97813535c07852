#ifndef TALVO_TESTS_SUPPORT_SHOWNCALENDAR_H
#define TALVO_TESTS_SUPPORT_SHOWNCALENDAR_H

#include "calendar/CalendarWidget.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <memory>

// A shown calendar big enough for all six weeks (the fixed size cuts the last rows off); null when
// the window was not exposed.
inline std::unique_ptr<TalvoGUIToolkit::CCalendarWidget> ShownCalendar()
{
    auto calendar = std::make_unique<TalvoGUIToolkit::CCalendarWidget>();
    calendar->setMinimumSize(0, 0);
    calendar->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    calendar->resize(232, 250);
    calendar->show();
    if (!QTest::qWaitForWindowExposed(calendar.get()))
        return nullptr;
    return calendar;
}

// A click on the calendar's previous- or next-month button (by object name); the calendar pages once the
// button has handled the click.
inline void ClickPageButton(TalvoGUIToolkit::CCalendarWidget* calendar, const char* name)
{
    QTest::mouseClick(calendar->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(calendar, QEvent::MetaCall);
}

#endif // TALVO_TESTS_SUPPORT_SHOWNCALENDAR_H
