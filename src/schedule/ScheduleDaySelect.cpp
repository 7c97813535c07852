#include "schedule/ScheduleDaySelect_p.h"

namespace TalvoGUIToolkit {

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool holiday)
    : QFrame(parent, Qt::Popup)
    , ui(nullptr)
{
    Q_UNUSED(holiday)
}

ScheduleDaySelect::~ScheduleDaySelect() = default;

void ScheduleDaySelect::SetSourceDay(int dayId)
{
    Q_UNUSED(dayId)
}

void ScheduleDaySelect::OnClickOkBtn()
{
}

void ScheduleDaySelect::OnStateChanged(int state)
{
    Q_UNUSED(state)
}

void ScheduleDaySelect::OnAllChkStateChanged(int state)
{
    Q_UNUSED(state)
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
}

} // namespace TalvoGUIToolkit
