/*
 * Wraps a child CProgressFrame, limiting values before they reach it (-5 becomes 0, 130 becomes
 * 100) and passing gradient stops on unchanged; the frame itself is created and owned through the
 * parent link.
 */
#include "controls/SelfDrawProgressBar.h"

#include "controls/ProgressFrame.h"

namespace TalvoGUIToolkit {

CSelfDrawProgressBar::CSelfDrawProgressBar(QWidget* parent)
    : QWidget(parent)
    , m_pProgressFrame(new CProgressFrame(this))
{
    m_pProgressFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

CSelfDrawProgressBar::~CSelfDrawProgressBar() = default;

void CSelfDrawProgressBar::UpdateStateMonitor(int v)
{
    m_pProgressFrame->SetValue(qBound(0, v, 100));
}

void CSelfDrawProgressBar::SetGradientParams(const QVector<GradientParam>& params)
{
    m_pProgressFrame->SetGradientParams(params);
}

} // namespace TalvoGUIToolkit
