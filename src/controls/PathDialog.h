#ifndef TALVOGUITOOLKIT_CONTROLS_PATHDIALOG_H
#define TALVOGUITOOLKIT_CONTROLS_PATHDIALOG_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QStringList>
#include <QtWidgets/QFileDialog>

#include <functional>

namespace TalvoGUIToolkit {

// The file dialogs of the path pickers. By default they are Qt's static dialogs; SetOverride
// answers in their place (tests, hosts with dialogs of their own), so nothing modal opens.
class TALVOGUITOOLKIT_EXPORT CPathDialog
{
public:
    // Asked with the picker as parent, its caption, start folder and filter; returns the chosen
    // paths (one, or several for QFileDialog::ExistingFiles), empty when the user cancelled.
    using Function = std::function<QStringList(QWidget* parent, QFileDialog::FileMode mode, const QString& caption,
                                               const QString& directory, const QString& filter)>;

    CPathDialog() = delete;

    // Runs the dialog for the mode: AnyFile saves, ExistingFile and ExistingFiles open, Directory
    // picks a folder, returned with "/" separators and a trailing "/"; any other mode gives nothing.
    // Empty paths count as cancelled.
    static QStringList Exec(QWidget* parent, QFileDialog::FileMode mode, const QString& caption,
                            const QString& directory, const QString& filter);

    // An empty function brings Qt's dialogs back.
    static void SetOverride(const Function& function);
    static void ResetOverride();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_PATHDIALOG_H
