#ifndef TALVOGUITOOLKIT_DIALOGS_DIALOGHELPERS_P_H
#define TALVOGUITOOLKIT_DIALOGS_DIALOGHELPERS_P_H

#include <QtCore/Qt>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

// The keys with which QDialog would close a dialog: the base dialogs decide about them themselves.
inline bool IsDialogKey(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

inline bool IsConfirmKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

// After an object-name switch: the style sheet's rules for the new name apply at once.
inline void RePolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_DIALOGHELPERS_P_H
