#ifndef TALVOGUITOOLKIT_DIALOGS_FANCYDIALOG_H
#define TALVOGUITOOLKIT_DIALOGS_FANCYDIALOG_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/FancyContainerWidget.h"

#include <memory>

class QLabel;

// The designer form of the toast's content; its texts translate in the context "FancyDialogUI".
namespace Ui {
class FancyDialogUI;
}

namespace TalvoGUIToolkit {

// The toast: a 312 x 112 fading container with an optional 48 x 48 picture beside a wrapped text.
// Hosts show it through ShowEffect, which keeps one shared toast.
class TALVOGUITOOLKIT_EXPORT CFancyDialog : public CFancyContainerWidget
{
    Q_OBJECT

public:
    // Any other value leaves the text as it is (a fixed underlying type keeps such values defined).
    enum DisPlayMode : int {
        AppendMode = 0,  // the text goes after what the toast shows
        ReplaceMode = 1, // the text replaces it
    };
    Q_ENUM(DisPlayMode)

    explicit CFancyDialog(QWidget* parent = nullptr);
    ~CFancyDialog() override;

    // Shows the shared toast centred over the parent's window (over the first screen without one),
    // made on the first call and again after its parent deleted it. A hidden toast shows nothing,
    // so appending starts afresh once the toast has faded out or been closed. A call while the
    // toast is fading updates it without prolonging the fade. An unreadable picture hides the icon.
    // The toast stays the child of the first call's parent: later parents only place it. Appended
    // texts run together without a separator, and a change of mode empties the text first.
    static void ShowEffect(const QString& text, QWidget* parent, const QString& pixmapPath, const DisPlayMode& mode);

private:
    // Empties the text when the mode changes.
    void SetDisPlayMode(const DisPlayMode& mode);

    const std::unique_ptr<::Ui::FancyDialogUI> m_pUi;
    QLabel* m_pIconLabel;
    QLabel* m_pInfoLabel;
    DisPlayMode m_enDisPlayMode = AppendMode;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_FANCYDIALOG_H
