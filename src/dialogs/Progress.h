#ifndef TALVOGUITOOLKIT_DIALOGS_PROGRESS_H
#define TALVOGUITOOLKIT_DIALOGS_PROGRESS_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/BaseDialogWithBottom.h"

namespace TalvoGUIToolkit {

namespace Ui {
class ProgressUi;
}

// A progress dialog the host feeds with a fraction between 0 and 1 (OnProgressChanged, through a
// signal), with a line of text. The bar follows every 100 ms; the dialog accepts itself once the
// bar is full while it is shown. Cancel (or closing the window) rejects it and emits SignalCancel.
class TALVOGUITOOLKIT_EXPORT CProgress : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CProgress(QWidget* parent = nullptr);
    ~CProgress() override;

    void SetProgressText(const QString& text);

Q_SIGNALS:
    // After every rejection: Cancel, or the window closed.
    void SignalCancel();

protected Q_SLOTS:
    // Refreshes the bar from the stored fraction.
    void OnUpdateBar();
    // Stores the fraction and refreshes at once; a fraction that is not finite is ignored.
    void OnProgressChanged(float fraction);

private:
    Ui::ProgressUi* m_pUi;
    float m_fProgress = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_PROGRESS_H
