#ifndef TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDAYSELECT_P_H
#define TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDAYSELECT_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QFrame>

namespace TalvoGUIToolkit {

namespace Ui {
class ScheduleDaySelect;
}

// The pop-up in which the user checks the days (ids 1 Monday .. 7 Sunday, 8 Holiday) to copy the
// selected day to. Exported for tests only.
class TALVOGUITOOLKIT_EXPORT ScheduleDaySelect : public QFrame
{
    Q_OBJECT

public:
    ScheduleDaySelect(QWidget* parent, bool holiday);
    ~ScheduleDaySelect() override;

    // The day being copied: its box is checked and disabled, the others unchecked and enabled. The
    // same day again keeps the user's checks.
    void SetSourceDay(int dayId);

    int m_nSourceDay = -1;
    Ui::ScheduleDaySelect* ui;

Q_SIGNALS:
    // Once per checked day but the source, at OK.
    void SignalCheckedDay(int dayId);

private Q_SLOTS:
    void OnClickOkBtn();
    void OnStateChanged(int state);
    void OnAllChkStateChanged(int state);

protected:
    // A press outside hides the pop-up and goes no further.
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDAYSELECT_P_H
