/*
 * Passes the parent and window flags unchanged to QDialog.
 */
#include "Widgets/Dialog.h"

namespace TalvoGUIToolkit {

CDialog::CDialog(QWidget* parent, Qt::WindowFlags f)
    : QDialog(parent, f)
{
}

CDialog::~CDialog() = default;

} // namespace TalvoGUIToolkit
