#include "dialogs/Progress.h"

#include "dialogs/ProgressUi_p.h"

#include <QtCore/QTimer>

#include <cmath>

namespace TalvoGUIToolkit {

namespace {

constexpr int kRefreshInterval = 100;

} // namespace

CProgress::CProgress(QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pUi(new Ui::ProgressUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Progress"));
    SetConfirmBtnVisible(false);
    setFixedSize(374, 184);
    connect(this, &QDialog::rejected, this, &CProgress::SignalCancel);

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CProgress::OnUpdateBar);
    timer->start(kRefreshInterval);
}

CProgress::~CProgress()
{
    delete m_pUi;
}

void CProgress::SetProgressText(const QString& text)
{
    m_pUi->pProgressLabel->setText(text);
}

void CProgress::OnUpdateBar()
{
    CProgressBar* bar = m_pUi->pProgressBar;
    const int maximum = bar->maximum();
    const float product = m_fProgress * 100.0f;
    // Below the range the bar stays where it is, as a QProgressBar does with such a value; the
    // product is bounded before it becomes an int.
    if (product < float(bar->minimum()))
        return;
    const int value = int(std::min(product, float(maximum)));
    bar->setValue(value);
    // Once per fill: a hidden dialog has been accepted already.
    if (value == maximum && isVisible())
        accept();
}

void CProgress::OnProgressChanged(float fraction)
{
    if (!std::isfinite(fraction))
        return;
    m_fProgress = fraction;
    OnUpdateBar();
}

} // namespace TalvoGUIToolkit
