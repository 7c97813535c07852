#ifndef TALVO_TESTS_SUPPORT_TOOLTIPWINDOWS_H
#define TALVO_TESTS_SUPPORT_TOOLTIPWINDOWS_H

#include "Widgets/ToolTip.h"

#include <QtCore/QPoint>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

// For widgets that show their messages through CToolTip.
namespace ToolTipWindows {

// CToolTip opens its window this far right of and below the point it is given (inside the screen).
inline QPoint TipOffset()
{
    return QPoint(2, 16);
}

// The visible tip window; null when none is shown.
inline QLabel* ShownTip()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String("ctooltip_label") && window->isVisible())
            return qobject_cast<QLabel*>(window);
    }
    return nullptr;
}

// Closes and deletes every tip window, so that the next test starts without one (cleanup()).
inline void CloseTips()
{
    TalvoGUIToolkit::CToolTip::HideTipImmediately();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->windowType() == Qt::ToolTip && window->inherits("QLabel"))
            delete window;
    }
}

} // namespace ToolTipWindows

#endif // TALVO_TESTS_SUPPORT_TOOLTIPWINDOWS_H
