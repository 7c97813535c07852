#ifndef TALVOGUITOOLKIT_DIALOGS_SNAPSHOTDIALOG_H
#define TALVOGUITOOLKIT_DIALOGS_SNAPSHOTDIALOG_H

#include "TalvoGUIToolkitGlobal.h"
#include "dialogs/BaseDialog.h"

namespace TalvoGUIToolkit {

namespace Ui {
class SnapshotDialogUi;
}

// Shows a captured picture, lets the user draw red strokes on it and saves the result, strokes
// included, at the preview's size under a name the user picks, in the format of the loaded file's
// suffix ("bmp", "png" or "jpeg", else "jpg"). The picture comes from SetSnapFile, from the path box
// or from files dropped onto the preview. 800 x 600, closed by the title row's close button.
class TALVOGUITOOLKIT_EXPORT CSnapShotDialog : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CSnapShotDialog(QWidget* parent = nullptr);
    ~CSnapShotDialog() override;

    // Makes path the path box's only item; the preview follows once the event loop runs.
    void SetSnapFile(const QString& path);
    // Off holds back the mouse on the preview, so the user cannot draw; on by default.
    void SetOpenEditMode(bool on);

Q_SIGNALS:
    // After a picture has been loaded into the preview (the strokes are dropped then).
    void SignalPreviewChanged(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnComboBoxChanged(const QString& path);
    void OnDragFile(const QStringList& files);
    void OnSaveAsBtnClicked();

private:
    void SetPictureFormat(const QString& path);

    bool m_bEditMode = true;
    Ui::SnapshotDialogUi* m_pUi;
    QString m_strPictureFormat;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_SNAPSHOTDIALOG_H
