#ifndef TALVOGUITOOLKIT_CONTROLS_PATHCOMBOBOX_H
#define TALVOGUITOOLKIT_CONTROLS_PATHCOMBOBOX_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>

namespace TalvoGUIToolkit {

// A combo box whose drop-down opens a file dialog instead of a list: the chosen path becomes its only
// item (several chosen files become the items, in order). Only a press on the drop-down button
// opens it, or Space, F4 and Alt+Down on a box that is not editable. Its own style sheet makes the
// box 30 pixels high, its drop-down button the rightmost 60 pixels and the arrow 24 x 24.
class TALVOGUITOOLKIT_EXPORT CPathComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CPathComboBox(QWidget* parent = nullptr);
    ~CPathComboBox() override;

    // AnyFile (save), ExistingFile, Directory or ExistingFiles; the tool tip becomes the current text.
    void SetFileMode(QFileDialog::FileMode mode);
    void SetTitle(const QString& title);
    void SetFilter(const QString& filter);
    // Start folder while the box shows no path.
    void SetDirectory(const QString& directory);

    // Opens the file dialog; a cancelled dialog changes nothing.
    void showPopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFileDialog::FileMode m_eFileMode = QFileDialog::AnyFile;
    QString m_strTitle;
    QString m_strFilter;
    QString m_strDirectory;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_PATHCOMBOBOX_H
