#ifndef TALVOGUITOOLKIT_CALENDAR_DATEEDIT_H
#define TALVOGUITOOLKIT_CALENDAR_DATEEDIT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QDateEdit>

namespace TalvoGUIToolkit {

class CComplexCalendarTimePopup;

// A "yyyy/MM/dd" field whose text and drop-down open the library's calendar pop-up in its
// date-only look. A press on the text toggles the pop-up (with SetAlignment other than left, it
// opens it); the toggle does not see the pop-up close by itself, so after that the next press on the
// text does nothing. The hidden time is noon, so that a day whose midnight a clock change skips
// keeps its date.
class TALVOGUITOOLKIT_EXPORT CDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    // Starts on today's date.
    explicit CDateEdit(QWidget* parent = nullptr);
    ~CDateEdit() override;

    // Stored only: the pop-up always shows the date-only look.
    void setTimeEditShow(bool show);
    // Any value other than Qt::AlignLeft ends the pop-up's last column 174 pixels right of the field.
    void SetAlignment(Qt::AlignmentFlag alignment);
    // From the next opening.
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

    // Opens or closes the pop-up on a press on the line edit and swallows moves over it.
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // Before an opening from the text, not from the drop-down part.
    void SignalUpdateFirstDayOfWeek();

protected:
    // Opens the pop-up; a read-only field opens nothing.
    void mousePressEvent(QMouseEvent* event) override;

private Q_SLOTS:
    // Takes the date only of what the pop-up sends.
    void OnPopupDateTime(const QDateTime& dateTime);

private:
    void Init();
    // Shows (or, from the text, toggles) the pop-up.
    void OpenPopup(bool fromLineEdit);

    CComplexCalendarTimePopup* m_pPopup = nullptr;
    bool m_bShowTimeEdit = true;
    Qt::AlignmentFlag m_nPopupAlignment = Qt::AlignLeft;
    bool m_bPopupShown = false;
    Qt::DayOfWeek m_nFirstDayOfWeek = Qt::Sunday;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_DATEEDIT_H
