#ifndef TALVO_TESTS_SCHEDULE_DAYBOXCLICK_H
#define TALVO_TESTS_SCHEDULE_DAYBOXCLICK_H

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>

// Clicks on the day boxes of the copy pop-up, as a user makes them.
namespace DayBoxClick {

// On the indicator: a stretched box takes clicks only on its indicator and text.
inline void ClickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

// The box of that object name in the pop-up.
inline void ClickDayBox(const QWidget* popup, const char* name)
{
    ClickBox(popup->findChild<QCheckBox*>(QLatin1String(name)));
}

} // namespace DayBoxClick

#endif // TALVO_TESTS_SCHEDULE_DAYBOXCLICK_H
