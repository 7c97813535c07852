#ifndef TALVOGUITOOLKIT_DIALOGS_CANCELDIALOG_H
#define TALVOGUITOOLKIT_DIALOGS_CANCELDIALOG_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/BaseDialogWithBottom.h"

namespace TalvoGUIToolkit {

// A message, optionally with an animated GIF beside it, and a Cancel button. Cancel does not close
// it: the button goes, the message becomes the cancelling text and SignalCancel is emitted; the
// host closes the dialog once its work has stopped.
class TALVOGUITOOLKIT_EXPORT CCancelDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CCancelDialog(QWidget* parent = nullptr, const QString& text = QString(),
                           const QString& cancellingText = QString(), const QString& gifPath = QString());
    ~CCancelDialog() override;

Q_SIGNALS:
    // The Cancel button was clicked (at most once per dialog); closing the window rejects the dialog
    // without it.
    void SignalCancel();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_CANCELDIALOG_H
