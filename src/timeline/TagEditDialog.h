#ifndef TALVOGUITOOLKIT_TIMELINE_TAGEDITDIALOG_H
#define TALVOGUITOOLKIT_TIMELINE_TAGEDITDIALOG_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/BaseDialogWithBottom.h"

namespace TalvoGUIToolkit {

class CLineEdit;

// The dialog in which the user names a tag: the tag's time, read only, and a name of at most 40
// characters. Confirming hands both to the host; an empty name (after trimming) is refused with a
// tip at the name field. In edit mode, confirming the unchanged name saves nothing.
class TALVOGUITOOLKIT_EXPORT CTagEditDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CTagEditDialog(QWidget* parent = nullptr);
    CTagEditDialog(bool editMode, QWidget* parent);
    ~CTagEditDialog() override;

    void SetTagTime(const QString& text);
    // The name before editing; the field shows it (cut to 40 characters).
    void SetInputText(const QString& text);

Q_SIGNALS:
    // On confirming: the time text and the trimmed name, before SignalClosed.
    void SignalSaveInput(QString time, QString name);
    // Once per closing, confirmed or not.
    void SignalClosed();

public Q_SLOTS:
    void done(int result) override;

private:
    void Init();

    CLineEdit* m_pTimeEdit = nullptr;
    CLineEdit* m_pNameEdit = nullptr;
    QString m_strInputText;
    bool m_bEditMode = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_TAGEDITDIALOG_H
