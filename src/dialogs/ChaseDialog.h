#ifndef TALVOGUITOOLKIT_DIALOGS_CHASEDIALOG_H
#define TALVOGUITOOLKIT_DIALOGS_CHASEDIALOG_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/BaseDialogWithBottom.h"

class QTimer;

namespace TalvoGUIToolkit {

class CLabel;
class CMovieLabel;
class CPushButton;

// The half-transparent please-wait box: an animated GIF, an optional notice under it and an
// optional close button in its top-right corner; no title row, no bottom bar. The owner asks it to
// stop; it checks every 500 ms and then closes itself with accept() or reject(), also while it is
// hidden. The whole window is half transparent (opacity 0.5), text included.
class TALVOGUITOOLKIT_EXPORT CChaseDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // 150 x 120, or 250 x 180 with a notice; the close button only with showCancel. The notice
    // defaults to "Loading...": pass an empty one for the small box without text.
    explicit CChaseDialog(QWidget* parent = nullptr, const QString& gifPath = QString(),
                          const QString& notice = tr("Loading..."), bool showCancel = false);
    ~CChaseDialog() override;

    // Re-centres the dialog over its parent's window whenever the parent moves or resizes;
    // nothing without a parent.
    void SetAlwaysAdjustPosition(bool on);
    // Nothing when the dialog was built without a notice.
    void SetNotice(const QString& text);

Q_SIGNALS:
    // The close button was clicked; the dialog stays open.
    void SignalCancel();

public Q_SLOTS:
    // Closes with accept() at the next 500 ms check.
    void OnStopChaseByAccept();
    // Closes with reject() at the next 500 ms check.
    void OnStopChaseByReject();
    // Closes with accept() now.
    void OnImmediatelyStopChase();
    // 0 to 100 shows the value as a percentage (45 gives `45%`) over the running animation; other
    // values change nothing.
    void OnSetProgressValue(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnTimeOut();

private:
    QTimer* m_pTimer = nullptr;
    // 2 running, 1 accept at the next check, 0 reject at the next check.
    int m_nStopRequest = 2;
    CMovieLabel* m_pMovieLabel;
    CLabel* m_pNoticeLabel = nullptr;
    CPushButton* m_pCloseBtn = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_CHASEDIALOG_H
