#ifndef TALVOGUITOOLKIT_CALENDAR_TIMEEDIT_H
#define TALVOGUITOOLKIT_CALENDAR_TIMEEDIT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QTimeEdit>

namespace TalvoGUIToolkit {

// The calendar panels' "hh:mm:ss" field. It reports a click on its text so that the panel can open
// the hour or minute picker, and takes the picked number into its current section. It stays left to
// right in a right-to-left window, so that the time reads in time order.
class TALVOGUITOOLKIT_EXPORT CTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr);
    CTimeEdit(const QTime& time, QWidget* parent);
    ~CTimeEdit() override;

    // Reports the release of a click on the line edit; consumes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // A click on the text was released; sent once the line edit has handled the release, so the
    // cursor already stands in the clicked section.
    void SignalClicked();
    // False after every OnChangeTime, following SignalTimeChanged.
    void SignalPopup(bool isPopup);
    // After OnChangeTime: the field's time, changed or not.
    void SignalTimeChanged(QTime time);

public Q_SLOTS:
    // Writes value into the current hour, minute or second section and selects it again. A value
    // outside the section's range, or another section, changes nothing; both signals follow anyway.
    void OnChangeTime(int value);

private:
    void Init();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_TIMEEDIT_H
