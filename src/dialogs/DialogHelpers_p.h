#ifndef TALVOGUITOOLKIT_DIALOGS_DIALOGHELPERS_P_H
#define TALVOGUITOOLKIT_DIALOGS_DIALOGHELPERS_P_H

#include <QtCore/QCoreApplication>
#include <QtCore/Qt>
#include <QtCore/QVector>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <initializer_list>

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

// A focused button takes Select as it takes Space: the press goes to the dialog instead.
class SelectToDialogFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Select)
            return QObject::eventFilter(watched, event);
        // The event lives on if the dialog does not: accepted, Qt hands it to no parent.
        QCoreApplication::sendEvent(parent(), event);
        event->accept();
        return true;
    }
};

// A focused button of the dialog would click itself on Return, Enter (auto-default) or Select: the
// dialog's own keys decide about them instead.
inline void LeaveConfirmKeysToDialog(QWidget* dialog, std::initializer_list<QPushButton*> buttons)
{
    auto* selectFilter = new SelectToDialogFilter(dialog);
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        button->installEventFilter(selectFilter);
    }
}

// After an object-name switch: the style sheet's rules for the new name apply at once.
inline void RePolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// Lays out every level from the window down to the widget, so that it has its final size even before
// the window's first show (hidden widgets keep their resize events, and so their layouts, for the show).
inline void LayOutDownTo(QWidget* widget)
{
    QVector<QLayout*> layouts;
    for (QWidget* level = widget->parentWidget(); level; level = level->isWindow() ? nullptr : level->parentWidget()) {
        if (QLayout* layout = level->layout())
            layouts.prepend(layout);
    }
    for (QLayout* layout : qAsConst(layouts)) {
        layout->invalidate();
        layout->activate();
    }
}

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_DIALOGHELPERS_P_H
