#ifndef TALVOGUITOOLKIT_CALENDAR_DATETIMEEDIT_H
#define TALVOGUITOOLKIT_CALENDAR_DATETIMEEDIT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QDateTimeEdit>

namespace TalvoGUIToolkit {

class CComplexCalendarTimePopup;

// A "yyyy/MM/dd hh:mm:ss" field whose drop-down opens the library's date-and-time pop-up. It can be
// blanked: the text stays empty until a value comes from the pop-up or a key steps it. It stays left to
// right in a right-to-left window, so that the time reads in time order. Its constructors replace the
// date they are given by today's.
class TALVOGUITOOLKIT_EXPORT CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    // Only the time of a value passed in is kept: call `setDate()` or `setDateTime()` afterwards.
    // The arrow's size comes from the field's own style sheet, which a `setStyleSheet()` on the
    // field replaces.
    explicit CDateTimeEdit(QWidget* parent = nullptr);
    CDateTimeEdit(const QDateTime& dateTime, QWidget* parent);
    CDateTimeEdit(const QDate& date, QWidget* parent);
    CDateTimeEdit(const QTime& time, QWidget* parent);
    CDateTimeEdit(const QVariant& value, QVariant::Type type, QWidget* parent);
    ~CDateTimeEdit() override;

    // Given to the pop-up's calendar at each opening; Sunday by default.
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    // Qt::AlignRight lines the pop-up's right edge up with the field's.
    void SetAlignment(Qt::AlignmentFlag alignment);
    // Blanks the text; dateTime() keeps its value.
    void ClearDateTime();

Q_SIGNALS:
    // Before each opening, so that a directly connected slot can set the first day.
    void SignalUpdateFirstDayOfWeek();

protected:
    // Opens the pop-up; a read-only field opens nothing.
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A key or wheel step ends the blank state first.
    void keyPressEvent(QKeyEvent* event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override;
#endif

private Q_SLOTS:
    void OnSetDateTime(const QDateTime& dateTime);

private:
    void Init();
    void EndBlankState();

    CComplexCalendarTimePopup* m_pPopup = nullptr;
    Qt::DayOfWeek m_nFirstDayOfWeek = Qt::Sunday;
    bool m_bCleared = false;
    Qt::AlignmentFlag m_nPopupAlignment = Qt::AlignLeft;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_DATETIMEEDIT_H
