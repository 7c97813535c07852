#ifndef TALVOGUITOOLKIT_DIALOGS_BASEDIALOGWITHBOTTOM_H
#define TALVOGUITOOLKIT_DIALOGS_BASEDIALOGWITHBOTTOM_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/BaseDialog.h"

class QPushButton;

namespace TalvoGUIToolkit {

namespace Ui {
class BaseDialogBottomUi;
}

// A CBaseDialog with a bottom bar under the content frame: a hidden left button, Confirm and
// Cancel, and a hidden separator line above them. Confirm accepts the dialog and then emits
// SignalOk; Cancel rejects it. Return, Enter and Select click Confirm while it is visible; Escape
// does nothing. The bar bounds the dialog's height to 50 pixels and sets the window title "Form":
// subclasses set their own size and title.
class TALVOGUITOOLKIT_EXPORT CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);
    ~CBaseDialogWithBottom() override;

    QPushButton* GetLeftBtn() const;
    QPushButton* GetConfirmBtn() const;
    QPushButton* GetCancelBtn() const;
    void SetLineVisible(bool visible);
    void SetLeftBtnVisible(bool visible);
    void SetConfirmBtnVisible(bool visible);
    void SetCancelBtnVisible(bool visible);
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);
    // Confirm reads "Yes", Cancel "No".
    void SetYesAndNoText();
    // Whether the bar is shown (false after HideBottom), whether or not the dialog is.
    bool BottomIsVisible();

    // Drops every connection of the sender's signal, then connects it to the receiver's method; the
    // signal and method are given as `SIGNAL()` and `SLOT()` or `SIGNAL()` strings. Taken over this
    // way, Confirm neither accepts the dialog nor emits SignalOk.
    static void ReConnect(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                          Qt::ConnectionType type);

Q_SIGNALS:
    // By a click on Confirm (or a confirming key), after the dialog has been accepted.
    void SignalOk();

protected:
    // Hides the bottom bar.
    void HideBottom();
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::BaseDialogBottomUi* m_pBottomUi;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_BASEDIALOGWITHBOTTOM_H
