#include "controls/VolumeProgressWidget.h"

#include "ui_VolumeProgressWidget.h"

#include <limits>

namespace TalvoGUIToolkit {

namespace {

// Amounts counted in MiB pass the int range once multiplied by 100 (30 TiB is 31457280 MiB), so
// the percentage is computed in 64 bits; only an absurd ratio needs the bound to int.
int UsagePercent(int used, int total)
{
    if (total <= 0)
        return 0;
    const qint64 percent = qint64(used) * 100 / total;
    return int(qBound<qint64>(std::numeric_limits<int>::min(), percent, std::numeric_limits<int>::max()));
}

} // namespace

CVolumeProgressWidget::CVolumeProgressWidget(QWidget* parent)
    : CWidget(parent)
    , m_pUi(std::make_unique<::Ui::CVolumeProgressUI>())
{
    m_pUi->setupUi(this);
    CSelfDrawProgress::ProgressColor color;
    color.colorProgress = QColor(33, 150, 243);
    color.colorBackground = QColor(255, 255, 255);
    color.colorBorder = QColor(206, 206, 206);
    m_pUi->ptr_progress_bar_->SetProgressColor(color);
}

CVolumeProgressWidget::~CVolumeProgressWidget() = default;

void CVolumeProgressWidget::SetVolumeInfo(const VolumeInfo& info)
{
    m_pUi->ptr_title_image_widget_->load(info.strTitleImage);
    m_pUi->ptr_title_name_label_->SetText(info.strTitleName);
    m_pUi->ptr_volume_descriptor_label_->SetText(info.strVolumeDescriptor);
    m_pUi->ptr_progress_bar_->SetCurrentValue(UsagePercent(info.nUsed, info.nTotal));
}

} // namespace TalvoGUIToolkit
