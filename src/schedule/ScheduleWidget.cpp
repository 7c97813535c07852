#include "schedule/ScheduleWidget.h"

namespace TalvoGUIToolkit {

ScheduleWidget::ScheduleWidget(Options options, int moveStepSecs, int resizeStepSecs, QWidget* parent)
    : ScheduleWidget(options, moveStepSecs, resizeStepSecs, false, parent)
{
}

ScheduleWidget::ScheduleWidget(Options options, int moveStepSecs, int resizeStepSecs, bool holiday, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , ui(nullptr)
    , m_eOptions(options)
    , m_bHoliday(holiday)
{
    Q_UNUSED(moveStepSecs)
    Q_UNUSED(resizeStepSecs)
}

ScheduleWidget::~ScheduleWidget() = default;

void ScheduleWidget::SetMaxItemNum(int count) { Q_UNUSED(count) }
void ScheduleWidget::SetCommandTypeShown(bool shown) { Q_UNUSED(shown) }
ScheduleMap ScheduleWidget::GetRecordParameters() const { return {}; }
int ScheduleWidget::GetCurrentTemplate() const { return m_nCurTemplate; }
void ScheduleWidget::AddScheduleTemplate(const QList<ScheduleMap>& templates) { Q_UNUSED(templates) }
void ScheduleWidget::SetTemplateName(const QList<QString>& names) { Q_UNUSED(names) }
void ScheduleWidget::SetRecordParameters(int index, const ScheduleMap& data) { Q_UNUSED(index) Q_UNUSED(data) }
void ScheduleWidget::SetCurrentTemplate(int index) { Q_UNUSED(index) }
QString ScheduleWidget::GetTempText() { return {}; }
QString ScheduleWidget::GetTempTextByIndex(int index) const { Q_UNUSED(index) return {}; }
void ScheduleWidget::GetModifiedTempData(QList<ScheduleMap>* templates, QList<bool>* flags) { Q_UNUSED(templates) Q_UNUSED(flags) }
void ScheduleWidget::GetModifiedTempName(QList<QString>* names) { Q_UNUSED(names) }
void ScheduleWidget::OnBtnContinue() {}
void ScheduleWidget::OnBtnEvent() {}
void ScheduleWidget::OnBtnCommand() {}
void ScheduleWidget::OnBtnIntellRecord() {}
void ScheduleWidget::OnBtnDelete() {}
void ScheduleWidget::OnBtnEmpty() {}
void ScheduleWidget::OnBtnCopy() {}
void ScheduleWidget::OnTempChanged(int index) { Q_UNUSED(index) }
void ScheduleWidget::OnScenceSelected(bool selected) { Q_UNUSED(selected) }
void ScheduleWidget::OnEditTemplate() {}
void ScheduleWidget::OnConfirm() {}
void ScheduleWidget::OnCancleClicked() {}
void ScheduleWidget::OnCloseClicked() {}
void ScheduleWidget::OnCustomizedTemplateSaveAs() {}

} // namespace TalvoGUIToolkit
