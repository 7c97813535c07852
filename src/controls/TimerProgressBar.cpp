/*
 * Makes a progress bar act as a visible timer by animating its own value property. The public
 * slots forward to private methods that drive a single QPropertyAnimation, whose stopped, paused
 * or running state is the only record of where a run stands. Its finished() signal is passed on as
 * SignalProgressCompleted.
 */
#include "controls/TimerProgressBar.h"

#include <QtCore/QPropertyAnimation>

namespace TalvoGUIToolkit {

namespace {

// Far finer than percent, so long runs still move smoothly: 1250 ms into a run of 5000 ms the
// value is 2500.
constexpr int kProgressMaximum = 10000;

// Markers 1 to 4 take the red, green, blue and alpha of the background, 5 to 8 those of the filled
// part.
const char kProgressStyle[] = "QProgressBar{border: none; background-color: rgba(%1, %2, %3, %4);} "
                              "\t\t\t\t\t\t\t\t\t\t\t\t"
                              "QProgressBar::chunk{background-color: rgba(%5, %6, %7, %8);}";

} // namespace

CTimerProgressBar::CTimerProgressBar(QWidget* parent)
    : QProgressBar(parent)
    , m_pAnimation(new QPropertyAnimation(this, "value"))
{
    SetProgressBarStyle(QColor(38, 38, 38), QColor(255, 255, 255, 51));
    setRange(0, kProgressMaximum);
    setValue(0);
    m_pAnimation->setStartValue(0);
    m_pAnimation->setEndValue(kProgressMaximum);
    m_pAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(m_pAnimation, &QPropertyAnimation::finished, this, &CTimerProgressBar::SignalProgressCompleted);
}

CTimerProgressBar::~CTimerProgressBar()
{
    delete m_pAnimation;
}

void CTimerProgressBar::SetProgressBarStyle(QColor background, QColor chunk)
{
    setStyleSheet(QString::fromLatin1(kProgressStyle)
                      .arg(background.red())
                      .arg(background.green())
                      .arg(background.blue())
                      .arg(background.alpha())
                      .arg(chunk.red())
                      .arg(chunk.green())
                      .arg(chunk.blue())
                      .arg(chunk.alpha()));
}

void CTimerProgressBar::OnStart(int msec)
{
    Start(msec);
}

void CTimerProgressBar::OnStop()
{
    Stop();
}

void CTimerProgressBar::OnPause()
{
    Pause();
}

void CTimerProgressBar::OnResume(int msec)
{
    Resume(msec);
}

void CTimerProgressBar::Start(int msec)
{
    // QVariantAnimation would warn and keep its old duration.
    if (msec < 0)
        return;
    // start() does nothing on a running animation, so a restart has to stop it first.
    m_pAnimation->stop();
    m_pAnimation->setDuration(msec);
    m_pAnimation->start();
}

void CTimerProgressBar::Stop()
{
    // Stopping leaves the value where the run had got to, so it is reset separately, once the
    // animation can no longer overwrite it.
    m_pAnimation->stop();
    setValue(0);
}

void CTimerProgressBar::Pause()
{
    // Qt warns when a stopped animation is paused.
    if (m_pAnimation->state() == QAbstractAnimation::Running)
        m_pAnimation->pause();
}

void CTimerProgressBar::Resume(int msec)
{
    switch (m_pAnimation->state()) {
    case QAbstractAnimation::Stopped:
        Start(msec);
        break;
    case QAbstractAnimation::Paused:
        m_pAnimation->resume();
        break;
    case QAbstractAnimation::Running:
        break;
    }
}

} // namespace TalvoGUIToolkit
