#ifndef TALVOGUITOOLKIT_WIDGETS_DIALOG_H
#define TALVOGUITOOLKIT_WIDGETS_DIALOG_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QDialog>

namespace TalvoGUIToolkit {

// First base of the library's dialogs.
class TALVOGUITOOLKIT_EXPORT CDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CDialog(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~CDialog() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_DIALOG_H
