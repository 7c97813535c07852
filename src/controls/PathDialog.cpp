/*
 * Runs a file dialog for the path pickers and brings its answer into one form. Exec rejects modes
 * it does not know, asks the override if one is set and Qt's static dialogs otherwise, then cleans
 * the list the same way for both. The override is shared by the whole process.
 */
#include "controls/PathDialog.h"

#include <QtCore/QDir>

namespace TalvoGUIToolkit {

namespace {

// A function-local static is built at its first use, so an override can be set even during static
// initialisation.
CPathDialog::Function& Override()
{
    static CPathDialog::Function function;
    return function;
}

QStringList QtDialog(QWidget* parent, QFileDialog::FileMode mode, const QString& caption, const QString& directory,
                     const QString& filter)
{
    switch (mode) {
    case QFileDialog::AnyFile:
        // A cancelled dialog gives an empty string here, thus a list with one empty entry; Exec
        // drops it, and its callers need only test for an empty list.
        return {QFileDialog::getSaveFileName(parent, caption, directory, filter)};
    case QFileDialog::ExistingFile:
        return {QFileDialog::getOpenFileName(parent, caption, directory, filter)};
    case QFileDialog::Directory:
        return {QFileDialog::getExistingDirectory(parent, caption, directory, QFileDialog::ShowDirsOnly)};
    case QFileDialog::ExistingFiles:
        return QFileDialog::getOpenFileNames(parent, caption, directory, filter);
    default:
        return {};
    }
}

} // namespace

QStringList CPathDialog::Exec(QWidget* parent, QFileDialog::FileMode mode, const QString& caption,
                              const QString& directory, const QString& filter)
{
    // Checked before the override is asked, so an override sees only these four modes.
    switch (mode) {
    case QFileDialog::AnyFile:
    case QFileDialog::ExistingFile:
    case QFileDialog::Directory:
    case QFileDialog::ExistingFiles:
        break;
    default:
        return {};
    }
    const QStringList chosen = Override() ? Override()(parent, mode, caption, directory, filter)
                                          : QtDialog(parent, mode, caption, directory, filter);
    QStringList paths;
    for (const QString& path : chosen) {
        if (path.isEmpty())
            continue;
        if (mode != QFileDialog::Directory) {
            paths.append(path);
            continue;
        }
        // On Windows "C:\Data" becomes "C:/Data/", while "C:/" already ends in a slash and stays
        // as it is.
        QString folder = QDir::fromNativeSeparators(path);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        paths.append(folder);
    }
    // One path for every mode but ExistingFiles.
    if (mode != QFileDialog::ExistingFiles && paths.size() > 1)
        paths = paths.mid(0, 1);
    return paths;
}

void CPathDialog::SetOverride(const Function& function)
{
    Override() = function;
}

void CPathDialog::ResetOverride()
{
    // A null function tests false in Exec, which then takes the QtDialog branch.
    Override() = nullptr;
}

} // namespace TalvoGUIToolkit
