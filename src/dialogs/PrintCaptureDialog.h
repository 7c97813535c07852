#ifndef TALVOGUITOOLKIT_DIALOGS_PRINTCAPTUREDIALOG_H
#define TALVOGUITOOLKIT_DIALOGS_PRINTCAPTUREDIALOG_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/BaseDialogWithBottom.h"

#include <QtGui/QColor>

namespace TalvoGUIToolkit {

namespace Ui {
class PrintClassUi;
}

// Prints one captured picture as a small form: a title row with the camera name, then the capture
// time, the camera name, a description the user may type (the only writable cell) and the picture.
// The Print button (Confirm, and Return) opens the system print dialog; the dialog stays open and
// never accepts, so `exec()` returns 0 and SignalOk is not sent. The host calls LoadPrint after the
// setters. All capture dialogs of the process share one print manager, and so one printer and its
// settings.
class TALVOGUITOOLKIT_EXPORT CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBackgroundTitle READ GetTitleBackgroundColor WRITE SetTitleBackgroundColor)
    Q_PROPERTY(QColor m_colorBackgroundName READ GetNameBackgroundColor WRITE SetNameBackgroundColor)

public:
    explicit CPrintCaptureDialog(QWidget* parent = nullptr);
    ~CPrintCaptureDialog() override;

    // Stored only: the document follows at the next LoadPrint.
    void SetName(const QString& name);
    void SetTime(const QString& time);
    void SetPixmapPath(const QString& path);
    // Rebuilds the document, dropping a typed description.
    void LoadPrint();
    // A new colour rebuilds the document; the colour already stored changes nothing.
    void SetTitleBackgroundColor(const QColor& color);
    void SetNameBackgroundColor(const QColor& color);
    QColor GetTitleBackgroundColor();
    QColor GetNameBackgroundColor();

private Q_SLOTS:
    void OnUpdateTextEdit();
    void OnPreview();

private:
    Ui::PrintClassUi* m_pUi;
    QString m_strName;
    QString m_strTime;
    QString m_strPixmapPath;
    QColor m_colorBackgroundTitle{217, 217, 217, 255};
    QColor m_colorBackgroundName{242, 242, 242, 255};
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_PRINTCAPTUREDIALOG_H
