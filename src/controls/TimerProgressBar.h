#ifndef TALVOGUITOOLKIT_CONTROLS_TIMERPROGRESSBAR_H
#define TALVOGUITOOLKIT_CONTROLS_TIMERPROGRESSBAR_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QProgressBar>

class QPropertyAnimation;

namespace TalvoGUIToolkit {

// A progress bar that fills itself: started with a duration, its value climbs linearly from 0 to
// 10000 over that time and SignalProgressCompleted follows. It can be paused, resumed and stopped.
class TALVOGUITOOLKIT_EXPORT CTimerProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CTimerProgressBar(QWidget* parent = nullptr);
    ~CTimerProgressBar() override;

    // Style sheet of a borderless bar with the two colours, alpha included. The constructor sets one
    // already (dark grey, translucent white chunk); it replaces any style sheet set on the bar.
    void SetProgressBarStyle(QColor background, QColor chunk);

Q_SIGNALS:
    // The run reached 10000. Not emitted by OnStop or by a restart.
    void SignalProgressCompleted();

public Q_SLOTS:
    // Restarts the run from 0 over msec milliseconds; a negative duration is ignored.
    void OnStart(int msec);
    // Ends the run and shows 0.
    void OnStop();
    // Holds a running run where it is.
    void OnPause();
    // Continues a paused run over the rest of its own duration, or starts a stopped one over msec
    // milliseconds; a running run is left alone.
    void OnResume(int msec);

private:
    void Start(int msec);
    void Stop();
    void Pause();
    void Resume(int msec);

    // No parent, so that it is not a child the host finds; deleted by the destructor.
    QPropertyAnimation* m_pAnimation = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_TIMERPROGRESSBAR_H
