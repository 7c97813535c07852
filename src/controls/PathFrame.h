#ifndef TALVOGUITOOLKIT_CONTROLS_PATHFRAME_H
#define TALVOGUITOOLKIT_CONTROLS_PATHFRAME_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>

namespace TalvoGUIToolkit {

class CLineEdit;
class CPushButton;

// A read-only path line with a "Browse" button that opens a file dialog; the chosen path is shown in
// the line and becomes the frame's tool tip. Several chosen files are shown joined by "; ".
// The frame is fixed at 30 pixels high and the button at 60 x 30; their own style sheets set the
// 13-pixel text and its colours.
class TALVOGUITOOLKIT_EXPORT CPathFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CPathFrame(QWidget* parent = nullptr);
    ~CPathFrame() override;

    // AnyFile (save), ExistingFile, Directory or ExistingFiles; the frame's tool tip becomes the line's text.
    void SetFileMode(QFileDialog::FileMode mode);
    void SetTitle(const QString& title);
    void SetFilter(const QString& filter);
    // Shows the folder in the line; it is the start folder while the line is not changed.
    // Emits nothing.
    void SetDirectory(const QString& directory);
    // The line's text.
    QString GetDirectory();
    CPushButton* GetPathSelBtn() const;

Q_SIGNALS:
    // The user chose a path (or files, joined by "; ") in the dialog; not emitted by SetDirectory.
    void SignalTextChanged(QString text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private Q_SLOTS:
    // Opens the file dialog; a cancelled dialog changes nothing.
    void showPopup();

private:
    QFileDialog::FileMode m_eFileMode = QFileDialog::AnyFile;
    QString m_strTitle;
    QString m_strFilter;
    QString m_strDirectory;
    CLineEdit* m_pPathEdit = nullptr;
    CPushButton* m_pPathSelBtn = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_PATHFRAME_H
