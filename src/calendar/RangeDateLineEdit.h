#ifndef TALVOGUITOOLKIT_CALENDAR_RANGEDATELINEEDIT_H
#define TALVOGUITOOLKIT_CALENDAR_RANGEDATELINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/FancyLineEdit.h"

#include <QtCore/QDateTime>

namespace TalvoGUIToolkit {

class CCalendarDatePopup;

// A read-only field showing the week around a chosen day, picked in the week pop-up. It starts with
// an empty text and a null end until SetDateRange, FisrtInitRangeTime or a pick.
class TALVOGUITOOLKIT_EXPORT CRangeDateLineEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CRangeDateLineEdit(QWidget* parent = nullptr);
    ~CRangeDateLineEdit() override;

    void GetDateRange(QDateTime& begin, QDateTime& end);
    // The week of dateTime.
    void SetDateRange(const QDateTime& dateTime);
    // The week of now.
    void FisrtInitRangeTime();
    // Any value other than Qt::AlignLeft ends the pop-up's last column 174 pixels right of the field.
    void SetAlignment(Qt::AlignmentFlag alignment);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    void SetCustom(const QString& text);

Q_SIGNALS:
    // Every week received, changed or not.
    void SignalDateChanged(const QDate& begin, const QDate& end);
    void SignalDateSelFinished();
    void SignalUpdateFirstDayOfWeek();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private Q_SLOTS:
    void OnShowCalendar();
    void OnDateChanged(const QDateTime& dateTime);

private:
    void CreatePopup();

    CCalendarDatePopup* m_pPopup = nullptr;
    QDateTime m_begin;
    QDateTime m_end;
    QDateTime m_chosen;
    QString m_strCustom;
    Qt::AlignmentFlag m_nPopupAlignment = Qt::AlignLeft;
    Qt::DayOfWeek m_nFirstDayOfWeek = Qt::Sunday;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_RANGEDATELINEEDIT_H
